/*
 * Shared helpers that take a table apart: ReadStringArray yields the rows, Split cuts a row into
 * cells, and the number readers convert a cell. The strict readers throw with the table's name,
 * the tolerant ones fall back to 0.
 */
#include "game/battle/ai/ai_table_text.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/core/extensions/split_text.h"

namespace Zarn::AITableText {

std::vector<std::string> ReadStringArray(const std::optional<std::string>& text, std::string_view fileName) {
    std::vector<std::string> rows;
    if (!text)
        return rows;
    // Malformed JSON and valid JSON of another kind both end with a null list, and so in the same
    // error.
    const std::optional<engine::Value> parsed = engine::Json::TryParse(*text);
    const std::shared_ptr<engine::ValueList> list = parsed ? parsed->AsList() : nullptr;
    if (!list)
        throw engine::FormatError(std::string(fileName) + ": the text is no JSON array");
    rows.reserve(list->Count());
    for (std::size_t i = 0; i < list->Count(); ++i)
        rows.push_back((*list)[i].ToString());
    return rows;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Empty parts keep later cells at their column index: "1||3" split at '|' gives "1", "" and
    // "3". Each part is copied, so the result doesn't depend on the lifetime of the text.
    for (std::string_view part : Extensions::SplitKeepingEmpty(text, std::string_view(&separator, 1)))
        parts.emplace_back(part);
    return parts;
}

std::int32_t ParseInt(std::string_view text, std::string_view fileName) {
    if (const auto value = engine::Value(std::string(text)).TryToInt32())
        return *value;
    throw engine::FormatError(std::string(fileName) + ": '" + std::string(text) + "' is no integer");
}

float ParseFloat(std::string_view text, std::string_view fileName) {
    if (const auto value = engine::Value(std::string(text)).TryToSingle())
        return *value;
    throw engine::FormatError(std::string(fileName) + ": '" + std::string(text) + "' is no number");
}

std::int32_t IntOrZero(std::string_view text) {
    return engine::Value(std::string(text)).TryToInt32().value_or(0);
}

float FloatOrZero(std::string_view text) {
    return engine::Value(std::string(text)).TryToSingle().value_or(0.0f);
}

} // namespace Zarn::AITableText

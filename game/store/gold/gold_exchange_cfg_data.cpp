/*
 * Turns the text of the gold packages into an ordered list of id and package pairs and finds a
 * package in it by id. Load replaces the whole list, and an error thrown while one package is read
 * drops that package alone.
 */
#include "game/store/gold/gold_exchange_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {
namespace {

// Throws for a missing member as well as for a bad one; Load catches both. The value is read
// through its text, so a quoted "100" gives 100 too.
std::int32_t IntMember(const engine::ValueDict& row, const char* name) {
    const engine::Value* value = row.Find(name);
    if (value == nullptr)
        throw engine::FormatError(std::string("no \"") + name + "\"");
    const auto parsed = engine::NumberParse::TryParseInt32(value->ToString());
    if (!parsed)
        throw engine::FormatError(std::string("\"") + name + "\" is not an integer");
    return *parsed;
}

} // namespace

// The pointer leads into the list itself, so the next Load makes it invalid.
const GoldExchange* GoldExchangeCfgData::Find(const std::string& id) const {
    for (const auto& [key, row] : _exchangeData) {
        if (key == id)
            return &row;
    }
    return nullptr;
}

void GoldExchangeCfgData::Load(const std::optional<std::string>& text) {
    // Cleared before parsing, so a text that fails to parse leaves no packages instead of the old
    // ones.
    _exchangeData.clear();
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr) {
        // A missing or empty text just means no packages; other text that is not an object is
        // logged.
        if (text && !text->empty())
            engine::Log::Error("goldExchangeData: the text is not a JSON object");
        return;
    }
    for (const auto& [id, value] : *root) {
        try {
            const auto row = value.AsDict();
            if (row == nullptr)
                throw engine::FormatError("not an object");
            _exchangeData.emplace_back(
                id, GoldExchange{IntMember(*row, "Diamond"), IntMember(*row, "Gold"), IntMember(*row, "index")});
        } catch (const std::exception& error) {
            engine::Log::Error("goldExchangeData: package " + id + " skipped: " + error.what());
        }
    }
}

} // namespace Zarn

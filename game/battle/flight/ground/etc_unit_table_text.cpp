/*
 * Parses a level table in two passes: the first checks the keys and collects the rows, the second
 * hands them to the caller. An absent text yields no rows and no error.
 */
#include "game/battle/flight/ground/etc_unit_table_text.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/value.h"

#include <charconv>

namespace Zarn {

void EtcUnitTableText::ForEachLevel(const std::optional<std::string>& text, const char* file,
                                    const std::function<void(std::int32_t, const engine::ValueDict&)>& row) {
    if (!text)
        return;
    const auto members = engine::Json::Parse(*text).AsDict();
    if (!members)
        throw engine::FormatError(std::string(file) + ": the text is no JSON object");
    // Check every key first: a bad key must fail the load before a single row is taken.
    std::vector<std::pair<std::int32_t, std::shared_ptr<engine::ValueDict>>> rows;
    for (const auto& member : *members) {
        std::int32_t level = 0;
        const std::string& key = member.key;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
        // The whole key must be consumed: "12" passes, while "12a" stops early and is refused.
        if (error != std::errc() || end != key.data() + key.size() || key.empty())
            throw engine::FormatError(std::string(file) + ": the key '" + key + "' is no level");
        // Equal levels are not merged: "7" and "07" both arrive as level 7, and the tables'
        // lookups then return the first.
        if (auto fields = member.value.AsDict())
            rows.emplace_back(level, std::move(fields));
    }
    for (const auto& [level, fields] : rows)
        row(level, *fields);
}

} // namespace Zarn

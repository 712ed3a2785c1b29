/*
 * Turns a report into one line of text and reads the JSON list held in its detail. The parser
 * parses once, in its constructor; the typed getters then fetch elements through At, which does
 * the bounds check, and supply the fallback values themselves.
 */
#include "game/mail/battle_report.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"

#include <fmt/core.h>

namespace Zarn {

std::string BattleReport::ToString() const {
    return fmt::format("id:{}, GameMode:{}, GameResult:{}, ResultDetail:{}, CreateAt: {}", id, GameMode, GameResult,
                       ResultDetail, CreateAt);
}

BattleReportDetailParser::BattleReportDetailParser(const std::string& detail) {
    if (const auto parsed = engine::Json::TryParse(detail))
        rawList = parsed->AsList();
}

const engine::Value* BattleReportDetailParser::At(std::size_t index) const {
    if (rawList == nullptr || index >= rawList->Count())
        return nullptr;
    // The pointer leads into rawList, so it must not be kept beyond the parser's life.
    return &(*rawList)[index];
}

std::int32_t BattleReportDetailParser::GetInt(std::size_t index) const {
    const engine::Value* value = At(index);
    if (value == nullptr)
        return 0;
    // Numbers may also arrive as text, so "12" reads as 12.
    if (value->Is<std::string>())
        return engine::NumberParse::TryParseInt32(value->Get<std::string>()).value_or(0);
    return value->TryToInt32().value_or(0);
}

// The 64-bit path lets Timestamp hold seconds beyond the 32-bit limit.
std::int64_t BattleReportDetailParser::GetLong(std::size_t index) const {
    const engine::Value* value = At(index);
    if (value == nullptr)
        return 0;
    if (value->Is<std::string>())
        return engine::NumberParse::TryParseInt64(value->Get<std::string>()).value_or(0);
    return value->TryToInt64().value_or(0);
}

std::string BattleReportDetailParser::GetString(std::size_t index) const {
    const engine::Value* value = At(index);
    if (value == nullptr || value->IsNone())
        return {};
    return value->ToString();
}

} // namespace Zarn

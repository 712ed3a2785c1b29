/*
 * Fills the battle statistics from a JSON object. Load parses the text, then walks two tables that
 * pair a key with a field's address, reading counts through IntOf and times through FloatOf. Both
 * helpers turn an absent or unusable value into 0, so once an object is found every listed field
 * is overwritten and no earlier value survives.
 */
#include "game/mail/battle_record_profile.h"

#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace Zarn {

namespace {

// A whole number, or a text that reads as one; a fraction or anything else is 0.
std::int32_t IntOf(const engine::ValueDict& record, std::string_view key) {
    const engine::Value* value = record.Find(std::string(key));
    if (value == nullptr)
        return 0;
    if (value->Is<std::string>())
        return engine::NumberParse::TryParseInt32(value->Get<std::string>()).value_or(0);
    // The value is tested as a double before it is converted, so 3.0 gives 3 while 3.5 gives 0
    // instead of being cut to 3.
    const auto number = value->IsNumber() ? value->TryToDouble() : std::nullopt;
    if (!number || std::trunc(*number) != *number)
        return 0;
    return value->TryToInt32().value_or(0);
}

// Works like IntOf but keeps fractions: the number 12.5 and the text "12.5" both give 12.5.
float FloatOf(const engine::ValueDict& record, std::string_view key) {
    const engine::Value* value = record.Find(std::string(key));
    if (value == nullptr)
        return 0;
    if (value->Is<std::string>())
        return engine::NumberParse::TryParseSingle(value->Get<std::string>()).value_or(0);
    return value->IsNumber() ? value->TryToSingle().value_or(0) : 0;
}

} // namespace

void BattleRecordProfile::Load(const std::optional<std::string>& jsonContent) {
    const engine::Value parsed = ParseOrNone(jsonContent);
    const auto record = parsed.AsDict();
    if (record == nullptr)
        return;
    // The array size must change together with the rows: a row too few leaves a null pointer that
    // the loop below would write through. Keys need not resemble their fields, as "DWPvp" and
    // "TBCnt" show.
    const std::array<std::pair<std::string_view, std::int32_t*>, 30> counts{{
        {"PVP1Count", &_pvp1Count},
        {"PVP1WinCount", &_pvp1WinCount},
        {"PVP1KillCnt", &_pvp1KillCnt},
        {"PVP2Count", &_pvp2Count},
        {"PVP2WinCount", &_pvp2WinCount},
        {"PVP2KillCnt", &_pvp2KillCnt},
        {"PVP4Count", &_pvp4Count},
        {"PVP4WinCount", &_pvp4WinCount},
        {"PVP4KillCnt", &_pvp4KillCnt},
        {"GenKillCnt", &_genKillCnt},
        {"FreeBonusPkgCnt", &_freeBonusPkgCnt},
        {"PvpBonusPkgCnt", &_pvpBonusPkgCnt},
        {"CritCnt", &_critCnt},
        {"ReclEpicCnt", &_reclEpicCnt},
        {"SpendAXCnt", &_spendAXCnt},
        {"SpendPxCnt", &_spendPxCnt},
        {"TeamBattleCnt", &_teamBattleCnt},
        {"NormalLevWinCnt", &_normalLevWinCnt},
        {"DWPvp", &_dailyWinPvpCnt},
        {"TZCnt", &_tzCnt},
        {"TZGotBp", &_tzGotBp},
        {"TZWinCnt", &_tzWinCnt},
        {"HDCnt", &_hdCnt},
        {"HDGotBp", &_hdGotBp},
        {"HDWinCnt", &_hdWinCnt},
        {"TZSucCnt", &_tzSucCnt},
        {"TotalDamage", &_totalDamage},
        {"TBCnt", &_territoryBattleCnt},
        {"TBWCnt", &_territoryBattleWinCnt},
        {"TeamworkWinCnt", &_teamworkWinCnt},
    }};
    for (const auto& [key, field] : counts)
        *field = IntOf(*record, key);
    const std::array<std::pair<std::string_view, float*>, 4> times{{
        {"TotalTime", &_totalTime},
        {"PVP1TotalTime", &_pvp1TotalTime},
        {"PVP2TotalTime", &_pvp2TotalTime},
        {"PVP4TotalTime", &_pvp4TotalTime},
    }};
    for (const auto& [key, field] : times)
        *field = FloatOf(*record, key);
}

} // namespace Zarn

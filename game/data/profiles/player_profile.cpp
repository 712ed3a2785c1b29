/*
 * Applies single parts of the player's data as they arrive: plain names and avatars, experience,
 * and JSON texts for battle counts, owned planes and the season manual. Each setter stands alone
 * and needs no order among them, but `SetExp` needs the experience table loaded.
 */
#include "game/data/profiles/player_profile.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/tag_utils.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"

#include <array>
#include <utility>

namespace Zarn {
namespace {

// Null both for malformed text and for valid JSON that is no object; callers treat the two alike.
std::shared_ptr<engine::ValueDict> ParseObject(const std::string& json) {
    const auto parsed = engine::Json::TryParse(json);
    return parsed ? parsed->AsDict() : nullptr;
}

/// A member as an integer (also as text); 0 when absent. Throws for any other value.
std::int32_t IntOf(const engine::ValueDict& object, std::string_view key) {
    const engine::Value* value = object.Find(key);
    return value != nullptr ? value->ToInt32() : 0;
}

float FloatOf(const engine::ValueDict& object, std::string_view key) {
    const engine::Value* value = object.Find(key);
    return value != nullptr ? value->ToSingle() : 0.0f;
}

} // namespace

void PlayerProfile::SetUserAlias(std::string value) {
    _userAlias = std::move(value);
}
void PlayerProfile::SetUserAvatar(std::string value) {
    _userAvatar = std::move(value);
}
std::string PlayerProfile::PlayerTag() const {
    return TagUtils::Encode(_id, 9);
}
void PlayerProfile::SetChampionsLeaguehRwd(std::string value) {
    _championsLeaguehRwd = std::move(value);
}
void PlayerProfile::SetTeamAvatar(std::string value) {
    _teamAvatar = std::move(value);
}
void PlayerProfile::SetTeamName(std::string value) {
    _teamName = std::move(value);
}

void PlayerProfile::SetExp(std::int32_t value) {
    _exp = value;
    // Level and progress are stored, not computed on reading, so experience must change through
    // this setter. They follow the table of this moment and do not move if it is rebuilt later.
    const auto table = CfgDataCollection::GetExpCfgData();
    _level = table->GetLevel(value);
    _expProgress = table->CalcLevelProgress(value);
}

void PlayerProfile::SetBattleRecord(const std::string& json) {
    const auto record = ParseObject(json);
    // An unreadable text keeps the old counts, whereas a readable one sets every count it lacks to
    // 0.
    if (record == nullptr)
        return;
    // Maps reply keys to fields whose names may differ, such as "TBCnt" to `TerritoryBattleCnt`.
    // The size must match the rows: with a larger one the spare rows hold null pointers, which the
    // loop below would write through.
    const std::array<std::pair<std::string_view, std::int32_t*>, 15> counts{{
        {"PVP1Count", &PVP1Count},
        {"PVP1WinCount", &PVP1WinCount},
        {"PVP2Count", &PVP2Count},
        {"PVP2WinCount", &PVP2WinCount},
        {"PVP4Count", &PVP4Count},
        {"PVP4WinCount", &PVP4WinCount},
        {"PVP4KillCnt", &PVP4KillCnt},
        {"TZCnt", &TZCnt},
        {"TZGotBp", &TZGotBp},
        {"TZWinCnt", &TZWinCnt},
        {"HDCnt", &HDCnt},
        {"HDGotBp", &HDGotBp},
        {"HDWinCnt", &HDWinCnt},
        {"TBCnt", &TerritoryBattleCnt},
        {"TBWCnt", &TerritoryBattleWinCnt},
    }};
    // A value that does not convert throws midway: fields of earlier rows are already new, later
    // ones and the times still old.
    for (const auto& [key, field] : counts)
        *field = IntOf(*record, key);
    const std::array<std::pair<std::string_view, float*>, 4> times{{
        {"TotalTime", &TotalTime},
        {"PVP1TotalTime", &PVP1TotalTime},
        {"PVP2TotalTime", &PVP2TotalTime},
        {"PVP4TotalTime", &PVP4TotalTime},
    }};
    for (const auto& [key, field] : times)
        *field = FloatOf(*record, key);
}

void PlayerProfile::SetOwnerPlanes(const std::string& json) {
    const auto parsed = engine::Json::TryParse(json);
    // Only the number of planes is kept. An empty list gives 0, but a text that is no list leaves
    // the old count.
    if (const auto planes = parsed ? parsed->AsList() : nullptr)
        OwnedPlaneCount = static_cast<std::int32_t>(planes->Count());
}

void PlayerProfile::SetSznMan(const std::string& json) {
    const auto manual = ParseObject(json);
    // Unlike the setters above, an unreadable text does not keep the old state but takes the
    // privilege away. {"ti": 1} grants it; {"ti": 2} and {} do not.
    _hasSeasonManualPrivilege = manual != nullptr && IntOf(*manual, "ti") == 1;
}

} // namespace Zarn

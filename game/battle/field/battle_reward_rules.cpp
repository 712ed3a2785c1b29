/*
 * Collects kill gold and level rewards from the loaded configuration tables into one JSON text.
 * ForStatus first adds the kill tables, which are the same for every battle, then reads mode and
 * mission from the status and adds the level's scale and reward when LevelRecord finds a row. The
 * tables are read anew on each call and nothing is kept here between calls.
 */
#include "game/battle/field/battle_reward_rules.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/battle/ai/ai_plane_gold_cfg_data.h"
#include "game/battle/field/battle_events_collector.h"
#include "game/battle/flight/ground/aa_gun_attr_cfg_data.h"
#include "game/battle/flight/ground/aa_missile_attr_cfg_data.h"
#include "game/battle/flight/ground/balloon_bomb_attr_cfg_data.h"
#include "game/battle/flight/ground/radar_attr_cfg_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/data/tables/cfg_data_collection.h"

#include <memory>

namespace Zarn {

namespace {

using Dict = std::shared_ptr<engine::ValueDict>;

// Works for any row type with a level and a gold field. A row of level 3 with gold 50 becomes "3":
// 50, the key being text because JSON keys are.
template <typename Rows>
Dict LevelGold(const Rows& rows) {
    auto gold = std::make_shared<engine::ValueDict>();
    for (const auto& row : rows)
        gold->Set(std::to_string(row.level), engine::Value(row.gold));
    return gold;
}

Dict KillGold() {
    auto kill = std::make_shared<engine::ValueDict>();
    auto planes = std::make_shared<engine::ValueDict>();
    // Without this table the plane entries are present but empty.
    if (const auto table = CfgDataCollection::GetAIPlaneGoldCfgData())
        for (const auto& [aiId, gold] : table->Rows())
            planes->Set(std::to_string(aiId), engine::Value(gold));
    auto code = [](std::int32_t value) { return std::to_string(value); };
    kill->Set(code(BattleEventsCode::UnitDestroy_AIPlane), engine::Value(planes));
    // Pilotless units share the dictionary of the computer planes, so both codes are written with
    // the same amounts.
    kill->Set(code(BattleEventsCode::UnitDestroy_Pilotless), engine::Value(planes));
    // The four attribute tables are used without a null test, so they must be loaded before the
    // rules are asked for.
    kill->Set(code(BattleEventsCode::UnitDestroy_RadarUnit),
              engine::Value(LevelGold(CfgDataCollection::GetTextCfg<RadarAttrCfgData>()->Rows())));
    kill->Set(code(BattleEventsCode::UnitDestroy_BalloonBomb),
              engine::Value(LevelGold(CfgDataCollection::GetTextCfg<BalloonBombAttrCfgData>()->Rows())));
    kill->Set(code(BattleEventsCode::UnitDestroy_AAGun),
              engine::Value(LevelGold(CfgDataCollection::GetTextCfg<AAGunAttrCfgData>()->Rows())));
    kill->Set(code(BattleEventsCode::UnitDestroy_AAMissile),
              engine::Value(LevelGold(CfgDataCollection::GetTextCfg<AAMissileAttrCfgData>()->Rows())));
    return kill;
}

// Hands the row of any level table out as its common base, which lets ForStatus read scale and
// reward without knowing the mode. The table keeps ownership of the row; null means it has no such
// level.
template <typename Table>
const Map_BasicLevelData* Record(std::int32_t level) {
    return CfgDataCollection::GetTextCfg<Table>()->Find(level);
}

/// The level record of a campaign mode, by the mode's name as the status writes it.
const Map_BasicLevelData* LevelRecord(const std::string& mode, std::int32_t level) {
    // The comparison is by exact text, and a name not listed here gets no level record.
    if (mode == "Map_Defence")
        return Record<MapDefenceDataMgr>(level);
    if (mode == "Map_Duel")
        return Record<MapDuelDataMgr>(level);
    if (mode == "Map_Survival")
        return Record<MapSurvivalDataMgr>(level);
    if (mode == "Map_Blitz")
        return Record<MapBlitzDataMgr>(level);
    if (mode == "Map_Spy")
        return Record<MapSpyDataMgr>(level);
    if (mode == "Map_Sweep")
        return Record<MapSweepDataMgr>(level);
    if (mode == "Map_Pilotless")
        return Record<MapPilotlessDataMgr>(level);
    if (mode == "Map_AirRaid")
        return Record<MapAirRaidDataMgr>(level);
    if (mode == "Map_Boss")
        return Record<MapBossDataMgr>(level);
    return nullptr;
}

} // namespace

std::string BattleRewardRules::ForStatus(const std::string& statusJson) {
    auto rules = std::make_shared<engine::ValueDict>();
    rules->Set("kill", engine::Value(KillGold()));
    // Each step passes a missing value on to the next, so the one test of mode and level covers
    // bad JSON, absent keys and a mission that is no number.
    const auto parsed = engine::Json::TryParse(statusJson);
    const auto status = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* mode = status ? status->Find("GameMode") : nullptr;
    const engine::Value* mission = status ? status->Find("MissionID") : nullptr;
    const auto level = mission ? mission->TryToInt32() : std::nullopt;
    if (mode != nullptr && level) {
        if (const Map_BasicLevelData* record = LevelRecord(mode->ToString(), *level)) {
            rules->Set("rScale", engine::Value(static_cast<double>(record->rewardScale)));
            auto reward = std::make_shared<engine::ValueDict>();
            for (const ResCost& cost : record->reward) {
                // The same resource may be listed more than once, so amounts are added up: 100 and
                // then 50 give 150, where a plain Set would leave 50.
                const engine::Value* before = reward->Find(cost.CostType);
                reward->Set(cost.CostType, engine::Value((before ? before->ToInt32() : 0) + cost.CostValue));
            }
            rules->Set("rwd", engine::Value(reward));
        }
    }
    return engine::Json::Write(engine::Value(rules));
}

} // namespace Zarn

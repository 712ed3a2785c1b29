/*
 * A finished battle reaches CountBattle through the progress listener and is routed to at most one
 * counter. The counter opens an ActivityModeStore, loads a record item from the run's object to
 * judge whether the run still takes battles, then raises a count in that object and saves.
 * InScoreChallengeRun makes the same judgement straight from the profile, without a store and
 * without writing.
 */
#include "services/game/missions/battle/activity_battles.h"

#include "services/game/missions/battle/activity_mode_store.h"
#include "services/game/missions/battle/officer/officer_battles.h"
#include "services/game/missions/progress_feed.h"
#include "services/game/profile_json.h"

#include "engine/base/enum_types.h"
#include "game/battle/modes/game_mode.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/missions/battle/common_pay_activity_cfg_data.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/missions/battle/limited_time_activity_profile.h"

namespace Zarn::Services {
namespace {

// A missing or non-integer count reads as 0, so the first win sets "suc" to 1. This changes memory
// only; the caller has to save the store.
void Add(engine::ValueDict& run, bool won) {
    const char* key = won ? "suc" : "fai";
    const engine::Value* count = run.Find(key);
    run.Set(key, (count != nullptr ? count->TryToInt32().value_or(0) : 0) + 1);
}

void CountTier(ActivityModeStore& store, ActMode tier, bool won) {
    engine::ValueDict& run = store.Activity(ActModeName(tier));
    CommonPayActivityRecordItem record;
    // The record reads a copy of the dictionary, while Add later changes the store's own object
    // through the reference.
    const engine::Value value(std::make_shared<engine::ValueDict>(run));
    record.LoadRecord(tier, &value);
    const ActivityClock& clock = store.Clock();
    if (!record.IsJoined(clock) || record.NeedReceive(clock))
        return;
    // A joined run is not enough: the tier must also be active at the player's present time.
    if (!CfgDataCollection::Get<CommonPayActivityCfgData>()->IsActModeActive(tier, clock.Now()))
        return;
    Add(run, won);
    store.Save();
}

void CountLimited(ActivityModeStore& store, GameMode mode, bool won) {
    // The mode's enum name is the run's key in the profile. If it changed, Activity would answer a
    // new empty object instead of the stored run.
    const std::string name =
        engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(GameMode), static_cast<std::int64_t>(mode)));
    engine::ValueDict& run = store.Activity(name);
    LimitedTimeActivityRecordItem record;
    // LoadProfile is not passed the mode, so it is set beforehand.
    record._mode = mode;
    const engine::Value value(std::make_shared<engine::ValueDict>(run));
    record.LoadProfile(&value, store.Clock());
    if (!record.IsJoined(store.Clock()) || record.IsGotRewardBox(store.Clock()))
        return;
    Add(run, won);
    store.Save();
}

const ProgressListener kActivityBattles({.battle = [](GameCall& call, const FinishedBattle& battle) {
    ActivityBattles::CountBattle(call, battle.gameMode, battle.actMode, battle.won);
}});

} // namespace

void ActivityBattles::CountBattle(GameCall& call, std::int32_t gameMode, std::int32_t actMode, bool won) {
    // True ends the routing here, so a battle taken by the officer battles counts for no other
    // activity.
    if (OfficerBattles::CountBattle(call, gameMode, won))
        return;
    const auto tier = static_cast<ActMode>(actMode);
    if (static_cast<GameMode>(gameMode) == GameMode::PVP_2v2 && CommonPayActivityProfile::IsRelativeMode(tier)) {
        ActivityModeStore store(call);
        CountTier(store, tier, won);
        return;
    }
    if (LimitedTimeActivityProfile::IsRelativeMode(static_cast<GameMode>(gameMode))) {
        ActivityModeStore store(call);
        CountLimited(store, static_cast<GameMode>(gameMode), won);
    }
}

bool ActivityBattles::InScoreChallengeRun(const PlayerRecord& player, double unixSeconds) {
    const ActivityClock clock = ActivityModeStore::ClockOf(player, unixSeconds);
    // Called for its effect on the shared period table, which the store's constructor otherwise
    // loads; it has to come before LoadProfile.
    ActivityModeStore::Periods(unixSeconds);
    const engine::ValueDict runs = ProfileJson::ReadObject(player.profile, ActivityModeStore::kKey);
    LimitedTimeActivityRecordItem record;
    record._mode = GameMode::CLG_SC;
    record.LoadProfile(runs.Find("CLG_SC"), clock);
    return record.IsJoined(clock) && !record.IsGotRewardBox(clock);
}

} // namespace Zarn::Services

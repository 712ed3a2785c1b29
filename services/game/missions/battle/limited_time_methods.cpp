// The limited-time activity: a mode's join for the open period, the stage rewards its wins earn,
// and its chest, also in the grace time after the period. The periods are the ones the server
// planned and sent at login; the rules are the client's own records.
#include "services/game/game_call.h"
#include "services/game/game_code.h"
#include "services/game/game_methods.h"
#include "services/game/missions/battle/activity_mode_store.h"
#include "services/game/missions/battle/battle_activity_codes.h"
#include "services/game/missions/battle/mode_chest_grant.h"
#include "services/game/store/server_wallet.h"

#include "engine/base/enum_types.h"
#include "engine/base/json.h"
#include "game/battle/modes/game_mode.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/missions/battle/limited_time_activity_profile.h"

#include <algorithm>

namespace Zarn::Services {
namespace {

std::string ModeName(GameMode mode) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(GameMode), static_cast<std::int64_t>(mode)));
}

GameMode ModeArg(GameCall& call) {
    const std::string& name = call.TextArg(0);
    for (const GameMode mode : LimitedTimeActivityProfile::relativeModes) {
        if (ModeName(mode) == name)
            return mode;
    }
    Fail(GameCode::kDataError, "no limited-time mode is named " + name);
}

LimitedTimeActivityRecordItem RecordOf(ActivityModeStore& store, GameMode mode) {
    LimitedTimeActivityRecordItem record;
    record._mode = mode;
    const engine::Value value(std::make_shared<engine::ValueDict>(store.Activity(ModeName(mode))));
    // A run whose period and grace time are over loads without progress, so it claims nothing.
    record.LoadProfile(&value, store.Clock());
    return record;
}

// [mode name]: a run of the open period, its first join free when the ticket says so.
void JoinLTAct(GameCall& call) {
    const GameMode mode = ModeArg(call);
    ActivityModeStore store(call);
    const ActivityClock& clock = store.Clock();
    const PeriodStatusInfo period =
        ActivityModeStore::Periods(clock.serverTimestamp)->CalcPeriodStatus(clock.Now(), mode);
    if (period.status != PeriodStatus::Active)
        Fail(BattleActivityCodes::kNotOpen, "no period of the mode is open");
    const LimitedTimeActivityRecordItem record = RecordOf(store, mode);
    if (record.GetDeferringPeriod(clock) > 0 || record.IsGotRewardBox(clock))
        Fail(BattleActivityCodes::kChestWaiting, "the last run's chest is still to be received");
    if (record.IsJoined(clock))
        Fail(BattleActivityCodes::kJoined, "the pilot is in a run of this period already");
    const ResCost price = record.GetJoinPrice(clock);
    if (price.CostType.empty())
        Fail(BattleActivityCodes::kNotOpen, "the mode has no ticket");
    if (price.CostValue > 0)
        ServerWallet(call).Pay({price}, true);
    engine::ValueDict& run = store.Activity(ModeName(mode));
    run.Set("rpt", record._periodId == period.periodId ? record._repeatCnt + 1 : 1);
    run.Set("prd", period.periodId);
    run.Set("st", LimitedTimeActivityRecordItem::kJoined);
    run.Set("suc", 0);
    run.Set("fai", 0);
    run.Set("rcv", 0);
    store.Save();
}

// [mode name, stage]: the reward of a stage the run's wins passed, once.
void ReceiveLTActStageReward(GameCall& call) {
    const GameMode mode = ModeArg(call);
    const std::int32_t stage = call.Int32Arg(1);
    ActivityModeStore store(call);
    const auto table = CfgDataCollection::Get<BattleActivityEtcRwdCfgData>();
    const std::vector<std::int32_t>& stages = table->GetRewardStageList(ModeName(mode));
    const RewardContentItem* reward = table->GetStageRewardDetail(ModeName(mode), stage);
    if (stage < 1 || stage > 31 || reward == nullptr || std::find(stages.begin(), stages.end(), stage) == stages.end())
        Fail(GameCode::kDataError, "the mode pays nothing at that stage");
    const LimitedTimeActivityRecordItem record = RecordOf(store, mode);
    const ActivityClock& clock = store.Clock();
    if (!record.IsJoined(clock) && record.GetDeferringPeriod(clock) <= 0)
        Fail(BattleActivityCodes::kNotJoined, "the pilot has no run of this mode");
    if (record.GetStageRewardStatus(stage) != 1)
        Fail(BattleActivityCodes::kStageNotDue, "the stage is not won, or was received");
    ServerWallet(call).Add({reward->k2, reward->amount});
    store.Activity(ModeName(mode)).Set("rcv", record._receivedStage | (1 << stage));
    engine::ValueDict shown;
    shown.Set(reward->k2 == "gold" ? "JB" : reward->k2 == "diamond" ? "ZS" : reward->k2, reward->amount);
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(shown)))));
    store.Save();
}

// [mode name]: the chest of a run at its limit in the open period, or in the grace time after it.
void ReceiveLTActBoxReward(GameCall& call) {
    const GameMode mode = ModeArg(call);
    ActivityModeStore store(call);
    const LimitedTimeActivityRecordItem record = RecordOf(store, mode);
    const ActivityClock& clock = store.Clock();
    if (!record.IsGotRewardBox(clock) && record.GetDeferringPeriod(clock) <= 0)
        Fail(BattleActivityCodes::kNothingToReceive, "the mode has no chest due");
    const std::int32_t boxId = record.GetBoxId();
    ModeChestGrant::Grant(call, boxId, ModeChestGrant::LevelFor(boxId, record.SuccessCnt), PlaneCategory::C);
    engine::ValueDict& run = store.Activity(ModeName(mode));
    run.Set("st", 0);
    run.Set("suc", 0);
    run.Set("fai", 0);
    store.Save();
}

const GameMethod kJoinLTAct("MapLogic:JoinLTAct", &JoinLTAct);
const GameMethod kReceiveLTActStageReward("MapLogic:ReceiveLTActStageReward", &ReceiveLTActStageReward);
const GameMethod kReceiveLTActBoxReward("MapLogic:ReceiveLTActBoxReward", &ReceiveLTActBoxReward);

} // namespace
} // namespace Zarn::Services

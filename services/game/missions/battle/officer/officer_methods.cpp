// The officer missions' requests: joining a weekly run while one of its windows is open, resetting
// a run that is over, the stage rewards of the stages cleared, and Lt Gen Victor's chest. The run
// is the "ColSato" or "LtGenVictor" part of the "ActivityMode" profile key, judged on the
// player-zone clock of the server's time, as the game judges it.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/missions/battle/mode_chest_grant.h"
#include "services/game/missions/battle/officer/officer_battles.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "game/chests/reward_content_item.h"
#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/missions/battle/officer/gm_officer_profile.h"
#include "game/missions/battle/officer/officer_period_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/store/res_cost.h"
#include "game/store/res_helper.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kLocked = -61101;
constexpr std::int32_t kNoWindow = -61102;
constexpr std::int32_t kJoinedAlready = -61103;
// Also the answer when a run was joined but its time is over.
constexpr std::int32_t kNotJoined = -61104;
constexpr std::int32_t kNothingToReset = -61105;
// Covers a stage without a reward, a stage not yet cleared and a chest not yet earned.
constexpr std::int32_t kNotDue = -61106;
constexpr std::int32_t kReceivedAlready = -61107;

constexpr const char* kProfileKey = "ActivityMode";

/// One officer's run as the server keeps it, read and judged by the game's own record class.
template <typename Record>
class OfficerRun {
public:
    // Without a stored part the record is loaded from an empty one. The methods below judge by the
    // record and write their changes to the part, which reaches the profile only through Save.
    explicit OfficerRun(GameCall& call) : _call(call) {
        const engine::ValueDict all = ProfileJson::ReadObject(call.Player().profile, kProfileKey);
        if (const auto part = DataUtil::TryGetDictionary(&all, _record.ModeName().c_str()))
            _part = *part;
        _record.LoadProfile(&_part);
    }

    Record& Run() { return _record; }
    engine::ValueDict& Part() { return _part; }

    /// The player-zone time now, on the server's clock.
    engine::DateTime Now() const {
        // The offset is added as seconds, and a missing or unreadable one counts as 0. With 28800,
        // 20:00 on the server is 04:00 the next day here, so the player's week can turn before the
        // server's does.
        const engine::Value* zoom = _call.Player().profile.Find("Zoom");
        const double offset = zoom != nullptr ? zoom->TryToDouble().value_or(0.0) : 0.0;
        return engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(_call.Server().Clock().NowSeconds()) +
                                                        offset);
    }
    std::string WeekText() const {
        const engine::DateTime week = TimeManager::GetWeekFirstDay(Now());
        // The text is compared as a string with the week stored in the run, so the zero padding
        // matters: 5 March 2024 must give 2024-03-05.
        return fmt::format("{:04}-{:02}-{:02}", week.Year(), week.Month(), week.Day());
    }
    std::int32_t OpenWindow() const {
        std::int32_t rest = 0;
        // The call needs somewhere to put its second result, which is not used here.
        return _record.Periods()->CalcOpenStatus(Now(), rest);
    }
    /// The run is the one of the open window, or its window closed within the deferral.
    bool InItsTime() const {
        const std::int32_t open = OpenWindow();
        // While a window is open only a run of that same window and week passes, and the deferral
        // is not asked. A run of window 2 from an earlier week fails on the week text although the
        // number agrees.
        if (open >= 0)
            return _record.IsJoined() && _record.PeriodId() == open && _record.GetActiveWeekStr() == WeekText();
        return _record.GetDeferringPeriodAt(Now()) > 0;
    }
    // Only Join asks this, so a run already joined is not measured against the medals again.
    void RequireUnlocked(std::int32_t unlockMedals) const {
        MedalProfile medals;
        if (const engine::Value* text = _call.Player().profile.Find("MedalRecord"))
            medals.LoadProfile(text->ToString());
        if (medals.GetMaxMedalInHistory() < unlockMedals)
            Fail(kLocked, "the officer mission is not open to this pilot");
    }
    void Save() {
        // Reading the key again keeps the other parts of it as they stand now; this officer's part
        // is replaced whole.
        engine::ValueDict all = ProfileJson::ReadObject(_call.Player().profile, kProfileKey);
        all.Set(_record.ModeName(), engine::Value(std::make_shared<engine::ValueDict>(_part)));
        ProfileJson::Write(_call, kProfileKey, std::move(all));
    }

private:
    GameCall& _call;
    Record _record;
    engine::ValueDict _part;
};

// The argument serves only to choose the overload by its record type, which lets the Join template
// find the right medal threshold for each officer.
std::int32_t UnlockOf(const GM_ColSatoProfile&) {
    return CfgDataCollection::GetMiscCfgData()->UnlockColSato();
}
std::int32_t UnlockOf(const GM_LtGenVictorProfile&) {
    return CfgDataCollection::GetMiscCfgData()->UnlockLtGenVictor();
}

template <typename Record>
void Join(GameCall& call) {
    OfficerRun<Record> run(call);
    run.RequireUnlocked(UnlockOf(run.Run()));
    const std::int32_t open = run.OpenWindow();
    if (open < 1)
        Fail(kNoWindow, "no window of the officer mission is open");
    // A run of another window or week does not stop the join. It is replaced below, along with any
    // reward it still had to receive.
    if (run.Run().IsJoined() && run.Run().PeriodId() == open && run.Run().GetActiveWeekStr() == run.WeekText())
        Fail(kJoinedAlready, "the run of this window is joined already");
    // Starting from an empty dictionary makes sure no key of the former run survives. The zeros in
    // "rcv" and "rbx" open the stage rewards and the chest to the new run.
    engine::ValueDict fresh;
    fresh.Set("st", 1);
    fresh.Set("prd", open);
    fresh.Set("wk", run.WeekText());
    fresh.Set("stg", 0);
    fresh.Set("rcv", 0);
    fresh.Set("rbx", 0);
    run.Part() = std::move(fresh);
    run.Save();
}

template <typename Record>
void Reset(GameCall& call) {
    OfficerRun<Record> run(call);
    if (!run.Run().NeedsResetAt(run.Now(), run.WeekText()))
        Fail(kNothingToReset, "the run is not over");
    // The part stays in the profile key as an empty dictionary. Join does not depend on this step,
    // since it replaces the part itself.
    run.Part() = engine::ValueDict();
    run.Save();
}

// [stage]: the reward of a stage cleared in this run, once.
template <typename Record>
void ReceiveStageReward(GameCall& call) {
    const std::int32_t stage = call.Int32Arg(0);
    OfficerRun<Record> run(call);
    // IsJoined is asked separately because InItsTime looks at it only while a window is open, not
    // in the deferral.
    if (!run.Run().IsJoined() || !run.InItsTime())
        Fail(kNotJoined, "no run of the officer mission is under way");
    const auto rewards = CfgDataCollection::GetTextCfg<BattleActivityEtcRwdCfgData>();
    const std::vector<std::int32_t>& listed = rewards->GetRewardStageList(run.Run().ModeName());
    const RewardContentItem* reward = rewards->GetStageRewardDetail(run.Run().ModeName(), stage);
    // The stage must have a reward and also be on the mode's list; either one alone is refused.
    if (reward == nullptr || std::find(listed.begin(), listed.end(), stage) == listed.end())
        Fail(kNotDue, "the stage has no reward");
    // The two refusals have no break because Fail does not return; only an achieved stage gets
    // past the switch.
    switch (run.Run().GetStageRewardStatus(stage)) {
    case StageRewardStatus::NotAchieve:
        Fail(kNotDue, "the stage is not cleared");
    case StageRewardStatus::Received:
        Fail(kReceivedAlready, "the stage's reward is received already");
    case StageRewardStatus::Achieved:
        break;
    }
    // The reward item names its resource as its id ("gold", "diamond").
    ServerWallet(call).Add({reward->k2, reward->amount});
    // Each stage has the bit of its own number. With stage 1 received the mask is 2, and receiving
    // stage 3 makes it 2 | 8 = 10.
    run.Part().Set("rcv", run.Run().ReceivedStage() | (1 << stage));
    run.Save();
    engine::ValueDict shown;
    // The wallet takes the resource's own id, but the reply renames two of them: 100 gold is shown
    // as "JB" with 100. Other ids pass unchanged.
    shown.Set(reward->k2 == "gold" ? "JB" : reward->k2 == "diamond" ? "ZS" : reward->k2, reward->amount);
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
}

void ReceiveLtGenVictorBox(GameCall& call) {
    OfficerRun<GM_LtGenVictorProfile> run(call);
    GM_LtGenVictorProfile& record = run.Run();
    if (!record.IsJoined() || !run.InItsTime())
        Fail(kNotJoined, "no run of Lt Gen Victor is under way");
    if (record.IsReceivedBox())
        Fail(kReceivedAlready, "the chest is received already");
    // In an open window the run can still go on, so the chest waits for the last stage. Once the
    // window has closed, InItsTime has already confirmed the deferral, and IsGotRewardBox alone
    // decides.
    const bool open = run.OpenWindow() >= 0;
    if (!record.IsGotRewardBox() || (open && !record.IsPassMaxStage()))
        Fail(kNotDue, "the chest is not earned yet");
    const std::int32_t chestId = record.GetBoxId();
    const auto chests = CfgDataCollection::GetTextCfg<ModeChestRewardCfgData>();
    // The stages cleared become the chest level within the chest's range: with levels 1 to 5,
    // stage 7 gives 5.
    const std::int32_t level =
        std::clamp(record.Stage(), chests->GetMinChestLevel(chestId), chests->GetMaxChestLevel(chestId));
    const engine::ValueDict reward = ModeChestGrant::Grant(call, chestId, level, PlaneCategory::C);
    // This mark is what a second request meets as IsReceivedBox, so it has to be saved in the same
    // call as the grant.
    run.Part().Set("rbx", 1);
    run.Save();
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reward))));
}

template <typename Record>
void CountWin(GameCall& call) {
    OfficerRun<Record> run(call);
    Record& record = run.Run();
    const std::int32_t open = run.OpenWindow();
    // The window is judged when the battle is paid, so a win that arrives after closing is not
    // counted; the deferral serves only for receiving. With a MaxStage of 6, a win at stage 5
    // stores 6 and later wins change nothing.
    if (!record.IsJoined() || open < 1 || record.PeriodId() != open || record.GetActiveWeekStr() != run.WeekText() ||
        record.Stage() >= record.MaxStage())
        return;
    run.Part().Set("stg", record.Stage() + 1);
    run.Save();
}

} // namespace

bool OfficerBattles::CountBattle(GameCall& call, std::int32_t gameMode, bool won) {
    switch (static_cast<GameMode>(gameMode)) {
    case GameMode::ColSato:
        // A lost battle is still reported as an officer's, but the run is neither read nor
        // written.
        if (won)
            CountWin<GM_ColSatoProfile>(call);
        return true;
    case GameMode::LtGenVictor:
        if (won)
            CountWin<GM_LtGenVictorProfile>(call);
        return true;
    default:
        return false;
    }
}

namespace {

// Both officers share the templates, so a change to one of them reaches both. The chest belongs to
// LtGenVictor alone and has a plain function.
const GameMethod kJoinColSato("MapLogic:JoinColSato", &Join<GM_ColSatoProfile>);
const GameMethod kJoinLtGenVictor("MapLogic:JoinLtGenVictor", &Join<GM_LtGenVictorProfile>);
const GameMethod kResetColSato("MapLogic:ResetColSato", &Reset<GM_ColSatoProfile>);
const GameMethod kResetLtGenVictor("MapLogic:ResetLtGenVictor", &Reset<GM_LtGenVictorProfile>);
const GameMethod kReceiveColSatoStageReward("MapLogic:ReceiveColSatoStageReward",
                                            &ReceiveStageReward<GM_ColSatoProfile>);
const GameMethod kReceiveLtGenVictorStageReward("MapLogic:ReceiveLtGenVictorStageReward",
                                                &ReceiveStageReward<GM_LtGenVictorProfile>);
const GameMethod kReceiveLtGenVictorBox("MapLogic:ReceiveLtGenVictorBox", &ReceiveLtGenVictorBox);

} // namespace
} // namespace Zarn::Services

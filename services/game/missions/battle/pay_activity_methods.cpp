// The paid team activity: a tier's join for a run of the week, and the receipt of its chest. The
// server judges both by the client's own record rules, on the player's clock.
#include "services/game/game_call.h"
#include "services/game/game_code.h"
#include "services/game/game_methods.h"
#include "services/game/missions/battle/activity_mode_store.h"
#include "services/game/missions/battle/battle_activity_codes.h"
#include "services/game/missions/battle/mode_chest_grant.h"
#include "services/game/profile_json.h"
#include "services/game/season/season_calendar.h"
#include "services/game/store/server_wallet.h"

#include "engine/base/enum_types.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/missions/battle/common_pay_activity_cfg_data.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/planes/catalogue/plane_category.h"

namespace Zarn::Services {
namespace {

std::int32_t IntIn(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

/// The tier named by the request: one of the four, else the call is malformed.
ActMode TierArg(GameCall& call) {
    const std::string& name = call.TextArg(0);
    for (const ActMode tier : CommonPayActivityProfile::relativeModes) {
        if (ActModeName(tier) == name)
            return tier;
    }
    Fail(GameCode::kDataError, "no tier of the paid team activity is named " + name);
}

CommonPayActivityRecordItem RecordOf(ActivityModeStore& store, ActMode tier) {
    CommonPayActivityRecordItem record;
    const engine::Value value(std::make_shared<engine::ValueDict>(store.Activity(ActModeName(tier))));
    record.LoadRecord(tier, &value);
    return record;
}

/// The season manual's privilege: a ticket of the season running now.
bool HasPrivilege(GameCall& call, double now) {
    const engine::ValueDict manual = ProfileJson::ReadObject(call.Player().profile, "SznMan");
    return IntIn(manual, "ti") >= 1 && IntIn(manual, "id") == SeasonCalendar::SeasonIdAt(now);
}

void Join(GameCall& call, bool freeOnly) {
    const ActMode tier = TierArg(call);
    ActivityModeStore store(call);
    const ActivityClock& clock = store.Clock();
    if (!GameFuncMgr::IsUnlockCommonPayActivity(tier, call.Player().profile.At("Level").ToInt32()))
        Fail(BattleActivityCodes::kLocked, "the tier is above the pilot's level");
    if (!CfgDataCollection::Get<CommonPayActivityCfgData>()->IsActModeActive(tier, clock.Now()))
        Fail(BattleActivityCodes::kNotOpen, "the tier's window is closed");
    CommonPayActivityRecordItem record = RecordOf(store, tier);
    if (record.NeedReceive(clock))
        Fail(BattleActivityCodes::kChestWaiting, "the last run's chest is still to be received");
    if (record.IsJoined(clock))
        Fail(BattleActivityCodes::kJoined, "the pilot is in a run of this tier already");
    const ResCost price = record.GetJoinPrice(clock, HasPrivilege(call, clock.serverTimestamp));
    if (price.CostType.empty())
        Fail(BattleActivityCodes::kNotOpen, "the tier has no ticket");
    if (freeOnly && price.CostValue > 0)
        Fail(BattleActivityCodes::kNotFree, "the guide's join is a free one");
    if (price.CostValue > 0)
        ServerWallet(call).Pay({price}, true);

    engine::ValueDict& run = store.Activity(ActModeName(tier));
    const double now = clock.serverTimestamp;
    run.Set("st", CommonPayActivityRecordItem::kJoined);
    run.Set("suc", 0);
    run.Set("fai", 0);
    if (!clock.IsThisWeek(record.firstJoinTimestamp)) {
        run.Set("fjt", now);
        run.Set("rpt", 1);
    } else {
        run.Set("rpt", record.repeatCnt + 1);
    }
    run.Set("djc", clock.IsToday(record.lastJoinTimestamp) ? record.dailyJoinCount + 1 : 1);
    run.Set("jt", now);
    store.Save();
}

// [tier name]: a run of the week, free while the day's free joins last, else for the ticket.
void JoinCommonPayActivity(GameCall& call) {
    Join(call, false);
}

// [tier name]: the join an invitation makes during the hangar guide; only a free one.
void JoinCommonPayActivityInTutorial(GameCall& call) {
    Join(call, true);
}

// [tier name]: the chest of a run that reached its limit, or whose window closed on it.
void ReceiveCommonPayActivity(GameCall& call) {
    const ActMode tier = TierArg(call);
    ActivityModeStore store(call);
    const CommonPayActivityRecordItem record = RecordOf(store, tier);
    if (!record.NeedReceive(store.Clock()))
        Fail(BattleActivityCodes::kNothingToReceive, "the tier has no chest due");
    const std::int32_t boxId =
        CfgDataCollection::Get<BattleActivityEtcRwdCfgData>()->GetActivityBoxId(ActModeName(tier));
    ModeChestGrant::Grant(call, boxId, ModeChestGrant::LevelFor(boxId, record.successCnt),
                          static_cast<PlaneCategory>(static_cast<std::int32_t>(tier) - 1));
    engine::ValueDict& run = store.Activity(ActModeName(tier));
    run.Set("st", 0);
    run.Set("suc", 0);
    run.Set("fai", 0);
    store.Save();
}

const GameMethod kJoin("MapLogic:JoinCommonPayActivity", &JoinCommonPayActivity);
const GameMethod kJoinInTutorial("MapLogic:JoinCommonPayActivityInTutorial", &JoinCommonPayActivityInTutorial);
const GameMethod kReceive("MapLogic:ReceiveCommonPayActivity", &ReceiveCommonPayActivity);

} // namespace
} // namespace Zarn::Services

// The chest slots on the server: buying a slot, starting a chest's timer, queueing it behind the
// chest that unlocks, and opening it (free once ready, early for diamonds or chest keys), with
// the draw of its contents from the chest tables.
#include "services/game/chests/battle_chest_award.h"
#include "services/game/chests/battle_chest_record.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/profile_json.h"
#include "services/game/season/season_calendar.h"
#include "services/game/store/server_wallet.h"
#include "services/game/tutorial/tutorial_stages.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zarn::Services {
namespace {

double Now(GameCall& call) {
    return static_cast<double>(call.Server().Clock().NowSeconds());
}

void PurchaseBattleChestSlot(GameCall& call) {
    const std::string& slotId = call.TextArg(0);
    BattleChestRecord record(call);
    const auto misc = CfgDataCollection::GetMiscCfgData();
    std::int32_t price = 0;
    if (slotId == "s5")
        price = misc->Slot5Price();
    else if (slotId == "s6")
        price = misc->Slot6Price();
    else
        Fail(GameCode::kDataError, "the slot " + slotId + " is not for sale");
    if (record.Slot(slotId) != nullptr)
        Fail(BattleChestRecord::kSlotOwned, "the slot " + slotId + " is yours already");
    if (slotId == "s6" && record.Slot("s5") == nullptr)
        Fail(GameCode::kDataError, "the slot s5 comes before s6");
    ServerWallet(call).Pay({{"diamond", price}}, false);
    record.AddSlot(slotId);
    record.Save();
}

/// The chest acceleration's window of the player's "ProAcc" holds the time now.
bool ChestAccelerating(GameCall& call, double now) {
    const engine::ValueDict windows = ProfileJson::ReadObject(call.Player().profile, "ProAcc");
    if (windows.Empty())
        return false;
    ProgressAccProfile accelerations;
    accelerations.LoadProfile(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(windows))));
    return accelerations.IsAccelerating(ProgressAccProfile::kChestAcc, now);
}

void UnlockBattleChest(GameCall& call) {
    const std::string& slotId = call.TextArg(0);
    BattleChestRecord record(call);
    engine::ValueDict& chest = record.ChestIn(slotId);
    if (BattleChestRecord::IntOf(chest, "st") != BattleChestRecord::kGot)
        Fail(BattleChestRecord::kChestStarted, "the chest in " + slotId + " is unlocking already");
    const double now = Now(call);
    if (record.AnyCountingDown(now))
        Fail(BattleChestRecord::kOtherUnlocking, "another chest is unlocking");
    // A VIP's chest unlocks sooner by the misc table's rate, and so does any chest while the
    // server's chest acceleration runs; the rates add, at most the whole wait, as the client
    // counts them.
    const auto misc = CfgDataCollection::GetMiscCfgData();
    float rate = 0.0F;
    const engine::Value* vip = call.Player().profile.Find("Vip");
    if (vip != nullptr && vip->IsNumber() && vip->ToDouble() > now)
        rate += misc->VipOpenChestAdd();
    if (ChestAccelerating(call, now))
        rate += misc->AccOpenChestAdd();
    if (rate > 0.0F)
        chest.Set("sn",
                  static_cast<std::int32_t>(std::ceil((1.0F - std::min(rate, 1.0F)) *
                                                      static_cast<float>(BattleChestRecord::IntOf(chest, "sn")))));
    chest.Set("st", BattleChestRecord::kTiming);
    chest.Set("tm", now);
    chest.Set("wt", 0);
    record.Save();
}

/// The season manual's privilege: a ticket of the season running now.
bool HasPrivilege(GameCall& call, double now) {
    const engine::ValueDict manual = ProfileJson::ReadObject(call.Player().profile, "SznMan");
    return BattleChestRecord::IntOf(manual, "ti") >= 1 &&
           BattleChestRecord::IntOf(manual, "id") == SeasonCalendar::SeasonIdAt(now);
}

void JoinUnlockQueue(GameCall& call) {
    const std::string& slotId = call.TextArg(0);
    BattleChestRecord record(call);
    engine::ValueDict& chest = record.ChestIn(slotId);
    if (BattleChestRecord::IntOf(chest, "st") != BattleChestRecord::kGot)
        Fail(BattleChestRecord::kChestStarted, "the chest in " + slotId + " is unlocking already");
    const double now = Now(call);
    if (!HasPrivilege(call, now))
        Fail(BattleChestRecord::kNoPrivilege, "the unlock queue needs the season privilege");
    // The chest waits until every started chest has finished, then counts its own time.
    const double end = record.QueueEnd(now);
    chest.Set("st", BattleChestRecord::kTiming);
    chest.Set("tm", now);
    chest.Set("wt", static_cast<std::int32_t>(std::ceil(end - now)));
    record.Save();
}

/// Opens a chest: free once its time is up, and the player's first chest once; otherwise
/// for chest keys (one per "dt" seconds left) or diamonds (one per started ten minutes). The
/// tutorial's method prices a chest the same way, so that it opens nothing for free.
void OpenChest(GameCall& call) {
    const std::string& slotId = call.TextArg(0);
    const bool useKey = call.BoolArg(1);
    BattleChestRecord record(call);
    engine::ValueDict& chest = record.ChestIn(slotId);
    const double now = Now(call);
    const double left = BattleChestRecord::SecondsLeft(chest, now);
    const std::int32_t chestId = BattleChestRecord::IntOf(chest, "q");
    const auto chests = CfgDataCollection::GetTextCfg<ChestCfgData>();
    ServerWallet wallet(call);
    if (left > 0.0) {
        const bool firstChest =
            chestId == CfgDataCollection::GetMiscCfgData()->FirstChestId() && !record.FirstWoodenChestGiven();
        if (firstChest) {
            // The hangar guide's first chest opens without a price.
        } else if (useKey) {
            wallet.Pay({{"CKey", chests->GetNeedKeyAmt(left)}}, false);
        } else {
            wallet.Pay({{"diamond", static_cast<std::int32_t>(std::ceil(static_cast<float>(left) / 600.0F))}}, false);
        }
    }
    const engine::ValueDict reward =
        BattleChestAward::GrantContents(call, chestId, BattleChestRecord::IntOf(chest, "lg"));
    chest = engine::ValueDict();
    chest.Set("st", BattleChestRecord::kEmpty);
    if (chestId == BattleChestRecord::kFirstWoodenChest ||
        chestId == CfgDataCollection::GetMiscCfgData()->FirstChestId())
        record.MarkFirstWoodenChest();
    record.Save();
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reward))));
}

/// The same opening, sent while the keyed-chest lesson holds back its own report: it completes
/// that lesson's stage.
void OpenChestInTutorial(GameCall& call) {
    OpenChest(call);
    TutorialStages::Complete(call, TutorialStage::OpenChestByKey);
}

const GameMethod kPurchaseBattleChestSlot("BattleChestLogic:PurchaseBattleChestSlot", &PurchaseBattleChestSlot);
const GameMethod kUnlockBattleChest("BattleChestLogic:UnlockBattleChest", &UnlockBattleChest);
const GameMethod kJoinUnlockQueue("BattleChestLogic:JoinUnlockQueue", &JoinUnlockQueue);
const GameMethod kOpenBattleChest("BattleChestLogic:OpenBattleChest", &OpenChest);
const GameMethod kOpenBattleChestInTutorial("BattleChestLogic:OpenBattleChestInTutorial", &OpenChestInTutorial);

} // namespace
} // namespace Zarn::Services

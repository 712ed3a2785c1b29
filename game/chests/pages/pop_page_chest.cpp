/*
 * Keeps the chest slots in step with the battle chest profile at two speeds. Refresh rereads
 * everything, on opening and on each profile update: rates, keys, and the chest of each slot.
 * Between those, OnFrame adds up unscaled time and RefreshPerSec only updates the display of the
 * items already there. Both pass the same two shared facts to the items, the season privilege and
 * whether any chest is counting down. Refresh also starts the arrival animation for a slot whose
 * stored marker asks for it.
 */
#include "game/chests/pages/pop_page_chest.h"
#include "game/core/text/number_text.h"
#include "game/store/vip/vip_profile.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "game/chests/battle_chest_profile.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/store/pay_confirm_page.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_cost.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/world/map/camera/view_map_controller.h"

namespace ZarnGUI {
namespace {

constexpr std::int32_t kChestAccelerationId = 4;

// Slot ids count from one while list indexes count from zero: index 0 is "s1" and index 4 is "s5".
std::string SlotIdOf(int index) {
    return "s" + std::to_string(index + 1);
}

std::shared_ptr<Zarn::BattleChestProfile> Chests() {
    return Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>();
}

bool HasPrivilege() {
    // A season profile that is absent counts as no privilege.
    const auto season = Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
    return season && season->HasPrivilege();
}

} // namespace

void PopPage_Chest::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("Chest"));
    _privateAccTipProperty.SetValue(Zarn::LanguageManager::GetValue("VipInEffect"));
    const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
    const auto chests = Chests();
    for (int i = 0; i < chests->SlotCount(); ++i) {
        auto item = Zarn::UIBindingHelper::GetItem(i, _privateChestList);
        item->owner = this;
        // Index 4 is slot "s5" and takes its own price; every other index gets the sixth slot's
        // price.
        item->SetSlot(SlotIdOf(i), i == 4 ? misc->Slot5Price() : misc->Slot6Price());
    }
}

void PopPage_Chest::OnProfileUpdated() {
    Refresh();
}

void PopPage_Chest::OnBringIn() {
    // OnDismiss undoes this under the same condition, so the two must be changed together or the
    // map could stay deaf to touches.
    if (Zarn::ViewMapController::Exist() && Zarn::ViewMapController::Inst()->InMap())
        Zarn::ViewMapController::IgnoreFinger(true);
    Refresh();
}

void PopPage_Chest::OnDismiss(bool destroyed) {
    if (Zarn::ViewMapController::Exist() && Zarn::ViewMapController::Inst()->InMap())
        Zarn::ViewMapController::IgnoreFinger(false);
    // Stops the per-second updates before the base class takes the page down.
    _ticking = false;
    AbstractPage::OnDismiss(destroyed);
    for (const auto& item : _privateChestList.Items())
        item->SetAnimEnable(false);
}

std::shared_ptr<BattleChestModel> PopPage_Chest::ItemAt(int index) {
    bool created = false;
    auto item = Zarn::UIBindingHelper::GetItem(index, _privateChestList, created);
    // The slot count can grow after OnCreate, so an item made here gets the same owner, id and
    // price as one made there. An item that already exists is returned untouched.
    if (created) {
        const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
        item->owner = this;
        item->SetSlot(SlotIdOf(index), index == 4 ? misc->Slot5Price() : misc->Slot6Price());
    }
    return item;
}

void PopPage_Chest::Refresh() {
    const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
    // The two reductions add up: with 0.2 for VIP and 0.1 for the acceleration, the rate is 0.3
    // and 30 goes to the percent formatter behind a minus sign. With neither, the rate stays 0 and
    // the accelerating flag is off.
    float rate = 0.0f;
    if (Zarn::ProfileMgr::Get<Zarn::VipProfile>()->IsVip())
        rate += misc->VipOpenChestAdd();
    if (Zarn::ProfileMgr::ProgressAccProfile()->IsAccelerating(kChestAccelerationId,
                                                               Zarn::TimeManager::InstAC()->ServerTimestamp()))
        rate += misc->AccOpenChestAdd();
    _privateIsAcceleratingProperty.SetValue(rate > 0.0f);
    _privateAccRateProperty.SetValue("-" + Zarn::NumberText::Percent(rate * 100.0f, 1));
    _ticking = false;
    const auto chests = Chests();
    const std::int32_t keys = chests->GetOwnKeyAmt();
    _privateKeyStrProperty.SetValue(std::to_string(keys));
    _privateShowIconTipProperty.SetValue(keys >= misc->CKeyTipNum());
    const bool privilege = HasPrivilege();
    const bool anyCountdown = chests->IsAnyOneCountingDown();
    const int count = chests->SlotCount();
    bool allEmpty = true;
    for (int i = 0; i < count; ++i) {
        auto item = ItemAt(i);
        item->SetChest(chests->GetBattleChest(item->SlotId()), privilege, anyCountdown);
        // Slots the player does not own are still drawn, but neither count towards the all-empty
        // flag nor play an arrival.
        if (!item->Own())
            continue;
        allEmpty = allEmpty && item->ChestState() == 0;
        const std::string marker = Zarn::BattleChestProfile::MarkerKey(item->SlotId());
        // Only a stored 0 together with chest state 1 starts the animation. A marker that was
        // never written reads as -1 and so does nothing.
        if (Zarn::SGData::GetInt(marker, -1, Zarn::SGData::DataScope::Game) == 0 && item->ChestState() == 1) {
            // Written before the routine starts, because Refresh can run again while the animation
            // plays and would otherwise start a second one.
            Zarn::SGData::Put(marker, engine::Value(-1), Zarn::SGData::DataScope::Game);
            StartRoutine(ArrivalAnimation(item));
        }
    }
    _privateAllEmptyProperty.SetValue(allEmpty);
    _ticking = true;
    // The full second starts over here, since the call below has just brought the items up to
    // date.
    _secondTimer = 0.0f;
    RefreshPerSec();
}

void PopPage_Chest::OnFrame() {
    if (!_ticking)
        return;
    _secondTimer += engine::Time::UnscaledDeltaTime();
    if (_secondTimer >= 1.0f) {
        // Subtracting keeps the remainder, so a frame that ends at 1.02 carries 0.02 into the next
        // second and the ticks do not drift.
        _secondTimer -= 1.0f;
        RefreshPerSec();
    }
}

void PopPage_Chest::RefreshPerSec() {
    const bool privilege = HasPrivilege();
    const bool anyCountdown = Chests()->IsAnyOneCountingDown();
    // A slot added to the profile since the last Refresh has no item yet, so the smaller count
    // keeps the index inside the list.
    const int count = std::min(Chests()->SlotCount(), _privateChestList.Count());
    for (int i = 0; i < count; ++i)
        _privateChestList.GetItem(i)->UpdateDisplay(privilege, anyCountdown);
}

engine::Routine PopPage_Chest::ArrivalAnimation(std::shared_ptr<BattleChestModel> item) {
    // Holds the animation back while that scene is loaded, checking once a frame.
    while (engine::SceneManager::GetSceneByName("Level3").IsLoaded())
        co_await engine::NextFrame{};
    item->SetAnimEnable(true);
    // Real time, so the five seconds do not stretch or shrink with the game's time scale.
    co_await engine::WaitForSecondsRealtime{5.0f};
    item->SetAnimEnable(false);
}

void PopPage_Chest::OnTapPurchaseSlot(BattleChestModel& item) {
    const Zarn::ResCost cost("diamond", item.SlotPrice());
    // The confirmation runs later, so it captures copies of the id and cost instead of the item
    // reference.
    const std::string slotId = item.SlotId();
    // With too few diamonds the purchase flow starts without an action, so this path never unlocks
    // the slot by itself.
    if (!Zarn::ResHelper::IsResEnough(cost, false)) {
        Zarn::PurchaseWorkflow::Inst().StartPurchase(cost);
        return;
    }
    PayConfirmPage::ShowPayPage(
        Zarn::LanguageManager::GetValue("UnlockSlot"),
        Zarn::LanguageManager::GetValue("UnlockChestSeatMsg", item.SlotPrice()), "", "Cancel", {}, &cost,
        [cost, slotId] {
            // UnlockSlot is handed over as the purchase's action instead of being called directly
            // on confirmation.
            Zarn::PurchaseWorkflow::Inst().StartPurchase(
                cost, Zarn::PurchaseWorkflow::Action([slotId] { Zarn::BattleChestProfile::UnlockSlot(slotId); }));
        },
        "", true, true);
}

void PopPage_Chest::OnTapKeyInfo() {
    const std::string msg =
        Zarn::LanguageManager::GetValue("ActRwd_CKey", Zarn::CfgDataCollection::GetMiscCfgData()->CKeyMax());
    // The key count's note, in the shared text bubble.
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Top, PageParam::Hash("title", "", "msg", msg).get());
}

void PopPage_Chest::OnTapAccTip() {
    if (!accTran)
        return;
    const std::string msg = Zarn::LanguageManager::GetValue("DecreaseBattleChestOpenTime", AccRate());
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Top, PageParam::Hash("title", "", "msg", msg).get());
}

} // namespace ZarnGUI

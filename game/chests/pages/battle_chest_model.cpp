/*
 * Drives one slot's card: SetSlot stores the slot's id and price, SetChest takes the chest or
 * null, and UpdateDisplay turns the chest's realtime state into the values that the view reads.
 * SetSlot has to come first, since the money check of an unowned slot and the advance price both
 * use what it stored. Click picks its action from the state last written to the property, not from
 * the chest itself.
 */
#include "game/chests/pages/battle_chest_model.h"

#include "game/audio/units_audio_helper.h"
#include "game/chests/battle_chest_profile.h"
#include "game/chests/chest_workflows.h"
#include "game/chests/pages/pop_page_chest.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

// A timing chest splits in two by CanOpen: 3 once it can be opened, 2 until then. A state outside
// the three cases ends as 0, like an empty slot.
std::int32_t BattleChestModel::DisplayState(const Zarn::BattleChest* chest) {
    if (chest == nullptr)
        return -1;
    switch (chest->RealtimeState()) {
    case Zarn::BattleChestState::Empty:
        return 0;
    case Zarn::BattleChestState::Got:
        return 1;
    case Zarn::BattleChestState::Timing:
        return chest->CanOpen() ? 3 : 2;
    }
    return 0;
}

void BattleChestModel::SetSlot(const std::string& slotId, std::int32_t slotPrice) {
    _slotId = slotId;
    _privateSlotPriceProperty.SetValue(slotPrice);
}

void BattleChestModel::SetChest(std::shared_ptr<Zarn::BattleChest> chest, bool hasPrivilege, bool anyCountdown) {
    _chest = std::move(chest);
    // Set before UpdateDisplay, which returns at once while Own is false.
    _privateOwnProperty.SetValue(_chest != nullptr);
    if (_chest) {
        UpdateDisplay(hasPrivilege, anyCountdown);
        return;
    }
    // With no chest the slot is for sale, so MoneyEnough is measured against the slot's price
    // here, not the advance price.
    _privateChestStateProperty.SetValue(-1);
    _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough("diamond", SlotPrice(), false));
    _privateBgIconProperty.SetValue(Zarn::UIDataUtils::GetBattleChestBgIcon(-1, IsCounting()));
}

void BattleChestModel::UpdateDisplay(bool hasPrivilege, bool anyCountdown) {
    if (!_chest || !Own())
        return;
    const std::int32_t state = DisplayState(_chest.get());
    _privateChestStateProperty.SetValue(state);
    // A chest in the slot is called by its own name, as its pop-up and its opening call it.
    if (state >= 1 && state <= 3) {
        // An event's chest has no name of its own: its card goes by where it was won, as before.
        const std::string nameKey = "ChestName_" + std::to_string(Zarn::LocalizeUtils::GetRealChestId(_chest->chestId));
        const std::string won = Zarn::UIDataUtils::GetChestLeagueTitle(_chest.get());
        const bool named = Zarn::LanguageManager::ContainsKey(nameKey);
        // With a name entry the title is the chest's name and the league line tells where it was
        // won. Without one, that place becomes the title and the league line is emptied, so the
        // same text does not show twice.
        _privateChestNameProperty.SetValue(named ? Zarn::LocalizeUtils::GetChestName(_chest->chestId) : won);
        _privateLeagueStrProperty.SetValue(named ? won : std::string());
    }
    // Stays false outside state 1, so a chest that starts timing loses the queue option on the
    // next update.
    bool canQueue = false;
    if (state == 1) {
        _privateLeftTimeProperty.SetValue(
            Zarn::TimeFormatter::FormatTime(_chest->RealSustain(), Zarn::TimeFormatter::TimeUnitType::t1));
        _privateChestIconProperty.SetValue(Zarn::UIDataUtils::GetChestIcon(_chest->chestId));
        canQueue = hasPrivilege;
    } else if (state == 2) {
        _privateLeftTimeProperty.SetValue(
            Zarn::TimeFormatter::FormatTime(_chest->Time2Finish(), Zarn::TimeFormatter::TimeUnitType::t1));
        const std::int32_t price = Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->GetAdvancePrice(_slotId);
        _privateAdvancePriceProperty.SetValue(price);
        _privateChestIconProperty.SetValue(Zarn::UIDataUtils::GetChestIcon(_chest->chestId));
        _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::GetResAmount("diamond") >= price);
        // Written before the background is chosen below, because that lookup takes IsCounting.
        _privateIsCountingProperty.SetValue(!_chest->IsWaiting());
    } else if (state == 3) {
        _privateChestIconProperty.SetValue(Zarn::UIDataUtils::GetChestIcon(_chest->chestId));
    }
    _privateBgIconProperty.SetValue(Zarn::UIDataUtils::GetBattleChestBgIcon(state, IsCounting()));
    _privateAnyCountdownProperty.SetValue(anyCountdown);
    _privateCanQueueProperty.SetValue(canQueue);
}

void BattleChestModel::Click() {
    ItemContext::Click();
    if (AnimEnable())
        SetAnimEnable(false);
    // Own is tested first because an unowned slot has state -1, which would pass the non-zero test
    // below and open the detail page.
    if (!Own()) {
        if (owner != nullptr)
            owner->OnTapPurchaseSlot(*this);
    } else if (ChestState() == 3) {
        Zarn::ChestWorkflows::Workflow_OpenBattleChest(_slotId, false);
    } else if (ChestState() != 0) {
        // Only a slot that holds a chest has a detail page; an empty one (state 0) shows nothing.
        PageParam param;
        param.Set("slotId", engine::Value(_slotId));
        PageMgr::ShowPopPage("PopPage_UnlockChest", &param);
    }
    Zarn::UnitsAudioHelper::PlayeUIClip("BtnClip01");
}

} // namespace ZarnGUI

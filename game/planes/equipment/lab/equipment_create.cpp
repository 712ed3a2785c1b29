/*
 * Lists the rarities of one equipment kind with their prices and switches between kinds. Opening
 * the page and tapping a tab both go through OnTapTopBtn, which stores a valid index and then
 * refreshes.
 */
#include "game/planes/equipment/lab/equipment_create.h"

#include "game/core/base/messenger.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr int kRarities = 3;

} // namespace

void Equipment_Create::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

// A changed profile may change what the player can afford, so the price colours are worked out
// again.
void Equipment_Create::OnProfileUpdated() {
    Refresh();
}

void Equipment_Create::OnBringIn() {
    OnTapTopBtn(engine::ValueList{engine::Value(0)});
}

void Equipment_Create::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

void Equipment_Create::OnTapTopBtn(engine::ValueList args) {
    if (args.Empty())
        return;
    // Clamping keeps the index valid for typeList in Refresh: with four kinds, 7 becomes 3 and -1
    // becomes 0.
    _privateActiveIndexProperty.SetValue(
        std::clamp(args[0].ToInt32(), 0, static_cast<std::int32_t>(typeList.size()) - 1));
    Refresh();
}

void Equipment_Create::Refresh() {
    const EquipmentType type = typeList[static_cast<std::size_t>(ActiveIndex())];
    for (int i = 0; i < kRarities; ++i) {
        auto item = UIBindingHelper::GetItem(i, _privateItemList);
        // Must come before the item's Refresh, which derives the rarity from it.
        item->PositionIndex = i;
        item->Refresh(type);
    }
}

void Equipment_Create::ShowInfoPage() {
    PageMgr::ShowPopPage("PopPage_EquipmentHelpPage");
}

void Equipment_Create::WarnEquipmentStorageFull() {
    DialogPage::Show(LanguageManager::GetValue("CantPurchase"), LanguageManager::GetValue("EquipStorageLimitHint"), "",
                     LanguageManager::GetValue("EquipStorage"), DialogPage::Handler([] {
                         // The confirm button leads to the equipment page with Index 3, under the
                         // storage label.
                         auto param = PageParam::Hash("Index", 3);
                         PageMgr::ShowBaseTabPage("PopPage_Alteration", "PopPage_EquipmentPage", param.get());
                     }));
}

} // namespace ZarnGUI

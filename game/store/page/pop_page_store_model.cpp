/*
 * Holds the store's bound state and turns tab taps, page openings and the chest button into page
 * calls. Tab changes end in `ShowTab`, which checks the number before it moves the index and shows
 * the tab page, so the two stay in step. The page asks `IsShopLock` before it picks a tab, and
 * that call puts up the lock page itself.
 */
#include "game/store/page/pop_page_store_model.h"

#include "game/audio/units_audio_helper.h"
#include "game/chests/chest_workflows.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

using namespace Zarn;

PopPage_StoreModel::PopPage_StoreModel(AbstractPage* page) : PopPageModel3(page) {}

void PopPage_StoreModel::Init() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("Store"));
    _privateButton1TextProperty.SetValue(LanguageManager::GetValue("Discount"));
    _privateButton2TextProperty.SetValue(LanguageManager::GetValue("GiftBag"));
    _privateButton3TextProperty.SetValue(LanguageManager::GetValue("Privilege"));
    PageHepler::Init(_privateEconomyList, {"gold", "diamond"});
}

void PopPage_StoreModel::ClickButton(engine::ValueList args) {
    if (args.Empty())
        return;
    SetPageIndex(args[0].ToInt32());
    UnitsAudioHelper::PlayeUIClip("BtnClip01");
}

void PopPage_StoreModel::OnTapClose() {
    PageMgr::ReturnPage();
}

void PopPage_StoreModel::SetPageIndex(std::int32_t pageIndex, std::int32_t section) {
    // Stored before the branch, because the page reads it back on a return to hand on the same
    // section; -1 also wipes the one kept earlier.
    toPage = section;
    if (toPage == -1) {
        SetPageIndex(pageIndex);
        return;
    }
    auto param = PageParam::Hash("To", toPage);
    ShowTab(pageIndex, param.get());
}

void PopPage_StoreModel::SetPageIndex(std::int32_t pageIndex) {
    // A tab the player picks opens at its start: the section the store was opened at was for the tab of then.
    ShowTab(pageIndex, nullptr);
}

// The empty name at index 0 lets tab numbers index the array directly, so its size of 4 admits 1
// to 3. Another number, or a missing page, leaves both the index and the shown tab alone.
void PopPage_StoreModel::ShowTab(std::int32_t pageIndex, const PageParam* param) {
    // Only the three tabs exist.
    if (pageIndex < 1 || pageIndex >= static_cast<std::int32_t>(_tapPageName.size()) || !Page)
        return;
    _privateIndexProperty.SetValue(pageIndex);
    Page->ShowTabPage(_tapPageName[pageIndex], param);
}

void PopPage_StoreModel::RefreshIAPChestButton() {
    _privateIAPChestButtonVisibleProperty.SetValue(!ProfileMgr::Get<IAPRecordProfile>()->GetAllChestData().empty());
}

void PopPage_StoreModel::RefreshEconomy() {
    PageHepler::RefreshVal(_privateEconomyList);
}

// More than a query: each call reads the unlock state anew and, when locked, hides the chest
// button and shows the lock page. Callers stop on true, so that no tab is asked for after it.
bool PopPage_StoreModel::IsShopLock() {
    _privateIsLockProperty.SetValue(!GameFuncMgr::IsShopOpened());
    if (IsLock()) {
        _privateIAPChestButtonVisibleProperty.SetValue(false);
        if (Page) {
            auto param = PageParam::Hash("Func", std::string("Store"));
            Page->ShowTabPage("LockPage", param.get());
        }
    }
    return IsLock();
}

void PopPage_StoreModel::OnTapOpenIAPChest() {
    const auto& chests = ProfileMgr::Get<IAPRecordProfile>()->GetAllChestData();
    // `back()` below needs at least one chest.
    if (chests.empty())
        return;
    // The callback captures the id by value, so it does not depend on the chest list still being
    // the same when it runs.
    const std::int32_t chestId = chests.back().ChestId();
    ChestWorkflows::Workflow_OpenChestReward(chestId, [chestId] { IAPRecordProfile::OpenChest(chestId); }, {});
}

} // namespace ZarnGUI

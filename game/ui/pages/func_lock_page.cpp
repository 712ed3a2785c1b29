/*
 * Fills the page for a locked feature from a small table of rows, picked by the "Func" parameter.
 * The constructor sets the text keys and icons, `OnCreate` adds the levels, and bring-in and
 * refresh both push the chosen row into the bound properties. The levels therefore have to be in
 * place before the first refresh, or the hint would name level 0.
 */
#include "game/ui/pages/func_lock_page.h"

#include "game/data/tables/game_func_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

FuncLockPage::FuncLockPage()
    : lockInfos{
          {"Store", {"Store", "Bottom_Icon_Store", "IntroStoreFunc"}},
          {"Lab", {"Lab", "Bottom_Icon_Lab", "IntroLabFunc"}},
          {"Team", {"TeamChat", "Icon_Troops_NotUnlocked", "IntroTeamFunc"}},
          {"Mail_Team", {"TeamChat", "Icon_Troops_NotUnlocked", "IntroTeamFunc"}},
          {"Friend", {"Friends", "Bottom_Icon_Social", "IntroFriendFunc"}},
          {"Group", {"GroupBattle", "Icon_TeamUp_NotUnlocked", "IntroGroupFunc"}},
      } {}

// These keys must match the constructor's: indexing a map with a new key would quietly add a row
// without texts.
void FuncLockPage::OnCreate() {
    // Read once per page object: a table reload later is not seen here.
    lockInfos["Store"].LockLevel = Zarn::GameFuncMgr::ShopLimit();
    lockInfos["Lab"].LockLevel = Zarn::GameFuncMgr::LabLimit();
    lockInfos["Team"].LockLevel = Zarn::GameFuncMgr::TeamLimit();
    lockInfos["Mail_Team"].LockLevel = Zarn::GameFuncMgr::TeamLimit();
    lockInfos["Friend"].LockLevel = Zarn::GameFuncMgr::UnlockFriendLimit();
    lockInfos["Group"].LockLevel = Zarn::GameFuncMgr::GroupLimit();
}

void FuncLockPage::OnBringIn() {
    RefreshPageInfo();
}

void FuncLockPage::OnRefresh() {
    RefreshPageInfo();
}

void FuncLockPage::RefreshPageInfo() {
    const auto found = lockInfos.find(Param.TryGet<std::string>("Func"));
    // A name without a row leaves the four properties showing what they last held.
    if (found == lockInfos.end())
        return;
    const LockInfo& info = found->second;
    _privateIconProperty.SetValue(info.LockIcon);
    // Title and tip are text keys and are looked up at each refresh; the icon name goes through
    // unchanged.
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue(info.Title));
    _privateLockHintProperty.SetValue(Zarn::LanguageManager::GetValue("UnlockAtPlayerLevel", info.LockLevel));
    _privateLockTipProperty.SetValue(Zarn::LanguageManager::GetValue(info.LockTip));
}

} // namespace ZarnGUI

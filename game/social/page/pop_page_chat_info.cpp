#include "game/social/page/pop_page_chat_info.h"

#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

void PopPage_ChatInfo::OnCreate() {
    _privateCloseVisibleProperty.SetValue(true);
}

void PopPage_ChatInfo::OnBringIn() {
    // The tab page itself is shown by whoever opened this pop-up, with the same parameters.
    const bool team = Param.ContainsKey("Team");
    const char* tab = team ? "Team_OtherTeamInfo" : "Profile_Person";
    SetTapPages(tab, "", "");
    _privateBtnText1Property.SetValue(Zarn::LanguageManager::GetValue(team ? "Team_Title" : "Profile_Title"));
    _privateBtnText2Property.SetValue("");
    _privateBtnText3Property.SetValue("");
}

void PopPage_ChatInfo::OnDismiss(bool destroyed) {
    PopTabsPage::OnDismiss(destroyed);
    Param.Clear();
}

} // namespace ZarnGUI

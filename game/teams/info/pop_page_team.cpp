#include "game/teams/info/pop_page_team.h"

#include "game/core/base/messenger.h"
#include "game/data/profiles/user_profile.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

const PopPage_Team::TabSet& PopPage_Team::TabsFor(bool inTeam) {
    static const TabSet kInTeam{{"Team_MyTeamInfo", "Team_Chest", "Team_Search"},
                                {"Team_Title", "TeamBounds_Title", "SearchTeam_Title"}};
    static const TabSet kNoTeam{{"Team_Search", "Team_Create", ""}, {"SearchTeam_Title", "CreateTeam_Title", ""}};
    return inTeam ? kInTeam : kNoTeam;
}

void PopPage_Team::OnCreate() {
    _privateCloseVisibleProperty.SetValue(true);
    // Each tab button passes the index its name ends with.
    ChoiceButtons::Bind(GetGameObject());
}

void PopPage_Team::OnBringIn() {
    if (!_listening) {
        Zarn::Messenger<>::AddListener("UserProfileUpdate", {this, &PopPage_Team::OnUserProfileUpdate});
        _listening = true;
    }
    if (IsReturning && PreActiveIndex >= 0) {
        ShowTab(PreActiveIndex);
        return;
    }
    RefreshTabs();
}

void PopPage_Team::OnDismiss(bool destroyed) {
    if (_listening) {
        Zarn::Messenger<>::RemoveListener("UserProfileUpdate", {this, &PopPage_Team::OnUserProfileUpdate});
        _listening = false;
    }
    PopTabsPage::OnDismiss(destroyed);
}

void PopPage_Team::RefreshTabs() {
    const TabSet& tabs = TabsFor(Zarn::UserProfile::Inst().InTeam());
    SetTapPages(tabs.pages[0], tabs.pages[1], tabs.pages[2]);
    const auto text = [](const char* key) { return *key != '\0' ? Zarn::LanguageManager::GetValue(key) : ""; };
    _privateBtnText1Property.SetValue(text(tabs.texts[0]));
    _privateBtnText2Property.SetValue(text(tabs.texts[1]));
    _privateBtnText3Property.SetValue(text(tabs.texts[2]));
}

void PopPage_Team::OnUserProfileUpdate() {
    RefreshTabs();
    const int active = ActiveIndex();
    if (active >= 0 && active < static_cast<int>(TabsFor(true).pages.size()))
        ShowTab(active);
}

void PopPage_Team::OnTapTab(engine::ValueList args) {
    if (args.Count() != 0)
        ShowTab(args[0].ToInt32());
}

void PopPage_Team::ShowTab(int index) {
    const TabSet& tabs = TabsFor(Zarn::UserProfile::Inst().InTeam());
    if (index < 0 || index >= static_cast<int>(tabs.pages.size()) || *tabs.pages[index] == '\0')
        return;
    ShowTabPage(tabs.pages[index], nullptr);
    _privateActiveIndexProperty.SetValue(index);
}

} // namespace ZarnGUI

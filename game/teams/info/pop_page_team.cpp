/*
 * Keeps the team pop-up's tabs in step with whether the player is in a team. RefreshTabs loads the
 * set that TabsFor picks, and ShowTab opens one of its pages by index, so a button, its text and
 * its page share one position. On bring-in a return reopens the earlier tab; otherwise the set is
 * loaded anew. A user profile update reloads it too, but only while the pop-up is shown and not
 * closing.
 */
#include "game/teams/info/pop_page_team.h"

#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/teams/team_info_mgr.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

std::shared_ptr<Zarn::TeamProfile> PopPage_Team::OwnTeam() {
    return Zarn::ProfileMgr::Get<Zarn::TeamProfile>();
}

std::shared_ptr<PageParam> PopPage_Team::OwnTeamParam() {
    return PageParam::Hash(Zarn::TeamInfoMgr::kTeamParam, engine::Value(OwnTeam()));
}

const PopPage_Team::TabSet& PopPage_Team::TabsFor(bool inTeam) {
    static const TabSet kInTeam{{"Team_MyTeamInfo", "Team_Chest", "Team_Search"},
                                {"Team_Title", "TeamBounds_Title", "SearchTeam_Title"}};
    // An empty entry marks a slot without a tab; the code that walks or indexes the pages has to
    // skip it.
    static const TabSet kNoTeam{{"Team_Search", "Team_Create", ""}, {"SearchTeam_Title", "CreateTeam_Title", ""}};
    return inTeam ? kInTeam : kNoTeam;
}

void PopPage_Team::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    _privateCloseVisibleProperty.SetValue(true);
    // Each tab button passes the index its name ends with.
    ChoiceButtons::Bind(GetGameObject());
}

void PopPage_Team::OnProfileUpdated() {
    OnUserProfileUpdate();
}

void PopPage_Team::OnBringIn() {
    if (IsReturning && PreActiveIndex >= 0) {
        ShowTab(PreActiveIndex);
        return;
    }
    RefreshTabs();
}

void PopPage_Team::OnDismiss(bool destroyed) {
    PopTabsPage::OnDismiss(destroyed);
}

bool PopPage_Team::RefreshTabs() {
    const TabSet& tabs = TabsFor(Zarn::UserProfile::Inst().InTeam());
    // Read before SetTapPages, which may replace the page in front; comparing the names afterwards
    // tells whether it did.
    const std::string shownBefore = ShownPageName();
    SetTapPages(tabs.pages[0], tabs.pages[1], tabs.pages[2]);
    const bool changed = ShownPageName() != shownBefore;
    const auto text = [](const char* key) { return *key != '\0' ? Zarn::LanguageManager::GetValue(key) : ""; };
    _privateBtnText1Property.SetValue(text(tabs.texts[0]));
    _privateBtnText2Property.SetValue(text(tabs.texts[1]));
    _privateBtnText3Property.SetValue(text(tabs.texts[2]));
    return changed;
}

AbstractPage* PopPage_Team::ShowTabPage(const std::string& pageName, const PageParam* param) {
    AbstractPage* shown = PopTabsPage::ShowTabPage(pageName, param);
    // The creation page is not in the tab set of a player in a team, so opening it there can leave
    // no tab active; index 0, his own team's tab, is marked instead.
    if (pageName == "Team_Create" && Zarn::UserProfile::Inst().InTeam() && ActiveIndex() < 0)
        _privateActiveIndexProperty.SetValue(0);
    return shown;
}

std::string PopPage_Team::ShownPageName() const {
    const AbstractPage* shown = CurrentShownTabPage.Get();
    return shown != nullptr ? shown->PageName : std::string();
}

bool PopPage_Team::ShowsTabPage() const {
    const std::string shown = ShownPageName();
    for (const char* page : TabsFor(Zarn::UserProfile::Inst().InTeam()).pages) {
        // Without the test for an empty slot, the empty name that ShownPageName gives when no page
        // is shown would match the third slot of a player without a team.
        if (*page != '\0' && shown == page)
            return true;
    }
    return false;
}

void PopPage_Team::OnUserProfileUpdate() {
    if (!Shown || Dismissing())
        return;
    // A new tab set (the player joined or left a team) shows its tab at once; a team or page
    // opened inside a tab stays in front until the player goes back.
    const bool changed = RefreshTabs();
    const int active = ActiveIndex();
    // Both tab sets have three slots, so the size of one bounds the index for either; ShowTab
    // still turns down an empty slot.
    if ((changed || ShowsTabPage()) && active >= 0 && active < static_cast<int>(TabsFor(true).pages.size()))
        ShowTab(active);
}

void PopPage_Team::OnFrame() {
    PopTabsPage::OnFrame();
    // Worked out each frame from the page in front, so steps into and out of another team's page
    // need no call of their own.
    _privateTabsShownProperty.SetValue(ShownPageName() != Zarn::TeamInfoMgr::kOtherTeamTab);
}

void PopPage_Team::OnTapTab(engine::ValueList args) {
    if (args.Count() != 0)
        ShowTab(args[0].ToInt32());
}

void PopPage_Team::ShowTab(int index) {
    const TabSet& tabs = TabsFor(Zarn::UserProfile::Inst().InTeam());
    // The range test comes first because it guards the array access. Index 2 without a team is in
    // range but has an empty page, so it is ignored.
    if (index < 0 || index >= static_cast<int>(tabs.pages.size()) || *tabs.pages[index] == '\0')
        return;
    const std::string page = tabs.pages[index];
    if (page == Zarn::TeamInfoMgr::kMyTeamTab) {
        // The temporary pointer lives until this statement ends, so the parameters are only sure
        // to exist during the call.
        ShowTabPage(page, OwnTeamParam().get());
    } else {
        ShowTabPage(page, nullptr);
    }
    _privateActiveIndexProperty.SetValue(index);
}

} // namespace ZarnGUI

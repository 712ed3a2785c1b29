#pragma once

#include "engine/base/value_list.h"
#include "game/teams/team_profile.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/pop_tabs_page.h"

#include <array>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The team pop-up. A player in a team finds his team, its chest and the search here; a player
/// without one the search and the creation. The tab set follows the player's team on every
/// profile update, so joining or leaving turns the pop-up over at once. Other teams and the pages
/// opened from a tab come up inside it as steps that the back button retraces.
class PopPage_Team : public PopTabsPage {
public:
    /// The tab pages and their button texts, for a player in a team and for one without.
    struct TabSet {
        std::array<const char*, 3> pages;
        std::array<const char*, 3> texts;
    };
    static const TabSet& TabsFor(bool inTeam);
    /// The player's own team, which every reply with "Team" refreshes.
    static std::shared_ptr<Zarn::TeamProfile> OwnTeam();
    /// The parameters of the own team's tab: "Team", the player's own team.
    static std::shared_ptr<PageParam> OwnTeamParam();

    /// The tab buttons' command: the first argument is the tab's index.
    void OnTapTab(engine::ValueList args);
    /// The edit form of the player's own squadron stands under its Squadron tab, which shows chosen.
    AbstractPage* ShowTabPage(const std::string& pageName, const PageParam* param) override;
    /// False while another squadron's page is in front: the tabs are the player's own, not its.
    bool TabsShown() const { return _privateTabsShownProperty.Value; }

protected:
    void OnFrame() override;
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    /// True when the new tab set took the shown page away.
    bool RefreshTabs();
    std::string ShownPageName() const;
    /// Whether the page in front is one of the tabs, not a step taken inside one.
    bool ShowsTabPage() const;
    void OnUserProfileUpdate();
    void ShowTab(int index);

    Zarn::BoolProperty _privateTabsShownProperty{true};
};

} // namespace ZarnGUI

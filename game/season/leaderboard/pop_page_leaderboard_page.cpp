#include "game/season/leaderboard/pop_page_leaderboard_page.h"

#include <algorithm>

namespace ZarnGUI {

AbstractPage* PopPage_LeaderboardPage::ShowTabPage(const std::string& pageName, const PageParam* param) {
    // PENDING(season): the tabs "Leaderboard_MyRank" (the player's season rank) and
    // "Leaderboard_TopPlayers" (the top players); until they come, their asks open the top teams
    std::string shown = pageName;
    if (shown == kTabs[0] || shown == kTabs[1])
        shown = kTabs[kTopTeamsTab];
    // Other pages shown here (a team's information from its row) leave the tab marks as they are.
    if (const auto tab = std::ranges::find(kTabs, shown); tab != kTabs.end())
        _privateActiveIndexProperty.SetValue(static_cast<std::int32_t>(tab - kTabs.begin()));
    return AbstractPage::ShowTabPage(shown, param);
}

void PopPage_LeaderboardPage::OnBringIn() {
    if (CurrentShownTabPage.Get() == nullptr)
        ShowTabPage(kTabs[kTopTeamsTab], nullptr);
}

void PopPage_LeaderboardPage::OnTapTopTeams() {
    ShowTabPage(kTabs[kTopTeamsTab], nullptr);
}

} // namespace ZarnGUI

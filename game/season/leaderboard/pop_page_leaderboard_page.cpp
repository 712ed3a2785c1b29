#include "game/season/leaderboard/pop_page_leaderboard_page.h"

#include <algorithm>

namespace ZarnGUI {

AbstractPage* PopPage_LeaderboardPage::ShowTabPage(const std::string& pageName, const PageParam* param) {
    // PENDING(season): the tabs "Leaderboard_MyRank" (the player's season rank) and
    // "Leaderboard_TopPlayers" (the top players); until they come, their asks open the top teams
    std::string shown = pageName;
    if (shown != kTabs[kTopTeamsTab])
        shown = kTabs[kTopTeamsTab];
    const auto index = std::ranges::find(kTabs, shown) - kTabs.begin();
    _privateActiveIndexProperty.SetValue(static_cast<std::int32_t>(index));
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

#include "game/season/leaderboards/pop_page_leaderboard_page.h"

#include "game/battle/pvp/pop_page_choose_pvp.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>

namespace ZarnGUI {

AbstractPage* PopPage_LeaderboardPage::ShowTabPage(const std::string& pageName, const PageParam* param) {
    // Other pages shown here (a pilot's or a team's information from its row) leave the tab marks
    // as they are.
    if (const auto tab = std::ranges::find(kTabs, pageName); tab != kTabs.end())
        _privateActiveIndexProperty.SetValue(static_cast<std::int32_t>(tab - kTabs.begin()));
    return AbstractPage::ShowTabPage(pageName, param);
}

void PopPage_LeaderboardPage::OnBringIn() {
    if (CurrentShownTabPage.Get() == nullptr)
        ShowTabPage(kTabs[kMyRankTab], nullptr);
}

void PopPage_LeaderboardPage::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    // The versus choice marks its ladder button while a node waits; a claim here may have cleared it.
    if (auto* choose = dynamic_cast<PopPage_ChoosePvp*>(PageMgr::GetExistedPage(PopPage_ChoosePvp::kPageName));
        choose != nullptr && choose->Shown)
        choose->CalCanReceiveReward();
}

void PopPage_LeaderboardPage::OnTapMyRank() {
    ShowTabPage(kTabs[kMyRankTab], nullptr);
}

void PopPage_LeaderboardPage::OnTapTopPlayers() {
    ShowTabPage(kTabs[kTopPlayersTab], nullptr);
}

void PopPage_LeaderboardPage::OnTapTopTeams() {
    ShowTabPage(kTabs[kTopTeamsTab], nullptr);
}

} // namespace ZarnGUI

#include "game/data/profiles/user_profile.h"
#include "game/season/leaderboards/leaderboard_manager.h"
#include "game/season/leaderboards/leaderboard_top_players.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/page_mgr.h"

#include "engine/base/json.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

/// The top pilots as the server sends them: `count` rows, most medals first.
engine::Value Rows(int count) {
    std::string json = "[";
    for (int i = 0; i < count; ++i)
        json += (i > 0 ? "," : "") + std::string("[1000,") + std::to_string(5000 - i) + "," + std::to_string(100 + i) +
                R"(,0,0,"Pilot )" + std::to_string(i) + R"(",0])";
    return engine::Json::Parse(json + "]");
}

class TopPlayersTabTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        AddPage("Leaderboard_TopPlayers", "Leaderboard_TopPlayers");
        WriteConfig("rankEtcData", R"({"1": {"minMedal": 0}, "2": {"minMedal": 100}})");
        WriteConfig("expData", R"({"1": 0, "2": 100})");
    }
    static Leaderboard_TopPlayers& Open() {
        auto* tab = dynamic_cast<Leaderboard_TopPlayers*>(PageMgr::ShowTipPage("Leaderboard_TopPlayers"));
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    static void Close() { PageMgr::Hide("Leaderboard_TopPlayers", false); }
    /// Which slots of the list show a pilot: 'x' a row, '-' a gap or an unused slot.
    static std::string Shown(Leaderboard_TopPlayers& tab) {
        std::string shown;
        for (const auto& row : tab.StandardModel->LeaderboardItemList().Items())
            shown += row->Active() ? 'x' : '-';
        return shown;
    }
};

TEST_F(TopPlayersTabTest, ATabMadeOrLeftBeforeTheReplyShowsTheCachedRowsOnItsNextOpening) {
    auto& board = *Zarn::LeaderboardManager::Inst();
    auto& tab = Open();
    // The reply comes while the tab is closed: the tab is not shown, so it draws nothing.
    Close();
    const engine::Value rows = Rows(12);
    board.UpdateLeaderboard(&rows, nullptr);
    EXPECT_EQ(tab.StandardModel->LeaderboardItemList().Count(), 0);

    // Opened again within the 30 seconds, it is handed the cached rows and shows them: a gap
    // after the 10th, and no last season.
    Open();
    Frames(4);
    EXPECT_EQ(Shown(tab), "xxxxxxxxxx-xx");
    EXPECT_TRUE(tab.StandardModel->IsFullFilled());
    EXPECT_EQ(tab.StandardModel->LeaderboardItemList().GetItem(11)->Rank(), 11);
    ASSERT_EQ(tab.StandardModel->LastSeasonList().Count(), 3);
    for (const auto& last : tab.StandardModel->LastSeasonList().Items())
        EXPECT_FALSE(last->Active());

    // Rows it shows already are left as they are when they are announced again.
    Close();
    Open();
    Frames(2);
    EXPECT_FALSE(tab.StandardModel->IsFullFilled());
    EXPECT_EQ(Shown(tab), "xxxxxxxxxx-xx");

    // A shorter reply hides the slots beyond it; 51 rows have gaps after the 10th and the 50th.
    const engine::Value fewer = Rows(3);
    board.UpdateLeaderboard(&fewer, nullptr);
    Frames(2);
    EXPECT_EQ(Shown(tab), "xxx----------");
    const engine::Value many = Rows(51);
    board.UpdateLeaderboard(&many, nullptr);
    Frames(8);
    const std::string shown = Shown(tab);
    ASSERT_EQ(shown.size(), 53u);
    EXPECT_EQ(shown[10], '-');
    EXPECT_EQ(shown[51], '-');
    EXPECT_EQ(shown[52], 'x');
    EXPECT_EQ(tab.StandardModel->LeaderboardItemList().GetItem(52)->Rank(), 51);
}

// The player's own place is pinned under the list: found among the rows, or said to be outside them.
TEST_F(TopPlayersTabTest, ThePinnedRowNamesThePlayersPlaceOrSaysHeIsNotRanked) {
    Zarn::I18N::LoadLanguage(R"({"TopPlayersYourPlace": "Place {0}", "TopPlayersNotRanked": "Unranked"})");
    auto& board = *Zarn::LeaderboardManager::Inst();
    const engine::Value rows = Rows(12);
    for (const auto& [playerId, place] :
         {std::pair{105, "Place 6"}, std::pair{100, "Place 1"}, std::pair{999, "Unranked"}}) {
        SignIn(playerId);
        auto& tab = Open();
        board.UpdateLeaderboard(&rows, nullptr);
        Frames(4);
        EXPECT_EQ(tab.StandardModel->MyPlace(), place) << playerId;
        Close();
    }
}

} // namespace
} // namespace ZarnGUI

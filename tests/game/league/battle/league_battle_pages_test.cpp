/*
 * Checks two static helpers of the Champions League end pages directly, with no page opened and no
 * fixture.
 */
#include "game/league/battle/pop_page_champions_battle_quick_over.h"
#include "game/league/battle/pop_page_game_over_champions_league.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

TEST(ChampionsBattleEnd, RemainingSharesAreWrittenToATenthWithHalvesToEven) {
    // The last two shares are exact in binary, so they are true halves: 6.25 goes down to the even
    // 6.2, 18.75 up to the even 18.8.
    const struct {
        float share;
        const char* text;
    } cases[] = {{0.375f, "37.5%"}, {0.6f, "60%"}, {0.0f, "0%"}, {1.0f, "100%"}, {0.0625f, "6.2%"}, {0.1875f, "18.8%"}};
    for (const auto& c : cases)
        EXPECT_EQ(PopPage_GameOverChampionsLeague::Percent(c.share), c.text) << c.share;
}

TEST(ChampionsBattleEnd, AForfeitLeadsBackToTheTabOfItsStage) {
    EXPECT_EQ(PopPage_ChampionsBattleQuickOver::TabOf(101), 1);
    EXPECT_EQ(PopPage_ChampionsBattleQuickOver::TabOf(102), 2);
    EXPECT_EQ(PopPage_ChampionsBattleQuickOver::TabOf(103), 3);
    EXPECT_EQ(PopPage_ChampionsBattleQuickOver::TabOf(1), 1) << "another mode opens qualifying";
}

} // namespace
} // namespace ZarnGUI

/*
 * Calls the static report functions of GameAnalysis and judges them by the debug lines an
 * engine::LogCapture collects. A report that must not be sent shows as the absence of its line.
 */
#include "engine/base/log.h"
#include "game/chests/reward_content_item.h"
#include "game/data/profiles/user_profile.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/store/res_cost.h"

#include <gtest/gtest.h>

namespace {

using Zarn::GameAnalysis;

TEST(SwitchedReports, TheDrGhostPlayersAreCountedOnceADayAndTheAttacksEachTime) {
    Zarn::UserProfile::Inst().SetId(7);
    engine::LogCapture log;
    GameAnalysis::GA_AttackDrGhost();
    GameAnalysis::GA_AttackDrGhost();
    // Both calls fall on one day: the first label counts participants and stays at 1, the second
    // counts participations and reaches 2.
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "幽灵博士参与人数"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "幽灵博士参与次数"), 2);
}

TEST(SwitchedReports, StepsHaveTheirLabelsAndSomeShareOrLackOne) {
    EXPECT_EQ(GameAnalysis::StepLabel(100), "1.杰西卡欢迎点继续");
    EXPECT_EQ(GameAnalysis::StepLabel(601), GameAnalysis::StepLabel(602));
    // These steps have no label, and the call with 401 below shows that such a step logs nothing.
    for (int step : {401, 500, 600, 700})
        EXPECT_TRUE(GameAnalysis::StepLabel(step).empty()) << step;
    engine::LogCapture log;
    GameAnalysis::GA_TutorialStep(401);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SwitchedReports, AStoreGiftOfAnythingButGoldOrDiamondsIsNotReported) {
    engine::LogCapture log;
    GameAnalysis::Reward_RecieveStoreFreeGift(3, "R", "CKey");
    EXPECT_FALSE(log.Has(engine::LogLevel::Debug, "商店免费礼物"));
    GameAnalysis::Reward_RecieveStoreFreeGift(50, "R", "gold");
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "商店免费礼物"));
}

TEST(SwitchedReports, BattleGoldAndChestContentsReportOnlyWhatTheyShould) {
    engine::LogCapture log;
    // Zero gold and stage 305 are each tried alone; 120 gold on stage 301, further down, does
    // report, so amount and stage both matter.
    GameAnalysis::Reward_BattleFinish(0, 301, 1);
    GameAnalysis::Reward_BattleFinish(120, 305, 1);
    GameAnalysis::Reward_Content(Zarn::RewardContentItem("R", "CKey", 2), "宝箱");
    GameAnalysis::Reward_Content(Zarn::RewardContentItem("LT", "C02", 5), "宝箱");
    EXPECT_TRUE(log.Entries().empty());
    GameAnalysis::Reward_BattleFinish(120, 301, 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "地图小关卡_防卫"));
    GameAnalysis::Reward_Content(Zarn::RewardContentItem("R", "gold", 50), "宝箱");
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "宝箱"), 1);
}

} // namespace

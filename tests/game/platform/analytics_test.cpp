/*
 * Checks the texts that analytics reports are built from, and which reports are sent at all.
 * Numbers become range labels, while ids and reward codes become names looked up in a config table
 * that the fixture writes. Reports show up as debug log lines starting with "analytics:", so the
 * tests capture the log and look for the text, or for its absence.
 */
#include "engine/base/log.h"
#include "game/activities/activity_periods.h"
#include "game/chests/reward_content_item.h"
#include "game/data/config/game_config.h"
#include "game/platform/analytics/ga_helper.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/tutorial/tutorial_stage.h"

#include "game/data/tables/config_fixture.h"

namespace Zarn {
namespace {

TEST(GameAnalysisTest, BucketsAndResults) {
    struct Case {
        std::int32_t value, step;
        const char* bucket;
    };
    // The whole quotient picks the bucket: 14 / 5 is 2, which gives 11-15, and 5 / 5 is 1, which
    // gives 6-10. An exact multiple of the step thus goes to the bucket above. The first bucket
    // starts at 0 and not at 1, and -7 gives -5-0.
    for (const Case c :
         {Case{5, 5, "6-10"}, Case{4, 5, "0-5"}, Case{0, 1000, "0-1000"}, Case{-7, 5, "-5-0"}, Case{14, 5, "11-15"}})
        EXPECT_EQ(GameAnalysis::CalcInterval(c.value, c.step), c.bucket) << c.value;
    struct Point {
        std::int32_t medals;
        const char* bucket;
    };
    // Here the upper bound belongs to the bucket, so 500 stays in 0-500 and 501 moves on. The last
    // bucket ends at the largest 32-bit integer, and negative medals fall into the first.
    for (const Point c :
         {Point{500, "0-500"}, Point{501, "500-1000"}, Point{9000, "8000-2147483647"}, Point{-3, "0-500"}})
        EXPECT_EQ(GameAnalysis::PointInterval(c.medals), c.bucket) << c.medals;
    EXPECT_EQ(GameAnalysis::LocalGameResult(-1), "失败");
    EXPECT_EQ(GameAnalysis::LocalGameResult(1), "胜利");
    EXPECT_EQ(GameAnalysis::LocalGameResult(0), "平局");
    // A result other than a win or a loss reads as a draw, as 2 does here.
    EXPECT_EQ(GameAnalysis::LocalGameResult(2), "平局");
    EXPECT_EQ(GameAnalysis::StageName(TutorialStage::SznManUnlock), "赛季手册解锁");
    EXPECT_EQ(GameAnalysis::StageName(TutorialStage::NULL_), "");
}

class AnalyticsLabelsTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // Keys are mostly a prefix plus an id or code. The label values are short and distinct, so
        // a wrong lookup shows at once.
        WriteConfig("gameAnalysisData", R"({"ScoreChest_61":"积分宝箱","EmpireWarChest":"争霸宝箱","ChestName_16":"S16",
            "ChestName_305":"S305","BossName_Gen":"首领","BossName_100":"百","CostName_gold":"金币",
            "BlueprintScroll":"卷轴","RandomCompositeGear":"合成","CostName_T1":"经验T1","key":"钥匙"})");
    }
};

TEST_F(AnalyticsLabelsTest, LookupsByPrefixAndKind) {
    EXPECT_EQ(GAHelper::GetFightChestName(202), "积分宝箱");
    EXPECT_EQ(GAHelper::GetFightChestName(3013), "争霸宝箱");
    EXPECT_EQ(GAHelper::GetFightChestName(306), "S16");
    EXPECT_EQ(GAHelper::GetFightChestName(305), "S305");
    // Boss 99 has no row and takes the shared BossName_Gen label; boss 100 has its own.
    EXPECT_EQ(GAHelper::GetBossName(99), "首领");
    EXPECT_EQ(GAHelper::GetBossName(100), "百");
    EXPECT_EQ(GAHelper::GetTerritoryZone(0), "东部");
    EXPECT_EQ(GAHelper::GetTerritoryZone(3), "东部");
    EXPECT_EQ(GAHelper::GetTerritoryZone(2), "中部");
    EXPECT_EQ(GAHelper::GetRewardItemName(RewardContentItem("R", "LTJZ_A", 1)), "卷轴");
    EXPECT_EQ(GAHelper::GetRewardItemName(RewardContentItem("R", "gold", 1)), "金币");
    // The same kind, LJ, gives two sorts of label: "2" gives the composite gear text, while "T1"
    // is found under its cost name.
    EXPECT_EQ(GAHelper::GetRewardItemName(RewardContentItem("LJ", "2", 1)), "合成");
    EXPECT_EQ(GAHelper::GetRewardItemName(RewardContentItem("LJ", "T1", 1)), "经验T1");
    // A malformed code gives an empty name and does not throw, so a report can still be built.
    EXPECT_EQ(GAHelper::GetRewardItemName(RewardContentItem("E", "Q_x", 1)), "") << "no level after the letter";
    EXPECT_EQ(GAHelper::GetRewardItemName(RewardContentItem("BX", "many", 1)), "") << "no chest number";
    EXPECT_EQ(GAHelper::GetRewardsDes(std::vector<RewardContentItem>{}), "");
    EXPECT_EQ(GAHelper::GetRewardsDes(std::vector<RewardContentItem>{RewardContentItem("R", "gold", 5)}), "5个金币");
    // Each part is the amount, a counter word and the name, and the parts are joined by "和". The
    // CKey item has an empty code, so its label comes from its kind.
    EXPECT_EQ(GAHelper::GetRewardsDes(
                  std::vector<RewardContentItem>{RewardContentItem("R", "gold", 5), RewardContentItem("CKey", "", 1)}),
              "5个金币和1个钥匙");
}

TEST_F(AnalyticsLabelsTest, AMissingLabelIsItsKeyAndAnError) {
    engine::LogCapture log;
    // Returning the key keeps the gap visible in the report, and the error names the missing row.
    // An unknown channel id further down likewise comes back unchanged.
    EXPECT_EQ(GAHelper::GetWeaponName("C9"), "wpName_C9");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "埋点文字 wpName_C9 未配置"));
    EXPECT_EQ(GAHelper::ChannelId2Name("000066"), "小米");
    EXPECT_EQ(GAHelper::ChannelId2Name("999"), "999");
}

TEST(AnalyticsRegionTest, TheLabelFollowsTheBuildsServerRegion) {
    // The region is shared by the whole process, so it is saved and put back. The checks are
    // EXPECT and not ASSERT, so a mismatch does not skip the restore.
    const ServerRegion before = GameConfig::Region();
    GameConfig::SetRegion(ServerRegion::China);
    EXPECT_EQ(GAHelper::GetRegion(), "国服");
    GameConfig::SetRegion(ServerRegion::Global);
    EXPECT_EQ(GAHelper::GetRegion(), "国际服");
    GameConfig::SetRegion(before);
}

TEST_F(AnalyticsLabelsTest, ReportsStayInTheProcessAndSkipWhatTheyMust) {
    engine::LogCapture log;
    GameAnalysis::Consume("gold", 0, "none");
    GameAnalysis::Reward("P2", 5, "modules are not rewards");
    // This must come before the valid reports, because the capture keeps everything logged so far.
    // The amount of 0 and the module given as a reward are both left out, yet consuming the same
    // P2 is reported next.
    EXPECT_FALSE(log.Has(engine::LogLevel::Debug, "analytics:"));
    GameAnalysis::Consume("P2", 5, "upgrade");
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "analytics: 消耗原型模块"));
    GameAnalysis::Reward("gold", 30, "battle");
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "analytics: 奖励金币"));
    GameAnalysis::GA_TutorialStep(TutorialStage::ChangeName, "01.起名");
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, R"("2_修改名字":"01.起名")"));
    GameAnalysis::GA_PilotAcademy_ReceiveBox(5);
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, R"("领取飞行员学院宝箱":"")"));
}

TEST_F(AnalyticsLabelsTest, AnActivitysThemeIsItsOwnLabelOrItsFestivalAndItsKind) {
    WriteConfig("oAFestivalNames", R"({"Spring":"春节","GoldBigFight":"节日名"})");
    // Replaces the fixture's label table, so only OATN_W is available in this test.
    WriteConfig("gameAnalysisData", R"({"OATN_W":"胜利"})");
    // Its own theme's label comes before any festival name.
    EXPECT_EQ(GAHelper::GetOATheme("GoldBigFight"), "金币大作战");
    EXPECT_EQ(GAHelper::GetOATheme("Spring"), "春节");
    // The tag splits into the festival "Spring" and the kind "DailyFight", and the two labels are
    // joined. A tag that matches nothing comes back as it is.
    EXPECT_EQ(GAHelper::GetOATheme("SpringDailyFight"), "春节每日战斗");
    EXPECT_EQ(GAHelper::GetOATheme("Unknown"), "Unknown");

    engine::LogCapture log;
    RewardTaskPeriod period;
    period.tag = "SpringSumFight";
    auto task = std::make_shared<RewardTaskCfgItem>();
    task->targetType = "W";
    task->targetAmount = 3;
    period.taskList.push_back(task);
    // The list holds one task, so index 1 is out of range; a null period must be tolerated as
    // well.
    GameAnalysis::GA_ReceiveOATaskReward(&period, 1);
    GameAnalysis::GA_ReceiveOATaskReward(nullptr, 0);
    EXPECT_FALSE(log.Has(engine::LogLevel::Debug, "analytics:")) << "no task, no report";
    // Index 0 is the valid task. The tag gives the festival and the kind, and the target type W
    // with amount 3 becomes "胜利:3" through the OATN_W label.
    GameAnalysis::GA_ReceiveOATaskReward(&period, 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, R"(春节累积战斗)"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, R"(胜利:3)"));
}

} // namespace
} // namespace Zarn

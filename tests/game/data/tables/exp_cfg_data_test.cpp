#include "engine/base/log.h"
#include "game/battle/modes/game_mode.h"
#include "game/data/tables/exp_cfg_data.h"
#include "tests/game/data/tables/config_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Zarn::CfgDataCollection;
using Zarn::ExpCfgData;
using Zarn::GameMode;

class ExpCfgDataTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        WriteConfig("expData", R"({"1": 0, "2": 100, "3": 250})");
        WriteConfig("expSource", R"({"type1": {"1": 10, "5": "30"}, "other": 3})");
    }
};

TEST_F(ExpCfgDataTest, LevelsAndProgressFromTheCurve) {
    auto exp = CfgDataCollection::GetExpCfgData();
    EXPECT_EQ(exp->MaxLevel(), 3);
    const struct {
        int exp, level;
    } levels[] = {{99, 1}, {100, 2}, {249, 2}, {1000, 3}, {-5, 1}};
    for (const auto& c : levels)
        EXPECT_EQ(exp->GetLevel(c.exp), c.level) << c.exp;
    EXPECT_EQ(exp->GetMinExp(0), 0);
    EXPECT_EQ(exp->GetMinExp(7), 250);
    EXPECT_EQ(exp->GetLevelUpNeedExp(1), 100);
    EXPECT_EQ(exp->GetLevelUpNeedExp(3), ExpCfgData::kUnreachable);
    EXPECT_FLOAT_EQ(exp->CalcLevelProgress(175), 0.5f);
    EXPECT_FLOAT_EQ(exp->CalcLevelProgress(-10), 0.0f);
    EXPECT_TRUE(exp->IsRelativeToFile("expData"));
    EXPECT_TRUE(exp->IsRelativeToFile("expSource"));
    EXPECT_FALSE(exp->IsRelativeToFile(""));
}

TEST_F(ExpCfgDataTest, RewardsOfTheCampaignModes) {
    auto exp = CfgDataCollection::GetExpCfgData();
    const struct {
        GameMode mode;
        int arg, reward;
    } cases[] = {{GameMode::Map_Duel, 4, 10},
                 {GameMode::Map_Duel, 9, 30},
                 {GameMode::Map_Sweep, 0, 0},
                 {GameMode::ColSato, 9, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(exp->GetRewardExp(c.mode, c.arg), c.reward) << c.arg;
    LogCapture log;
    EXPECT_EQ(exp->GetRewardExp(GameMode::Map_Boss, 9), 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "type2 没有定义经验奖励"));
}

TEST_F(ExpCfgDataTest, EmptyCurveAndBrokenFiles) {
    WriteConfig("expData", "{}");
    auto empty = CfgDataCollection::GetExpCfgData();
    EXPECT_EQ(empty->MaxLevel(), 0);
    EXPECT_EQ(empty->GetLevel(500), 1);
    EXPECT_EQ(empty->GetMinExp(3), ExpCfgData::kUnreachable);

    // A curve that cannot be read fails the first access; the table then stays as it got.
    for (const char* broken : {R"({"1": 0, "01": 5})", R"({"x": 0})", "[]", "{"}) {
        CfgDataCollection::UnloadAll();
        WriteConfig("expData", broken);
        EXPECT_ANY_THROW(CfgDataCollection::GetExpCfgData()) << broken;
        EXPECT_NO_THROW(CfgDataCollection::GetExpCfgData()) << broken;
    }

    // Reward files are read as far as they go, and what breaks them is logged.
    CfgDataCollection::UnloadAll();
    WriteConfig("expData", R"({"1": 0})");
    WriteConfig("expSource", R"({"type1": {"1": 10}, "type2": {"x": 5}})");
    LogCapture log;
    auto exp = CfgDataCollection::GetExpCfgData();
    EXPECT_EQ(log.Count(LogLevel::Exception), 1);
    EXPECT_EQ(exp->GetRewardExp(GameMode::Map_Duel, 1), 10);
}

} // namespace

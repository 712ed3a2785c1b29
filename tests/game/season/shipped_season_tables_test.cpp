/*
 * Loads the season tables from the built content folder and checks them against each other. The
 * rank table gives the medal thresholds, and the ladder's stages and reward tracks must begin and
 * end at those same thresholds. The place rewards shown to players are compared with the amounts
 * the territory code computes. A change to one table that is not carried over to its partner fails
 * here.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/platform/analytics/game_analysis_cfg_data.h"
#include "game/season/ladder/season_reward_cfg_data.h"
#include "game/season/league_medal_stage_reward_cfg_data.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_overview_cfg_data.h"
#include "game/season/season_manual_reward_cfg_data.h"
#include "game/world/territory/team/territory_season_reward.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

class ShippedSeasonTablesTest : public ::testing::Test {
protected:
    // Drops whatever tables an earlier test loaded, possibly from a folder of its own, so the
    // getters below read the built content.
    void SetUp() override {
        CfgDataCollection::UnloadAll();
        ConfigDataHelper::ClearServerConfigData();
    }
    void TearDown() override { CfgDataCollection::UnloadAll(); }

    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(ShippedSeasonTablesTest, LoadCleanlyWithTwentyTwoRanksAndAPayingLadder) {
    // Created before the first load, so that an error logged by any of these loads is counted.
    // Several tables are fetched only for that.
    engine::LogCapture log;
    CfgDataCollection::GetTextCfg<SeasonManualCfgData>();
    CfgDataCollection::GetTextCfg<SeasonManualRewardCfgData>();
    CfgDataCollection::GetTextCfg<SeasonManualOverviewCfgData>();
    const auto ranks = CfgDataCollection::GetTextCfg<RankEtcCfgData>();
    const auto ladder = CfgDataCollection::GetTextCfg<LeagueMedalStageRewardCfgData>();
    CfgDataCollection::GetTextCfg<GameAnalysisCfgData>();
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(ranks->MaxRank(), 22);
    // Starts at 2 because each threshold is compared with the one below it. The exact threshold
    // must already give its rank.
    for (std::int32_t rank = 2; rank <= ranks->MaxRank(); ++rank) {
        EXPECT_GT(ranks->GetMinVSPoint(rank), ranks->GetMinVSPoint(rank - 1)) << rank;
        EXPECT_EQ(ranks->GetRank(ranks->GetMinVSPoint(rank)), rank);
        EXPECT_FALSE(ladder->GetRewardItemInStage(rank).empty()) << "every rank from the second pays nodes";
    }
    EXPECT_EQ(ranks->GetRequestBpNeedRankLevel(PlaneCategory::C), 1) << "a newcomer may ask for C blueprints";
    EXPECT_EQ(ladder->MaxStage(), 22);
}

// The ladder bar, the rank rows and the profile read one scale: a stage is the rank its medals
// give, its track ends one medal below the next rank, and no medals is no rank at all.
TEST_F(ShippedSeasonTablesTest, TheLadderStagesBeginAndEndWhereTheRanksDo) {
    const auto ranks = CfgDataCollection::GetTextCfg<RankEtcCfgData>();
    const auto ladder = CfgDataCollection::GetTextCfg<LeagueMedalStageRewardCfgData>();
    EXPECT_EQ(ranks->GetRank(0), 0);
    EXPECT_EQ(ranks->GetRank(ranks->GetMinVSPoint(1)), 1) << "the lowest rank's threshold must reach it";
    // Runs 200 medals past the last threshold, so the top stage, which has no next rank to end it,
    // is compared too.
    const std::int32_t top = ranks->GetMinVSPoint(ranks->MaxRank()) + 200;
    for (std::int32_t medal = ranks->GetMinVSPoint(2); medal <= top; ++medal)
        ASSERT_EQ(ladder->GetStageByMedal(medal), ranks->GetRank(medal)) << medal << " medals";
    // Stops before the top rank, since the end of a track is read from the threshold of rank + 1.
    for (std::int32_t rank = 2; rank < ranks->MaxRank(); ++rank) {
        const auto track = ladder->GetDisplayRewardItemInStage(rank);
        // Has to be an ASSERT: front() and back() below are undefined on an empty track.
        ASSERT_FALSE(track.empty()) << rank;
        EXPECT_EQ(track.front().needMedal, ranks->GetMinVSPoint(rank)) << "rank " << rank << "'s track starts";
        EXPECT_EQ(track.back().needMedal, ranks->GetMinVSPoint(rank + 1) - 1) << "rank " << rank << "'s track ends";
    }
}

TEST_F(ShippedSeasonTablesTest, TheSeasonRewardsShownByPlaceAreWhatTheTerritorySeasonPays) {
    const auto table = CfgDataCollection::GetTextCfg<SeasonRewardCfgData>();
    // Each place from 1 to 100 must show the text "diamond:" followed by the amount
    // DiamondsForRank gives for that place.
    for (std::int32_t rank = 1; rank <= 100; ++rank)
        EXPECT_EQ(table->GetRankRwd(RankingType::RANKING_TERRITORY, rank),
                  "diamond:" + std::to_string(ZarnGUI::TerritorySeasonReward::DiamondsForRank(rank)))
            << rank;
}

} // namespace
} // namespace Zarn

/*
 * Checks the season's reward table and the pop-up that lists it, both fed from one small
 * seasonReward config. A rank maps to a range key, the key to a reward text, and the pop-up splits
 * that text into diamonds, gold and blueprints for its row.
 */
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/ladder/pop_page_ladder_reward.h"
#include "game/season/ladder/season_reward_cfg_data.h"
#include "game/ui/pages/page_mgr.h"

#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using Zarn::RankingType;
using Zarn::SeasonRewardCfgData;

class LadderRewardTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        // "diamond:x" has no numeric amount, "junk" has no amount at all, and ranks 3 and 51-100
        // have no entry. The pop-up shows zeros for all of these.
        WriteConfig("seasonReward", R"({"territory": {"1": "diamond:3000,gold:20000,LT-A:10", "2": "LT-S:5,diamond:100",
            "4-10": "gold:500", "11-20": "diamond:x", "21-50": "junk"}})");
        AddPage("PopPage_LadderReward", "PopPage_LadderReward");
    }
};

TEST_F(LadderRewardTest, RanksFallIntoTheirRangesAndOnlyTheTerritoryPays) {
    const auto table = Zarn::CfgDataCollection::GetTextCfg<SeasonRewardCfgData>();
    const struct {
        std::int32_t rank;
        const char* range;
    } ranks[] = {{-1, ""},      {0, ""},       {1, "1"},       {3, "3"},        {4, "4-10"}, {10, "4-10"},
                 {11, "11-20"}, {50, "21-50"}, {51, "51-100"}, {100, "51-100"}, {101, ""}};
    // Both ends belong to a range: 10 is still in 4-10, and 11 opens 11-20. Ranks below 1 or above
    // 100 give an empty text.
    for (const auto& row : ranks)
        EXPECT_EQ(SeasonRewardCfgData::GetRankRangeStr(row.rank), row.range) << row.rank;
    EXPECT_EQ(table->GetRankRwd(RankingType::RANKING_TERRITORY, 7), "gold:500");
    EXPECT_EQ(table->GetRankRwd(RankingType::RANKING_TERRITORY, 101), "");
    // The config has a territory section only, so another ranking type finds nothing even for a
    // range that exists.
    EXPECT_EQ(table->GetRankRangeRwd(static_cast<RankingType>(1), "1"), "");
}

TEST_F(LadderRewardTest, ThePopUpListsSevenPlacesWithTheirDiamondsGoldAndBlueprints) {
    auto* page = dynamic_cast<PopPage_LadderReward*>(PageMgr::ShowPopPage("PopPage_LadderReward", nullptr));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ItemList().Count(), 7);
    const struct {
        std::int32_t diamonds, gold, blueprints;
        const char* icon;
    } rows[] = {
        {3000, 20000, 10, "Icon_Blueprint_Orange"}, {100, 0, 5, "Icon_Blueprint_Purple"},
        {0, 0, 0, "Icon_Blueprint_Gray"},           {0, 500, 0, "Icon_Blueprint_Gray"},
        {0, 0, 0, "Icon_Blueprint_Gray"},           {0, 0, 0, "Icon_Blueprint_Gray"},
        {0, 0, 0, "Icon_Blueprint_Gray"},
    };
    for (std::int32_t r = 0; r < 7; ++r) {
        const auto item = page->ItemList().GetItem(r);
        // Item ranks count from 0, so item 3 is the range 4-10 with its 500 gold.
        EXPECT_EQ(item->Rank(), r);
        EXPECT_EQ(item->DiamondNum(), rows[r].diamonds) << r;
        EXPECT_EQ(item->GoldNum(), rows[r].gold) << r;
        EXPECT_EQ(item->BlueprintNum(), rows[r].blueprints) << r;
        // LT-A shows as orange and LT-S as purple; a row without blueprints falls back to gray.
        EXPECT_EQ(item->XPIcon(), rows[r].icon) << r;
    }
    EXPECT_EQ(page->ItemList().GetItem(0)->RankSprite(), "Ranking_NO1_2");
    EXPECT_EQ(page->ItemList().GetItem(3)->RankText(), "4-10");
    EXPECT_EQ(page->ItemList().GetItem(6)->RankText(), "51-100");
}

} // namespace
} // namespace ZarnGUI

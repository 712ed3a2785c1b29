/*
 * Tests the chest tables and the small views that read straight from them: unlock times, keys,
 * contents by league, the draw after a battle and the bubbles and lists that show the results.
 * Most fixtures write short tables of their own, including broken values, so that expected numbers
 * can be worked out by hand; others read the content of the build to check that the real tables
 * are complete. Loaded tables are held in one static collection, so the tests that switch between
 * sources unload it first. Shares of a total are rounded down throughout, and what that leaves
 * over is either dropped or given to the lowest class.
 */
#include "game/chests/tables/chest_cfg_data.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/chests/tables/special_chest_data_cfg_data.h"
#include "game/season/rank_etc_cfg_data.h"

#include "engine/device/paths.h"
#include "game/data/tables/config_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using Zarn::CfgDataCollection;
using Zarn::ChestCfgData;
using Zarn::ChestLeagueCfgData;
using Zarn::IntValueRange;
using Zarn::RankEtcCfgData;
using Zarn::SpecialChestDataCfgData;

using Split = std::vector<std::pair<std::string, std::int32_t>>;

// Holds a small set of tables with chosen oddities: a word where a number belongs, null in place
// of a map, an empty range and a row whose id is no number. Tests that need other rows overwrite a
// file.
class ChestTables : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        WriteConfig("chestData", R"({
            "12": {"LT_C": {"A": 0.5, "S": 0.25}, "ZHK": {"C": 0.1, "A": "x"}, "DJ_C": {"1": 0.5}, "prob": 0.3,
                   "TM": 3600.5, "tag": "pvp", "pType": "diamond", "pVal": 40},
            "305": {"LT_C": {"B": 0.3, "A": 0.15, "S": 0.05}, "ZHK": null, "DJ_C": {}, "prob": 0, "TM": 0},
            "13": {"LT_C": {"C": 1}, "ZHK": 0, "DJ_C": {}, "prob": 0.1, "TM": 7200}})");
        WriteConfig("chestKey", R"({"dt": 3600, "rg": "many"})");
        // The checkpoint ranges 0 to 10 and 5 to 20 overlap on purpose.
        WriteConfig("chestLeagueData", R"({
            "1": {"cpl": "0", "cph": "10", "LT": {"12": 7}, "gold": {"12": "100,300,500"}, "XP": {"12": "200"}, "DJ": 0},
            "2": {"cpl": "5", "cph": "20", "LT": {"12": 1}, "gold": {"12": ""}, "XP": {}, "DJ": {}}})");
        // Chest 99 holds 10 blueprints and 5 fixed ones, with no mention of a league.
        WriteConfig("specialChestData", R"({"99": {"LT": 10, "gold": "50,60", "FLT": "BP_B01:5"}, "x": {}})");
    }
    std::shared_ptr<ChestCfgData> Chests() { return CfgDataCollection::GetTextCfg<ChestCfgData>(); }
    std::shared_ptr<ChestLeagueCfgData> Leagues() { return CfgDataCollection::GetTextCfg<ChestLeagueCfgData>(); }
};

// Lookups by chest id, with the answer for unknown ids and for values of the wrong type, which
// give a default instead of failing.
TEST_F(ChestTables, RowsAnswerUnlockTimesPricesKeysAndTheirDefaults) {
    const auto chests = Chests();
    // The table has 3600.5, which lies halfway, so the even neighbour 3600 wins.
    EXPECT_EQ(chests->GetUnlockSustain(12), 3600); // halves round to even
    EXPECT_EQ(chests->GetUnlockSustain(404), 0);
    EXPECT_EQ(chests->GetChestBasicCfgInfo(12)->priceValue, 40);
    EXPECT_EQ(chests->GetChestBasicCfgInfoByTag("pvp").size(), 1U);
    // A begun hour costs a full key: 3601 seconds at 3600 each make 2.
    EXPECT_EQ(chests->GetNeedKeyAmt(3601), 2);
    EXPECT_EQ(chests->GetNeedKeyAmt(0), 0);
    EXPECT_EQ(chests->GetRecyleGold(), 0); // text that is no integer reads as the default
    EXPECT_FLOAT_EQ(chests->GetDJProp(12, "1"), 0.5F);
    // "ZHK" of 0 or null is no card map; a class not a number counts 0.
    EXPECT_EQ(chests->GetBpCardProb(13), nullptr);
    EXPECT_EQ(chests->GetBpCardProb(305), nullptr);
    ASSERT_NE(chests->GetBpCardProb(12), nullptr);
    // The class stays in the map with a share of 0, so a caller can still look it up.
    EXPECT_FLOAT_EQ(chests->GetBpCardProb(12)->at("A"), 0.0F);
}

TEST_F(ChestTables, GuaranteedAndTreasureBlueprintsRoundEachShareDown) {
    // League 1 gives 7 blueprints: half is 3.5 and becomes 3 for A, a quarter is 1.75 and becomes
    // 1 for S. The 3 left over are guaranteed to no class.
    EXPECT_EQ(Chests()->CalcAtLeastRewardBlueprint(12, 1), (Split{{"A", 3}, {"S", 1}}));
    // League 2 gives a single blueprint, so both shares round to 0, and classes with 0 are left
    // out of the list.
    EXPECT_EQ(Chests()->CalcAtLeastRewardBlueprint(12, 2), Split{});
    // Of 10, B gets 3, A 1.5 rounded to 1, and S 0.5 rounded to 0 and so no entry. C takes the
    // rest, 10 - 3 - 1 = 6, which keeps the sum at 10.
    EXPECT_EQ(Chests()->CalcSznManTreasureBlueprint(10, ChestCfgData::SznManBoxId),
              (Split{{"B", 3}, {"A", 1}, {"C", 6}}));
}

// Ranges are written as text with commas. Missing, empty or wrongly typed entries read as 0 to 0,
// so callers get a range in each of these cases.
TEST_F(ChestTables, LeagueRangesCheckpointsAndSpecialChests) {
    const auto leagues = Leagues();
    // Only the first two numbers count; the 500 at the end is ignored.
    EXPECT_EQ(leagues->GetRewardGoldAmountRangeByLeague(1, 12), IntValueRange(100, 300));
    EXPECT_EQ(leagues->GetRewardChipAmountRangeByLeague(1, 12), IntValueRange(200, 200));
    EXPECT_EQ(leagues->GetRewardGoldAmountRangeByLeague(2, 12), IntValueRange(0, 0));
    // "DJ" is the number 0 here and not a map, which reads like a missing entry.
    EXPECT_EQ(leagues->GetRewardPartValueRangeByLeague(1, 12), IntValueRange(0, 0));
    // Overlapping checkpoint ranges resolve to the league loaded first.
    EXPECT_EQ(leagues->GetLeagueLevelByCheckpoint(7), 1);
    EXPECT_EQ(leagues->GetLeagueLevelByCheckpoint(15), 2);
    EXPECT_EQ(leagues->GetLeagueLevelByCheckpoint(99), 0);
    // A special chest ignores the leagues; its fixed blueprints count towards its total.
    EXPECT_EQ(leagues->GetRewardBlueprintAmountByLeague(1, 99), 15);
    EXPECT_EQ(leagues->GetRewardBlueprintAmountByLeague(2, 99), 15);
    // League 3 is not in the table at all, and the special chest still answers.
    EXPECT_EQ(leagues->GetRewardGoldAmountRangeByLeague(3, 99), IntValueRange(50, 60));
}

// Each case gives the draw a random value and the player's counters, and checks both the chest and
// the counters afterwards. A hit sets the drawn chest's counter below 0 and a miss adds 1, so that
// the chance grows with each miss: with the random value 500 the campaign draw hits at a counter
// of 3 and misses at 0.
TEST_F(ChestTables, TheBattleDrawFavoursTheRarestChestAboveTheRandomValueAndMovesTheCounters) {
    struct Case {
        const char* what;
        const char* tag;
        std::int32_t random;
        // Misses so far by chest id, before the draw.
        std::map<std::int32_t, std::int32_t> counters;
        std::int32_t chest;
        // The same counters as the draw must leave them, compared as a whole, so an extra entry
        // fails too.
        std::map<std::int32_t, std::int32_t> after;
    };
    WriteConfig("chestData", R"({"12": {"LT_C": {}, "ZHK": 0, "DJ_C": {}, "prob": 0.3, "TM": 1},
                                 "13": {"LT_C": {}, "ZHK": 0, "DJ_C": {}, "prob": 0.1, "TM": 1},
                                 "22": {"LT_C": {}, "ZHK": 0, "DJ_C": {}, "prob": 0.2, "TM": 1}})");
    // Drops the tables already loaded, so that the next access reads the rows just written.
    CfgDataCollection::UnloadAll();
    // In pvp, a miss gives chest 11 and raises all six counters, while a hit on 12 lowers its own
    // and raises the other five. The campaign draws chest 22 but keeps the count under 12, and
    // looks at 22's own entry only when 12 has none.
    const Case cases[] = {
        {"pvp hit", "pvp", 1250, {}, 12, {{12, -2}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}}},
        {"pvp miss", "pvp", 1999, {}, 11, {{12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}}},
        {"campaign hit counts under 12", "other", 500, {{12, 3}}, 22, {{12, -1}}},
        {"campaign miss", "other", 900, {{12, 3}}, 21, {{12, 4}}},
        {"campaign reads 22's own counter without 12", "other", 500, {{22, 3}}, 22, {{12, -1}, {22, 3}}},
        {"12 goes before 22's own counter", "other", 500, {{12, 0}, {22, 3}}, 21, {{12, 1}, {22, 3}}},
        {"boss draws nothing", "boss", 1, {{12, 3}}, 23, {{12, 3}}},
    };
    // Copied on purpose: the draw changes the counters in place, and the cases are const.
    for (Case c : cases) {
        EXPECT_EQ(Chests()->CalcBattleChestId(1, c.random, c.counters, c.tag), c.chest) << c.what;
        EXPECT_EQ(c.counters, c.after) << c.what;
    }
}

// One number stands for both ends, and an item that is no number counts as 0 without losing the
// one after it.
TEST(IntValueRangeText, ReadsOneTwoOrNoItems) {
    EXPECT_EQ(SpecialChestDataCfgData::ParseIntValueRange("200"), IntValueRange(200, 200));
    EXPECT_EQ(SpecialChestDataCfgData::ParseIntValueRange("100,300,500"), IntValueRange(100, 300));
    EXPECT_EQ(SpecialChestDataCfgData::ParseIntValueRange(""), IntValueRange(0, 0));
    EXPECT_EQ(SpecialChestDataCfgData::ParseIntValueRange("x,7"), IntValueRange(0, 7));
}

} // namespace

namespace {

// Runs on the content of the build instead of tables written by a test. Unloading before and after
// keeps the two kinds of table from leaking into each other through the static collection.
class ShippedChests : public ::testing::Test {
protected:
    void SetUp() override { CfgDataCollection::UnloadAll(); }
    void TearDown() override { CfgDataCollection::UnloadAll(); }

    // As a member it is set before SetUp runs and undone after TearDown, so the content folder
    // holds for the whole test.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

// Guards the data, not the code: a chest without a row would read as 0 seconds and empty ranges,
// with no error to point it out.
TEST_F(ShippedChests, EveryChestABattleCanAwardHasATimeAndContentsInEveryLeague) {
    const auto chests = CfgDataCollection::GetTextCfg<ChestCfgData>();
    const auto leagues = CfgDataCollection::GetTextCfg<ChestLeagueCfgData>();
    for (const std::int32_t chest : {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 201, 202}) {
        EXPECT_GT(chests->GetUnlockSustain(chest), 0) << chest;
        for (std::int32_t league = 1; league <= 5; ++league) {
            // The lower end is checked, so even the poorest outcome pays some gold.
            EXPECT_GT(leagues->GetRewardGoldAmountRangeByLeague(league, chest).min, 0) << chest << " " << league;
            EXPECT_GT(leagues->GetRewardBlueprintAmountByLeague(league, chest), 0) << chest << " " << league;
        }
    }
    // One key replaces an hour; the first chest of the hangar guide is the first wooden chest.
    EXPECT_EQ(chests->GetNeedKeyAmt(3601), 2);
    EXPECT_EQ(leagues->GetLeagueLevelByCheckpoint(1), 1);
}

// The league chest page lists a rank's chests by the rank itself, so every rank of the ladder is a
// league of the chest table, and the season chest is there from the rank that earns it.
TEST_F(ShippedChests, EveryRankOfTheLadderIsALeagueWithItsChests) {
    const auto leagues = CfgDataCollection::GetTextCfg<ChestLeagueCfgData>();
    const std::int32_t ranks = CfgDataCollection::GetTextCfg<RankEtcCfgData>()->MaxRank();
    // With 16 ranks or fewer the season chest check below would never run and the test would pass
    // without it.
    ASSERT_GT(ranks, 16);
    for (std::int32_t rank = 1; rank <= ranks; ++rank) {
        for (std::int32_t chest = 11; chest <= 17; ++chest)
            EXPECT_GT(leagues->GetRewardBlueprintAmountByLeague(rank, chest), 0) << chest << " at rank " << rank;
        if (rank > 16)
            EXPECT_GT(leagues->GetRewardBlueprintAmountByLeague(rank, 31), 0) << "season chest at rank " << rank;
        // Rank 1 has no rank below it to compare with.
        if (rank > 1)
            EXPECT_GT(leagues->GetRewardBlueprintAmountByLeague(rank, 17),
                      leagues->GetRewardBlueprintAmountByLeague(rank - 1, 17))
                << "a higher rank's chest holds more, rank " << rank;
    }
}

} // namespace

namespace {

class ModeChests : public testing_support::ConfigFixture {};

// The levels of a mode hold running totals, and the difference is taken from the given level to
// the next one.
TEST_F(ModeChests, LevelsHoldTotalsAndTheNextLevelAddsTheDifference) {
    WriteConfig("modeChestReward", R"({"7": {"1": {"LT_Num": 10}, "2": {"LT_Num": 15, "JB_Num": 50},
                                             "3": {"LT_Num": 25}}, "8": {}})");
    const auto table = CfgDataCollection::GetTextCfg<Zarn::ModeChestRewardCfgData>();
    // Level 3 less level 2: 25 - 15 = 10 blueprints, and 0 - 50 = -50 gold, since level 3 names no
    // gold and a missing amount is 0.
    EXPECT_EQ(table->GetChestUpgradeRewardDiff(7, 2), (Zarn::ModeChestCfgContent{10, -50, 0}));
    // Level 3 is the last, so the next one counts as empty and the difference is the whole total
    // with a minus, -25. Callers should compare with the highest level first.
    EXPECT_EQ(table->GetChestUpgradeRewardDiff(7, 3), (Zarn::ModeChestCfgContent{-25, 0, 0}));
    EXPECT_EQ(table->GetMinChestLevel(7), 1);
    EXPECT_EQ(table->GetMaxChestLevel(7), 3);
    // Without levels the lowest is 99 and the highest 0, so a loop from one to the other does not
    // run.
    EXPECT_EQ(table->GetMinChestLevel(8), 99);
    EXPECT_EQ(table->GetMaxChestLevel(8), 0);
    // Mode 9 is not in the table and gives the empty content.
    EXPECT_EQ(table->GetModeChestTotalReward(9, 1), Zarn::ModeChestCfgContent{});
}

} // namespace

#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/chests/pages/treasure_box_bubble.h"

namespace {

// Needs a scene for the bubble object and the content of the build for the treasure chest's
// shares.
class TreasureBubble : public SceneTest {
protected:
    testing_support::TempFolder _folder;
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(TreasureBubble, ShowsEachCodeOfItsTextAndZeroForTheCodesItLacks) {
    // Tables left by an earlier test would otherwise be used in place of the build's own.
    CfgDataCollection::UnloadAll();
    auto& bubble = engine::GameObject::Create("Bubble").AddComponent<ZarnGUI::TreasureBoxBubble>();
    // Entries are split by slashes, with a code before the @ and its amount after it.
    bubble.ShowTreasure("gold@100/LT@30/MK@2");
    EXPECT_EQ(bubble.GoldNum(), 100);
    EXPECT_EQ(bubble.BpNum(), 30);
    EXPECT_EQ(bubble.PMNum(), 2);
    // The shipped treasure chest gives B, A and S their shares of 30, the rest C.
    EXPECT_EQ(bubble.BpBNum(), 9);
    EXPECT_EQ(bubble.BpANum(), 4);
    EXPECT_EQ(bubble.BpSNum(), 1);
    bubble.ShowTreasure("XP");
    // "XP" comes without an amount, which reads as 0.
    EXPECT_EQ(bubble.ChipNum(), 0);
    EXPECT_EQ(bubble.GoldNum(), 0) << "an amount the new text lacks is 0";
    EXPECT_EQ(bubble.BpNum(), 0);
    // The class counts are derived from the blueprint total and must fall back to 0 along with it.
    EXPECT_EQ(bubble.BpANum(), 0);
    CfgDataCollection::UnloadAll();
}

} // namespace

#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "game/chests/pages/pop_page_prop_info_page.h"

namespace {

// Adds an engine to the config fixture, since the page is a component and needs a game object to
// live on.
class ChestProbabilities : public testing_support::ConfigFixture {
protected:
    // Declared before the engine, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse.
    engine::ManualClock _clock;
    engine::Engine _engine{&_clock};
};

// A card's share is a part of its class's share, and the blueprint row shows what remains, so the
// rows of a chest add up to 100 percent.
TEST_F(ChestProbabilities, BlueprintRowsLessTheirCardsThenCardRowsAndSurplusRowsHidden) {
    WriteConfig("chestData", R"({
        "12": {"LT_C": {"C": 0.5, "B": 0.5}, "ZHK": {"C": 0.2, "B": 0.1}, "DJ_C": {}, "prob": 1, "TM": 1},
        "11": {"LT_C": {"C": 1, "B": 0}, "ZHK": 0, "DJ_C": {}, "prob": 1, "TM": 1}})");
    WriteConfig("chestKey", R"({"dt": 3600})");
    auto& page = engine::GameObject::Create("Probabilities").AddComponent<ZarnGUI::PopPage_PropInfoPage>();
    page.ShowChest(12);
    ASSERT_EQ(page.PropInfoList().Count(), 4);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i)
        shown.push_back(page.PropInfoList().GetItem(i)->Prop());
    // C: 0.5 of which 0.2 are cards, so 40 percent blueprints and 10 percent cards. B: 0.5 of
    // which 0.1 are cards, so 45 and 5.
    EXPECT_EQ(shown, (std::vector<std::string>{"40.000 %", "45.000 %", "10.000 %", "5.000 %"}));
    // A chest without cards lists its blueprint classes only; a share of 0 gives no row.
    page.ShowChest(11);
    // The rows made for chest 12 are kept for reuse, so the count stays 4 and only their
    // visibility tells which are in use.
    EXPECT_EQ(page.PropInfoList().Count(), 4);
    EXPECT_EQ(page.PropInfoList().GetItem(0)->Prop(), "100.000 %");
    EXPECT_TRUE(page.PropInfoList().GetItem(0)->Visible());
    EXPECT_FALSE(page.PropInfoList().GetItem(1)->Visible());
    // The value is a fraction of 1, shown as a percentage with three decimals.
    EXPECT_EQ(ZarnGUI::PopPage_PropInfoPage::FormatProbability(0.125), "12.500 %");
}

} // namespace

#include "game/chests/pages/chest_bubble.h"
#include "game/chests/pages/chest_item.h"

namespace {

class ChestBubbleRows : public testing_support::ConfigFixture {
protected:
    // The clock must outlive the engine that points to it, hence the order.
    engine::ManualClock _clock;
    engine::Engine _engine{&_clock};
};

// One bubble shows a full chest and then a poorer one. Rows are reused between the two, so those
// the second chest does not need must be switched off.
TEST_F(ChestBubbleRows, RowsAChestDoesNotFillAreSwitchedOff) {
    WriteConfig("chestData", R"({
        "12": {"LT_C": {"A": 0.5, "S": 0.25}, "ZHK": 0, "DJ_C": {}, "prob": 1, "TM": 1},
        "11": {"LT_C": {"C": 0.5}, "ZHK": 0, "DJ_C": {}, "prob": 1, "TM": 1}})");
    WriteConfig("chestKey", R"({"dt": 3600})");
    WriteConfig("chestLeagueData", R"({"1": {"cpl": "0", "cph": "9", "LT": {"12": 8, "11": 1},
        "gold": {"12": "10,20", "11": "5,6"}, "XP": {"12": "1,2"}, "DJ": {}}})");
    auto& bubble = engine::GameObject::Create("Bubble").AddComponent<ZarnGUI::ChestBubble>();
    bubble.ShowChest(12, 1);
    ASSERT_EQ(bubble.BlueprintItem().Count(), 2);
    // League 1 gives 8 blueprints in chest 12, and half of them, 4, are guaranteed to be A.
    EXPECT_EQ(bubble.BlueprintItem().GetItem(0)->BpNum(), "×4");
    EXPECT_EQ(bubble.BubbleInfoItemList().GetItem(0)->Value(), "10-20");
    EXPECT_TRUE(bubble.BpActive());

    // Chest 11 has no chips and guarantees nothing: the earlier rows go dark.
    bubble.ShowChest(11, 1);
    // Chest 11 has gold, so the first row stays. Its single blueprint at a share of 0.5 rounds
    // down to 0, which leaves the guaranteed part empty.
    EXPECT_TRUE(bubble.BubbleInfoItemList().GetItem(0)->Active());
    EXPECT_FALSE(bubble.BubbleInfoItemList().GetItem(1)->Active());
    EXPECT_FALSE(bubble.BpActive());
    EXPECT_FALSE(bubble.BlueprintItem().GetItem(0)->Active());
    EXPECT_FALSE(bubble.BlueprintItem().GetItem(1)->Active());
    EXPECT_EQ(bubble.BPCardState(), -1);

    ZarnGUI::ChestItem item;
    item.SetUp(12, 1);
    // The item shows the full amount, 8, not the 4 + 2 that are guaranteed by class.
    EXPECT_EQ(item.BpAmount(), 8);
}

// For chest 301 the second argument is a region level and not a league, and its amounts come from
// a table of their own.
TEST_F(ChestBubbleRows, TheTerritoryChestShowsItsRegionLevelsAmounts) {
    WriteConfig("territoryBattleChest", R"({"3": {"JB_Num": 4500, "LT_Num": 9}})");
    auto& bubble = engine::GameObject::Create("Bubble").AddComponent<ZarnGUI::ChestBubble>();
    bubble.ShowChest(301, 3);
    // A reference, so the checks after the second ShowChest see the rows as they are then.
    const auto& rows = bubble.BubbleInfoItemList();
    // Stops the test before the rows are read by index.
    ASSERT_GE(rows.Count(), 2);
    EXPECT_TRUE(rows.GetItem(0)->Active());
    // A single amount is shown with the × sign and a comma for thousands, not as a range.
    EXPECT_EQ(rows.GetItem(0)->Value(), "×4,500");
    EXPECT_TRUE(rows.GetItem(1)->Active()) << "no chips: the blueprints take the second row";
    EXPECT_EQ(rows.GetItem(1)->Value(), "×9");
    for (int row = 2; row < rows.Count(); ++row)
        EXPECT_FALSE(rows.GetItem(row)->Active()) << row;
    EXPECT_FALSE(bubble.BpActive());
    // Level 4 has no row in the table, so both rows filled for level 3 must go dark again.
    bubble.ShowChest(301, 4);
    for (int row = 0; row < rows.Count(); ++row)
        EXPECT_FALSE(rows.GetItem(row)->Active()) << "a level without a chest shows nothing: " << row;
}

} // namespace

/*
 * Exercises the season manual's pop-up helpers and the league introduction's page model without
 * showing a page. They turn language texts, flags and the rank table into list items, sprite names
 * and lines. The loaded language, and for the league test the config tables, are shared between
 * tests, so the fixtures reset them before and after each one.
 */
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_fixture.h"
#include "game/season/manual/season_chest_pages.h"
#include "game/season/manual/season_manual_pop_pages.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

class SeasonManualPopTest : public testing::Test {
protected:
    void SetUp() override {
        Zarn::I18N::LoadLanguage(std::shared_ptr<Zarn::LanguageDictionary>());
        Zarn::I18N::LoadLanguage(R"({"Three": "one\ntwo\n\nfour", "Two": "first\nsecond"})");
        Zarn::LanguageManager::CurrentLanguage = engine::SystemLanguage::English;
    }
    void TearDown() override { Zarn::I18N::LoadLanguage(std::shared_ptr<Zarn::LanguageDictionary>()); }
};

TEST_F(SeasonManualPopTest, HelpListsTakeALineAnItemAndDropTheSurplus) {
    Zarn::Collection<SimpleHelpDesContext> list;
    SimpleHelpDesContext::RefreshList(list, "Three");
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetItem(0)->Des(), "one");
    // The empty line between "two" and "four" still takes an item, which is why the list counts
    // four.
    EXPECT_EQ(list.GetItem(2)->Des(), "");
    EXPECT_EQ(list.GetItem(3)->Des(), "four");
    const auto kept = list.GetItem(0);
    SimpleHelpDesContext::RefreshList(list, "Two");
    ASSERT_EQ(list.Count(), 2);
    // A refresh reuses the item already in the slot, so a pointer held from before still shows the
    // current text.
    EXPECT_EQ(list.GetItem(0), kept);
    EXPECT_EQ(list.GetItem(1)->Des(), "second");
}

TEST_F(SeasonManualPopTest, TheFirstWinMarkAndTheLastGain) {
    // Flag and number both matter: 10 gives the background without the flag and Sign_CheckMark
    // with it, while 9 with the flag gives SM_CheckMark.
    EXPECT_EQ(PopPage_SMBoxContent::WinCheckSprite(false, 10), "SM_CheckMark_Bg");
    EXPECT_EQ(PopPage_SMBoxContent::WinCheckSprite(true, 10), "Sign_CheckMark");
    EXPECT_EQ(PopPage_SMBoxContent::WinCheckSprite(true, 9), "SM_CheckMark");
    const std::pair<const char*, std::int32_t> cases[] = {{"gold", 1}, {"LT", 2}, {"XP", 3},
                                                          {"MK", 4},   {"", 0},   {"T1", 0}};
    // 0 is the answer for an empty or unknown type, so the known gains start at 1.
    for (const auto& [type, index] : cases)
        EXPECT_EQ(PopPage_SMBoxContent::GainIndexOf(type), index) << type;
}

/// The league introduction over a small rank table.
class LeagueIntroTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // Drop tables loaded earlier, so that the ranks are read from the text written next.
        Zarn::CfgDataCollection::UnloadAll();
        WriteConfig("rankEtcData",
                    R"({"1":{"minMedal":1},"5":{"minMedal":640},"6":{"minMedal":800},"13":{"minMedal":4800}})");
        Zarn::I18N::LoadLanguage(std::shared_ptr<Zarn::LanguageDictionary>());
        Zarn::I18N::LoadLanguage(R"({"Rank_5": "Sergeant", "RankIntroLine": "League rank {0} · from {1:N0} medals",
                                        "RankRangeLine": "League rank {0} · {1:N0} to {2:N0} medals"})");
        Zarn::LanguageManager::CurrentLanguage = engine::SystemLanguage::English;
    }
    void TearDown() override {
        Zarn::I18N::LoadLanguage(std::shared_ptr<Zarn::LanguageDictionary>());
        Zarn::CfgDataCollection::UnloadAll();
        ConfigFixture::TearDown();
    }
};

TEST_F(LeagueIntroTest, TheLeagueIntroductionPairsTheRanksAndMarksThePlayers) {
    PopPage_LeagueBpIntroPageModel model(nullptr);
    // Row i holds ranks 2i + 1 and 2i + 2. Thirteen ranks therefore need seven rows, and the last
    // has rank 13 alone with its second half blank.
    model.Build(13, 5);
    ASSERT_EQ(model.BpIntroItemList().Count(), 7);
    const auto& last = *model.BpIntroItemList().GetItem(6);
    EXPECT_EQ(last.Icon1(), "League_13");
    EXPECT_FALSE(last.Active());
    EXPECT_EQ(last.Icon2(), "");
    EXPECT_EQ(model.BpIntroItemList().GetItem(0)->Name(), "Rank_1/2");
    // Each rank is named under its own shield, and only the player's own is marked.
    EXPECT_EQ(last.Name1(), "Rank_13");
    EXPECT_EQ(last.Name2(), "");
    EXPECT_EQ(last.Line2(), "");
    const auto& fifth = *model.BpIntroItemList().GetItem(2);
    // Rank_5 has a text in the loaded language; Rank_6 and Rank_13 have none and show their keys.
    EXPECT_EQ(fifth.Name1(), "Sergeant");
    // A rank tells the medals it spans, up to where the next begins; the top rank has no ceiling.
    EXPECT_EQ(fifth.Line1(), "League rank 5 · 640 to 799 medals");
    EXPECT_EQ(last.Line1(), "League rank 13 · from 4,800 medals");
    EXPECT_EQ(fifth.Name2(), "Rank_6");
    EXPECT_TRUE(fifth.Mine1());
    EXPECT_FALSE(fifth.Mine2());
    // The player's rank 5 lies in row 2, so no other row may carry a mark on either half.
    for (std::int32_t row = 0; row < 7; ++row) {
        if (row != 2) {
            EXPECT_FALSE(model.BpIntroItemList().GetItem(row)->Mine1()) << row;
            EXPECT_FALSE(model.BpIntroItemList().GetItem(row)->Mine2()) << row;
        }
    }
    EXPECT_FLOAT_EQ(model.BpIntroItemList().GetItem(0)->BKGColor().a, 1.0f);
    EXPECT_FLOAT_EQ(model.BpIntroItemList().GetItem(1)->BKGColor().a, 110.0f / 255.0f);
    // An even count fills its last row: twelve ranks give six rows, with rank 12 in the second
    // half. Building again also removes the seventh row left from before.
    model.Build(12);
    ASSERT_EQ(model.BpIntroItemList().Count(), 6);
    EXPECT_TRUE(model.BpIntroItemList().GetItem(5)->Active());
    EXPECT_EQ(model.BpIntroItemList().GetItem(5)->Icon2(), "League_12");
}

} // namespace
} // namespace ZarnGUI

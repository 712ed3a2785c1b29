/*
 * Checks how the war log page turns stored entries into text and sorts them into days. Format
 * takes an entry's JSON and the player's team id and gives a line, a kind and two flags;
 * GroupByDay splits a list by the player's time zone. Both are called without a page object.
 * Format does depend on the loaded language, so SetUp puts short known texts in place.
 */
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/world/territory/pages/pop_page_war_log.h"

#include "territory_fixture.h"

namespace Zarn {
namespace {

using Page = ZarnGUI::PopPage_WarLog;

class WarLogPageTest : public testing_support::TerritoryFixture {
protected:
    void SetUp() override {
        TerritoryFixture::SetUp();
        // The order of the placeholders is part of the test: in ResultList_OccupySuccess the
        // region is {2} and the loser {1}, so swapped arguments would show in the line.
        I18N::LoadLanguage(
            R"({"ResultList_Declare": "{0} on {1} for {2}.", "ResultList_Replace": "{0} over {1} on {2} for {3}.",
            "ResultList_Abandon": "{0} left {1}.", "ResultList_DeclareProlong": "Late on {0}.",
            "ResultList_NotJoinOccupyFailed": "{0} absent at {1}.", "ResultList_OccupyAISuccess": "{0} beat {1} at {2}.",
            "ResultList_OccupyAIFailed": "{0} lost to {1} at {2}.", "ResultList_OccupySuccess": "{0} took {2} from {1}.",
            "ResultList_OccupyFailed": "{1} held {2} from {0}.", "TerritoryGuard": "Guard", "Territory_1001": "Ashford",
            "TerritoryLevel_I": "Outpost"})");
    }
    // The language is shared by the whole process, so the test texts are taken out before the base
    // fixture is torn down.
    void TearDown() override {
        I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
        TerritoryFixture::TearDown();
    }
    // Names are expected in the page's own colour markup, built by the same helper, so the cases
    // do not repeat the tags.
    static std::string Name(const std::string& name) { return UIDataUtils::FormatNameColor(name); }
};

TEST_F(WarLogPageTest, EachKindReadsItsRegionAndSquadronFromItsOwnPlaces) {
    const std::string region = UIDataUtils::FormatRegionDeepClr(1, "Outpost Ashford");
    // The last value of a full entry is the team it belongs to. In the ATK rows an empty second
    // name means the region's guard. The fifth value is 1 for a won attack and 0 for a lost one,
    // and a sixth value of 1 turns the lost one into the "absent" line; in the won rows it changes
    // nothing, not even as "x".
    const struct {
        const char* content;
        std::string line;
        // 1 for the declarations, including a prolonged one, 2 for leaving a region, 3 for an
        // attack, and -1 when the entry cannot be recognised. A known key with too few values
        // keeps its kind.
        std::int32_t kind;
        // True when the entry's team is the 7 passed to Format; entries that are too short or
        // unknown give false.
        bool mine;
        // False just for the row whose region the table lacks.
        bool available;
    } cases[] = {
        {R"({"FST_DEC":["Hawks",1001,1500,7]})", Name("Hawks") + " on " + region + " for " + Name("1,500") + ".", 1,
         true, true},
        {R"({"AG_DEC":["Hawks","Owls",1001,900,8]})",
         Name("Hawks") + " over " + Name("Owls") + " on " + region + " for " + Name("900") + ".", 1, false, true},
        {R"({"ABDN":["Hawks",1001,7]})", Name("Hawks") + " left " + region + ".", 2, true, true},
        {R"({"DEFER":[1001,7]})", "Late on " + region + ".", 1, true, true},
        // The attack: against the guard, a squadron, and with no attacker in the battle.
        {R"({"ATK":[1,"Hawks","",1001,0,0,7]})",
         Name("Hawks") + " lost to " + Name("Ashford Guard") + " at " + region + ".", 3, true, true},
        {R"({"ATK":[1,"Hawks","",1001,1,"x",7]})",
         Name("Hawks") + " beat " + Name("Ashford Guard") + " at " + region + ".", 3, true, true},
        {R"({"ATK":[1,"Hawks","Owls",1001,1,1,9]})", Name("Hawks") + " took " + region + " from " + Name("Owls") + ".",
         3, false, true},
        {R"({"ATK":[1,"Hawks","Owls",1001,0,1,7]})", Name("Hawks") + " absent at " + region + ".", 3, true, true},
        // A name cannot open a tag of its own.
        {R"({"ABDN":["<b>Hawks",1001,7]})", Name("\u2039b>Hawks") + " left " + region + ".", 2, true, true},
        // A region the table lacks is left out; odd contents make an empty line.
        {R"({"ABDN":["Hawks",4444,7]})", "", 2, true, false},
        {R"({"UNKNOWN":[1]})", "", -1, false, true},
        {"{}", "", -1, false, true},
        {R"({"ABDN":"Hawks"})", "", -1, false, true},
        {R"({"FST_DEC":["Hawks"]})", "", 1, false, true},
    };
    for (const auto& c : cases) {
        const Page::Formatted got = Page::Format(c.content, 7);
        EXPECT_EQ(got.line, c.line) << c.content;
        EXPECT_EQ(got.kind, c.kind) << c.content;
        EXPECT_EQ(got.mine, c.mine) << c.content;
        EXPECT_EQ(got.available, c.available) << c.content;
    }
    EXPECT_FALSE(Page::Format(R"({"DEFER":[1001,7]})", 0).mine) << "outside a squadron nothing is the player's";
}

TEST_F(WarLogPageTest, DaysFollowThePlayersZoneAndOnlyTheFirstTwoHundredShow) {
    // 23:59:59 and 00:00:01 of the next day at UTC+8.
    const std::vector<ZarnGUI::WarLogData> data{{1710086401, "b", ""}, {1710086399, "a", ""}};
    // The offset is in seconds, 8 * 3600 = 28800. Both times fall on 10 March in UTC, so they part
    // into two days only if the offset is applied before the date is taken.
    const auto days = Page::GroupByDay(data, 28800);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].date, Zarn::DateText::Day(engine::DateTime(2024, 3, 11)));
    EXPECT_EQ(days[1].date, Zarn::DateText::Day(engine::DateTime(2024, 3, 10)));
    // 250 copies of one entry share a day, so there is a single group, and the cut to 200 shows in
    // its size.
    const auto many = Page::GroupByDay(std::vector<ZarnGUI::WarLogData>(250, data[0]), 28800);
    ASSERT_EQ(many.size(), 1u);
    EXPECT_EQ(many[0].entries.size(), 200u);
}

} // namespace
} // namespace Zarn

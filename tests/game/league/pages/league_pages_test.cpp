/*
 * Checks the league's pages by filling them from JSON and reading the values they show. Static
 * helpers, the held record answer and single battle rows are tested bare. Tests that need a
 * signed-in player, config files or pages opened by name use LeaguePagesTest, and the qualifying
 * tab uses QualifyingTabTest, which adds a fixed season, platform and clock. Server replies are
 * handed straight to a page's reply handler. Profile, config and clock are set before a page is
 * shown, and an open page takes up later changes when the test refreshes it.
 */
#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "engine/device/paths.h"
#include "engine/scene/game_object.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/pages/honour/champions_honour_pages.h"
#include "game/league/pages/main/champions_league_page.h"
#include "game/league/pages/qualifying/pop_page_champions_finalization.h"
#include "game/league/pages/rank/pop_page_champions_rank.h"
#include "game/league/pages/record/pop_page_champions_battle_record.h"
#include "game/league/pages/schedule/pop_page_champions_schedule.h"
#include "game/net/json_rpc_result.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using ZarnGUI::ChampionsLeaguePage;
using ZarnGUI::PopPage_ChampionsBattleRecord;

// Wraps a text as the result of a server call. In the tests below a "code" of -1 stands for a
// refused request.
Zarn::JsonRPCResult Reply(const std::string& json) {
    return Zarn::JsonRPCResult(*engine::Json::Parse(json).AsDict());
}

// The battles are all alike, so two of these lists differ in nothing but their length.
std::shared_ptr<engine::ValueList> Records(int count) {
    auto list = std::make_shared<engine::ValueList>();
    for (int i = 0; i < count; ++i)
        list->Add(engine::Json::Parse(R"({"AttackerId": 11, "DefenderId": 12, "Winner": 12})"));
    return list;
}

class LeaguePagesTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        // The rank list test relies on this id: the row of player 5 is the player's own.
        SignIn(5);
        // Experience needed for each level: 120 is past 100 and short of 250, so the rank list
        // shows it as level 2.
        WriteConfig("expData", R"({"1": 0, "2": 100, "3": 250})");
        // ShowPopPage finds a page by its registered name, so the pages opened that way are added
        // here. The others are made with Bare.
        AddPage("Person_ChampionsLeague", "ZarnGUI::Person_ChampionsLeague");
        AddPage("PopPage_ChampionsHonour", "ZarnGUI::PopPage_ChampionsHonour");
    }
    // Makes a page as a component of a new object without going through PageMgr, so the test calls
    // its handlers itself. The object owns the page, and the caller just borrows the reference.
    template <typename Page>
    Page& Bare() {
        return engine::GameObject::Create("Page").AddComponent<Page>();
    }
};

TEST(ChampionsLeaguePage, TheDefaultTabIsTheRunningStageElseQualifying) {
    struct Case {
        bool qualifying, group, finals;
        std::int32_t tab;
    };
    for (const Case& c : {Case{true, false, false, 1}, Case{false, true, false, 2}, Case{false, false, true, 3},
                          Case{false, false, false, 1}})
        EXPECT_EQ(ChampionsLeaguePage::DefaultTab(c.qualifying, c.group, c.finals), c.tab);
    // 08:00 on March 30 plus six days is 08:00 on April 5. Taking off the eight hours gives
    // midnight on both days, so the range shown is March 30 to April 5.
    const engine::DateTime start(2026, 3, 30, 8, 0, 0);
    EXPECT_EQ(ChampionsLeaguePage::StageDates(start, start.AddSeconds(6 * 86400.0), 8 * 3600.0),
              Zarn::DateText::DayShortRange(engine::DateTime(2026, 3, 30), engine::DateTime(2026, 4, 5)));
}

TEST(ChampionsSchedule, AMonthIsTheTablesOwnOnceTheZoneIsTakenOff) {
    // The table wrote 2026-04-01 00:30; the calendar added the server's eight hours on reading.
    const double zone = 8 * 3600.0;
    const engine::DateTime read = engine::DateTime(2026, 4, 1, 0, 30, 0).AddSeconds(zone);
    EXPECT_EQ(ZarnGUI::PopPage_ChampionsSchedule::MonthShown(read, zone), 4);
    // A zone west of universal time is negative, so taking it off moves the clock forward: 23:00
    // on March 31 becomes 07:00 on April 1, which is month 4.
    EXPECT_EQ(ZarnGUI::PopPage_ChampionsSchedule::MonthShown(engine::DateTime(2026, 3, 31, 23, 0, 0), -zone), 4);
}

TEST(ChampionsSchedule, ASeasonWithinOneMonthNamesItOnce) {
    using ZarnGUI::PopPage_ChampionsSchedule;
    EXPECT_EQ(PopPage_ChampionsSchedule::MonthsLine("January", "January"), "January");
    EXPECT_EQ(PopPage_ChampionsSchedule::MonthsLine("January", "February"),
              Zarn::LanguageManager::GetValue("ScheduleMonths", "January", "February"));
    // The check above compares the line with the same text lookup, so this one makes sure that two
    // months do not collapse into the first.
    EXPECT_NE(PopPage_ChampionsSchedule::MonthsLine("January", "February"), "January");
}

TEST(ChampionsHonourWall, SeasonKeysSortByTheirWholeNumberSoTheLatestThreeAreTheWallsDefault) {
    // Sorted as text, S12 would stand before S2. Compared by number it comes last, and the default
    // wall takes its seasons from the end of this order.
    const auto rewards = engine::Json::Parse(R"({"S12": "JB-1", "S1": "JB-4", "S3": "AV-202", "S2": "diamond"})");
    EXPECT_EQ(ZarnGUI::Person_ChampionsLeague::SortedSeasonKeys(*rewards.AsDict()),
              (std::vector<std::string>{"S1", "S2", "S3", "S12"}));
}

TEST(ChampionsHonourWall, FillersCompleteTheRowAndTheGridHoldsAtLeastNineCells) {
    // Rows hold three cells. 10 rewards need 2 fillers to reach 12, 12 need none, and 3 or 7 are
    // filled up to the minimum of nine.
    for (const auto& [rewards, cells] :
         std::vector<std::pair<int, int>>{{0, 9}, {3, 9}, {7, 9}, {9, 9}, {10, 12}, {12, 12}})
        EXPECT_EQ(rewards + ZarnGUI::Person_ChampionsLeague::FillerCount(rewards), cells) << rewards << " rewards";
}

TEST_F(LeaguePagesTest, TheTabShowsTheLatestThreeOnTheWallUntilThePlayerChoseAndTakesNoFourth) {
    // No "wall" is sent, which is what makes the tab fall back to the latest three. It has to be
    // set before the tab is shown, as the tab reads it then.
    Zarn::UserProfile::Inst().SetChampionsLeaguehRwd(
        R"({"rwd": {"S12": "JB-1", "S1": "JB-4", "S3": "AV-202", "S2": "diamond"}})");
    auto* tab = dynamic_cast<ZarnGUI::Person_ChampionsLeague*>(ZarnGUI::PageMgr::ShowPopPage("Person_ChampionsLeague"));
    // The cast gives null when the page was not shown or is of another type, and the assertion
    // ends the test before the pointer is used.
    ASSERT_NE(tab, nullptr);
    // A reference to the tab's own list, so it follows the later refreshes without being fetched
    // again.
    auto& cells = tab->ChampionsHonourList();
    // Four rewards and five fillers.
    ASSERT_EQ(cells.Count(), 9);
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i)
        order.push_back(cells.GetItem(i)->SeasonKey);
    EXPECT_EQ(order, (std::vector<std::string>{"S1", "S2", "S3", "S12"}));
    EXPECT_FALSE(cells.GetItem(0)->Selected()) << "season 1 is not among the latest three";
    EXPECT_TRUE(cells.GetItem(3)->Selected());
    EXPECT_TRUE(cells.GetItem(4)->Empty());
    EXPECT_EQ(tab->ChosenSeasons(), (std::vector<std::string>{"S2", "S3", "S12"}));

    // Three are chosen: a fourth is refused, a chosen one comes off.
    tab->OnTapChangeWall();
    // OnTapChangeWall is a toggle: this tap opens the choosing, and the tap at the end of the test
    // confirms and closes it. While it is open the five fillers are gone, so the count drops from
    // 9 to 4.
    EXPECT_TRUE(tab->InSelectedState());
    EXPECT_TRUE(cells.GetItem(0)->CanSelect());
    EXPECT_EQ(cells.Count(), 4) << "while the player chooses, the grid holds his rewards and no empty cell";
    // S1 would be the fourth choice, so selecting it changes nothing. Selecting S12, which is
    // chosen, takes it off instead.
    cells.Select(cells.GetItem(0));
    EXPECT_FALSE(cells.GetItem(0)->Selected());
    cells.Select(cells.GetItem(3));
    EXPECT_FALSE(cells.GetItem(3)->Selected());
    EXPECT_EQ(tab->ChosenSeasons(), (std::vector<std::string>{"S2", "S3"}));

    // A shorter collection leaves no cell of the longer one behind.
    Zarn::UserProfile::Inst().SetChampionsLeaguehRwd(R"({"rwd": {"S4": "JB-2"}, "wall": ["S4"]})");
    // Refreshed while the choosing is still open, so the one reward stands without fillers. The
    // "wall" in the profile now decides, in place of both the default and the unconfirmed choice
    // of S2 and S3.
    tab->Refresh();
    EXPECT_EQ(cells.Count(), 1);
    EXPECT_EQ(cells.GetItem(0)->SeasonKey, "S4");
    EXPECT_TRUE(cells.GetItem(0)->Selected());
    // Confirmed, the empty cells complete the grid again, and none can be chosen.
    tab->OnTapChangeWall();
    EXPECT_FALSE(tab->InSelectedState());
    EXPECT_EQ(cells.Count(), 9);
    EXPECT_TRUE(cells.GetItem(1)->Empty());
    EXPECT_FALSE(cells.GetItem(1)->CanSelect()) << "a filler is never choosable";
}

TEST_F(LeaguePagesTest, HonoursListTheLatestSeasonFirstAndTheFinalsBeforeTheGroupStage) {
    Zarn::UserProfile::Inst().SetChampionsLeaguehHonour(
        R"({"s2": {"gc": {"gt": 1700000000, "rk": 1}}, "s10": {"gc": {"gt": 1700000000, "rk": 2},
            "fsc": {"gt": 1700000000, "rk": 9}}})");
    auto* page =
        dynamic_cast<ZarnGUI::PopPage_ChampionsHonour*>(ZarnGUI::PageMgr::ShowPopPage("PopPage_ChampionsHonour"));
    ASSERT_NE(page, nullptr);
    auto& rows = page->RankList();
    // Two seasons make three rows, since season 10 has a placing in both stages. Seasons are
    // compared by number: as text, s2 would count as later than s10 and come first.
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.GetItem(0)->SeasonTitle(), "FinalMatchNumber") << "season 10's finals first";
    EXPECT_EQ(rows.GetItem(0)->SeasonRank(), "") << "a placing the game does not know reads empty";
    EXPECT_EQ(rows.GetItem(1)->SeasonTitle(), "GroupMatchNumber");
    // "rk" is a code and not the placing itself: in the group stage 2 reads as fourth place and 1
    // as fifth to eighth. The 9 sent for the finals has no text, hence the empty string above.
    EXPECT_EQ(rows.GetItem(1)->SeasonRank(), "Group4thPlace");
    EXPECT_EQ(rows.GetItem(2)->SeasonRank(), "Group5To8Place");
    EXPECT_FALSE(page->NoItem());
}

TEST_F(LeaguePagesTest, TheRankListDropsRowsBeyondAShorterReplyAndKeepsItsRowsOnAFailedOne) {
    auto& page = Bare<ZarnGUI::PopPage_ChampionsRank>();
    // Four entries, one of them a plain text that is skipped, so three rows are left and the third
    // record becomes row 2.
    page.OnRankReply(Reply(R"({"ChampionsRank": [
        {"mRank": 1, "PlayerId": 7, "Exp": 120, "UserAlias": "Ava", "Score": 40, "TeamId": 3},
        {"mRank": 2, "PlayerId": 5, "Exp": 0, "UserAlias": "Me", "Score": 30},
        "not a record",
        {"mRank": 3, "PlayerId": 8, "Exp": 300, "UserAlias": "Bram", "Score": 20}]})"));
    auto& rows = page.RankList();
    ASSERT_EQ(rows.Count(), 3) << "only records are rows";
    EXPECT_EQ(rows.GetItem(0)->Level(), 2);
    EXPECT_EQ(rows.GetItem(0)->RankSprite(), "Icon_1");
    EXPECT_EQ(rows.GetItem(0)->BKGSprite(), "ClickableItem2");
    // This row belongs to player 5, who is signed in, and so it has a background of its own.
    EXPECT_EQ(rows.GetItem(1)->BKGSprite(), "ClickableItem_Me");
    EXPECT_EQ(rows.GetItem(2)->BKGSprite(), "ClickableItem2");
    EXPECT_EQ(rows.GetItem(2)->UserAlias(), "Bram");

    page.OnRankReply(Reply(R"({"ChampionsRank": [{"mRank": 1, "PlayerId": 8, "UserAlias": "Bram", "Score": 45}]})"));
    ASSERT_EQ(rows.Count(), 1) << "the pilots of the longer reply are gone";
    EXPECT_EQ(rows.GetItem(0)->UserAlias(), "Bram");
    EXPECT_EQ(rows.GetItem(0)->Rank(), 1);

    // A refusal and an answer without the "ChampionsRank" key both leave the one row standing. If
    // the key is there but holds no list, as in the last reply, the rows are cleared.
    page.OnRankReply(Reply(R"({"code": -1, "errorMsg": "refused"})"));
    page.OnRankReply(Reply(R"({"Other": 1})"));
    EXPECT_EQ(rows.Count(), 1);
    EXPECT_FALSE(page.NoItem());
    page.OnRankReply(Reply(R"({"ChampionsRank": 3})"));
    EXPECT_TRUE(page.NoItem()) << "a ladder that is no list lists nobody";
}

TEST(ChampionsBattleRecordAnswer, AnAnswerServesOnlyItsOwnSeriesAndOnlyAFinalOneOutlivesHalfAMinute) {
    PopPage_ChampionsBattleRecord::HeldAnswer held;
    EXPECT_FALSE(held.Serves(0, 0.0)) << "nothing held serves nothing, not even the series none";
    // The last argument is the time of the answer in seconds, on the same clock that Serves is
    // asked with. At 1029 the answer is 29 seconds old and still good; at 1030 it has reached the
    // half minute and is no longer served.
    held.Take(6, Records(3), 1000.0);
    EXPECT_TRUE(held.Serves(6, 1029.0));
    EXPECT_FALSE(held.Serves(9, 1001.0)) << "another series' answer is never shown";
    EXPECT_FALSE(held.Serves(6, 1030.0));
    // With four battles the answer is marked final and does not age: it is still served 7000
    // seconds later, though for no other series.
    held.Take(6, Records(4), 2000.0);
    EXPECT_TRUE(held.AreadySyncAfterBattle3End);
    EXPECT_TRUE(held.Serves(6, 9000.0));
    EXPECT_FALSE(held.Serves(9, 2001.0));
    // The next series' answer, unfinished, carries its own flag: it is not final because the last was.
    held.Take(9, Records(2), 3000.0);
    EXPECT_FALSE(held.AreadySyncAfterBattle3End);
    EXPECT_EQ(held.syncBattleId, 9);
    // One answer is held at a time, so taking series 9's drops that of series 6, final or not.
    EXPECT_FALSE(held.Serves(6, 3001.0));
    EXPECT_FALSE(held.Serves(9, 3030.0));
}

TEST_F(LeaguePagesTest, ARecordReplyIsHeldForItsSeriesAndAFailedOneChangesNothing) {
    auto& page = Bare<PopPage_ChampionsBattleRecord>();
    // The first argument is the series the request was made for. The answer is stored under it
    // even though the page is not showing that series.
    page.OnRecordReply(6, Reply(R"({"ChampionsBattleRecord": [{"AttackerId": 11, "DefenderId": 12, "Winner": 12},
        {"AttackerId": 11, "DefenderId": 12, "Winner": 12}]})"));
    EXPECT_EQ(page.Held().syncBattleId, 6);
    EXPECT_EQ(page.BattleList().Count(), 0) << "a page that shows no series lists nothing";
    // Had either of these been taken, the held series would now be 9. One is refused and the other
    // lacks the expected key.
    page.OnRecordReply(9, Reply(R"({"code": -1, "errorMsg": "refused"})"));
    page.OnRecordReply(9, Reply(R"({"Other": []})"));
    EXPECT_EQ(page.Held().syncBattleId, 6) << "a failed request leaves the answer with its own series";
    // Refresh draws from the held answer, so the two battles appear without another reply.
    page.Refresh();
    ASSERT_EQ(page.BattleList().Count(), 2);
    // Pilot 12, the defender, won both battles.
    EXPECT_EQ(page.Score(), "0:2") << "the attacker's wins first, as he stands left";
    EXPECT_EQ(page.AttackerName(), "GiveUpMatch") << "an attacker the page has no name for did not show up";
}

TEST_F(LeaguePagesTest, ThePlayersOwnSeriesStandsHimLeftSoItsScoresReadHisFirstAsHisResultDoes) {
    const std::string me = std::to_string(Zarn::UserProfile::Inst().id());
    // An id of 0 stands for a side where nobody showed up, so the test would prove nothing if the
    // player had it.
    ASSERT_NE(me, "0");
    // The reply names the player as the defender with 3 against 0. The page turns the sides round,
    // so the same battle reads 3:0 and two such wins read 2:0.
    const std::string battle = R"({"AttackerId": 11, "AttackerScore": 0, "AttackerPlane": "C02", "DefenderId": )" + me +
                               R"(, "DefenderScore": 3, "DefenderPlane": "C01", "Winner": )" + me + "}";
    auto& page = Bare<PopPage_ChampionsBattleRecord>();
    page.OnRecordReply(0, Reply(R"({"ChampionsBattleRecord": [)" + battle + ", " + battle + "]}"));
    page.Refresh();
    ASSERT_EQ(page.BattleList().Count(), 2);
    EXPECT_EQ(page.Score(), "2:0") << "the player won both battles";
    const auto& first = *page.BattleList().GetItem(0);
    EXPECT_EQ(first.Score(), "3:0") << "his own battle score first, as on his result";
    // The win flags are turned with the scores: the reply's winner is its defender, yet
    // AttackerWin is true here, because the flag speaks of the left side.
    EXPECT_TRUE(first.AttackerWin() && !first.DefenderWin()) << "his side is the left one";
    EXPECT_EQ(first.AttackerEmptyTips(), "");

    // Another pilot's series keeps its attacker left.
    page.OnRecordReply(0, Reply(R"({"ChampionsBattleRecord": [{"AttackerId": 11, "AttackerScore": 1,
        "AttackerPlane": "C02", "DefenderId": 12, "DefenderScore": 3, "DefenderPlane": "C01", "Winner": 12}]})"));
    page.Refresh();
    EXPECT_EQ(page.BattleList().GetItem(0)->Score(), "1:3");
}

TEST(ChampionsBattleRecordItem, ASideWithoutAPlaneSaysWhy) {
    struct Case {
        const char* record;
        const char* attackerTip;
        const char* defenderTip;
        bool attackerWin;
    };
    // An id of 0 means nobody was there, while an id without a plane means that the pilot gave up.
    // An empty plane and a missing one are treated alike, and the tip goes by side, not by who
    // won.
    for (const Case& c : {Case{R"({"AttackerId": 0, "DefenderId": 12, "DefenderPlane": "C01", "Winner": 12})",
                               "NoPlayerShowUp", "", false},
                          Case{R"({"AttackerId": 11, "AttackerPlane": "", "DefenderId": 12, "DefenderPlane": "C01",
                                   "Winner": 12})",
                               "GiveUpMatch", "", false},
                          Case{R"({"AttackerId": 11, "AttackerPlane": "C01", "DefenderId": 12, "Winner": 11})", "",
                               "GiveUpMatch", true}}) {
        ZarnGUI::ChampionsBattleRecordItem item;
        item.Fill(*engine::Json::Parse(c.record).AsDict(), 1);
        EXPECT_EQ(item.AttackerEmptyTips(), c.attackerTip) << c.record;
        EXPECT_EQ(item.DefenderEmptyTips(), c.defenderTip) << c.record;
        EXPECT_EQ(item.AttackerWin(), c.attackerWin) << c.record;
        // One side wins in each of these cases, so the defender's flag is the reverse of the
        // attacker's.
        EXPECT_EQ(item.DefenderWin(), !c.attackerWin) << c.record;
    }
}

TEST(ChampionsBattleRecordItem, TheScoreReadsAttackerFirstAndABattleWithoutScoresShowsNone) {
    // The order follows the sides and not the winner: 364:617 is a defender's win. The last record
    // has no score keys and reads as empty, not as 0:0.
    for (const auto& [record, score] : std::vector<std::pair<const char*, const char*>>{
             {R"({"AttackerId": 11, "AttackerScore": 1047, "DefenderId": 12, "DefenderScore": 357, "Winner": 11})",
              "1047:357"},
             {R"({"AttackerId": 11, "AttackerScore": 364, "DefenderId": 12, "DefenderScore": 617, "Winner": 12})",
              "364:617"},
             {R"({"AttackerId": 11, "AttackerPlane": "C01", "DefenderId": 12, "Winner": 11})", ""}}) {
        ZarnGUI::ChampionsBattleRecordItem item;
        item.Fill(*engine::Json::Parse(record).AsDict(), 1);
        EXPECT_EQ(item.Score(), score) << record;
    }
}

// Qualifying all week from Monday 2023-11-13, windows 12:00 to 13:00 and 20:00 to 21:30.
constexpr const char* kSeason = R"({"7": {"startTime": "2023-11-13 00:00:00", "endTime": "2023-11-26 23:59:59",
  "finalization": {"startTime": "2023-11-13 00:00:00", "endTime": "2023-11-19 23:59:59",
    "startdaysInWeekly": [1, 2, 3, 4, 5, 6, 7],
    "timeOffsetsDaily": {"Global": [{"s": 12.0, "e": 13.0}, {"s": 20.0, "e": 21.30}],
                         "China": [{"s": 12.0, "e": 13.0}, {"s": 20.0, "e": 21.30}]}},
  "groupCompetition": {"startTime": "2023-11-20 00:00:00", "endTime": "2023-11-22 23:59:59",
    "startdaysInWeekly": [1, 2], "battleTime": [0, 0.10, 0.20], "heraldLastTime": 30, "heraldEarlyTime": 10},
  "finalsCompetition": {"startTime": "2023-11-23 00:00:00", "endTime": "2023-11-24 23:59:59",
    "startdaysInWeekly": [4, 5], "battleTime": [0, 0.10], "heraldLastTime": 30, "heraldEarlyTime": 10}}})";
constexpr std::int64_t kMonday00Ms = 1699833600000; // 2023-11-13 00:00:00 UTC
// Test times are this midnight plus minutes: 12:30 is 750 minutes after it and 20:30 is 1230.
constexpr std::int64_t kMinuteMs = 60000;

class QualifyingTabTest : public LeaguePagesTest {
protected:
    void SetUp() override {
        LeaguePagesTest::SetUp();
        // Read before the next line overwrites it. The platform is shared by the whole process, so
        // TearDown has to put it back for the tests that follow.
        _platform = Zarn::GameConfig::GetPlatform();
        // The China build keeps the league clock on universal time: the table's times stand as written.
        Zarn::GameConfig::SetPlatform(Zarn::Platform::China);
        // With an offset of 0 the server's zone does not move the calendar either, so midnight in
        // the table is midnight in kMonday00Ms.
        WriteConfig("appCfg", R"({"ServerTimezoneOffsetSeconds": 0})");
        // The season's plane class comes from the season manual's trial planes.
        const auto config = std::filesystem::path(std::getenv(engine::Paths::kContentDirVariable)) / "config";
        std::filesystem::copy_file(std::filesystem::path(CW_BUILD_CONTENT_DIR) / "config" / "planeEtcInfo.json",
                                   config / "planeEtcInfo.json");
        WriteConfig("seasonManualMisc", R"({"season": []})");
        WriteConfig("championsLeague", kSeason);
        // The challenge page is registered with the tab, because OnTapChallenge opens it and the
        // tests ask PageMgr for it by name.
        AddPage("PopPage_ChampionsFinalization", "ZarnGUI::PopPage_ChampionsFinalization");
        AddPage("PopPage_ChampionsFinalizationChallenge", "ZarnGUI::PopPage_ChampionsFinalizationChallenge");
    }
    void TearDown() override {
        Zarn::GameConfig::SetPlatform(_platform);
        LeaguePagesTest::TearDown();
    }
    // Replaces the day's counts in the shared profile that the tab reads. The window goes out as
    // BattleIndex, the one the player has fought in: Today(1, 2, 1) is one win and two losses in
    // the first window. A tab that is already open shows the change after its next tick.
    static void Today(int wins, int losses, int window) {
        Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>()->LoadProfile(
            *engine::Json::Parse(R"({"ChampionsLeagueDaily": {"WinCnt": )" + std::to_string(wins) + R"(, "LoseCnt": )" +
                                 std::to_string(losses) + R"(, "BattleIndex": )" + std::to_string(window) + "}}")
                 .AsDict());
    }
    // Shows the tab and runs one tick by hand, so its state matches the clock set before. It
    // returns null if the page could not be shown, which the callers assert on.
    ZarnGUI::PopPage_ChampionsFinalization* ShowTab() {
        auto* tab = dynamic_cast<ZarnGUI::PopPage_ChampionsFinalization*>(
            ZarnGUI::PageMgr::ShowPopPage("PopPage_ChampionsFinalization"));
        if (tab)
            tab->RefershPerSecond();
        return tab;
    }

private:
    Zarn::Platform _platform = Zarn::Platform::Official;
};

TEST_F(QualifyingTabTest, TheChallengeOpensInAnOpenWindowUntilTheThirdLossOfTheDay) {
    WriteConfig("miscCfg", R"({"ChampionsLeagueLevelLimit": 20})");
    // 12:30, inside the first window, which runs from 12:00 to 13:00.
    timeManager->ResetServerTime(kMonday00Ms + (12 * 60 + 30) * kMinuteMs);
    Today(1, 2, 1);
    auto* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->CanTapChallenge());
    // The profile was sent daily counts and no season rank, so the player reads as not listed.
    EXPECT_EQ(tab->SeasonRank(), "NotListed");
    // The limit of 20 is inclusive: level 19 is turned away and level 20 gets in. The level is
    // read at the tap, so the tab needs no refresh in between.
    Zarn::UserProfile::Inst().SetLevel(19);
    tab->OnTapChallenge();
    EXPECT_FALSE(ZarnGUI::PageMgr::IsPageActive("PopPage_ChampionsFinalizationChallenge")) << "below the cup's level";
    Zarn::UserProfile::Inst().SetLevel(20);
    tab->OnTapChallenge();
    EXPECT_TRUE(ZarnGUI::PageMgr::IsPageActive("PopPage_ChampionsFinalizationChallenge")) << "two losses may fight on";
    // Hidden again, because the rest of the test checks that the page is not active, which would
    // fail if it were still open from this tap.
    ZarnGUI::PageMgr::Hide("PopPage_ChampionsFinalizationChallenge", false);

    // The clock and the window stay as they were, so the third loss alone is what shuts the
    // challenge.
    Today(1, 3, 1);
    tab->RefershPerSecond();
    EXPECT_FALSE(tab->CanTapChallenge());
    // Calls the handler directly, past the state of the button: the handler refuses by itself as
    // well.
    tab->OnTapChallenge();
    EXPECT_FALSE(ZarnGUI::PageMgr::IsPageActive("PopPage_ChampionsFinalizationChallenge"))
        << "the third loss ends the day";
}

TEST_F(QualifyingTabTest, APlayerWhoFoughtInTheFirstWindowWaitsForTomorrowsAndTheStageOverClosesTheTab) {
    // 20:30, in the second window, which stays shut to a player who fought in the first today.
    timeManager->ResetServerTime(kMonday00Ms + (20 * 60 + 30) * kMinuteMs);
    // One loss is under the limit and the second window is open, so what keeps the challenge shut
    // is the battle in window 1.
    Today(0, 1, 1);
    auto* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->CanTapChallenge());
    EXPECT_FALSE(tab->OutOfChampionsFinalization());
    // The line also carries the time left, so the test looks for the label inside it and does not
    // compare the whole text.
    EXPECT_NE(tab->BattleLeftTime().find("ChallengeStartsIn"), std::string::npos) << tab->BattleLeftTime();

    // After the stage nothing is left: the window line goes and the challenge stays shut.
    timeManager->ResetServerTime(kMonday00Ms + 8LL * 24 * 60 * kMinuteMs);
    // Eight days after Monday the 13th is the 21st, past the stage's end on the 19th but still
    // within the season. The open tab takes up the new clock with this tick.
    tab->RefershPerSecond();
    EXPECT_TRUE(tab->OutOfChampionsFinalization());
    EXPECT_EQ(tab->BattleLeftTime(), "");
    EXPECT_EQ(tab->SeasonTime(), "KnockOutIsOver");
    tab->OnTapChallenge();
    EXPECT_FALSE(ZarnGUI::PageMgr::IsPageActive("PopPage_ChampionsFinalizationChallenge"));
}

} // namespace

/*
 * Checks how a Champions League season written as JSON turns into daily windows, battle days, a
 * current competition and rank rewards. The fixture writes the configs, At moves the server clock,
 * and Season looks the season up in the loaded table. Results depend on the platform, the server's
 * zone offset, the season manual and the player's slot in the profile, so a test that changes one
 * of the first three writes the season again afterwards. The slot needs no rewrite, as it is
 * applied when a battle time is asked for.
 */
#include "game/data/config/game_config.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/data/champions_league_rank_rwd_cfg_data.h"
#include "game/planes/catalogue/plane_category.h"

#include "engine/base/log.h"
#include "game/data/profile_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace Zarn {
namespace {

// Qualifying all of the week of Monday 2023-11-13 with two daily windows; groups on Monday and
// Tuesday of the next week (Wednesday is a rest day of the stage), finals on Thursday and Friday.
constexpr const char* kSeason = R"({"startTime": "2023-11-13 00:00:00", "endTime": "2023-11-26 23:59:59",
  "finalization": {"startTime": "2023-11-13 00:00:00", "endTime": "2023-11-19 23:59:59",
    "startdaysInWeekly": [1, 2, 3, 4, 5, 6, 7],
    "timeOffsetsDaily": {"Global": [{"s": 12.0, "e": 13.0}, {"s": 20.0, "e": 21.30}],
                         "China": [{"s": 12.0, "e": 13.0}, {"s": 20.0, "e": 21.30}]}},
  "groupCompetition": {"startTime": "2023-11-20 00:00:00", "endTime": "2023-11-22 23:59:59",
    "startdaysInWeekly": [1, 2], "battleTime": [0, 0.10, 0.20], "heraldLastTime": 30, "heraldEarlyTime": 10},
  "finalsCompetition": {"startTime": "2023-11-23 00:00:00", "endTime": "2023-11-24 23:59:59",
    "startdaysInWeekly": [4, 5], "battleTime": [0, 0.10], "heraldLastTime": 30, "heraldEarlyTime": 10}})";

constexpr std::int64_t kHourMs = 3600000;
constexpr std::int64_t kDayMs = 24 * kHourMs;
// The clock settings below are offsets from this moment: 7 * kDayMs later is Monday 20 November,
// the first group day.
constexpr std::int64_t kMonday00Ms = 1699833600000; // 2023-11-13 00:00:00 UTC

class ChampionsLeagueCalendarTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Saved before UseZone changes the platform, which is global and has to be put back in
        // TearDown.
        _platform = GameConfig::GetPlatform();
        std::filesystem::copy_file(std::filesystem::path(CW_BUILD_CONTENT_DIR) / "config" / "planeEtcInfo.json",
                                   ContentConfig() / "planeEtcInfo.json");
        // Written before UseZone loads the season, because the class the league admits is taken
        // from the planes listed here.
        WriteConfig("seasonManualMisc", R"({"season": [{"id": 3, "s": "2023-11-06 08:00:00", "d": 28,
            "pln": "B01,C02"}]})");
        UseZone(Platform::China, 0);
    }
    void TearDown() override {
        GameConfig::SetPlatform(_platform);
        ProfileFixture::TearDown();
    }

    // The season goes in last: its dates are shifted according to the platform and offset, so both
    // must be in place when it is read.
    void UseZone(Platform platform, int serverOffset) {
        GameConfig::SetPlatform(platform);
        WriteConfig("appCfg", R"({"ServerTimezoneOffsetSeconds": )" + std::to_string(serverOffset) + "}");
        WriteConfig("championsLeague", std::string(R"({"7": )") + kSeason + "}");
    }
    static std::filesystem::path ContentConfig() {
        return std::filesystem::path(std::getenv(engine::Paths::kContentDirVariable)) / "config";
    }
    void At(std::int64_t unixMs) { timeManager->ResetServerTime(unixMs); }
    // Looks the season up anew on each call, so a test that has rewritten the config must call it
    // again instead of keeping an earlier pointer.
    static std::shared_ptr<ChampionsLeagueCfgItem> Season() {
        return CfgDataCollection::Get<ChampionsLeagueCfgData>()->dataArr().at(0);
    }

private:
    Platform _platform = Platform::Official;
};

// The digits after the point are minutes, not a fraction of an hour: 19.3 is 19:30, or 68400 +
// 1800 = 70200 seconds, while 8.05 is 8:05 and 8.5 is 8:50. In 12.75 the 75 minutes are cut to 60,
// giving 13:00. Such decimals are not exact in binary, so plain truncation could lose a minute.
TEST(ChampionsLeagueHours, DecimalsAreMinutesCappedAtAnHour) {
    struct Case {
        double hours;
        std::int32_t seconds;
    };
    for (const Case c : {Case{19.3, 70200}, Case{19.30, 70200}, Case{8.05, 29100}, Case{8.5, 31800}, Case{12.75, 46800},
                         Case{0.0, 0}, Case{23.59, 86340}})
        EXPECT_EQ(ChampionsLeagueCfgItem::floatHour2Second(c.hours), c.seconds) << c.hours;
}

TEST_F(ChampionsLeagueCalendarTest, AQualifyingWindowIsOpenFromItsStartToItsEndInclusive) {
    struct Case {
        std::int64_t sinceMidnightMs;
        bool open;
        std::int32_t left;
    };
    // The windows are 12:00 to 13:00 and 20:00 to 21:30. At 13:00 sharp the first is still open
    // with 0 seconds left, and one second later it is closed; at 21:29 the second has 60 left.
    for (const Case c :
         {Case{12 * kHourMs - 1000, false, 0}, Case{12 * kHourMs, true, 3600}, Case{13 * kHourMs, true, 0},
          Case{13 * kHourMs + 1000, false, 0}, Case{21 * kHourMs + 29 * 60000, true, 60}}) {
        At(kMonday00Ms + 2 * kDayMs + c.sinceMidnightMs);
        // Starts at a value no row expects, so a 0 for a closed window proves that the call wrote
        // it.
        std::int32_t left = -1;
        EXPECT_EQ(Season()->IsInFinalizationBattleTime(left, 0), c.open) << c.sinceMidnightMs;
        EXPECT_EQ(left, c.left) << c.sinceMidnightMs;
    }
}

TEST_F(ChampionsLeagueCalendarTest, AfterFightingInOneWindowOnlyThatWindowStaysOpenToday) {
    At(kMonday00Ms + 12 * kHourMs + 60000);
    std::int32_t left = 0;
    // Windows are numbered from 1, and 0 stands for a player who has not fought today. At 12:01
    // the first window has 59 minutes left, which is the 3540 below.
    EXPECT_TRUE(Season()->IsInFinalizationBattleTime(left, 1));
    EXPECT_FALSE(Season()->IsInFinalizationBattleTime(left, 2)) << "window 1 is closed to who fought in window 2";
    EXPECT_EQ(left, 3540) << "the seconds left are still told";
    // The next window for a player who has used today's: tomorrow's first, not tonight's.
    EXPECT_EQ(Season()->GetNextFinalizationBattleLeftTime(2), 24 * 3600 - 60);
    // With nothing fought yet, the window already running is passed over and tonight's counts:
    // 12:01 to 20:00 is 28740 seconds.
    EXPECT_EQ(Season()->GetNextFinalizationBattleLeftTime(0), 8 * 3600 - 60);
}

TEST_F(ChampionsLeagueCalendarTest, WeekdaysRunFromMondayOneToSundaySeven) {
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(ChampionsLeagueCfgItem::Weekday(engine::DateTime(2023, 11, 13 + day)), day + 1);
    // A stage that lists Sunday only has its windows on Sundays.
    std::string sundays = kSeason;
    // The 21 is the length of the list being replaced, which must be spelled exactly as in
    // kSeason; if find failed, replace would throw.
    sundays.replace(sundays.find("[1, 2, 3, 4, 5, 6, 7]"), 21, "[7]");
    WriteConfig("championsLeague", R"({"7": )" + sundays + "}");
    std::int32_t left = 0;
    At(kMonday00Ms + 6 * kDayMs + 12 * kHourMs);
    EXPECT_TRUE(Season()->IsInFinalizationBattleTime(left, 0)) << "Sunday";
    At(kMonday00Ms + 5 * kDayMs + 12 * kHourMs);
    EXPECT_FALSE(Season()->IsInFinalizationBattleTime(left, 0)) << "Saturday";
    // The stage runs from 13 to 19 November, which holds a single Sunday, so one day of windows
    // remains.
    EXPECT_EQ(Season()->AllFinalizationBattleTime().size(), 1u);
}

TEST_F(ChampionsLeagueCalendarTest, OffGlobalBuildsTheTableIsShiftedIntoTheServersZone) {
    UseZone(Platform::GooglePlay, 28800);
    // 12:00 UTC on Monday is 20:00 on the league clock; the table's window "12.0" lies at z + 12 h.
    At(kMonday00Ms + 12 * kHourMs);
    EXPECT_EQ(ChampionsLeagueCfgData::NowTime(), engine::DateTime(2023, 11, 13, 20, 0, 0));
    std::int32_t left = 0;
    EXPECT_TRUE(Season()->IsInFinalizationBattleTime(left, 0));
    // The 3600 tells the shifted first window, 20:00 to 21:00, from the second one left unshifted,
    // which would run to 21:30 and give 5400.
    EXPECT_EQ(left, 3600);
    EXPECT_EQ(Season()->StartTime, engine::DateTime(2023, 11, 13, 8, 0, 0));
    // China builds read the table on the league clock itself: 12:00 there is 04:00 UTC.
    UseZone(Platform::China, 28800);
    At(kMonday00Ms + 4 * kHourMs);
    EXPECT_TRUE(Season()->IsInFinalizationBattleTime(left, 0));
    EXPECT_EQ(left, 3600);
}

TEST_F(ChampionsLeagueCalendarTest, GroupBattlesAreTheDaysTimesShiftedByThePlayersSlot) {
    // The same season object serves the whole test, and only the profile's slot changes. Slot 0
    // adds 12:00 and slot 1 adds 20:00 to the day's offsets, so with slot 0 the third battle,
    // 0.20, falls at 12:20.
    const auto season = Season();
    ASSERT_EQ(season->GroupCompetition.CompetitionBattleTime.size(), 2u);
    EXPECT_EQ(season->GetGroupCompetitionFirstBattleTime(), engine::DateTime(2023, 11, 20, 12, 0, 0));
    EXPECT_EQ(season->GetGroupCompetitionFirstDayThirdBattleTime(), engine::DateTime(2023, 11, 20, 12, 20, 0));
    EXPECT_EQ(season->GetGroupCompetitionFour2TwoBattleTime(), engine::DateTime(2023, 11, 21, 12, 0, 0));
    EXPECT_EQ(season->GetFinalsCompetitionEndBattleTime(), engine::DateTime(2023, 11, 24, 12, 0, 0));
    ProfileMgr::Get<ChampionsLeagueProfile>()->SetChampionsBattleTimeIndex(1);
    EXPECT_EQ(season->GetGroupCompetitionFirstBattleTime(), engine::DateTime(2023, 11, 20, 20, 0, 0));
    ProfileMgr::Get<ChampionsLeagueProfile>()->SetChampionsBattleTimeIndex(9);
    EXPECT_EQ(season->GetGroupCompetitionFirstBattleTime(), engine::DateTime(2023, 11, 20, 0, 0, 0))
        << "a slot that names no window shifts nothing, and fails nothing";
}

TEST_F(ChampionsLeagueCalendarTest, TheLeagueAdmitsTheTopClassOfTheSeasonManualsTrialPlanes) {
    EXPECT_EQ(Season()->MaxUsePlaneCategory, static_cast<std::int32_t>(PlaneCategory::B));
    WriteConfig("seasonManualMisc", R"({"season": []})");
    // The season text is unchanged, but it is written again so that the admitted class is worked
    // out from the manual that is now empty.
    WriteConfig("championsLeague", std::string(R"({"7": )") + kSeason + "}");
    EXPECT_EQ(Season()->MaxUsePlaneCategory, static_cast<std::int32_t>(PlaneCategory::C))
        << "without trial planes only class C enters";
}

TEST_F(ChampionsLeagueCalendarTest, AStageWhoseFirstDayFallsBeforeThePreviousStageEndsStartsAWeekLater) {
    // 19 November is a Sunday, and the Monday of its week is the 13th, before the previous stage
    // ends. Both days therefore move on by seven, to the 20th and 21st.
    const auto days = ChampionsLeagueCfgItem::CalcBattleTime(engine::DateTime(2023, 11, 19), {1, 2}, {0.0, 0.10},
                                                             engine::DateTime(2023, 11, 19, 23, 59, 59));
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0][1], engine::DateTime(2023, 11, 20, 0, 10, 0));
    EXPECT_EQ(days[1][0], engine::DateTime(2023, 11, 21, 0, 0, 0));
}

TEST_F(ChampionsLeagueCalendarTest, TheCurrentCompetitionAndItsSeconds) {
    struct Case {
        std::int64_t atMs;
        ChampionsLeagueCompetitionType type;
        std::int32_t seconds;
    };
    // Group day rows sit around the 12:00 battle. Five minutes before it, 300 seconds remain; five
    // minutes after it, 1500 remain of the 30 minutes the battle lasts. At 13:00 the early type is
    // reported again with the distance to 12:00 now negative, -3600, so callers must expect values
    // below zero.
    const std::int64_t groupDay = kMonday00Ms + 7 * kDayMs;
    for (const Case c :
         {Case{kMonday00Ms + 12 * kHourMs + 600000, ChampionsLeagueCompetitionType::Finalization, 3000},
          Case{kMonday00Ms + 14 * kHourMs, ChampionsLeagueCompetitionType::Null, 0},
          Case{groupDay + 12 * kHourMs - 300000, ChampionsLeagueCompetitionType::EarlyTime2GroupCompetition, 300},
          Case{groupDay + 12 * kHourMs + 300000, ChampionsLeagueCompetitionType::GroupCompetition, 1500},
          Case{groupDay + 13 * kHourMs, ChampionsLeagueCompetitionType::EarlyTime2GroupCompetition, -3600},
          Case{groupDay + 2 * kDayMs + 12 * kHourMs, ChampionsLeagueCompetitionType::Null, 0},
          Case{groupDay + 3 * kDayMs + 12 * kHourMs, ChampionsLeagueCompetitionType::FinalsCompetition, 1800}}) {
        At(c.atMs);
        // Preset to a real stage, so the rows that expect Null show that the type is written even
        // when nothing is on. The season's id comes back in those rows too.
        ChampionsLeagueCompetitionType type = ChampionsLeagueCompetitionType::Finalization;
        std::int32_t id = 0;
        EXPECT_EQ(CfgDataCollection::Get<ChampionsLeagueCfgData>()->CheckCurCompetitionBattleLeftTime(type, id),
                  c.seconds)
            << c.atMs;
        EXPECT_EQ(type, c.type) << c.atMs;
        EXPECT_EQ(id, 7);
    }
}

TEST_F(ChampionsLeagueCalendarTest, ASeasonHoldsItsLastSecondAndTheFirstOfTwoOverlappingWins) {
    WriteConfig("championsLeague", std::string(R"({"7": )") + kSeason + R"(, "8": )" + kSeason + "}");
    // This is 26 November 23:59:59, the end time itself, which still belongs to the season; one
    // second later there is none. Both seasons have the same dates, so only their order decides
    // between them.
    At(kMonday00Ms + 14 * kDayMs - 1000);
    const auto table = CfgDataCollection::Get<ChampionsLeagueCfgData>();
    ASSERT_NE(table->CheckActiveSeason(), nullptr);
    EXPECT_EQ(table->CheckActiveSeason()->SeasonId, 7);
    At(kMonday00Ms + 14 * kDayMs);
    EXPECT_EQ(table->CheckActiveSeason(), nullptr);
}

TEST_F(ChampionsLeagueCalendarTest, AMalformedSeasonTextKeepsTheSeasonsThatWereThere) {
    auto table = CfgDataCollection::Get<ChampionsLeagueCfgData>();
    ASSERT_EQ(table->dataArr().size(), 1u);
    std::string noGroup = kSeason;
    // Renames the key, 18 characters with its quotes, so the group stage is missing while the text
    // stays valid JSON.
    noGroup.replace(noGroup.find("\"groupCompetition\""), 18, "\"groupCompetitionX\"");
    // In turn: text that breaks off, an array instead of an object, a season that is a number, a
    // season without its group stage, and an id that is not a number.
    for (const std::string& text : {std::string("{\"8\": "), std::string("[]"), std::string(R"({"8": 3})"),
                                    R"({"8": )" + noGroup + "}", std::string(R"({"x": )") + kSeason + "}"}) {
        // A new capture for each text, so the count of one error is not added up over the loop.
        engine::LogCapture log;
        table->LoadConfig(text);
        EXPECT_EQ(log.Errors(), 1) << text;
        ASSERT_EQ(table->dataArr().size(), 1u) << text;
        EXPECT_EQ(table->dataArr()[0]->SeasonId, 7) << text;
    }
}

TEST_F(ChampionsLeagueCalendarTest, RankRewardsFallBackToTheLastBandAndEndPastTheLastRank) {
    // The bands leave ranks 5 to 8 uncovered on purpose of the checks below: 0 and 6 take the band
    // starting at 9, while 17 lies past the highest rank and gets nothing.
    WriteConfig("championsLeagueRankRwd", R"([[1, 1, "diamond:3000,JB-1:1,AV-203_gold:1"], [2, 4, "JB:500"],
        [9, 16, "diamond:400"]])");
    const auto table = CfgDataCollection::Get<ChampionsLeagueRankRwdCfgData>();
    EXPECT_EQ(table->maxRank(), 16);
    ASSERT_NE(table->GetRwdBySesonRank(1), nullptr);
    // Reward codes are translated on loading: the third entry loses its suffix after the
    // underscore, and JB in the next band becomes gold.
    EXPECT_EQ(table->GetRwdBySesonRank(1)->Rewards.at(2), ResCost("AV-203", 1));
    EXPECT_EQ(table->GetRwdBySesonRank(3)->Rewards.at(0), ResCost("gold", 500));
    EXPECT_EQ(table->GetRwdBySesonRank(0)->StartRank, 9) << "a rank no band covers takes the last band";
    EXPECT_EQ(table->GetRwdBySesonRank(6)->StartRank, 9);
    EXPECT_EQ(table->GetRwdBySesonRank(17), nullptr);
}

} // namespace
} // namespace Zarn

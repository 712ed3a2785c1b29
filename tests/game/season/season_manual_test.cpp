/*
 * Writes small season JSON files into a temporary content folder, sets the server clock, and
 * checks what the config tables and the player's record answer. The base fixture writes the files
 * and fixes the time before a test asks for a table, and tables are unloaded between tests so that
 * each one parses its own text. The profile fixture builds on the same files: a record gives
 * score, ticket and claimed levels, while the tables and the clock decide which season runs and
 * how many levels are open. Expected values therefore depend on the record, the files and the time
 * together.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/chests/reward_content_item.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_overview_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/season/season_manual_reward_cfg_data.h"

#include "engine/device/paths.h"
#include "engine/scene/scene_fixture.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>

namespace Zarn {
namespace {

// 2026-03-02 08:00 in UTC+8, the season files' zone, is Monday 2026-03-02 00:00 UTC.
constexpr double kMondayStart = 1772409600.0;
constexpr double kDay = 86400.0;

/// A season manual with one season starting on a Monday and a small track, on a server clock the
/// test sets.
class SeasonManualTest : public SceneTest {
protected:
    // The environment variable already points at the temporary folder here, because members are
    // built before SetUp runs. Tables and server config left by an earlier test are dropped first,
    // or a getter could answer from them instead of from the files written below.
    void SetUp() override {
        SceneTest::SetUp();
        std::filesystem::create_directories(_content.Path() / "config");
        CfgDataCollection::UnloadAll();
        ConfigDataHelper::ClearServerConfigData();
        clock_ = &engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
        Write("seasonManualMisc", R"({"diamondPerLev":60,"advLev":5,"expPlaneDuration":1,
            "season":[{"id":3,"nb":2,"s":"2026-03-02 08:00:00","d":28,"pln":"B08,A103"},
                      {"id":4,"s":"2026-03-30 08:00:00","d":28}]})");
        Write("sznManTre", R"([{"id":1,"type":"gold","amt":500},{"id":2,"type":"XP","amt":40}])");
        // The "lv" entry names the columns, and here r2 stands before r1: "0/gold:20/LTJZ_S:2" is
        // score 0, common reward gold:20 and rare reward LTJZ_S:2. The levels are out of order on
        // purpose, so sorting is tested as well.
        Write("seasonManualReward_3", R"({"lv":"sc/r2/r1","10":"900/gold:100/CKey:1","2":"100/gold:50/",
            "1":"0/gold:20/LTJZ_S:2","3":"250/gold:60/gold:200"})");
        // One hour into season 3, which is day 1. A test that needs another day calls SetNow
        // again.
        SetNow(kMondayStart + 3600.0);
    }
    void TearDown() override {
        CfgDataCollection::UnloadAll();
        SceneTest::TearDown();
    }
    // Replaces the whole file. A table that is already loaded does not show the new text until it
    // is unloaded, so write before the first getter or call UnloadAll in between.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(_content.Path() / "config" / (name + ".json"), std::ios::binary) << text;
    }
    // Takes Unix seconds like the constants above and hands the clock milliseconds.
    void SetNow(double unixSeconds) { clock_->ResetServerTime(static_cast<std::int64_t>(unixSeconds * 1000.0)); }
    static std::shared_ptr<SeasonManualCfgData> Seasons() {
        return CfgDataCollection::GetTextCfg<SeasonManualCfgData>();
    }
    static std::shared_ptr<SeasonManualRewardCfgData> Levels() {
        return CfgDataCollection::GetTextCfg<SeasonManualRewardCfgData>();
    }

    testing_support::TempFolder _content;
    // Must stay below _content, whose path it reads while the fixture is being constructed. Being
    // destroyed in reverse order, it also goes before the folder does.
    testing_support::ScopedEnv _contentEnv{engine::Paths::kContentDirVariable, _content.Path().string()};
    TimeManager* clock_ = nullptr;
};

TEST_F(SeasonManualTest, SeasonsReadThePlanningZoneAndHaveOpenBounds) {
    const auto seasons = Seasons();
    ASSERT_EQ(seasons->SeasonList().size(), 2u);
    const SeasonManualCfgSeason& first = seasons->SeasonList()[0];
    EXPECT_EQ(first.startTimestamp, kMondayStart) << "the files' times are UTC+8 times";
    EXPECT_EQ(first.closeTimestamp, kMondayStart + 28 * kDay);
    EXPECT_EQ(first.planeList, (std::vector<std::string>{"B08", "A103"}));
    EXPECT_TRUE(seasons->SeasonList()[1].planeList.empty());
    // expPlaneDuration is given in days: 1 in the file reads as 86400 seconds here and as 1 day in
    // the next check.
    EXPECT_EQ(seasons->ExpPlaneDuration(), 86400);
    EXPECT_EQ(seasons->ExpPlaneDay(), 1);
    EXPECT_EQ(seasons->GetTreasureBatchAmount("XP"), 40);
    // A type with no row in the treasure table counts as 0 and raises no error.
    EXPECT_EQ(seasons->GetTreasureBatchAmount("MK"), 0);
    // Both ends of a season are exclusive: the exact start second belongs to no season, and
    // neither does the second where season 3 closes and season 4 starts. One second later season 4
    // answers.
    EXPECT_EQ(seasons->GetSeasonAtGivenTime(kMondayStart), nullptr);
    EXPECT_EQ(seasons->GetSeasonAtGivenTime(kMondayStart + 28 * kDay), nullptr) << "the close, the next start";
    EXPECT_EQ(seasons->GetSeasonAtGivenTime(kMondayStart + 28 * kDay + 1)->id, 4);
    EXPECT_EQ(seasons->GetActiveSeasonId(), 3);
    EXPECT_TRUE(seasons->IsSeasonThemePlane("A103"));
    EXPECT_FALSE(seasons->IsSeasonThemePlane("C01"));
    EXPECT_EQ(seasons->GetDayIdxAtSeason(&first), 1);
    // Days count from 1. Two days and ten seconds after the start is day 3, while one hour after
    // it was day 1.
    SetNow(kMondayStart + 2 * kDay + 10.0);
    EXPECT_EQ(seasons->GetDayIdxAtSeason(&first), 3);
}

TEST_F(SeasonManualTest, LevelsComeFromTheTrackSortedAndByScore) {
    const auto levels = Levels();
    const auto* rows = levels->GetRewardItemList(3);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ((*rows)[0].level, 1);
    EXPECT_EQ((*rows)[3].level, 10);
    EXPECT_EQ((*rows)[0].rareReward, "LTJZ_S:2");
    EXPECT_EQ((*rows)[0].commonReward, "gold:20");
    struct Case {
        std::int32_t score, level;
    };
    // A level is reached at its own minimum score: 99 is still level 1 and 100 is level 2. Levels
    // 4 to 9 have no row, so 899 stays at level 3 until level 10 starts at 900. A score beyond the
    // last row stays at the last level.
    for (const Case c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{899, 3}, Case{5000, 10}})
        EXPECT_EQ(levels->GetLevel(3, c.score), c.level) << c.score;
    // Level 3 starts at 250 and level 2 at 100, so the step is 150. The last level has no next one
    // and level 7 has no row, and both give kNone.
    EXPECT_EQ(levels->GetLevelUpNeedScore(3, 2), 150);
    EXPECT_EQ(levels->GetLevelUpNeedScore(3, 10), SeasonManualRewardCfgData::kNone);
    EXPECT_EQ(levels->GetLevelMinScore(3, 7), SeasonManualRewardCfgData::kNone);
    EXPECT_EQ(levels->GetMaxLevel(4), 0) << "a season without a track answers with its none values";
    EXPECT_EQ(levels->GetLevel(4, 100), 0);
    // With false only the rare rewards count, here level 3's gold:200. With true the common ones
    // join in: 20 + 50 + 60 + 100 = 230, and 230 + 200 = 430.
    EXPECT_EQ(levels->GetTotalAmount(3, "gold", false), 200);
    EXPECT_EQ(levels->GetTotalAmount(3, "gold", true), 430);
}

TEST_F(SeasonManualTest, TheWeeklyScheduleOpensLevelsAndIsItsOwnInverse) {
    // A track long enough that the cap does not hide the schedule.
    std::string track = R"({"lv":"sc/r1/r2")";
    for (int level = 1; level <= 30; ++level)
        track += ",\"" + std::to_string(level) + "\":\"" + std::to_string(level * 10) + "/gold:1/gold:1\"";
    // The closing brace is added here, since the loop only appends levels 1 to 30, each needing
    // ten times its number in score. The file must be written before Levels() loads the table.
    Write("seasonManualReward_3", track + "}");
    const auto levels = Levels();
    // The expected numbers follow one level at the base, one more for each weekday and two for
    // each day of a weekend. A Monday start gives 1 + 1 = 2 on day 1 and 1 + 5 + 4 = 10 on day 7.
    EXPECT_EQ(levels->GetUnlockMaxLevel(3, 0, 0.0), 1);
    EXPECT_EQ(levels->GetUnlockMaxLevel(3, 1, 0.0), 2) << "Monday start";
    EXPECT_EQ(levels->GetUnlockMaxLevel(3, 7, 0.0), 10);
    // The last argument is a zone offset in seconds, and it shifts which weekday the season starts
    // on. From a Sunday, day 1 gives 1 + 2 = 3, and day 3 adds Monday and Tuesday for 5.
    EXPECT_EQ(levels->GetUnlockMaxLevel(3, 1, -8.0 * 3600), 3) << "eight hours west the season starts on a Sunday";
    EXPECT_EQ(levels->GetUnlockMaxLevel(3, 3, -8.0 * 3600), 5);
    struct Case {
        std::int32_t level, day;
    };
    // Levels 7 and 8 share day 6 because a Saturday opens two, and level 11 waits for the second
    // Monday, day 8.
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{7, 6}, Case{8, 6}, Case{10, 7}, Case{11, 8}})
        EXPECT_EQ(levels->GetRewardLevelOpenDay(3, c.level, 0.0), c.day) << c.level;
    // The open day must be the first day whose cap reaches the level: that day's cap covers it and
    // the day before's does not. Day 1 has no such earlier check, as day 0 already answers with
    // level 1.
    for (std::int32_t level = 1; level <= 20; ++level) {
        const std::int32_t day = levels->GetRewardLevelOpenDay(3, level, 0.0);
        EXPECT_GE(levels->GetUnlockMaxLevel(3, day, 0.0), level);
        if (day > 1)
            EXPECT_LT(levels->GetUnlockMaxLevel(3, day - 1, 0.0), level);
    }
    EXPECT_EQ(levels->GetRewardLevelOpenDay(9, 1, 0.0), SeasonManualRewardCfgData::kNone);
}

TEST_F(SeasonManualTest, TheOverviewHighlightsPrivilegedRewardsAndNamesItsEffects) {
    Write("seasonManualOverview", R"([{"id":3,"tag":"spring","s":"2026-03-02 08:00:00","h":48,
        "efx":"bgA,bgB,bgWords","pEfx":"cardGlow"}])");
    const auto overview = CfgDataCollection::GetTextCfg<SeasonManualOverviewCfgData>();
    ASSERT_NE(overview->GetActiveSeasonManualOverview(), nullptr);
    // "h" is a length in hours counted from the start, so 48 ends the overview two days later.
    EXPECT_EQ(overview->GetActiveSeasonManualOverview()->endTimestamp, kMondayStart + 48 * 3600);
    EXPECT_EQ(overview->GetBgEffectName(3, 0), "bgA");
    // The last of the three names comes back with a language ending, "bgWordsEN", while the first
    // is returned as written. An index past the list gives an empty string.
    EXPECT_EQ(overview->GetBgEffectName(3, 2), "bgWordsEN");
    EXPECT_EQ(overview->GetBgEffectName(3, 3), "");
    EXPECT_EQ(overview->GetPrivilegeCardEffectName(3), "cardGlow");
    EXPECT_EQ(SeasonManualOverviewCfgData::GetAvatarId(3), 103);
    // The list has as many entries as the key list. Gold is 200, the rare track's amount alone,
    // and not the 430 that would include the common track.
    const RewardList& rewards = overview->GetImportRewards(3);
    ASSERT_EQ(rewards.size(), SeasonManualOverviewCfgData::ImportRewardKeyList().size());
    EXPECT_EQ(rewards[0].k2, "gold");
    EXPECT_EQ(rewards[0].amount, 200);
    EXPECT_EQ(rewards.back().k2, "CKey");
    EXPECT_EQ(rewards.back().amount, 1);
    EXPECT_EQ(rewards[2].amount, 2) << "LTJZ_S";
}

TEST_F(SeasonManualTest, BrokenFilesStopTheLoadWithAnError) {
    Write("seasonManualMisc", R"({"season":[{"id":1,"d":3}]})");
    EXPECT_THROW(Seasons(), engine::Error) << "a season without a start";
    CfgDataCollection::UnloadAll();
    // The season list is valid again, so the next throw comes from the track, whose score "lots"
    // is not a number. UnloadAll before each new attempt makes the getter parse the rewritten
    // file.
    Write("seasonManualMisc", R"({"season":[{"id":3,"s":"2026-03-02 08:00:00","d":28}]})");
    Write("seasonManualReward_3", R"({"lv":"sc/r1/r2","1":"lots/gold:1/"})");
    EXPECT_THROW(Levels(), engine::Error);
    CfgDataCollection::UnloadAll();
    Write("seasonManualReward_3", "[1,2]");
    EXPECT_EQ(Levels()->GetRewardItemList(3), nullptr) << "a track that is not an object is skipped";
}

class SeasonManualProfileTest : public SeasonManualTest {
protected:
    // Fills a fresh profile from the record text and returns it by value, so records loaded in one
    // test do not mix. The season files and the clock still come from the base fixture.
    SeasonManualProfile Load(const std::string& record) {
        SeasonManualProfile profile;
        profile.LoadProfile(record);
        return profile;
    }
};

TEST_F(SeasonManualProfileTest, ReceivedBitsTracksAndClaimableCounts) {
    // recLev holds a bit mask for each level: 1 is the common reward and 2 the rare one. Level 3
    // with 1 has its common reward taken, and level 1 with 3 has both.
    SeasonManualProfile profile = Load(R"({"sc":300,"ti":1,"id":3,"recLev":{"3":1,"1":3}})");
    EXPECT_TRUE(profile.IsReceivedCommonReward(3));
    EXPECT_FALSE(profile.IsReceivedRareReward(3));
    EXPECT_TRUE(profile.IsReceivedRareReward(2)) << "an empty privileged reward is never offered";
    EXPECT_TRUE(profile.IsReceivedCommonReward(7)) << "a level without a row";
    EXPECT_TRUE(profile.HasPrivilege());
    // Day 1 opens 2 levels, the privilege 5 more, capped at the track's 10.
    EXPECT_EQ(profile.GetUnlockMaxLev(), 7);
    // Score 300 reaches level 3: level 2's free reward and level 3's privileged one are left.
    EXPECT_EQ(profile.GetCanReceiveRewardCount(), 2);
    EXPECT_TRUE(profile.HasAnyReward());

    SeasonManualProfile lapsed = Load(R"({"sc":300,"ti":1,"id":2})");
    EXPECT_FALSE(lapsed.HasPrivilege()) << "a ticket of a season that is not running counts for nothing";
    // The record's season 2 is not the running season 3, so no level is open, though the score and
    // the ticket are the same as above.
    EXPECT_EQ(lapsed.GetUnlockMaxLev(), 0);
    EXPECT_EQ(Load(R"({"ti":2,"id":3})").IsTreasureOpen(), false);
}

TEST_F(SeasonManualProfileTest, ClaimsAreCappedByTheScheduleButNotTheAnyRewardFlag) {
    SeasonManualProfile profile = Load(R"({"sc":5000,"ti":0,"id":3,"recLev":{"1":1,"2":1}})");
    EXPECT_EQ(profile.GetUnlockMaxLev(), 2);
    EXPECT_EQ(profile.GetCanReceiveRewardCount(), 0) << "levels 1 and 2 are taken; 3 is not open yet";
    // This flag looks at the score alone: 5000 reaches every row, and levels 3 and 10 are
    // unclaimed. The count above it stops at the day's cap of 2.
    EXPECT_TRUE(profile.HasAnyReward()) << "level 3 and 10 are reached by the score";
    // A high score is not enough, because a record with season id 0 belongs to no running season.
    EXPECT_FALSE(Load(R"({"sc":5000,"id":0})").HasAnyReward());
}

TEST_F(SeasonManualProfileTest, TrialsWinsAndTheLastTreasure) {
    SetNow(kMondayStart + 7200.0);
    // The last win, 1772413200, is one hour after the season's start, and A103's trial starts at
    // 1772416800, the very time the clock shows. A trial time of -1 marks one that is over.
    SeasonManualProfile profile = Load(R"({"id":3,"dwc":2,"lwt":1772413200,
        "expPln":{"B08":-1,"A103":1772416800,"C01":"x"},"tre":{"gold":3,"XP":"many"},"lgt":"gold:5"})");
    double left = -1.0;
    EXPECT_EQ(profile.CheckExperiencePlaneStatus("B08", left), ExperiencePlaneStatus::Over);
    EXPECT_EQ(profile.CheckExperiencePlaneStatus("A103", left), ExperiencePlaneStatus::Running);
    EXPECT_EQ(left, 86400.0 - 0.0) << "started just now";
    EXPECT_EQ(profile.CheckExperiencePlaneStatus("C01", left), ExperiencePlaneStatus::NotThemePlane);
    EXPECT_EQ(profile.GetExperiencingPlaneList(), std::vector<std::string>{"A103"});
    EXPECT_EQ(profile.GetTreasureBatchAmount("gold"), 3);
    // "many" is not a number, so this entry reads as 0 while gold beside it keeps its 3.
    EXPECT_EQ(profile.GetTreasureBatchAmount("XP"), 0);
    EXPECT_EQ(profile.LastGotTreasure(), "gold");
    EXPECT_EQ(profile.LastGotTreasureAmount(), 5);
    EXPECT_EQ(profile.GetDailyWinCount(), 2);
    SetNow(kMondayStart + kDay + 7200.0);
    EXPECT_EQ(profile.GetDailyWinCount(), 0) << "the last win was yesterday";
    EXPECT_EQ(Load(R"({"id":2,"expPln":{"A103":1772416800}})").CheckExperiencePlaneStatus("A103", left),
              ExperiencePlaneStatus::NotStarted)
        << "a trial of an earlier season does not carry over";
    EXPECT_TRUE(Load(R"({"id":4})").IsSpecialSeason(0));
    EXPECT_FALSE(Load(R"({"id":4})").IsSpecialSeason(3));
}

TEST_F(SeasonManualProfileTest, ABrokenRecordKeepsWhatWasReadAndLogs) {
    // The capture has to exist before Load, or the errors logged while parsing would be missed.
    engine::LogCapture log;
    // The level key "x" is not a number and breaks the record, yet the score and the season id are
    // still there afterwards.
    SeasonManualProfile profile = Load(R"({"sc":40,"ti":1,"id":3,"recLev":{"x":1},"lgt":"gold"})");
    EXPECT_EQ(profile.GetCurrentScore(), 40);
    EXPECT_EQ(profile.GetSeasonId(), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "SeasonManualProfile"), 2) << "the fault, then the text";
    // The last treasure needs the form "type:amount". Without the amount, the type is not kept
    // either.
    EXPECT_EQ(Load(R"({"lgt":"gold"})").LastGotTreasure(), "");
}

} // namespace
} // namespace Zarn

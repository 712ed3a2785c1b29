/*
 * Runs the season calendar through six simulated years and checks the config tables it produces
 * against the calendar's own arithmetic. A simulated login clears the process-wide tables, hands
 * over the files generated for that moment and reads them back through the game's table classes.
 * The tables are static state, so the fixture clears them on both sides of a test.
 */
#include "engine/device/paths.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_reward_cfg_data.h"
#include "services/game/season/season_calendar.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Zarn::Services {
namespace {

constexpr double kDay = 86400.0;
constexpr const char* kShippedMisc = R"({"diamondPerLev":60,"advLev":5,"expPlaneDuration":3,"season":[]})";

/// The client's season tables, fed only with what a login at `now` would hand them.
class SeasonCalendarTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        CfgDataCollection::UnloadAll();
        ConfigDataHelper::ClearServerConfigData();
    }
    static void LogInAt(double now) {
        // Both the loaded tables and the server texts go first, so nothing from the previous login
        // can answer for this one.
        Reset();
        for (const ConfigText& file : SeasonCalendar::Files(now, kShippedMisc))
            ConfigDataHelper::SetServerConfigData(file.fileName, file.text);
    }

    // Declared before the environment override, which takes its path, and so destroyed after it.
    testing_support::TempFolder _content;
    testing_support::ScopedEnv _contentEnv{engine::Paths::kContentDirVariable, _content.Path().string()};
};

TEST_F(SeasonCalendarTest, ALoginAtAnyTimeFindsASeasonRunningWithItsTrack) {
    std::filesystem::create_directories(_content.Path() / "config");
    // From before the first season to years ahead, at odd hours.
    for (double now = 1767000000.0; now < 1767000000.0 + 6 * 365 * kDay; now += 37 * kDay + 3917.0) {
        // The odd step of 37 days and 3917 seconds gives 60 logins and moves the time of day by
        // about 65 minutes each time.
        LogInAt(now);
        const auto seasons = CfgDataCollection::GetTextCfg<SeasonManualCfgData>();
        const SeasonManualCfgSeason* running = seasons->GetSeasonAtGivenTime(now);
        if (now < SeasonCalendar::SeasonStart(1)) {
            EXPECT_EQ(running, nullptr);
            continue;
        }
        ASSERT_NE(running, nullptr) << static_cast<std::int64_t>(now);
        EXPECT_EQ(running->id, SeasonCalendar::SeasonIdAt(now));
        EXPECT_EQ(running->planeList.size(), 2u);
        EXPECT_EQ(seasons->DiamondPerLev(), 60) << "the shipped prices stay";
        const auto levels = CfgDataCollection::GetTextCfg<SeasonManualRewardCfgData>();
        EXPECT_EQ(levels->GetMaxLevel(running->id), SeasonCalendar::kTrackLevels);
        EXPECT_EQ(levels->GetRewardItem(running->id, 1)->rareReward, "") << "level 1 pays the free track only";
        EXPECT_EQ(levels->GetLevel(running->id, 0), 1);
        EXPECT_GT(levels->GetLevelUpNeedScore(running->id, 1), 0);
    }
}

TEST_F(SeasonCalendarTest, SeasonsFollowEachOtherOnMondaysInThePlanningZone) {
    for (int id = 1; id < 200; id += 7) {
        const double start = SeasonCalendar::SeasonStart(id);
        EXPECT_EQ(SeasonCalendar::SeasonIdAt(start), id);
        // Season 1 has no predecessor: a second before its start the id is still 1, while a second
        // before season 8 it is 7.
        EXPECT_EQ(SeasonCalendar::SeasonIdAt(start - 1.0), std::max(1, id - 1));
        // Adding eight hours turns UTC into the planning zone's wall time, so a season starts at
        // 16:00 UTC on a Sunday.
        const engine::DateTime wallClock = engine::DateTime::FromUnixSeconds(start + 8 * 3600.0);
        EXPECT_EQ(wallClock.DayOfWeek(), engine::DayOfWeek::Monday);
        EXPECT_EQ(wallClock.Hour(), 0);
    }
}

} // namespace
} // namespace Zarn::Services

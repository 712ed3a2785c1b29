/*
 * Tests a server clock that is set by a sync and then follows real time, together with the day and
 * week sums built on it. Scene tests sync to a known moment and move the fixture's clock without
 * running a frame, so a reading has to be worked out when asked for. The week start moves only
 * with a sync, which several expected values depend on. The remaining tests call static date
 * helpers that need no scene.
 */
#include "engine/base/ordered_dict.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"

#include "engine/scene/scene_fixture.h"

#include <cstdint>

using engine::DateTime;

namespace Zarn {
namespace {

constexpr std::int64_t kMondayMidnightMs = 1699833600000; // 2023-11-13 00:00:00 UTC, a Monday

class TimeManagerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        clock_ = &engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
    }
    /// Syncs at `ms` and lets `seconds` of real time pass without a frame.
    void SyncThenWait(std::int64_t ms, double seconds) {
        clock_->ResetServerTime(ms);
        clock.Advance(seconds);
    }
    // The component under test, owned by its game object; the inherited `clock` is the time source
    // that tests advance.
    TimeManager* clock_ = nullptr;
};

TEST_F(TimeManagerTest, BeforeAnySyncTheDeviceClockStandsIn) {
    EXPECT_NEAR(clock_->ServerTimestamp(), DateTime::UtcNow().ToUnixSeconds(), 2.0);
    EXPECT_EQ(TimeManager::Inst(), clock_);
}

TEST_F(TimeManagerTest, ReadingsRoundHalfToEven) {
    struct Case {
        std::int64_t ms;
        double seconds;
    };
    // Exact halves go to the even second: .5 after ...000 goes down to ...000, and .5 after ...001
    // goes up to ...002. The millisecond reading is not rounded.
    for (const Case c :
         {Case{1700000000500, 1700000000}, Case{1700000001500, 1700000002}, Case{1700000001499, 1700000001}}) {
        clock_->ResetServerTime(c.ms);
        EXPECT_EQ(clock_->ServerTimestamp(), c.seconds) << c.ms;
        EXPECT_EQ(clock_->ServerTimestamp_MS(), static_cast<double>(c.ms));
    }
}

TEST_F(TimeManagerTest, FollowsRealTimeInMidFrameAndWhilePaused) {
    engine::Time::SetTimeScale(0.00001f);
    SyncThenWait(1700000000000, 2.25);
    EXPECT_EQ(clock_->ServerTimestamp(), 1700000002) << "no frame has run since the sync";
    EXPECT_EQ(clock_->ServerTimestamp_MS(), 1700000002250);
    // 2.25 s plus ten frames of 1 s make 12.25 s since the sync, read as 12. The stored sync time
    // itself does not move.
    Frames(10, 1.0);
    EXPECT_EQ(clock_->ServerTime(), 1700000012);
    EXPECT_EQ(clock_->LastSyncServerTimestamp_MS(), 1700000000000);
}

TEST_F(TimeManagerTest, SyncTellsListenersBeforeTheWeekStartMoves) {
    SyncThenWait(kMondayMidnightMs, 0);
    DateTime seen;
    // Kept in a variable so the same callback can be removed again. It refers to a local, so it
    // must not stay registered after the test.
    const Messegers::Callback<> listener = [&] { seen = clock_->ClientWeekFirstDay(); };
    Messenger<>::AddListener("ResetServerTime", listener);
    // Exactly one week later. The listener still reads the old week start, 13 November; once the
    // call returns, it is the 20th.
    clock_->ResetServerTime(kMondayMidnightMs + 7LL * 86400 * 1000);
    Messenger<>::RemoveListener("ResetServerTime", listener);
    EXPECT_EQ(seen, DateTime(2023, 11, 13));
    EXPECT_EQ(clock_->ClientWeekFirstDay(), DateTime(2023, 11, 20));
}

TEST_F(TimeManagerTest, DayOfTheWeekAndSecondsToTomorrow) {
    struct Case {
        double secondsAfterMonday;
        int day;
        int toTomorrow;
    };
    // A day ends with its last moment included: 86400 s after Monday midnight is still day 1, and
    // one second more is day 2. The start itself counts as day 1, not 0. Nine days without a new
    // sync give 7, since the week start has not moved. At midnight a whole day, 86400 s, is left.
    const Case cases[] = {
        {0, 1, 86400}, {86400, 1, 86400}, {86401, 2, 86399}, {6 * 86400 + 86399, 7, 1}, {9 * 86400, 7, 86400}};
    for (const Case& c : cases) {
        SyncThenWait(kMondayMidnightMs, c.secondsAfterMonday);
        EXPECT_EQ(clock_->GetClientTheDayOfThisWeek(), c.day) << c.secondsAfterMonday;
        EXPECT_EQ(clock_->SecondsToTomorrow(), c.toTomorrow) << c.secondsAfterMonday;
    }
}

TEST_F(TimeManagerTest, WeeklyWindowFromThePlayersWeekStart) {
    struct Case {
        double now;
        bool open;
        int rest;
    };
    // The window runs from 3600 to 7200 s into the week. Before it, the rest counts to the opening
    // (3600 - 1800); inside it, to the closing (7200 - 5400). After it, the rest counts to next
    // week's opening: 604800 + 3600 - 10800 = 597600.
    const Case cases[] = {{3 * 3600, false, 604800 - 7200}, {1800, false, 1800}, {5400, true, 1800}};
    for (const Case& c : cases) {
        SyncThenWait(kMondayMidnightMs, c.now);
        // Starts at a value no case expects, so a result that was never written would show.
        int rest = -1;
        EXPECT_EQ(clock_->CalcOpenTimeOffset(3600, 7200, rest), c.open) << c.now;
        EXPECT_EQ(rest, c.rest) << c.now;
    }
}

TEST(TimeManagerDates, WeekEdges) {
    const DateTime sunday(2023, 11, 19, 15, 30);
    // Weeks start on Monday, so a Sunday belongs to the week that began six days before.
    EXPECT_EQ(TimeManager::GetWeekFirstDay(sunday), DateTime(2023, 11, 13));
    EXPECT_EQ(TimeManager::GetSundayDate(sunday), DateTime(2023, 11, 19, 23, 59, 59));
    EXPECT_EQ(TimeManager::GetSundayDate(DateTime(2023, 11, 15, 8)), DateTime(2023, 11, 19, 23, 59, 59));
    // Hours, minutes and seconds are cleared but the milliseconds stay.
    EXPECT_EQ(TimeManager::GetOclock00(DateTime(2023, 11, 15, 8, 5, 3, 250)), DateTime(2023, 11, 15, 0, 0, 0, 250));
    EXPECT_EQ(TimeManager::CalcSecondsToNextDay(DateTime(2023, 11, 15, 23, 59, 59)), 1);
}

TEST(TimeManagerDates, SameDayOfUnixTimesIsTheUtcDay) {
    const double lateEvening = 1699831800; // 2023-11-12 23:30 UTC
    // An hour later is 00:30 on the 13th, another day although far less than 24 hours apart; 20
    // minutes later is 23:50 on the same day.
    EXPECT_FALSE(TimeManager::IsSameDay(lateEvening, lateEvening + 3600));
    EXPECT_TRUE(TimeManager::IsSameDay(lateEvening, lateEvening + 1200));
}

TEST(TimeManagerDates, UnixTimeStampKeepsEverySecond) {
    // In single precision these read up to a minute off, and a midnight as the day before.
    EXPECT_EQ(TimeManager::GetUnixTimeStamp(DateTime(2023, 11, 14, 22, 13, 20)), 1700000000.0);
    // Floats of this size are 128 apart, so this midnight and the second before it would read the
    // same in single precision.
    EXPECT_EQ(TimeManager::GetUnixTimeStamp(DateTime(2023, 11, 13)), 1699833600.0);
    EXPECT_EQ(TimeManager::GetUnixTimeStamp(DateTime(2023, 11, 12, 23, 59, 59)), 1699833599.0);
}

TEST(TimeManagerDates, ReadTimeOfATableEntry) {
    engine::ValueDict root;
    // A missing entry counts as no time at all and does not throw.
    EXPECT_EQ(TimeManager::ReadTime("open", root), 0);

    auto entry = std::make_shared<engine::ValueDict>();
    (*entry)["days"] = 1;
    (*entry)["hours"] = "2";
    (*entry)["minutes"] = std::int64_t{3};
    // The table shares the entry by pointer, so the change to "minutes" below is seen through it.
    // Its numbers may be integers of either width or digits in a text: 1 day, "2" hours and 3
    // minutes give 93,780 s.
    root["open"] = entry;
    EXPECT_EQ(TimeManager::ReadTime("open", root), 86400 + 7200 + 180);

    (*entry)["minutes"] = "three";
    // Unlike a missing entry, a text that is no number throws, and so does an entry that is not a
    // table.
    EXPECT_THROW(TimeManager::ReadTime("open", root), engine::FormatError);
    root["open"] = 5;
    EXPECT_THROW(TimeManager::ReadTime("open", root), engine::Error);
}

} // namespace
} // namespace Zarn

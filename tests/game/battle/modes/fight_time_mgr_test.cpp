/*
 * Drives the fight clock frame by frame and checks what it shows when counting down to a limit,
 * counting up without one, changing the limit midway, and stopping and resuming. The tests share
 * one fixture that fetches the clock from the scene and turns whole seconds into frames. Expected
 * values run one ahead of the elapsed seconds, because the clock counts its first second as soon
 * as timing starts.
 */
#include "game/battle/modes/fight_time_mgr.h"

#include "engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

namespace {

using Zarn::FightTimeMgr;

class FightTimeMgrTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        timer = FightTimeMgr::Inst();
        ASSERT_NE(timer, nullptr);
    }
    // Whole seconds of game time in quarter-second frames. A wait started between frames counts
    // from the next frame, so the first call runs one frame more.
    void Seconds(int count) {
        Frames(4 * count + (_settled ? 0 : 1), 0.25);
        _settled = true;
    }
    // Set by the first Seconds() call and not cleared afterwards: Seconds(1) runs five frames the
    // first time and four from then on.
    bool _settled = false;

    FightTimeMgr* timer = nullptr;
};

TEST_F(FightTimeMgrTest, ALimitCountsDownToATimeOut) {
    EXPECT_EQ(timer->GetGameObject().GetName(), "FightTimeMgr");
    timer->Timing(180);
    EXPECT_TRUE(timer->IsCountDown());
    EXPECT_FLOAT_EQ(timer->DisplayTime(), 179.0f);
    Seconds(1);
    EXPECT_FLOAT_EQ(timer->DisplayTime(), 178.0f);
    // With the second before it, 179 seconds have passed, and the one counted at the start makes
    // 180, the limit. Later seconds leave the display at zero.
    Seconds(178);
    EXPECT_TRUE(timer->IsTimeOut());
    EXPECT_FLOAT_EQ(timer->DisplayTime(), 0.0f);
    Seconds(3);
    EXPECT_FLOAT_EQ(timer->DisplayTime(), 0.0f);
}

TEST_F(FightTimeMgrTest, WithoutALimitTheClockCountsUpAndNeverTimesOut) {
    timer->Timing();
    Seconds(5);
    EXPECT_FLOAT_EQ(timer->DisplayTime(), 6.0f);
    EXPECT_FALSE(timer->IsCountDown());
    EXPECT_FALSE(timer->IsTimeOut());
    timer->StorePassedFightTime(60);
    EXPECT_FLOAT_EQ(timer->TotalFightTime(), 66.0f);
    // A new start keeps the stored time and clears the overtimes.
    timer->Overtime(10);
    EXPECT_EQ(timer->OvertimeIndex(), 1);
    timer->Timing(30);
    EXPECT_EQ(timer->OvertimeIndex(), 0);
    // The stored 60 survives the restart, and the new clock already stands at 1.
    EXPECT_FLOAT_EQ(timer->TotalFightTime(), 61.0f);
}

TEST_F(FightTimeMgrTest, ReTimingSetsALimitFromNowOnlyWhileCounting) {
    timer->Timing(300);
    Seconds(99);
    ASSERT_FLOAT_EQ(timer->GameTime(), 100.0f);
    // The new limit is counted from the current time: 100 + 30 = 130. The display reads 29 at
    // once, just as Timing(180) shows 179.
    timer->ReTiming(30);
    EXPECT_FLOAT_EQ(timer->LimitTime(), 130.0f);
    EXPECT_FLOAT_EQ(timer->DisplayTime(), 29.0f);

    timer->StopTiming();
    timer->ReTiming(500);
    EXPECT_FLOAT_EQ(timer->LimitTime(), 130.0f);
}

TEST_F(FightTimeMgrTest, AResumeBeforeTheNextTickKeepsCountingButNotAfterIt) {
    timer->Timing();
    Frames(1, 0.25);
    timer->StopTiming();
    // Stop and resume fall within the same second, before the next tick can notice the stop, so
    // two more seconds give 3 as if nothing had happened.
    timer->ResumeTiming();
    Seconds(2);
    EXPECT_FLOAT_EQ(timer->GameTime(), 3.0f);

    timer->StopTiming();
    Seconds(2);
    // The tick has already ended during the two stopped seconds, so resuming does not bring the
    // clock back.
    timer->ResumeTiming();
    const float stopped = timer->GameTime();
    Seconds(3);
    EXPECT_FLOAT_EQ(timer->GameTime(), stopped);
}

} // namespace

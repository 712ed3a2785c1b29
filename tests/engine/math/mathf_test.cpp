/*
 * Pins the scalar helpers of Mathf to hand-worked values: angle wrapping, clamped and unclamped
 * blends, rounding to int and damped motion. The damping tests run a frame loop that feeds the
 * returned value and the velocity back into the next call, so each run has to start with its own
 * value and a velocity of 0.
 */
#include "engine/math/mathf.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

using engine::Mathf;

TEST(Mathf, AnglesOnTheCircle) {
    struct Case {
        float current, target, delta;
    };
    // Results lie above -180 and up to 180 inclusive, so 181 reads as -179 but -180 reads as 180.
    // From 720 to 45 the raw -675 gains two turns and becomes 45.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {720, 45, 45}, {0, 181, -179}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " to " << c.target;
    // Halfway along the 20 degree arc from 350; the result is not wrapped, hence 360 and not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1.0f);
}

TEST(Mathf, BlendsClampWhereTheyShould) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // Equal ends leave no range to divide by, so the result is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 30), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 4), -4.0f);
    EXPECT_EQ(Mathf::Sign(0), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.5f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Mathf, RoundingHalvesToEvenAndNeverFaults) {
    struct Case {
        float in;
        int rounded, floor, ceil;
    };
    const Case cases[] = {{0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3}, {-0.5f, 0, -1, 0},
                          {-1.5f, -2, -2, -1}, {-2.7f, -3, -3, -2}, {3.2f, 3, 3, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.rounded) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
    // NaN, infinity and values beyond int give INT_MIN; a bare cast of these to int is undefined
    // behaviour in C++.
    EXPECT_EQ(Mathf::RoundToInt(NAN), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(Mathf::ToIntTruncated(-2.9f), -2);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, deltaTime;
    };
    // The third case has a smoothing time of 0, which must still give finite steps that do not
    // pass the target.
    const Case cases[] = {
        {0, 10, 0.5f, 1.0f / 60.0f}, {10, -3, 0.1f, 0.1f}, {0, 1, 0.0f, 1.0f / 30.0f}, {5, 6, 2.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        float value = c.from;
        float velocity = 0;
        for (int frame = 0; frame < 2000; ++frame) {
            value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.deltaTime);
            if (c.to > c.from)
                ASSERT_LE(value, c.to);
            else
                ASSERT_GE(value, c.to);
        }
        EXPECT_NEAR(value, c.to, 1e-4f);
    }
    // After one smoothing time it has come most of the way, and the rate limit holds.
    float value = 0, velocity = 0;
    // 30 frames of 1/60 s make 0.5 s, exactly one smoothing time.
    for (int frame = 0; frame < 30; ++frame)
        value = Mathf::SmoothDamp(value, 10, velocity, 0.5f, 1.0f / 60.0f);
    EXPECT_GT(value, 5.0f);
    EXPECT_LT(value, 9.5f);
    // The rate limit holds over a long chase: 10 s at most 3 a second.
    value = 0;
    velocity = 0;
    for (int frame = 0; frame < 100; ++frame) {
        const float before = value;
        // With six arguments the speed limit comes before the time step: 3 a second over 0.1 s
        // allows 0.3 a frame, plus a little float slack.
        value = Mathf::SmoothDamp(value, 100, velocity, 1.0f, 3.0f, 0.1f);
        ASSERT_LE(value - before, 0.3f + 1e-4f);
    }
    EXPECT_GT(value, 20.0f);
}

TEST(Mathf, SmoothDampAngleTakesTheShortWay) {
    float angle = 350, velocity = 0;
    for (int frame = 0; frame < 600; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10, velocity, 0.3f, 1.0f / 60.0f);
        // The angle runs on through 360 and settles near 370, which is why the final check uses
        // DeltaAngle.
        ASSERT_GE(angle, 350.0f);
        ASSERT_LE(angle, 370.0f);
    }
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10), 0.0f, 1e-3f);
}

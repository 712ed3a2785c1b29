/*
 * Checks vector geometry, damped motion, conversions between vector types and colour conversion
 * against small hand-worked cases. Angles are reported in degrees, while the turn limit of
 * RotateTowards is in radians.
 */
#include "engine/math/color32.h"
#include "engine/math/vector.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;

TEST(Vector3, LengthsDirectionsAndAngles) {
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_FLOAT_EQ((Vector3{3, 4, 0}).Magnitude(), 5.0f);
    // A length of 9e-6 is too short to normalize and gives zero instead of a unit vector.
    EXPECT_EQ((Vector3{0, 0, 9e-6f}).Normalized(), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90.0f);
    EXPECT_EQ(Vector3::Angle({1, 0, 0}, Vector3::Zero()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
    // The length of the second vector cancels out: the dot product 15 over the squared length 25,
    // times 5, gives 3.
    EXPECT_EQ(Vector3::Project({2, 3, 4}, {0, 5, 0}), (Vector3{0, 3, 0}));
    EXPECT_EQ(Vector3::ProjectOnPlane({2, 3, 4}, {0, 1, 0}), (Vector3{2, 0, 4}));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), (Vector3{1, 1, 0}));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), (Vector3{0, 2, 0}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), (Vector3{3, 0, 0}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), (Vector3{1, 0, 0}));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), (Vector3{10, 0, 0}));
    EXPECT_TRUE(Vector3::NearlyEqual({1, 2, 3}, {1, 2, 3.000005f}));
    EXPECT_FALSE(Vector3::NearlyEqual({1, 2, 3}, {1, 2, 3.0001f}));
}

TEST(Vector3, SlerpAndRotateTowardsTurnAlongTheArc) {
    // Direction and length blend separately: halfway between lengths 2 and 4 is 3, pointing midway
    // between x and z.
    const Vector3 half = Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
    EXPECT_NEAR(half.Magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, {1, 0, 1}), 0.0f, 1e-2f);
    // The last two arguments limit the turn to 0.5 radians and the length change to 0.25, so
    // length 1 grows towards 2 but stops at 1.25.
    const Vector3 turned = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 2.0f, 0.5f, 0.25f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::Forward()), 0.5f * 57.29578f, 1e-2f);
    EXPECT_NEAR(turned.Magnitude(), 1.25f, 1e-5f);
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
    Vector3 position{0, 0, 0};
    Vector3 velocity;
    const Vector3 target{10, -5, 2};
    for (int frame = 0; frame < 600; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, 1.0f / 60.0f);
        EXPECT_LE(position.x, target.x);
        // The y target lies below the start, so overshoot would show as a smaller value.
        EXPECT_GE(position.y, target.y);
    }
    EXPECT_TRUE(Vector3::NearlyEqual(position, target));
    // A rate limit bounds the step.
    Vector3 slowVelocity;
    // A limit of 2 a second over 0.1 s allows a step of 0.2.
    const Vector3 slow = Vector3::SmoothDamp({0, 0, 0}, {100, 0, 0}, slowVelocity, 1.0f, 2.0f, 0.1f);
    EXPECT_LE(slow.x, 0.2f + 1e-5f);
}

TEST(Vector2, AnglesAndConversions) {
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f);
    EXPECT_EQ(static_cast<Vector3>(Vector2{1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(static_cast<Vector2>(Vector3{1, 2, 3}), (Vector2{1, 2}));
}

TEST(Color32, ConvertsWithRoundingAndClamping) {
    using engine::Color;
    using engine::Color32;
    // 0.5 × 255 = 127.5 rounds up to 128, and 1.5 and -1 clamp to 255 and 0.
    EXPECT_EQ(Color32::FromColor({1.5f, 0.5f, -1, 1}), (Color32{255, 128, 0, 255}));
    EXPECT_EQ((Color32{255, 0, 51, 0}).ToColor(), (Color{1, 0, 0.2f, 0}));
    // Color32::Lerp drops the fraction instead: 127.5 becomes 127.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 0, 255}, 0.5f), (Color32{100, 50, 0, 127}));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
}

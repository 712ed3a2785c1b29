#include "engine/math/random.h"
#include "engine/math/vector.h"

#include <gtest/gtest.h>

#include "expect_near.h"

using engine::Quaternion;
using engine::Vector3;
using test::ExpectNear;

TEST(Quaternion, EulerTurnsTheNoseAsTheFlightModelExpects) {
    // Yaw right, pitch down, roll raises the right wing.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // Roll first, then pitch, then yaw.
    const Quaternion combined = Quaternion::Euler(30, 40, 50);
    const Quaternion ordered = Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
    EXPECT_LT(Quaternion::Angle(combined, ordered), 0.01f);
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -45}, {0, 0, 315}},
        {{0, 360, 0}, {0, 0, 0}},
        {{45, 400, 725}, {45, 40, 5}},
        {{-80, 170, -170}, {280, 170, 190}},
        // A pitch beyond 90 reads as the equivalent pitch below it, yaw and roll half a turn on.
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        ExpectNear(e, c.out, 2e-3f);
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesRebuildTheSameRotation) {
    engine::Random random(2024);
    for (int i = 0; i < 2000; ++i) {
        const Vector3 in{random.Range(-720.0f, 720.0f), random.Range(-720.0f, 720.0f), random.Range(-720.0f, 720.0f)};
        const Quaternion q = Quaternion::Euler(in);
        const Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Compare what they do to two axes: finer than the angle between them, which reads 0 below 0.16°.
        for (Vector3 axis : {Vector3::Forward(), Vector3::Up()})
            ASSERT_LT(Vector3::Distance(back * axis, q * axis), 2e-4f) << in.x << "," << in.y << "," << in.z;
    }
}

TEST(Quaternion, GimbalLockPutsTheWholeTurnIntoYaw) {
    // Pitch ±90: yaw and roll turn about one axis; the roll reads 0 and the rotation survives.
    for (float pitch : {90.0f, -90.0f}) {
        const Quaternion q = Quaternion::Euler(pitch, 30, 20);
        const Vector3 e = q.EulerAngles();
        EXPECT_NEAR(e.z, 0.0f, 1e-3f);
        EXPECT_NEAR(e.x, pitch > 0 ? 90.0f : 270.0f, 1e-2f);
        for (Vector3 axis : {Vector3::Forward(), Vector3::Up()})
            EXPECT_LT(Vector3::Distance(Quaternion::Euler(e) * axis, q * axis), 1e-3f);
    }
    // Just short of the lock the three angles still come back.
    ExpectNear(Quaternion::Euler(89.5f, 30, 20).EulerAngles(), {89.5f, 30, 20}, 0.05f);
}

TEST(Quaternion, SlerpEndsMiddleAndShorterArc) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 100, 0);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0), a), 1e-3f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 1), b), 1e-3f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 2), b), 1e-3f); // clamped
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).EulerAngles().y, 55.0f, 1e-2f);
    // -b is the same rotation as b: the blend still takes the short way.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(Quaternion::Slerp(a, negB, 0.5f).EulerAngles().y, 55.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::SlerpUnclamped(a, b, 2).EulerAngles().y, 190.0f, 1e-2f);
}

TEST(Quaternion, RotateTowardsStepsAndArrives) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(from, to, 30), from), 30.0f, 1e-2f);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(Quaternion, LookFromToInverseAndAngleAxis) {
    const Quaternion look = Quaternion::LookRotation({1, 0, 1}, Vector3::Up());
    ExpectNear(look * Vector3::Forward(), Vector3{1, 0, 1}.Normalized());
    ExpectNear(look * Vector3::Up(), Vector3::Up());
    EXPECT_NEAR(look.EulerAngles().y, 45.0f, 1e-3f);
    // Looking straight up leaves no roll to keep: any valid forward will do.
    ExpectNear(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());

    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 0, 2}) * Vector3::Right(), Vector3::Forward());
    ExpectNear(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(), Vector3::Back());

    const Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_LT(Quaternion::Angle(Quaternion::Inverse(q) * q, Quaternion::Identity()), 1e-2f);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});

    float degrees = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, {0, 2, 0}).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3::Up());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(70, Vector3::Right())), 70.0f, 1e-2f);
}

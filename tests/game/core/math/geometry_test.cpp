/*
 * Runs the curve, camera-volume, angle, rotation and vector helpers on small hand-checked inputs
 * and compares the results with exact or near values. The curve, angle, rotation and vector tests
 * call static helpers and share no state. The camera tests run in a scene fixture because they
 * also build a real camera, and they expect it to agree with hand-made projection and view
 * matrices. Many inputs sit on an edge: parameters outside 0 to 1, ranges that cross zero, boxes
 * that touch and ties between two ends.
 */
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/core/math/angle_threshold.h"
#include "game/core/math/bezier_utils.h"
#include "game/core/math/bounds_ex.h"
#include "game/core/math/math_util.h"
#include "game/core/math/vector_utils.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::Bounds;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using Zarn::BezierUtils;
using Zarn::MathUtil;

// The three control points make an arch that is symmetrical about x = 1, which gives the later
// length checks known answers. Parameters outside 0 to 1 are clamped: -1 yields the first point
// and 2 the last.
TEST(BezierUtils, PointsLengthsAndInversion) {
    const Vector3 p0{0, 0, 0}, p1{1, 1, 0}, p2{2, 0, 0};
    EXPECT_EQ(BezierUtils::Bezier2(p0, p1, p2, -1), p0);
    EXPECT_EQ(BezierUtils::Bezier2(p0, p1, p2, 2), p2);
    EXPECT_EQ(BezierUtils::Bezier3(p0, p1, p2, {3, 3, 3}, 2), (Vector3{3, 3, 3}));
    // The weights at 0.5 are 0.25, 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 1 =
    // 0.5.
    EXPECT_EQ(BezierUtils::Bezier2(p0, p1, p2, 0.5f), (Vector3{1, 0.5f, 0}));
    EXPECT_TRUE(Vector3::NearlyEqual(BezierUtils::Bezier2Tangent(p0, p1, p2, 0.5f), Vector3::Right()));
    EXPECT_TRUE(
        Vector3::NearlyEqual(BezierUtils::Bezier3Tangent(p0, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0), Vector3::Up()));

    const float whole = BezierUtils::Bezier2Length(p0, p1, p2, 1);
    // The speed is the length of (2, 2 - 4t); integrated from 0 to 1 it gives sqrt(2) + asinh(1) =
    // 2.29559.
    EXPECT_NEAR(whole, 2.29559f, 1e-4f);
    EXPECT_NEAR(BezierUtils::Bezier2Length(p0, p1, p2, 0.5f), whole / 2.0f, 1e-4f);
    // The inversion is handed 0.3 along with the wanted length and must still arrive at 0.5, the
    // parameter where half of the arch lies behind.
    EXPECT_NEAR(BezierUtils::Bezier2InvertLength(p0, p1, p2, 0.3f, whole / 2.0f), 0.5f, 1e-4f);
    // Past the end the search still ends.
    EXPECT_TRUE(std::isfinite(BezierUtils::Bezier2InvertLength(p0, p1, p2, 0.5f, 100.0f)));

    // p1 on p2: the straight segment, while the speed keeps its quadratic form.
    const Vector3 q1{4, 0, 0};
    // Plain quadratic weights would give x = 0.5 * 4 + 0.25 * 4 = 3 here; the helper returns the
    // linear midpoint 2, and the length 2 agrees with it. The speed 2 * (1 - 0.5) * 4 = 4 is that
    // of the quadratic.
    EXPECT_EQ(BezierUtils::Bezier2(p0, q1, q1, 0.5f), (Vector3{2, 0, 0}));
    EXPECT_FLOAT_EQ(BezierUtils::Bezier2Length(p0, q1, q1, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(BezierUtils::Bezier2Speed(p0, q1, q1, 0.5f), 4.0f);
    // p1 midway: a straight curve at constant speed, where the closed form has no value.
    EXPECT_NEAR(BezierUtils::Bezier2Length(p0, {1, 0, 0}, {2, 0, 0}, 0.5f), 1.0f, 1e-4f);
}

// Cameras are components, so this needs a running engine.
class BoundsExTest : public SceneTest {};

// With a 60 degree field and aspect 1 the half-width at depth 10 is 10 * tan(30) = 5.77. The four
// boxes are in view, past the far plane at 100, far to the left, and behind the eye.
TEST_F(BoundsExTest, ViewVolumeAndContainment) {
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 1, 0.3f, 100);
    const Matrix4x4 view = Matrix4x4::WorldToCamera(Vector3::Zero(), Quaternion::Identity());
    const auto box = [](Vector3 center) { return Bounds::FromCenterSize(center, {2, 2, 2}); };
    EXPECT_TRUE(Zarn::BoundsEx::IsBoundsInCamera(box({0, 0, 10}), projection, view));
    EXPECT_FALSE(Zarn::BoundsEx::IsBoundsInCamera(box({0, 0, 200}), projection, view));
    EXPECT_FALSE(Zarn::BoundsEx::IsBoundsInCamera(box({-50, 0, 10}), projection, view));
    EXPECT_FALSE(Zarn::BoundsEx::IsBoundsInCamera(box({0, 0, -10}), projection, view));
    // Widening the view to the left brings the box in; narrowing from the left takes a box out.
    EXPECT_TRUE(Zarn::BoundsEx::IsBoundsInCameraEx(box({-15, 0, 10}), projection, view, -2, 0, 0, 0));
    // This box spans x from -5 to -3, inside the plain half-width of 5.77, so it is the offset of
    // 1 that puts it out.
    EXPECT_FALSE(Zarn::BoundsEx::IsBoundsInCameraEx(box({-4, 0, 10}), projection, view, 1, 0, 0, 0));

    // A camera reads the same from its own matrices.
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    // Standing 10 back, the eye sees a box at the origin at depth 10, so the matrix cases above
    // carry over with z shifted by -10.
    eye.GetTransform().SetPosition({0, 0, -10});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 100;
    camera.SetAspect(1);
    EXPECT_TRUE(Zarn::BoundsEx::IsBoundsInCamera(box({0, 0, 0}), camera));
    EXPECT_FALSE(Zarn::BoundsEx::IsBoundsInCamera(box({0, 0, -20}), camera));
    EXPECT_FALSE(Zarn::BoundsEx::IsBoundsInCameraEx(box({-4, 0, 0}), camera, 1, 0, 0, 0));

    // The view matrix is on the right because it must act on the point first. With four zero
    // offsets the extended code has to equal the plain one, for points inside, to the left, behind
    // and too far away.
    const Matrix4x4 clip = projection * view;
    for (const Vector3& p : {Vector3{0, 0, 10}, Vector3{-50, 3, 10}, Vector3{0, 90, -4}, Vector3{9, -9, 500}}) {
        const engine::Vector4 point = engine::Vector4::Point(p);
        EXPECT_EQ(Zarn::BoundsEx::ComputeOutCodeEx(point, clip, 0, 0, 0, 0),
                  Zarn::BoundsEx::ComputeOutCode(point, clip));
    }
    // The point is left of the view, whose half-width at depth 200 is about 115, and also past the
    // far plane, so two bits are set together.
    EXPECT_EQ(Zarn::BoundsEx::ComputeOutCode(engine::Vector4::Point({-500, 0, 200}), clip), 1 | 32);

    const Bounds outer = box({0, 0, 0});
    // Touching faces count as contained. The outer box spans -1 to 1 in x; the second box spans 0
    // to 1 and fits, while the third spans 0.5 to 1.5 and sticks out.
    EXPECT_TRUE(Zarn::BoundsEx::IsBoundsContainsAnotherBounds(outer, outer));
    EXPECT_TRUE(Zarn::BoundsEx::IsBoundsContainsAnotherBounds(outer, Bounds::FromCenterSize({0.5f, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(Zarn::BoundsEx::IsBoundsContainsAnotherBounds(outer, Bounds::FromCenterSize({1, 0, 0}, {1, 1, 1})));
}

// Both ends are brought into 0 to 360 and then sorted, so (350, 10) means the wide range from 10
// through 180 to 350, not the narrow one across zero. InRange also wraps its argument, and the
// ends belong to the range.
TEST(AngleThreshold, NeverWrapsThroughZero) {
    const Zarn::AngleThreshold range(350, 10);
    EXPECT_EQ(range.Angle1, 10.0f);
    EXPECT_EQ(range.Angle2, 350.0f);
    EXPECT_FALSE(range.InRange(0));
    EXPECT_TRUE(range.InRange(180));
    EXPECT_TRUE(range.InRange(-10)); // 350
    // Relies on the implicit conversion from a two-component vector. -30 becomes 330 and, being
    // the larger, moves to the second place.
    const Zarn::AngleThreshold fromVector = engine::Vector2{-30, 30};
    EXPECT_EQ(fromVector.Angle1, 30.0f);
    EXPECT_EQ(fromVector.Angle2, 330.0f);
    EXPECT_EQ(Zarn::AngleThreshold(12.5f, 90).ToString(), "12.5-90");
}

TEST(MathUtil, AnglesOnTheCircle) {
    struct Prune {
        float in, out;
    };
    // 360 stays 360 while 720 becomes 0, so both ends of the interval can come back. -3600.5 is
    // ten full turns and -0.5, hence 359.5.
    for (const Prune& c :
         {Prune{-30, 330}, Prune{370, 10}, Prune{360, 360}, Prune{720, 0}, Prune{-360, 0}, Prune{-3600.5f, 359.5f}})
        EXPECT_FLOAT_EQ(MathUtil::PruneAngleTo_0_360(c.in), c.out) << c.in;
    // The angle is measured from the first argument to the second in the increasing direction, so
    // swapping 350 and 10 turns 20 into 340.
    EXPECT_EQ(MathUtil::CalcIncludedAngle(350, 10), 20.0f);
    EXPECT_EQ(MathUtil::CalcIncludedAngle(10, 350), 340.0f);
    EXPECT_TRUE(MathUtil::IsAngleBetween(5, 350, 10));
    EXPECT_FALSE(MathUtil::IsAngleBetween(-5, 350, 10)); // not wrapped

    struct Clamp {
        float angle, from, to, expected;
    };
    // An angle outside the arc goes to the nearer end: 200 is 110 from 90 and 160 from 0, so it
    // becomes 90. In the two ties, 225 with 0 to 90 and 180 with 270 to 90, the numerically
    // smaller end is expected. -30 is wrapped to 330, which already lies on the arc from 300 to
    // 60.
    const Clamp cases[] = {{200, 0, 90, 90},    {300, 0, 90, 0},    {225, 0, 90, 0},
                           {360, 0, 90, 0},     {180, 270, 90, 90}, {200, 270, 90, 270},
                           {10, 200, 300, 300}, {45, 0, 90, 45},    {-30, 300, 60, 330}};
    for (const Clamp& c : cases)
        EXPECT_EQ(MathUtil::ClampAngle(c.angle, c.from, c.to), c.expected) << c.angle << " " << c.from << " " << c.to;
}

TEST(MathUtil, Rotations) {
    // The flag picks the side: true is a clockwise quarter turn, false a counter-clockwise one.
    // RotateVector2 turns counter-clockwise for positive degrees.
    EXPECT_EQ(MathUtil::GetVerticalVec({1, 2}, true), (engine::Vector2{2, -1}));
    EXPECT_EQ(MathUtil::GetVerticalVec({1, 2}, false), (engine::Vector2{-2, 1}));
    EXPECT_TRUE(engine::Vector2::NearlyEqual(MathUtil::RotateVector2(1, 0, 90), {0, 1}));
    EXPECT_TRUE(Vector3::NearlyEqual(MathUtil::RotateVector2(engine::Vector2{0, 2}, 90), {-2, 0, 0}));
    // Right-handed about the axis: x turns toward y about z.
    EXPECT_TRUE(Vector3::NearlyEqual(MathUtil::RotateVector3({1, 0, 0}, {0, 0, 1}, 90), {0, 1, 0}));
    EXPECT_TRUE(Vector3::NearlyEqual(MathUtil::RotateVector3({0, 0, 1}, {0, 1, 0}, 90), {1, 0, 0}));
}

// One bad component is enough to reject a value, be it NaN or an infinity of either sign; a zero
// vector is valid.
TEST(VectorUtils, RejectsNonFiniteComponents) {
    EXPECT_TRUE(Zarn::VectorUtils::IsValid(Vector3{0, 0, 0}));
    EXPECT_FALSE(Zarn::VectorUtils::IsValid(Vector3{0, NAN, 0}));
    EXPECT_FALSE(Zarn::VectorUtils::IsValid(Quaternion{0, 0, INFINITY, 1}));
    EXPECT_FALSE(Zarn::VectorUtils::IsValid(engine::Vector2{-INFINITY, 0}));
}

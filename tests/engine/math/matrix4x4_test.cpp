/*
 * Checks that transform, view and projection matrices compose and act on points as expected. A
 * product applies its right-hand factor first, so projection times view takes a world point to
 * clip space, and MultiplyPoint gives the result after the divide by w.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "expect_near.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using test::ExpectNear;

TEST(Matrix4x4, TrsPlacesAndInverseUndoes) {
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    // Traced for the point (0, 0, 1): scaling gives (0, 0, 2), the quarter turn (2, 0, 0) and the
    // move (3, 2, 3). MultiplyVector leaves out the move.
    const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, rotation, {2, 2, 2});
    // Scale, then rotate (forward turns right), then move.
    ExpectNear(trs.MultiplyPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(trs.MultiplyVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(trs.GetPosition(), {1, 2, 3});
    ExpectNear(trs.LossyScale(), {2, 2, 2});
    EXPECT_LT(Quaternion::Angle(trs.Rotation(), rotation), 0.01f);
    EXPECT_NEAR(trs.Determinant(), 8.0f, 1e-4f);

    const Matrix4x4 product = trs * trs.Inverse();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(product.At(row, column), row == column ? 1.0f : 0.0f, 1e-5f);
    // A scale of 0 on y flattens space and cannot be undone; Inverse answers with the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, CameraProjectionsMapTheViewVolumeToClipSpace) {
    // A camera at the origin looking along +z.
    const Matrix4x4 view = Matrix4x4::WorldToCamera(Vector3::Zero(), Quaternion::Identity());
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 100) * view;
    ExpectNear(perspective.MultiplyPoint({0, 0, 1}), {0, 0, -1});
    ExpectNear(perspective.MultiplyPoint({0, 0, 100}), {0, 0, 1});
    // With a 90° vertical view, the top edge at depth d is at height d; the right edge at 2d.
    ExpectNear(perspective.MultiplyPoint({20, 10, 10}), {1, 1, perspective.MultiplyPoint({0, 0, 10}).z});
    // Multiplying the Vector4 directly skips the divide, so w still holds the depth of 10.
    const Vector4 clip = perspective * Vector4::Point({0, 0, 10});
    EXPECT_NEAR(clip.w, 10.0f, 1e-5f);

    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0, 10) * view;
    ExpectNear(ortho.MultiplyPoint({4, 2, 10}), {1, 1, 1});
    ExpectNear(ortho.MultiplyPoint({-4, -2, 0}), {-1, -1, -1});
}

/*
 * Checks how AnimationCurve keeps its keys in time order, interpolates between them and reports
 * bad edits. Keys are written as time, value, incoming tangent and outgoing tangent. The returned
 * index is a position in time order, so a later edit can make it refer to another key.
 */
#include "engine/base/errors.h"
#include "engine/math/animation_curve.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, EvaluatesAtBetweenAndOutsideItsKeys) {
    // Added out of order: kept sorted. Flat tangents give the smooth-step shape.
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey({2, 10, 0, 0}), 0);
    // Also index 0: this earlier key goes in front and pushes the key at time 2 to index 1.
    EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0);
    EXPECT_EQ(curve.AddKey({2, 99, 0, 0}), -1); // a key at that time exists
    ASSERT_EQ(curve.Length(), 2);

    struct Case {
        float time, value;
    };
    // At 0.5, s = 0.5 / 2 = 0.25 and 3s² − 2s³ = 0.15625, times 10 gives 1.5625. Times outside the
    // keys hold the end values.
    const Case cases[] = {{-5, 0}, {0, 0}, {0.5f, 1.5625f}, {1, 5}, {1.5f, 8.4375f}, {2, 10}, {7, 10}};
    for (const Case& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;

    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(0.3f), 0.3f, 1e-6f);
    EXPECT_NEAR(AnimationCurve::Linear(1, 4, 3, 0).Evaluate(2.5f), 1.0f, 1e-6f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe{1, 7, 0, 0}}).Evaluate(0), 7.0f);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // Slopes 2 at both ends of [0, 1] from 0 to 0: the Hermite hump s − 2s² + s³ … times 2.
    const AnimationCurve hump({Keyframe{0, 0, 0, 2}, Keyframe{1, 0, 2, 0}});
    EXPECT_NEAR(hump.Evaluate(0.5f), 0.0f, 1e-6f);
    EXPECT_NEAR(hump.Evaluate(0.25f), 2 * (0.25f - 2 * 0.0625f + 0.015625f) + 2 * (0.015625f - 0.0625f), 1e-6f);
    // An infinite tangent steps.
    const AnimationCurve step({Keyframe{0, 1, 0, INFINITY}, Keyframe{1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, MoveAndRemoveKeys) {
    AnimationCurve curve({Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 0}, Keyframe{2, 2, 0, 0}});
    EXPECT_EQ(curve.MoveKey(0, {3, 3, 0, 0}), 2);
    EXPECT_EQ(curve.Keys().front().time, 1.0f);
    // The key now in front has time 1, and time 2 is taken, so the move is refused and its value
    // stays 1.
    EXPECT_EQ(curve.MoveKey(0, {2, 9, 0, 0}), -1);
    EXPECT_EQ(curve.Keys().front().value, 1.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_THROW(curve.RemoveKey(5), engine::IndexError);
}

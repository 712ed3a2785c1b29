/*
 * Checks how curves are built from JSON text. Usable keys give a curve, text that is not a valid
 * JSON array gives none, and a key with a missing or null member throws.
 */
#include "engine/base/errors.h"
#include "game/core/math/animation_curve_utility.h"

#include <gtest/gtest.h>

using Zarn::AnimationCurveUtility;

TEST(AnimationCurveUtility, ReadsKeysFromNumbersAndNumericTexts) {
    // Two of the seven elements become keys. Elements that are not objects are skipped, and so are
    // objects with a member that is no number, such as "soon" or true. The "soon" object has no
    // other members yet does not throw, so its time alone rules it out.
    const auto curve = AnimationCurveUtility::FromJson(
        R"([{"time": 1, "value": "4", "inTangent": 0.5, "outTangent": "-2.5"},
            {"time": 0, "value": 0, "inTangent": 0, "outTangent": 1},
            7, "text", [1, 2],
            {"time": "soon"},
            {"time": 2, "value": true, "inTangent": 0, "outTangent": 0}])");
    ASSERT_TRUE(curve.has_value());
    ASSERT_EQ(curve->Length(), 2);
    // Keys are ordered by time: this one comes second in the text.
    EXPECT_EQ(curve->Keys()[0], (engine::Keyframe{0, 0, 0, 1}));
    EXPECT_EQ(curve->Keys()[1], (engine::Keyframe{1, 4, 0.5f, -2.5f}));
    EXPECT_EQ(curve->Evaluate(1), 4.0f);
}

TEST(AnimationCurveUtility, NotAnArrayGivesNothingAndMissingMembersThrow) {
    EXPECT_EQ(AnimationCurveUtility::FromJson("[]")->Length(), 0);
    EXPECT_FALSE(AnimationCurveUtility::FromJson(R"({"time": 0})").has_value());
    EXPECT_FALSE(AnimationCurveUtility::FromJson("[{").has_value());
    EXPECT_FALSE(AnimationCurveUtility::FromJson("").has_value());
    EXPECT_THROW(AnimationCurveUtility::FromJson(R"([{"time": 0}])"), engine::IndexError);
    // A member that is present but null raises a different error from one that is absent.
    EXPECT_THROW(AnimationCurveUtility::FromJson(R"([{"time": 0, "value": null}])"), engine::NullReferenceError);
}

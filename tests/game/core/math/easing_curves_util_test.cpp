/*
 * Checks the easing functions, which turn a start, an end and a progress into a value. One test
 * sends every type number from 0 to 31 through Easing at both ends; others call single shapes and
 * compare worked results. Numbers outside that range must fall back to linear, and EasingUtils is
 * held to the same rule.
 */
#include "game/core/math/easing_curves_util.h"
#include "game/core/math/easing_utils.h"

#include <cmath>
#include <gtest/gtest.h>

using Zarn::EasingCurvesUtil;
using Ease = Zarn::EasingCurvesUtil::EaseType;

TEST(EasingCurvesUtil, EveryShapeRunsFromStartToEnd) {
    // At progress 0 and 1 every shape sits on its ends, except the exponential ones, which are
    // open by 1/1024 of the change.
    for (int type = 0; type <= 31; ++type) {
        const Ease ease = static_cast<Ease>(type);
        SCOPED_TRACE(type);
        const bool open = ease == Ease::easeInExpo || ease == Ease::easeOutExpo || ease == Ease::easeInOutExpo;
        // The change is 12 - 2 = 10, so an exponential shape may miss its end by 10 / 1024, about
        // 0.0098; the added 1e-4 allows for float rounding.
        const float tolerance = open ? 10.0f / 1024.0f + 1e-4f : 1e-4f;
        EXPECT_NEAR(EasingCurvesUtil::Easing(2, 12, 0, ease), 2.0f, tolerance);
        EXPECT_NEAR(EasingCurvesUtil::Easing(2, 12, 1, ease), 12.0f, tolerance);
    }
    // A change of 1024 makes the gap exactly 1, so the results can be compared without a
    // tolerance.
    EXPECT_EQ(EasingCurvesUtil::easeInExpo(0, 1024, 0), 1.0f);
    EXPECT_EQ(EasingCurvesUtil::easeOutExpo(0, 1024, 1), 1023.0f);
}

TEST(EasingCurvesUtil, KnownValues) {
    struct Case {
        float (*shape)(float, float, float);
        float start, end, value, expected;
    };
    // Progress is not clamped in easeInQuad, so 1.5 gives 10 * 1.5 * 1.5 = 22.5, while linear
    // stops at 10. easeInBounce mirrors easeOutBounce: 1 - 0.765625 = 0.234375. clerp takes the
    // short way round the circle: from 350 to 10 is 20 degrees up, so halfway is 360, and from 10
    // to 350 is 20 down, so halfway is 0.
    const Case cases[] = {
        {EasingCurvesUtil::easeInQuad, 0, 10, 1.5f, 22.5f}, // extrapolates
        {EasingCurvesUtil::easeOutQuad, 0, 10, 0.5f, 7.5f},
        {EasingCurvesUtil::easeInOutQuad, 0, 10, 0.25f, 1.25f},
        {EasingCurvesUtil::easeInOutCubic, 0, 10, 0.75f, 9.375f},
        {EasingCurvesUtil::easeOutQuart, 0, 1, 0.5f, 0.9375f},
        {EasingCurvesUtil::easeInOutSine, 0, 10, 0.5f, 5.0f},
        {EasingCurvesUtil::easeOutBounce, 0, 1, 0.5f, 0.765625f},
        {EasingCurvesUtil::easeOutBounce, 0, 1, 1, 1.0f},
        {EasingCurvesUtil::easeInBounce, 0, 1, 0.5f, 0.234375f},
        {EasingCurvesUtil::easeInOutBounce, 0, 2, 0.5f, 1.0f},
        {EasingCurvesUtil::easeInBack, 0, 1, 0.5f, -0.0876975f},
        {EasingCurvesUtil::easeOutElastic, 2, 5, 1, 5.0f},
        {EasingCurvesUtil::easeOutElastic, 2, 5, 0, 2.0f},
        {EasingCurvesUtil::easeInOutElastic, 2, 5, 1, 5.0f},
        {EasingCurvesUtil::spring, 0, 1, 2, 1.0f},
        {EasingCurvesUtil::spring, 0, 1, 1, 1.0f},
        {EasingCurvesUtil::linear, 0, 10, 1.5f, 10.0f},
        {EasingCurvesUtil::clerp, 350, 10, 0.5f, 360.0f},
        {EasingCurvesUtil::clerp, 10, 350, 0.5f, 0.0f},
        {EasingCurvesUtil::clerp, 0, 90, 0.5f, 45.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.shape(c.start, c.end, c.value), c.expected, 1e-5f) << c.start << " " << c.end << " " << c.value;
    // Progress 2 leads to the square root of 1 - 2 * 2 = -3, which is not a number; callers must
    // keep the progress within range.
    EXPECT_TRUE(std::isnan(EasingCurvesUtil::easeInCirc(0, 1, 2)));
    EXPECT_GT(EasingCurvesUtil::spring(0, 1, 0.6f), 1.0f); // it overshoots on the way
}

TEST(EasingCurvesUtil, UnknownTypesAndPunchAreLinear) {
    EXPECT_EQ(EasingCurvesUtil::Easing(0, 10, 0.5f, Ease::linear), 5.0f);
    EXPECT_EQ(EasingCurvesUtil::Easing(0, 10, 1.5f, Ease::linear), 10.0f);
    // With the linear fallback, progress 0.3 of a change of 10 gives 3.
    for (int type : {32, 33, -1})
        EXPECT_EQ(EasingCurvesUtil::Easing(0, 10, 0.3f, static_cast<Ease>(type)), 3.0f) << type;
    using Zarn::EasingUtils;
    EXPECT_EQ(EasingUtils::Easing(0, 10, 0.5f, EasingUtils::EaseType::easeInQuad), 2.5f);
    EXPECT_EQ(EasingUtils::Easing(0, 10, 0.3f, static_cast<EasingUtils::EaseType>(32)), 3.0f);
}

TEST(EasingCurvesUtil, PunchDecays) {
    EXPECT_EQ(EasingCurvesUtil::punch(3, 0), 0.0f);
    EXPECT_EQ(EasingCurvesUtil::punch(3, 1), 0.0f);
    // Here the swing is at full strength, so only the decay remains: 2 to the power -10 * 0.075 =
    // -0.75 is about 0.595, and 3 times that is about 1.78.
    EXPECT_NEAR(EasingCurvesUtil::punch(3, 0.075f), 3.0f * std::exp2(-0.75f), 1e-5f);
    // Sizes are compared without their sign, so the direction of the swing does not matter.
    EXPECT_LT(std::fabs(EasingCurvesUtil::punch(3, 0.9f)), std::fabs(EasingCurvesUtil::punch(3, 0.075f)));
}

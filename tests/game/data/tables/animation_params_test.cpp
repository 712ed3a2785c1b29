#include "game/data/tables/animation_params.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

// A build without the asset, or an asset that lacks a field, animates with the designed values.
TEST(AnimationParams, MissingFieldsKeepTheDesignedDefaults) {
    const auto asset = engine::Json::Parse(R"({"ButtonDownDuration": 0.08})").AsDict();
    const AnimationParams params = AnimationParams::FromAsset(*asset);
    EXPECT_FLOAT_EQ(params.ButtonDownDuration, 0.08f);
    EXPECT_FLOAT_EQ(params.ButtonUpDuration, 0.15f);
    EXPECT_EQ(params.ButtonDownScale_Big, engine::Vector3(0.98f, 0.98f, 0.98f));
    EXPECT_TRUE(params.ChatItemAnimationEnable);
    EXPECT_FLOAT_EQ(params.PageSlideTweenEase.Evaluate(0.25f), 0.25f);
    // The release springs past its end at half time, harder for normal buttons than big ones.
    EXPECT_FLOAT_EQ(params.ButtonUpCurve.Evaluate(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(params.ButtonUpCurve_Big.Evaluate(0.5f), 2.0f);
    // The roll swings round zero and comes to rest there.
    EXPECT_FLOAT_EQ(params.RollEase.Evaluate(0.2f), -0.4f);
    EXPECT_FLOAT_EQ(params.RollEase.Evaluate(1.0f), 0.0f);
}

} // namespace
} // namespace Zarn

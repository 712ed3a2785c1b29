/*
 * Checks the colour table and the default values of the inspector attributes. Nothing here needs a
 * running scene.
 */
#include "game/core/attributes/inspector_attributes.h"

#include <gtest/gtest.h>

namespace {

using Zarn::Inspector::AttributeColor;
using Zarn::Inspector::Utils;

TEST(InspectorAttributesTest, Colours) {
    struct Case {
        int value;
        engine::Color expected;
    };
    // The numbers are cast straight to the enum, so values outside the named colours can be tried
    // too; 12 and -1 both fall back to white.
    const Case cases[] = {
        {0, {1.0f, 0.0f, 63.0f / 255.0f, 1.0f}},
        {5, {0.0f, 135.0f / 255.0f, 189.0f / 255.0f, 1.0f}},
        {7, engine::Color::White()},
        {10, {0.5f, 0.5f, 0.5f, 1.0f}},
        {11, engine::Color::Clear()},
        {12, engine::Color::White()},
        {-1, engine::Color::White()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::GetColor(static_cast<AttributeColor>(c.value)), c.expected) << c.value;
}

TEST(InspectorAttributesTest, Defaults) {
    const Zarn::Inspector::ShowInInspectorAttribute shown;
    EXPECT_EQ(shown.ShowName, "");
    EXPECT_EQ(shown.Color, engine::Color::Clear());
    EXPECT_FALSE(shown.Writeable);

    // A single argument sets the lower limit only.
    const Zarn::Inspector::LimitAttribute limit(5.0f);
    EXPECT_EQ(limit.GetMode(), Zarn::Inspector::LimitAttribute::Mode::LimitLower);
    EXPECT_EQ(limit.LowerLimit(), 5.0f);
    // The upper limit is then the largest finite float, so no finite value exceeds it.
    EXPECT_EQ(limit.UpperLimit(), 3.4028235e38f);

    const Zarn::Inspector::InspectorButtonAttribute button("Reload");
    EXPECT_EQ(button.Mode, Zarn::Inspector::InspectorDiplayMode::AlwaysEnabled);
    EXPECT_EQ(button.MethodName, "Reload");
}

} // namespace

/*
 * Feeds numbers from the model to bindings that pick an entry from a table, and checks what
 * happens outside its range. The scale and shadow bindings ignore an index past the end, while the
 * anchor binding falls back to its last entries.
 */
#include "engine/ui/ui_image.h"
#include "game/ui/binding/index_value_bindings.h"
#include "game/ui/widgets/effects/outline_shadow.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(ControlsTest, AnIndexPastTheEndOfItsTableChangesNothing) {
    auto& scale = Control<IndexActiveScaleBinding>("Count", [](auto& b) { b.Scales = {{1, 1}, {1.2f, 1.2f}}; });
    auto& shadow = Control<IndexShadowEnableBinding, engine::UIImage, OutlineShadow>(
        "Count", [](auto& b) { b.ShadowEnable = {true, false}; });
    auto& effect = *shadow.GetGameObject().template GetComponent<OutlineShadow>();
    model.SetCount(-3);
    Frame();
    EXPECT_EQ(scale.GetTransform().GetLocalScale(), (engine::Vector3{1, 1, 0})) << "a negative index is 0";
    EXPECT_TRUE(effect.IsEnabled());
    // Moves both controls to entry 1, so the next step can tell "unchanged" from "back to the
    // first entry".
    model.SetCount(1);
    EXPECT_EQ(scale.GetTransform().GetLocalScale(), (engine::Vector3{1.2f, 1.2f, 0})) << "the depth scale is 0";
    EXPECT_FALSE(effect.IsEnabled());
    // The tables have two entries, so 2 is the first index past the end, and the state of entry 1
    // remains.
    model.SetCount(2);
    EXPECT_EQ(scale.GetTransform().GetLocalScale(), (engine::Vector3{1.2f, 1.2f, 0}));
    EXPECT_FALSE(effect.IsEnabled());
}

TEST_F(ControlsTest, AnyNumberPicksAnAnchorAndAPlaceClampedToTheLastEntries) {
    auto& binding = Control<IndexRectTransformPivotAndPositionBinding>("Ratio", [](auto& b) {
        b.AnchorTypeList = {AnchorPosition::UpperLeft, AnchorPosition::LowerRight};
        b.AnchorPosList = {{10, -10}, {-10, 10}};
    });
    const auto& rect = engine::RectTransform::Of(binding.GetGameObject());
    struct Case {
        double value;
        engine::Vector2 anchor, place;
    };
    // Both 1.9 and 7 end at entry 1 and -2 at entry 0. The negative case comes last, so the
    // control has to move back from the lower right.
    const Case cases[] = {{1.9, {1, 0}, {-10, 10}}, {7, {1, 0}, {-10, 10}}, {-2, {0, 1}, {10, -10}}};
    for (const Case& c : cases) {
        model.SetRatio(c.value);
        Frame();
        // Both anchors are the same point, with y counted upward: the lower right is (1, 0).
        EXPECT_EQ(rect.GetAnchorMin(), c.anchor) << c.value;
        EXPECT_EQ(rect.GetAnchorMax(), c.anchor) << c.value;
        EXPECT_EQ(rect.GetAnchoredPosition(), c.place) << c.value;
    }
}

} // namespace
} // namespace Zarn::testing

/*
 * Drives layout components from the test model and checks that their values follow it, and in one
 * case that a value goes back. One test has a count spawn copies of a template cell and space them
 * over a fixed width. The other binds active, preferred and minimum sizes of layout elements, with
 * two of the bindings sharing one model property.
 */
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "game/ui/widgets/layout/grid_layout_bindings.h"
#include "game/ui/widgets/layout/layout_element_bindings.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(ControlsTest, ARowHoldsCountMinusOneCopiesSpreadEvenlyAfterEachChange) {
    auto& row = Control<ViewGridHorizontalBinding, engine::GridLayoutGroup>("Count", [](auto& b) {
        engine::RectTransform::Of(b.GetGameObject()).SetSizeDelta({800, 200});
        // The argument b has a deduced type, so the template keyword is needed for the compiler to
        // read the angle brackets as template arguments.
        b.GetGameObject().template GetComponent<engine::GridLayoutGroup>()->SetCellSize({150, 150});
        engine::GameObject& cell = engine::GameObject::Create("Cell", &b.GetTransform());
        b.Template = cell;
    });
    auto* grid = row.GetGameObject().GetComponent<engine::GridLayoutGroup>();
    model.SetCount(0);
    Frame();
    EXPECT_TRUE(row.Copies().empty()) << "no count, no change";
    struct Case {
        int count;
        int left;
        float spacing;
    };
    // The spacing is 800 / count - 150 and the left padding is that plus 75, half a cell. For 4
    // that is 200 - 150 = 50 and 125, for 5 it is 10 and 85. The counts go up and down, so copies
    // are taken away as well as added, and a count of 1 leaves the template alone.
    for (const Case& c : {Case{4, 125, 50}, Case{2, 325, 250}, Case{5, 85, 10}, Case{1, 725, 650}}) {
        model.SetCount(c.count);
        Frame();
        EXPECT_EQ(static_cast<int>(row.Copies().size()), c.count - 1) << c.count;
        EXPECT_EQ(static_cast<int>(row.GetTransform().ChildCount()), c.count) << "the template and its copies";
        EXPECT_EQ(grid->GetPadding().left, c.left) << c.count;
        EXPECT_FLOAT_EQ(grid->GetSpacing().x, c.spacing) << c.count;
    }
}

TEST_F(ControlsTest, LayoutElementValuesFollowTheModel) {
    auto& values = Control<ActiveLayoutElementValueBinding, engine::LayoutElement>("Open", [](auto& b) {
        b.ActiveValue.PreferredWidth = 300;
        b.ActiveValue.FlexibleHeight = 1;
    });
    auto& preferred = Control<LayoutElementPreferredSizeBinding, engine::LayoutElement>("Size");
    auto& minimum = Control<ViewLayoutElementMinBinding, engine::LayoutElement>(
        "Size", [](auto& b) { b.Direction = BindingDirection::TwoWay; });
    model.SetSize({40, 60});
    Frame();
    const engine::LayoutElement& released = *values.LayoutElement;
    EXPECT_EQ(released.PreferredWidth(), -1.0f) << "the defaults release every override";
    EXPECT_EQ(released.FlexibleHeight(), -1.0f);
    // No frame is run after this change: the active value has to reach the element as soon as the
    // property is set.
    model.SetOpen(true);
    EXPECT_EQ(released.PreferredWidth(), 300.0f);
    EXPECT_EQ(released.FlexibleHeight(), 1.0f);
    const auto* element = preferred.GetGameObject().GetComponent<engine::LayoutElement>();
    EXPECT_EQ(element->PreferredWidth(), 40.0f);
    EXPECT_EQ(element->PreferredHeight(), 60.0f);
    EXPECT_EQ(minimum.LayoutElement->MinHeight(), 60.0f);
    // This writes to the element and not to the model. The two-way binding notices it during the
    // next frame and puts 90 into the shared size, and from there it reaches the preferred width.
    minimum.LayoutElement->SetMinWidth(90);
    Frame();
    EXPECT_EQ(preferred.GetGameObject().GetComponent<engine::LayoutElement>()->PreferredWidth(), 90.0f)
        << "the polled minimum went into the model, which the preferred size follows";
}

} // namespace
} // namespace Zarn::testing

#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/controls_fixture.h"

#include <vector>

namespace engine::testing {
namespace {

class DropdownTest : public ControlsTest {};

TEST_F(DropdownTest, ChoosingAnOptionClosesTheListAndShowsIt) {
    RectTransform& rect = Box("Dropdown", {0, 0}, {300, 40});
    Text& caption = Add<Text>(Child(rect, "Caption", {0, 0}, {280, 40}));
    // The list hangs below the dropdown: its top at the dropdown's bottom.
    RectTransform& list = Child(rect, "Template", {0, -20}, {300, 0});
    list.SetPivot({0.5f, 1});
    list.SetAnchoredPosition({0, -20});
    list.GetGameObject().SetActive(false);
    Dropdown& dropdown = Add<Dropdown>(rect);
    dropdown.captionText = &caption;
    dropdown.templateRect = &list;
    dropdown.options = {{"Easy", nullptr}, {"Normal", nullptr}, {"Ace", nullptr}};
    dropdown.RefreshShownValue();
    std::vector<int> values;
    dropdown.OnValueChanged().Add([&values](int v) { values.push_back(v); });
    EXPECT_EQ(caption.GetText(), "Easy");

    Tap({0, 0});
    ASSERT_TRUE(dropdown.IsExpanded());
    Tap({0, -20 - 40 * 2 - 20}); // the middle of the third row
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.GetValue(), 2);
    EXPECT_EQ(caption.GetText(), "Ace");
    EXPECT_FALSE(list.GetGameObject().IsActiveInHierarchy());

    // A press beside the open list closes it and changes nothing.
    Tap({0, 0});
    ASSERT_TRUE(dropdown.IsExpanded());
    Tap({600, 300});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(values, std::vector<int>{2});
}

} // namespace
} // namespace engine::testing

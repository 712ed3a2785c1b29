/*
 * Taps and drags toggles and a slider through the controls fixture and checks both their state and
 * the order of their change callbacks. Callbacks append to local vectors, so the tests see which
 * notices came and which were held back.
 */
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/controls_fixture.h"

#include <vector>

namespace engine::testing {
namespace {

class ToggleSliderTest : public ControlsTest {};

TEST_F(ToggleSliderTest, AToggleGroupKeepsOneOn) {
    auto& group = Add<ToggleGroup>(canvas->GetRectTransform());
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Toggle" + std::to_string(i);
        RectTransform& rect = Box(name.c_str(), {-300.0f + 300.0f * static_cast<float>(i), 0}, {200, 100});
        Toggle& toggle = Add<Toggle>(rect);
        toggle.graphic = &Add<UIImage>(Child(rect, "Check", {0, 0}, {20, 20}));
        toggle.SetGroup(&group);
        // The name is captured by value, as it dies with this pass of the loop; the log outlives
        // it and is captured by reference.
        toggle.OnValueChanged().Add([&events, name](bool on) { events.push_back(name + (on ? " on" : " off")); });
        toggles.push_back(&toggle);
    }
    Tap({-300, 0});
    Tap({300, 0});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // The toggle going off is heard before the one coming on.
    EXPECT_EQ(events, (std::vector<std::string>{"Toggle0 on", "Toggle0 off", "Toggle2 on"}));
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[2]});

    // The one on stays on when clicked again, unless the group may have none.
    Tap({300, 0});
    EXPECT_TRUE(toggles[2]->IsOn());
    group.allowSwitchOff = true;
    Tap({300, 0});
    EXPECT_FALSE(group.AnyTogglesOn());

    // Alone, a toggle switches both ways.
    toggles[1]->SetGroup(nullptr);
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_FALSE(toggles[1]->IsOn());
}

TEST_F(ToggleSliderTest, ASliderFollowsThePressAndTheDrag) {
    RectTransform& rect = Box("Slider", {0, 0}, {400, 40});
    RectTransform& handle = Box("Handle", {0, 0}, {20, 40}, &rect);
    Slider& slider = Add<Slider>(rect);
    slider.handleRect = &handle;
    slider.SetMaxValue(10);
    std::vector<float> values;
    slider.OnValueChanged().Add([&values](float v) { values.push_back(v); });

    DragTo({-100, 0}, {100, 5}, 4);
    // The slider spans -200 to 200, so x = 100 is 300 / 400 = 0.75 of the range 0 to 10.
    EXPECT_FLOAT_EQ(slider.GetValue(), 7.5f);
    EXPECT_FLOAT_EQ(handle.GetAnchorMin().x, 0.75f);
    // The press alone sets the value, at 100 / 400 of the range; the first drag step would already
    // give 3.75.
    EXPECT_FLOAT_EQ(values.front(), 2.5f);
    input->InjectPointerMove(0, Screen({400, 0})); // past the end
    Frame();
    EXPECT_FLOAT_EQ(slider.GetValue(), 10);
    Release({400, 0});

    slider.SetWholeNumbers(true);
    slider.SetDirection(Slider::Direction::RightToLeft);
    Tap({-30, 0}); // 42.5 % from the right end
    // From the right end at 200 to -30 is 230 of 400 units: 5.75, rounded to 6.
    EXPECT_FLOAT_EQ(slider.GetValue(), 6);
    slider.SetValueWithoutNotify(-3);
    // Clamped to the minimum of 0 without a callback, so the last value heard stays 6.
    EXPECT_EQ(slider.GetValue(), 0);
    EXPECT_FLOAT_EQ(values.back(), 6);
}

} // namespace
} // namespace engine::testing

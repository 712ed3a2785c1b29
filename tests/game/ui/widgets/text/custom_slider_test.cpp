/*
 * Feeds a slider values under different whole number steps and checks the rounded result and the
 * change events it raises.
 */
#include "game/ui/widgets/text/custom_slider.h"
#include "tests/engine/ui/ui_fixture.h"

#include <vector>

namespace Zarn::testing {
namespace {

class CustomSliderTest : public engine::testing::UITest {};

TEST_F(CustomSliderTest, WholeNumberStepsRoundByAFixedRemainderOfFive) {
    engine::Canvas& canvas = MakeCanvas();
    auto& slider = Add<CustomUI::CustomSlider>(Child(canvas.GetRectTransform(), "Slider", {0, 0}, {400, 40}));
    slider.SetMinValue(-100);
    slider.SetMaxValue(100);
    slider.SetWholeNumbers(true);
    struct Case {
        int step;
        float in;
        float out;
    };
    // A value is first rounded to a whole number, halves to even, then goes up a step if the
    // remainder is at least 5 and down otherwise: 44.6 becomes 45, remainder 5, so 50. A step of 4
    // cannot leave 5, so 7 goes down to 4, while a step of 20 sends 6 up to 20.
    for (const Case& c : {Case{10, 44.6f, 50}, Case{10, 44.4f, 40}, Case{10, 15, 20}, Case{10, 14, 10}, Case{4, 7, 4},
                          Case{20, 6, 20}, Case{0, 2.5f, 2}, Case{1, 3.5f, 4}, Case{10, 500, 100}}) {
        slider.SetWholeNumberStep(c.step);
        slider.SetValue(c.in);
        EXPECT_EQ(slider.GetValue(), c.out) << "step " << c.step << " value " << c.in;
    }
    std::vector<float> raised;
    slider.OnValueChanged().Add([&](float v) { raised.push_back(v); });
    slider.SetWholeNumberStep(1);
    slider.SetValue(37);
    slider.SetWholeNumberStep(10); // re-rounds the value quietly
    EXPECT_EQ(slider.GetValue(), 40);
    EXPECT_EQ(raised, std::vector<float>{37});
}

} // namespace
} // namespace Zarn::testing

/*
 * Tests three components that put bound values into a text: one spreads long texts over several
 * labels, one rolls a number towards its target and one colours a name by a style code. The tests
 * hand the values over directly, with no data source behind them. The rolling number also needs
 * frames to run, because its step depends on the time that has passed.
 */
#include "engine/base/value.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/text/custom_text.h"
#include "game/ui/widgets/text/user_alias_effect_binding.h"
#include "game/ui/widgets/text/view_overflow_text_binding.h"
#include "game/ui/widgets/text/view_roll_text_binding.h"
#include "tests/engine/ui/ui_fixture.h"

#include <string>
#include <vector>

namespace Zarn::testing {
namespace {

class TextBindingsTest : public engine::testing::UITest {
protected:
    engine::RectTransform& Label(const char* name) {
        engine::Canvas& canvas = MakeCanvas();
        engine::RectTransform& rect = Child(canvas.GetRectTransform(), name, {0, 0}, {400, 400});
        Add<engine::Text>(rect);
        return rect;
    }
};

TEST_F(TextBindingsTest, LongTextsSpreadOverLabelsAtLineBreaks) {
    auto& binding = Add<ViewOverflowTextBinding>(Label("Notice"));
    const std::string line(9000, 'a');
    // Two of these lines joined would be 18001 characters, and 16001 is already too long for one
    // label, so each line gets its own.
    binding.ApplyNewValue(line + "\n" + line + "\n" + line);
    ASSERT_EQ(binding.Labels().size(), 3u);
    EXPECT_EQ(binding.Labels()[0]->GetText(), line);
    EXPECT_EQ(binding.Labels()[1]->GetText(), line);
    EXPECT_EQ(binding.Labels()[2]->GetText(), line);
    EXPECT_EQ(binding.Labels()[1]->GetGameObject().GetName(), "Notice_1");
    // Only the first label stays bound.
    EXPECT_EQ(binding.Labels()[1]->GetGameObject().GetComponent<ViewOverflowTextBinding>(), nullptr);

    binding.ApplyNewValue("short");
    EXPECT_EQ(binding.Labels()[0]->GetText(), "short");
    // Labels no longer needed are switched off but stay in the list.
    EXPECT_FALSE(binding.Labels()[1]->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(binding.Labels()[2]->GetGameObject().IsActiveSelf());
    // A single line too long for a label leaves the labels as they were.
    binding.ApplyNewValue(std::string(16001, 'b'));
    EXPECT_EQ(binding.Labels()[0]->GetText(), "short");
}

TEST_F(TextBindingsTest, RollingNumbersTurnEveryDigitTogether) {
    auto& binding = Add<ViewRollTextBinding>(Label("Gold"));
    binding.OnChange(engine::Value(0)); // the first value shows at once
    EXPECT_EQ(binding.label->GetText(), "0");
    binding.OnChange(engine::Value(0)); // within a second of enabling: at once again
    binding.OnChange(engine::Value(2500));
    EXPECT_EQ(binding.CalcStep(0, 2500), 1); // by one in the first second
    // Sixty frames of 1/60 let the first second pass, after which steps may be larger than one.
    Frames(60, 1.0 / 60);
    std::vector<int> steps;
    // Each step is the largest number written only in ones that still fits the distance left: 2 *
    // 1111 = 2222, then 2 * 111 gives 2444, 5 * 11 gives 2499, and 1 ends at 2500. The cap of 40
    // ends the loop if the target is never met.
    for (int shown = 0; shown != 2500 && steps.size() < 40; shown += steps.back())
        steps.push_back(binding.CalcStep(shown, 2500));
    EXPECT_EQ(steps, (std::vector<int>{1111, 1111, 111, 111, 11, 11, 11, 11, 11, 1}));
    EXPECT_EQ(binding.CalcStep(2500, 0), -1111);
    Frames(120, 1.0 / 60);
    EXPECT_EQ(binding.label->GetText(), "2500");

    // A value that is not a number leaves the target as it was.
    binding.OnChange(engine::Value(std::string("many")));
    EXPECT_EQ(binding.TargetValue(), 2500);
}

TEST_F(TextBindingsTest, NameStylesTwoAndThreeAreGold) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& rect = Child(canvas.GetRectTransform(), "Alias", {0, 0}, {300, 50});
    auto& name = Add<CustomText>(rect);
    auto& binding = Add<UserAliasEffectBinding>(rect);
    const engine::Color gold = binding.smColor;
    // 2.0004 still counts as 2, while 2.5 below matches no style, so codes are compared with a
    // small tolerance.
    for (const double code : {2.0, 3.0, 2.0004}) {
        binding.ApplyNewValue(code);
        // Blue is the channel that tells the styles apart: the others leave it at 1.
        EXPECT_EQ(name.GetColor().b, gold.b) << code;
    }
    for (const double code : {0.0, 1.0, 2.5}) {
        binding.ApplyNewValue(code);
        EXPECT_EQ(name.GetColor().b, 1.0f) << code;
    }
}

} // namespace
} // namespace Zarn::testing

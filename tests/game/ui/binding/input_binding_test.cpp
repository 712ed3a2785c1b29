/*
 * Follows values in both directions between the model and the controls a player edits: input
 * fields, toggles and dropdowns. Each test first checks what the control shows, then changes the
 * control and reads the model, to see when a write back happens and when it must not.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/ui/binding/view_dropdown_bindings.h"
#include "game/ui/binding/view_input_bindings.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(ControlsTest, AnInputFieldWritesWhatParsesAndShowsTheModel) {
    auto& input = Control<ViewInputBinding, engine::Text, engine::InputField>("Count");
    Frame();
    ASSERT_TRUE(input.Input);
    EXPECT_EQ(input.Input->GetText(), "3");
    // "12a" is not a whole number, so the model keeps the 12 from the step before.
    const std::pair<const char*, int> typed[] = {{"1", 1}, {"12", 12}, {"12a", 12}};
    for (const auto& [text, stored] : typed) {
        input.Input->SetText(text);
        EXPECT_EQ(model.Count(), stored) << text;
    }
    EXPECT_EQ(input.Input->GetText(), "12a") << "the field keeps what the player typed";
    model.SetCount(40);
    EXPECT_EQ(input.Input->GetText(), "40");
}

TEST_F(ControlsTest, ADelayedInputFieldWritesWhenTheEditEnds) {
    auto& input = Control<ViewInputDelayBinding, engine::Text, engine::InputField>("Name");
    Frame();
    input.Input->SetText("Kestrel");
    EXPECT_EQ(model.Name(), "Falcon");
    // Raised by hand, as SetText alone does not end an edit.
    input.Input->OnEndEdit().Invoke(input.Input->GetText());
    EXPECT_EQ(model.Name(), "Kestrel");
}

TEST_F(ControlsTest, AToggleStoresThePlayersSwitchOnlyForAFlag) {
    auto& inverted = Control<ViewToggleBinding, engine::Toggle>("Open", [](auto& b) { b.Invert = true; });
    Frame();
    EXPECT_TRUE(inverted.Toggle->IsOn()) << "false, inverted";
    // The write back is inverted too: switching off stores true.
    inverted.Toggle->SetIsOn(false);
    EXPECT_TRUE(model.Open());
    model.SetOpen(false);
    EXPECT_TRUE(inverted.Toggle->IsOn());

    auto& compared = Control<ViewToggleBinding, engine::Toggle>("Count", [](auto& b) {
        b.CheckType = BooleanBinding::CHECK_TYPE::EqualToReference;
        b.Reference = 3;
    });
    Frame();
    EXPECT_TRUE(compared.Toggle->IsOn());
    // The toggle shows whether Count equals 3. Off names no particular number to store, so Count
    // is left alone.
    compared.Toggle->SetIsOn(false);
    EXPECT_EQ(model.Count(), 3);
}

TEST_F(ControlsTest, ADropdownSelectsTheTruncatedIndexWithoutWritingItBack) {
    auto& options = Control<ViewDropdownOptionBinding, engine::Dropdown>("Options");
    auto& selection = Control<ViewDropdownBinding, engine::Dropdown>("Ratio");
    Frame();
    selection.Dropdown->options = {{"old", nullptr}};
    // The two bindings sit on separate objects, so the options are redirected to the dropdown
    // whose selection is tested. The new list replaces "old" instead of adding to it.
    options.Dropdown = selection.Dropdown;
    model.SetOptions({OptionData("Day"), OptionData("Dusk"), OptionData("Night")});
    ASSERT_EQ(selection.Dropdown->options.size(), 3u);
    EXPECT_EQ(selection.Dropdown->options[2].text, "Night");
    EXPECT_FALSE(selection.Dropdown->options[0].image);

    model.SetRatio(2.9);
    EXPECT_EQ(selection.Dropdown->GetValue(), 2);
    // Had the selection been written back, the model would now hold 2.0.
    EXPECT_DOUBLE_EQ(model.Ratio(), 2.9);
    EXPECT_DOUBLE_EQ(selection.Val, 2.9);
    // A choice made on the dropdown itself does reach the model, as a whole index.
    selection.Dropdown->SetValue(1);
    EXPECT_DOUBLE_EQ(model.Ratio(), 1.0);
}

} // namespace
} // namespace Zarn::testing

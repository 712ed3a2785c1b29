/*
 * Types into a text field through injected keys, text and pointer presses, and checks its text,
 * caret, selection and events. Setup builds a box with a label child and records each change and
 * end-of-edit event in a list. Injected keys and text reach the field only after the input update
 * and a frame have run, in that order, which the helpers take care of. The field must be focused
 * by a tap before it takes any typing.
 */
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/input_field_caret.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/controls_fixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

class InputFieldTest : public ControlsTest {
protected:
    // The base setup must run first, because the box is placed on the canvas it creates.
    void SetUp() override {
        ControlsTest::SetUp();
        RectTransform& rect = Box("Field", {0, 0}, {400, 60});
        label = &Add<Text>(Child(rect, "Label", {0, 0}, {380, 60}));
        field = &Add<InputField>(rect);
        field->textComponent = label;
        field->OnValueChanged().Add([this](const std::string& text) { changes.push_back(text); });
        field->OnEndEdit().Add([this](const std::string& text) { ended.push_back(text); });
    }
    void TearDown() override {
        Input::Main().Update(0); // nothing typed here reaches the next test
        ControlsTest::TearDown();
    }

    // Updates the input before the frame, so that the field sees the new events in that same
    // frame. The time passed in rises by 0.02 with each step.
    void Step() {
        Input::Main().Update(static_cast<float>(++inputFrame) * 0.02f);
        Frame();
    }
    void Type(std::string text) {
        Input::Main().InjectText(std::move(text));
        Step();
    }
    /// Presses and lets go of keys together (a chord when several).
    void Keys(std::initializer_list<const char*> keys) {
        // All keys go down before the step, so a modifier is held while the key after it is
        // handled. The release gets a step of its own, so one call takes two frames.
        for (const char* key : keys)
            Input::Main().InjectKeyDown(key);
        Step();
        for (const char* key : keys)
            Input::Main().InjectKeyUp(key);
        Step();
    }

    Text* label = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    int inputFrame = 0;
};

TEST_F(InputFieldTest, TypingEditsAtTheCaret) {
    Tap({0, 0});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::Main().TextInputActive());
    Type("wing");
    EXPECT_EQ(field->GetText(), "wing");
    EXPECT_EQ(label->GetText(), "wing");
    // The caret goes to 0 and the inserted word moves it to 5. One step right puts it after the
    // "w", which Backspace removes, and Delete then takes the "i" after the caret without moving
    // it.
    Keys({"Home"});
    Type("cloud");
    EXPECT_EQ(field->GetText(), "cloudwing");
    EXPECT_EQ(field->GetCaretPosition(), 5);
    Keys({"Right"});
    Keys({"Backspace"});
    EXPECT_EQ(field->GetText(), "clouding");
    EXPECT_EQ(field->GetCaretPosition(), 5);
    Keys({"Delete"});
    EXPECT_EQ(field->GetText(), "cloudng");
    Keys({"End"});
    // Each shifted step extends the selection by one character from the end. The typed "d" then
    // replaces both selected letters.
    Keys({"Left Shift", "Left"});
    Keys({"Left Shift", "Left"});
    EXPECT_EQ(field->SelectedText(), "ng");
    Type("d");
    EXPECT_EQ(field->GetText(), "cloudd");
    EXPECT_EQ(changes.back(), "cloudd");

    Keys({"Return"});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"cloudd"});
    // Return ended the editing, so this text must not arrive.
    Type("x");
    EXPECT_EQ(field->GetText(), "cloudd");
}

TEST_F(InputFieldTest, TheLimitCountsUtf16UnitsAndSurrogatePairsMoveAsOne) {
    // Two letters and one surrogate pair use 4 of the 5 units. The next pair would need 6 and is
    // refused whole, never split, and of "cd" only the first letter still fits.
    field->SetCharacterLimit(5);
    Tap({0, 0});
    Type("ab\xF0\x9F\x98\x80"); // "ab" and an emoji: 4 units
    EXPECT_EQ(field->GetCaretPosition(), 4);
    Type("\xF0\x9F\x98\x80"); // another pair does not fit in the one unit left
    Type("cd");
    EXPECT_EQ(field->GetText(), "ab\xF0\x9F\x98\x80"
                                "c");
    // The caret goes from 5 to 4 and then over both units of the pair to 2.
    Keys({"Left"});
    Keys({"Left"});
    EXPECT_EQ(field->GetCaretPosition(), 2);
    Keys({"End"});
    Keys({"Left"});
    // With the caret at 4, right behind the pair, one Backspace must remove both of its units.
    Keys({"Backspace"});
    EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(InputFieldTest, CompositionShowsUntilCommittedAndValidatorsRefuse) {
    Tap({0, 0});
    Type("ab");
    Keys({"Left"});
    // The label shows the composition at the caret between "a" and "b", while the field's own text
    // stays unchanged until something is committed.
    Input::Main().InjectComposition({"ni", 2, 0});
    Step();
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_EQ(label->GetText(), "anib");
    // Clears the composition before the committed text arrives, so that the preview does not
    // remain beside it.
    Input::Main().InjectComposition({});
    Type("\xE4\xBD\xA0");
    EXPECT_EQ(field->GetText(), "a\xE4\xBD\xA0"
                                "b");

    // A validator that returns 0 drops the character, so only the "y" of "xyx" is kept.
    field->onValidateInput = [](const std::u16string&, int, char16_t c) -> char16_t { return c == u'x' ? 0 : c; };
    Type("xyx");
    EXPECT_EQ(field->GetText(), "a\xE4\xBD\xA0yb");

    field->SetTextWithoutNotify("");
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // The minus sign is accepted only at the front. The letter, the point and the second minus are
    // dropped, which leaves "-123".
    Type("-1a2.-3");
    EXPECT_EQ(field->GetText(), "-123");
    field->SetContentType(InputField::ContentType::Password);
    EXPECT_EQ(label->GetText(), "****");
}

TEST_F(InputFieldTest, TheCaretFollowsTheTextAndTheSelectionCoversIt) {
    Tap({0, 0});
    Type("MMMM");
    InputFieldCaret* caret = field->GetCaretGraphic();
    ASSERT_NE(caret, nullptr);
    Frame();
    // Gives the left end of the caret mesh, or a far negative value when there is none, so that an
    // empty mesh is not read.
    const auto xAt = [&] {
        const auto& v = caret->GetCanvasRenderer().Vertices();
        return v.empty() ? -1e9f : v.front().position.x;
    };
    ASSERT_EQ(caret->GetCanvasRenderer().Vertices().size(), 4U);
    const float atEnd = xAt();
    Keys({"Left"});
    Frame();
    const float oneBack = xAt();
    EXPECT_LT(oneBack, atEnd);
    Keys({"Home"});
    Frame();
    EXPECT_LT(xAt(), oneBack);

    // A selection is drawn as one band from its start to its end.
    Keys({"Left Shift", "End"});
    Frame();
    const auto& band = caret->GetCanvasRenderer().Vertices();
    ASSERT_EQ(band.size(), 4U);
    // Vertex 2 lies on the band's right side, which must match where the caret stood at the end of
    // the text.
    EXPECT_NEAR(band[2].position.x, atEnd, 0.01);

    // Pressing inside a focused field puts the caret where the press is.
    input->InjectPointerDown(0, Screen({-190, 0}));
    input->InjectPointerUp(0, Screen({-190, 0}));
    Frame();
    EXPECT_EQ(field->GetCaretPosition(), 0);
    Keys({"Return"});
    Frame();
    EXPECT_FALSE(caret->GetCanvasRenderer().HasMesh());
}

TEST_F(InputFieldTest, SelectAllCopyPasteAndEscape) {
    // Set before the tap, so this is the text that Escape goes back to.
    field->SetText("pilot");
    Tap({0, 0});
    Keys({"Left Ctrl", "A"});
    Keys({"Left Ctrl", "C"});
    EXPECT_EQ(Clipboard::GetText(), "pilot");
    // Drops the selection first. Pasting over it would replace the word and leave a single
    // "pilot".
    Keys({"End"});
    Keys({"Left Ctrl", "V"});
    EXPECT_EQ(field->GetText(), "pilotpilot");
    Keys({"Escape"});
    EXPECT_EQ(field->GetText(), "pilot");
    EXPECT_FALSE(field->IsFocused());
}

} // namespace
} // namespace engine::testing

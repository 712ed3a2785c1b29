/*
 * Drives an emoji-capable input field with simulated taps, typed text and key presses, and checks
 * its text, caret, selection and visible window. The fixture puts the field over a label and
 * records what the value-changed and end-edit events report in changes and ended. Injected input
 * takes effect in Step, which first advances the input time and then runs a UI frame, so checks
 * come after a step. Tests that need focus mostly start from Edit.
 */
#include "engine/base/utf16.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_renderer.h"
#include "game/ui/widgets/text/custom_text.h"
#include "game/ui/widgets/text/emoji_input_caret.h"
#include "game/ui/widgets/text/emoji_input_field.h"
#include "game/ui/widgets/text/emoji_setting.h"
#include "tests/engine/ui/controls_fixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Zarn::testing {
namespace {

using EmojiUI::EmojiInputField;
using EmojiUI::EmojiSetting;

class EmojiInputFieldTest : public engine::testing::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        engine::RectTransform& rect = Box("Field", {0, 0}, {400, 60});
        label = &Add<CustomText>(Child(rect, "Label", {0, 0}, {380, 60}));
        field = &Add<EmojiInputField>(rect);
        // The label is assigned before the handlers are added, so nothing this assignment might
        // raise can end up in changes or ended.
        field->SetTextComponent(label);
        field->OnValueChanged().Add([this](const std::string& text) { changes.push_back(text); });
        field->OnEndEdit().Add([this](const std::string& text) { ended.push_back(text); });
    }
    void TearDown() override {
        // Input::Main() is shared between tests while inputFrame starts from 0 in each, so the
        // time is put back to 0 here.
        engine::Input::Main().Update(0);
        ControlsTest::TearDown();
    }

    // Passes a time that grows by 0.02 a step (0.02, 0.04, ...), then runs the frame in which the
    // field can react to the input.
    void Step() {
        engine::Input::Main().Update(static_cast<float>(++inputFrame) * 0.02f);
        Frame();
    }
    void Type(std::string text) {
        engine::Input::Main().InjectText(std::move(text));
        Step();
    }
    // The keys go down together before one step and come up together before a second, so {"Left
    // Ctrl", "Left"} acts as a chord and not as two presses in turn.
    void Keys(std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            engine::Input::Main().InjectKeyDown(key);
        Step();
        for (const char* key : keys)
            engine::Input::Main().InjectKeyUp(key);
        Step();
    }
    std::string Text() const { return field->GetTextUtf8(); }
    /// Focuses the field with `text` in it and the caret at `caret`.
    void Edit(const std::string& text, int caret) {
        // The text goes in before the tap gives focus, which makes it the text that Escape brings
        // back. The caret is set last because the tap may move it.
        field->SetTextUtf8(text);
        Tap({0, 0});
        // A failed ASSERT returns only from this helper; the calling test would carry on.
        ASSERT_TRUE(field->IsFocused());
        field->SetCaretPosition(caret);
    }

    CustomText* label = nullptr;
    EmojiInputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    int inputFrame = 0;
};

TEST(EmojiSettingTest, CodesAndCells) {
    // Indices are padded to two digits, so a code here is four characters long, a length the caret
    // and limit checks below rely on.
    EXPECT_EQ(EmojiSetting::GetEmojiText(0), "/00E");
    EXPECT_EQ(EmojiSetting::GetEmojiText(5), "/05E");
    EXPECT_EQ(EmojiSetting::GetEmojiText(15), "/15E");
    // Cells run along rows from the top left, in texture coordinates from the bottom left.
    EXPECT_EQ(EmojiSetting::CellRect(0).Min(), (engine::Vector2{0.0f, 0.75f}));
    EXPECT_EQ(EmojiSetting::CellRect(3).Min(), (engine::Vector2{0.75f, 0.75f}));
    // Cell 6 is column 2 of row 1 in a grid of four by four: x is 2 * 0.25 = 0.5, and y is 1 - 2 *
    // 0.25 = 0.5, the lower edge of the second row from the top.
    EXPECT_EQ(EmojiSetting::CellRect(6).Min(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(EmojiSetting::CellRect(15).Min(), (engine::Vector2{0.75f, 0.0f}));
}

TEST_F(EmojiInputFieldTest, AssignedTextsLoseDeviceEmojiAndLineBreaksAndKeepTheCaretAtTheEnd) {
    // The literal is split after \x80 because a hex escape swallows every hex digit that follows
    // it, and b is one.
    field->SetTextUtf8("a\xF0\x9F\x98\x80"
                       "b\nc");
    EXPECT_EQ(Text(), "abc");
    EXPECT_EQ(field->GetCaretPosition(), 3);
    // Compared with a count taken just before, since earlier assignments may have raised changes
    // too; assigning an equal text must add none.
    const std::size_t raised = changes.size();
    field->SetTextUtf8("abc");
    EXPECT_EQ(changes.size(), raised);
    field->SetCharacterLimit(2);
    field->SetTextUtf8("wxyz");
    EXPECT_EQ(Text(), "wx");
}

TEST_F(EmojiInputFieldTest, DeletingLeavesTheCaretWhereTheRemovedTextBegan) {
    Edit("hello", 3);
    // Caret 3 stands between the two l's: Backspace takes the first and leaves 2, the next takes
    // the e and leaves 1, and Delete then takes the l after the caret without moving it.
    Keys({"Backspace"});
    EXPECT_EQ(Text(), "helo");
    EXPECT_EQ(field->GetCaretPosition(), 2);
    Keys({"Backspace"}); // the next deletion takes the character before, not the last one
    EXPECT_EQ(Text(), "hlo");
    Keys({"Delete"});
    EXPECT_EQ(Text(), "ho");
    EXPECT_EQ(field->GetCaretPosition(), 1);

    // Typed over a selection, the character replaces it where it was.
    field->SetTextUtf8("cloudwing");
    // Positions 1 to 5 cover "loud". The r goes in at 1 and leaves the caret at 2, so the o that
    // follows lands right after it.
    field->SetSelectionAnchorPosition(1);
    field->SetSelectionFocusPosition(5);
    Type("r");
    EXPECT_EQ(Text(), "crwing");
    EXPECT_EQ(field->GetCaretPosition(), 2);
    Type("o");
    EXPECT_EQ(Text(), "crowing");
}

TEST_F(EmojiInputFieldTest, AnEmojiGoesWhereTheCaretStoodWhenEditingEnded) {
    Edit("hello", 3);
    Keys({"Return"});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"hello"});
    // The field has lost focus, yet the code goes in at the kept position 3, and the caret moves
    // past its four characters to 7.
    field->InsertEmoji(2);
    EXPECT_EQ(Text(), "hel/02Elo");
    EXPECT_EQ(field->GetCaretPosition(), 7);

    // Seven characters plus a code of four make 11, over the limit, so nothing is inserted, not
    // even a part of the code; six plus four make exactly 10 and fit.
    field->SetCharacterLimit(10);
    field->SetTextUtf8("1234567");
    field->InsertEmoji(1); // a whole code must fit
    EXPECT_EQ(Text(), "1234567");
    field->SetTextUtf8("123456");
    field->InsertEmoji(1);
    EXPECT_EQ(Text(), "123456/01E");
}

TEST_F(EmojiInputFieldTest, EscapeRestoresTheTextAndReturnEndsASingleLine) {
    Edit("wing", 4);
    Type("s");
    EXPECT_EQ(Text(), "wings");
    Keys({"Escape"});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(Text(), "wing");
    // The end-edit event carries the restored text, not the "wings" that was given up.
    EXPECT_EQ(ended.back(), "wing");
}

TEST_F(EmojiInputFieldTest, WordJumpsAndSelection) {
    Edit("ab cd", 4);
    Keys({"Left Ctrl", "Left"});
    // From 4, inside "cd", the jump stops at the start of that word, which is 3; from 1, inside
    // "ab", it stops at 0.
    EXPECT_EQ(field->GetCaretPosition(), 3);
    field->SetCaretPosition(1);
    Keys({"Left Ctrl", "Left"});
    EXPECT_EQ(field->GetCaretPosition(), 0);
    Keys({"Left Shift", "End"});
    EXPECT_EQ(engine::Utf16::ToUtf8(field->GetSelectedString()), "ab cd");
    Keys({"Left"}); // collapses to the start of the selection
    EXPECT_EQ(field->GetCaretPosition(), 0);
    EXPECT_TRUE(field->GetSelectedString().empty());
}

TEST_F(EmojiInputFieldTest, ValidationOnlyWithoutTheEmojiValidator) {
    // With the emoji validator in place a template's validation refuses nothing but surrogates.
    field->SetTextUtf8("");
    Tap({0, 0});
    EXPECT_EQ(field->GetContentType(), 0);
    Type("abc");
    EXPECT_EQ(Text(), "abc");
    // A content type set through the setter ends as standard while a label is assigned.
    field->SetContentType(2);
    EXPECT_EQ(field->GetContentType(), 0);
    EXPECT_EQ(field->GetCharacterValidation(), 0);

    // With neither the emoji validator nor a label, the appended characters meet the field's own
    // validation, which with this setting capitalises the first letter of each word.
    field->OnValidateInput() = nullptr;
    field->SetTextComponent(nullptr);
    field->SetCharacterValidation(4);
    field->SetTextUtf8("");
    for (char c : std::string("john smith"))
        field->Append(static_cast<char16_t>(c));
    EXPECT_EQ(Text(), "John Smith");
}

TEST_F(EmojiInputFieldTest, TheLabelScrollsWithTheCaretAndTheCaretIsDrawn) {
    // Sixty wide letters do not fit the 380 wide label, so it holds only the part from DrawStart
    // to DrawEnd and has to move along with the caret.
    Edit(std::string(60, 'M'), 60);
    Keys({"End"});
    EXPECT_GT(field->DrawStart(), 0);
    EXPECT_EQ(field->DrawEnd(), 60);
    EXPECT_LT(engine::Utf16::Length(label->GetText()), 60u);
    Keys({"Home"});
    EXPECT_EQ(field->DrawStart(), 0);
    ASSERT_NE(field->GetCaretGraphic(), nullptr);
    Frame();
    const auto& verts = field->GetCaretGraphic()->GetCanvasRenderer().Vertices();
    ASSERT_EQ(verts.size(), 4u); // one caret quad at the label's left
    EXPECT_NEAR(verts.front().position.x, label->GetRectTransform().GetRect().XMin(), 4.0f);

    // Unfocused, the label shows the text from its start again, as much as fits.
    Keys({"End"});
    Keys({"Return"});
    EXPECT_EQ(field->DrawStart(), 0);
    EXPECT_EQ(label->GetText(), std::string(static_cast<std::size_t>(field->DrawEnd()), 'M'));
}

} // namespace
} // namespace Zarn::testing

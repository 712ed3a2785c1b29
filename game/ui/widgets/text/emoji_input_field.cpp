// The text model of the emoji field: its properties, the text setter, character validation and
// the editing operations. Focus and keys are in emoji_input_field_input.cpp, the label and the
// caret drawing in emoji_input_field_label.cpp.
#include "game/ui/widgets/text/emoji_input_field.h"

#include "engine/base/utf16.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/text/emoji_input_caret.h"
#include "game/ui/widgets/text/emoji_setting.h"
#include "game/ui/widgets/text/set_property_utility.h"

#include <algorithm>

namespace Zarn::EmojiUI {
namespace {

// Characters beyond 0xFFFF, most emoji among them, are stored as two units from this range:
// U+1F600 is D83D DE00.
bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

struct ContentRow {
    bool single;
    int inputType;
    int keyboard;
    int validation;
};
// Per content type 0..8: whether it forces one line, then input type, keyboard, validation.
constexpr ContentRow kContentTypes[] = {
    {false, 0, 0, 0}, {false, 1, 0, 0}, {true, 0, 4, 1}, {true, 0, 2, 2}, {true, 0, 1, 3},
    {true, 0, 6, 4},  {true, 0, 7, 5},  {true, 2, 0, 0}, {true, 2, 4, 1},
};

bool IsAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

// From here on SetText and Append ask this validator; they turn to Validate only if it is unset.
void EmojiInputField::OnObjectCreated() {
    Selectable::OnObjectCreated();
    m_OnValidateInput = &EmojiInputField::MyOnValidateInput;
}

std::string EmojiInputField::GetTextUtf8() const {
    return engine::Utf16::ToUtf8(m_Text);
}

void EmojiInputField::SetTextUtf8(std::string_view value) {
    SetText(engine::Utf16::FromUtf8(value));
}

// Setting an equal text does nothing and raises no event. Otherwise the value is filtered, stored,
// the carets are brought into range, and listeners and label are told.
void EmojiInputField::SetText(std::u16string value) {
    if (value == m_Text)
        return;
    // Zero is also what validators return to refuse a character, so it can't be part of the text.
    std::erase(value, u'\0');
    if (m_LineType == 0)
        std::erase_if(value, [](char16_t c) { return c == u'\n' || c == u'\t'; });
    const int length = static_cast<int>(value.size());
    bool rebuild = true;
    // With neither a validator nor a validation kind, the text is copied whole and cut to the
    // limit. In the other cases it is rebuilt character by character, and Validate, once bound
    // here, stays bound for later calls.
    if (!m_OnValidateInput) {
        if (m_CharacterValidation == 0) {
            m_Text = m_CharacterLimit > 0 && length > m_CharacterLimit ? value.substr(0, m_CharacterLimit) : value;
            rebuild = false;
        } else {
            m_OnValidateInput = Validator(this, &EmojiInputField::Validate);
        }
    }
    if (rebuild) {
        // Validators see only what has been accepted so far. For an active field with validation
        // 2, "1.2.3" becomes "1.23", because the second point finds one already there.
        m_Text.clear();
        // Validate reads the carets, so they are set before the loop; if characters are refused,
        // they are pulled back below.
        m_CaretPosition = m_CaretSelectPosition = length;
        // The limit counts incoming characters, refused ones included: with a limit of 3 and
        // digits only, "a123" gives "12".
        const int n = m_CharacterLimit > 0 ? std::min(m_CharacterLimit, length) : length;
        for (int i = 0; i < n; ++i) {
            const char16_t c = m_OnValidateInput(m_Text, static_cast<int>(m_Text.size()), value[i]);
            if (c != 0)
                m_Text.push_back(c);
        }
    }
    if (m_CaretPosition > Length()) {
        m_CaretPosition = m_CaretSelectPosition = Length();
    } else if (m_CaretSelectPosition > Length()) {
        m_CaretSelectPosition = Length();
    }
    // Text and carets already agree when listeners run, but the label still shows the old content.
    // A listener that sets the text again re-enters this method.
    SendOnValueChanged();
    UpdateLabel();
    // InsertEmoji restores these positions, and they would point past the end of an empty text.
    if (m_Text.empty())
        caretPositionBeforeDeactive = caretSelectionPositionBeforeDeactive = 0;
}

// Zero means no limit, and negative values are stored as zero. Text that is already longer isn't
// cut here.
void EmojiInputField::SetCharacterLimit(int limit) {
    if (SetPropertyUtility::SetStruct(m_CharacterLimit, std::max(0, limit)))
        UpdateLabel();
}

void EmojiInputField::SetContentType(int type) {
    if (SetPropertyUtility::SetStruct(m_ContentType, type))
        ApplyContentType();
}

void EmojiInputField::SetLineType(int type) {
    if (!SetPropertyUtility::SetStruct(m_LineType, type))
        return;
    // Rows 0 and 1 of the table don't force a single line, so those types agree with either
    // choice; other types turn into 9, which has no row.
    if (m_ContentType != 0 && m_ContentType != 1)
        m_ContentType = 9;
    EnforceTextHOverflow();
}

void EmojiInputField::SetInputType(int type) {
    if (SetPropertyUtility::SetStruct(m_InputType, type) && m_ContentType != 9)
        SetContentType(9);
}

void EmojiInputField::SetKeyboardType(int type) {
    if (SetPropertyUtility::SetStruct(m_KeyboardType, type) && m_ContentType != 9)
        SetContentType(9);
}

void EmojiInputField::SetCharacterValidation(int validation) {
    if (SetPropertyUtility::SetStruct(m_CharacterValidation, validation) && m_ContentType != 9)
        SetContentType(9);
}

void EmojiInputField::SetAsteriskChar(char16_t value) {
    if (SetPropertyUtility::SetStruct(m_AsteriskChar, value))
        UpdateLabel();
}

void EmojiInputField::ApplyContentType() {
    // Type 2, for example, sets line type 0, input type 0, keyboard 4 and validation 1. Types
    // without a row, such as 9, skip the lookup.
    if (m_ContentType >= 0 && m_ContentType <= 8) {
        const ContentRow& row = kContentTypes[m_ContentType];
        if (row.single)
            m_LineType = 0;
        m_InputType = row.inputType;
        m_KeyboardType = row.keyboard;
        m_CharacterValidation = row.validation;
    }
    EnforceTextHOverflow();
}

void EmojiInputField::EnforceTextHOverflow() {
    engine::Text* text = m_TextComponent.Get();
    if (text == nullptr)
        return;
    SetLineType(0);
    SetContentType(0);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    text->SetHorizontalOverflow(MultiLine() ? engine::HorizontalWrapMode::Wrap : engine::HorizontalWrapMode::Overflow);
}

void EmojiInputField::SetTextComponent(engine::Text* text) {
    if (engine::Text* old = m_TextComponent.Get())
        HookLabel(old, false);
    const bool changed = m_TextComponent.Get() != text;
    m_TextComponent = text;
    if (changed && text != nullptr) {
        EnforceTextHOverflow();
        HookLabel(text, true);
    }
}

void EmojiInputField::SetCaretBlinkRate(float rate) {
    if (SetPropertyUtility::SetStruct(m_CaretBlinkRate, rate) && m_AllowInput)
        MakeCaretVisible();
}

void EmojiInputField::SetCaretWidth(int width) {
    if (SetPropertyUtility::SetStruct(m_CaretWidth, width))
        MarkGeometryAsDirty();
}

// The caret follows the label's colour unless a custom one is switched on; the stored colour also
// serves when there is no label.
engine::Color EmojiInputField::GetCaretColor() const {
    if (m_CustomCaretColor)
        return m_CaretColor;
    const engine::Text* text = m_TextComponent.Get();
    return text ? text->GetColor() : m_CaretColor;
}

void EmojiInputField::SetCaretColor(engine::Color color) {
    if (SetPropertyUtility::SetColor(m_CaretColor, color))
        MarkGeometryAsDirty();
}

void EmojiInputField::SetCustomCaretColor(bool value) {
    if (SetPropertyUtility::SetStruct(m_CustomCaretColor, value))
        MarkGeometryAsDirty();
}

void EmojiInputField::SetSelectionColor(engine::Color color) {
    if (SetPropertyUtility::SetColor(m_SelectionColor, color))
        MarkGeometryAsDirty();
}

// Text still being composed in the input method isn't part of m_Text yet. A field that takes no
// input counts none of it.
int EmojiInputField::CompositionLength() const {
    if (!m_AllowInput || m_ReadOnly)
        return 0;
    return static_cast<int>(engine::Utf16::Length(engine::Input::Main().Composition().text));
}

// Position as seen with the composition in place: a stored caret of 3 and two composed units give
// 5. The result can therefore lie beyond m_Text, and code that indexes with it must clamp.
int EmojiInputField::SelectionAnchorPosition() const {
    return m_CaretPosition + CompositionLength();
}

int EmojiInputField::SelectionFocusPosition() const {
    return m_CaretSelectPosition + CompositionLength();
}

void EmojiInputField::SetSelectionAnchorPosition(int position) {
    // Positions read during composition include its length, so storing one would move the caret by
    // that much. The call is ignored until composition ends.
    if (CompositionLength() != 0)
        return;
    m_CaretPosition = std::clamp(position, 0, Length());
}

void EmojiInputField::SetSelectionFocusPosition(int position) {
    if (CompositionLength() != 0)
        return;
    m_CaretSelectPosition = std::clamp(position, 0, Length());
}

void EmojiInputField::SetCaretPosition(int position) {
    SetSelectionAnchorPosition(position);
    SetSelectionFocusPosition(position);
}

// Refuses each half of a surrogate pair by itself, so a pair can't get in partly. The text and the
// position play no role.
char16_t EmojiInputField::MyOnValidateInput(const std::u16string&, int, char16_t added) {
    return IsSurrogate(added) ? char16_t(0) : added;
}

// The anchor goes to the end and the focus to the start, so code using a selection can't assume
// that the anchor comes first.
void EmojiInputField::SelectAll() {
    m_CaretPosition = Length();
    m_CaretSelectPosition = 0;
}

std::u16string EmojiInputField::GetSelectedString() const {
    const int anchor = SelectionAnchorPosition();
    const int focus = SelectionFocusPosition();
    if (anchor == focus)
        return {};
    // The braces matter: given a list, std::minmax returns values, while its two-argument form
    // returns references, here to temporaries that would be gone by the next line. Anchor 5 and
    // focus 2 in "abcdef" select "cde".
    const auto [from, to] = std::minmax({std::clamp(anchor, 0, Length()), std::clamp(focus, 0, Length())});
    return m_Text.substr(from, to - from);
}

std::string EmojiInputField::GetClipboard() {
    return engine::Clipboard::GetText();
}

void EmojiInputField::SetClipboard(std::string_view text) {
    engine::Clipboard::SetText(text);
}

bool EmojiInputField::InPlaceEditing() const {
    // The desktop layer has no on-screen keyboard, so the field always edits its own text; a
    // device with one would leave the text to it unless an emoji is being inserted.
    return true;
}

// Returns the character to store, perhaps with its case changed, or 0 to refuse it. The text is
// the one before insertion, with any selection still in it, which is why the carets are consulted.
// An inactive field accepts everything.
char16_t EmojiInputField::Validate(const std::u16string& text, int pos, char16_t ch) const {
    if (m_CharacterValidation == 0 || !IsActive())
        return ch;
    if (m_CharacterValidation > 5)
        return 0;
    const int length = static_cast<int>(text.size());
    const int anchor = m_CaretPosition;
    const int focus = m_CaretSelectPosition;
    if (m_CharacterValidation == 1 || m_CharacterValidation == 2) {
        // Nothing may go in front of a leading minus unless the minus is selected and about to be
        // replaced. In "-5" with the caret at 0, a 3 is refused; with the minus selected it is
        // accepted and gives "35".
        const bool leadingMinus = !text.empty() && text[0] == u'-';
        const bool minusSelected = leadingMinus && ((anchor == 0 && focus > 0) || (focus == 0 && anchor > 0));
        if (pos != 0 || !leadingMinus || minusSelected) {
            if (IsDigit(ch))
                return ch;
            if (ch == u'.' && m_CharacterValidation == 2 && text.find(u'.') == std::u16string::npos)
                return ch;
            if (ch == u'-' && (pos == 0 || anchor == 0 || focus == 0))
                return ch;
        }
        return 0;
    }
    if (m_CharacterValidation == 3)
        return IsAsciiLetter(ch) || IsDigit(ch) ? ch : char16_t(0);
    if (m_CharacterValidation == 4) {
        // Zero stands for no neighbour, so the start and the end of the text don't count as a
        // space or an apostrophe.
        const char16_t before = pos > 0 && pos <= length ? text[pos - 1] : u'\0';
        const char16_t at = pos < length ? text[pos] : u'\0';
        // Letters start words in upper case and go on in lower case, except that a capital after
        // an apostrophe is kept: typing "mARY o'Neil" gives "Mary O'Neil". Characters above 127
        // pass unchanged.
        if (IsAsciiLetter(ch) || (ch > 127 && ch != u'\'')) {
            const bool lower = ch >= u'a' && ch <= u'z';
            const bool upper = ch >= u'A' && ch <= u'Z';
            if (lower && (pos == 0 || before == u' '))
                return static_cast<char16_t>(ch - u'a' + u'A');
            if (upper && pos > 0 && before != u' ' && before != u'\'')
                return static_cast<char16_t>(ch - u'A' + u'a');
            return ch;
        }
        // Keeps spaces and apostrophes from standing next to each other; the apostrophe is further
        // limited to one per text.
        const bool neighboursFree = before != u' ' && before != u'\'' && at != u' ' && at != u'\'';
        if (ch == u' ' && neighboursFree)
            return ch;
        if (ch == u'\'' && neighboursFree && text.find(u'\'') == std::u16string::npos)
            return ch;
        return 0;
    }
    // E-mail address.
    if (IsAsciiLetter(ch) || IsDigit(ch))
        return ch;
    if (ch == u'@' && text.find(u'@') == std::u16string::npos)
        return ch;
    if (kEmailSpecialCharacters.find(ch) != std::u16string::npos)
        return ch;
    if (ch == u'.') {
        // Must come before the clamps below, which need at least one character to have a valid
        // range.
        if (length == 0)
            return ch;
        // At the end of the text both indices clamp to the last character, so "a." refuses another
        // dot.
        const char16_t here = text[std::clamp(pos, 0, length - 1)];
        const char16_t next = text[std::clamp(pos + 1, 0, length - 1)];
        if (here != u'.' && next != u'.')
            return ch;
    }
    return 0;
}

void EmojiInputField::Append(const std::u16string& input) {
    if (m_ReadOnly || !InPlaceEditing())
        return;
    // Control characters other than tab and line breaks are dropped. The rest go in one at a time,
    // so each is validated against the text that already holds the ones before it.
    for (char16_t c : input) {
        if (c >= u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            Append(c);
    }
}

void EmojiInputField::Append(char16_t input) {
    if (IsSurrogate(input) || m_ReadOnly || Length() >= k_MaxTextLength || !InPlaceEditing())
        return;
    // The lower end of the selection is where the character will land once Insert has removed the
    // selected text.
    const int at = std::min(SelectionFocusPosition(), SelectionAnchorPosition());
    char16_t c = input;
    // A set validator takes precedence; the built-in kinds are consulted only without one.
    if (m_OnValidateInput)
        c = m_OnValidateInput(m_Text, at, input);
    else if (m_CharacterValidation != 0)
        c = Validate(m_Text, at, input);
    if (c != 0)
        Insert(c);
}

void EmojiInputField::Insert(char16_t c) {
    if (m_ReadOnly)
        return;
    // The selection goes first so that its space counts for the limit: a full field of 5 with 2
    // characters selected still accepts one. Removing it raises the changed event before the
    // insertion raises its own.
    Delete();
    if (m_CharacterLimit > 0 && Length() >= m_CharacterLimit)
        return;
    const int at = std::clamp(m_CaretPosition, 0, Length());
    m_Text.insert(m_Text.begin() + at, c);
    const int next = SelectionAnchorPosition() + 1;
    SetSelectionAnchorPosition(next);
    SetSelectionFocusPosition(next);
    SendOnValueChanged();
    UpdateLabel();
}

void EmojiInputField::Delete() {
    if (m_ReadOnly || m_CaretPosition == m_CaretSelectPosition)
        return;
    const auto [from, to] =
        std::minmax({std::clamp(m_CaretPosition, 0, Length()), std::clamp(m_CaretSelectPosition, 0, Length())});
    // The remaining text passes through SetText and so through the validator again, which may
    // refuse or change characters in it.
    std::u16string rest = m_Text.substr(0, from) + m_Text.substr(to);
    SetText(std::move(rest));
    // The caret stands where the removed text began, so the next deletion or character lands
    // there (the setter alone would have left it at the end of the text).
    m_CaretPosition = m_CaretSelectPosition = std::clamp(from, 0, Length());
}

void EmojiInputField::Backspace() {
    if (m_ReadOnly)
        return;
    if (m_CaretPosition != m_CaretSelectPosition) {
        Delete();
    } else {
        const int anchor = std::clamp(m_CaretPosition, 0, Length());
        // At the start of the text there is nothing to remove, and no event is sent.
        if (anchor < 1)
            return;
        SetText(m_Text.substr(0, anchor - 1) + m_Text.substr(anchor));
        // SetText can leave the caret at the end, so it is put back where the character was:
        // "abcd" with the caret at 2 becomes "acd" with the caret at 1.
        m_CaretPosition = m_CaretSelectPosition = std::clamp(anchor - 1, 0, Length());
    }
    SendOnValueChanged();
    UpdateLabel();
}

void EmojiInputField::ForwardSpace() {
    if (m_ReadOnly)
        return;
    if (m_CaretPosition != m_CaretSelectPosition) {
        Delete();
    } else {
        const int anchor = std::clamp(m_CaretPosition, 0, Length());
        if (anchor >= Length())
            return;
        SetText(m_Text.substr(0, anchor) + m_Text.substr(anchor + 1));
        // Removing the character after the caret leaves the caret in place: "abcd" with the caret
        // at 1 becomes "acd", still at 1.
        m_CaretPosition = m_CaretSelectPosition = std::clamp(anchor, 0, Length());
    }
    SendOnValueChanged();
    UpdateLabel();
}

// Listeners get UTF-8, whereas caret positions and the character limit count UTF-16 units, so the
// two can't be mixed for text outside ASCII.
void EmojiInputField::SendOnValueChanged() {
    m_OnValueChanged.Invoke(GetTextUtf8());
}

void EmojiInputField::InsertEmoji(int index) {
    if (m_ReadOnly)
        return;
    // A code goes in whole or not at all: with a limit of 10, a length of 6 has room for its four
    // characters and 7 doesn't. Selected text isn't deducted, although it would be replaced.
    if (m_CharacterLimit > 0 && Length() + EmojiSetting::ReplaceCount > m_CharacterLimit)
        return;
    _emojiInserting = true;
    // Restores the remembered caret, then zeroes it so that it is used once. Zero means nothing is
    // remembered, and the current caret stays.
    if (caretPositionBeforeDeactive > 0) {
        m_CaretPosition = caretPositionBeforeDeactive;
        caretPositionBeforeDeactive = 0;
    }
    if (caretSelectionPositionBeforeDeactive > 0) {
        m_CaretSelectPosition = caretSelectionPositionBeforeDeactive;
        caretSelectionPositionBeforeDeactive = 0;
    }
    // The code's characters take the normal typing route, each with its own validation, event and
    // label update, all while the flag is set.
    Append(engine::Utf16::FromUtf8(EmojiSetting::GetEmojiText(index)));
    _emojiInserting = false;
}

} // namespace Zarn::EmojiUI

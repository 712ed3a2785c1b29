/*
 * Edits a single line of text kept as UTF-16 units, with _anchor and _caret as unit indices; the
 * selection lies between them and is empty when they are equal. ActivateInputField and
 * DeactivateInputField bracket an editing session. In between, OnUpdateSelected takes the
 * composition, then typed characters through Append, then keys through ProcessKeys. Edits change
 * _text first, refresh the label and then report the new value, except that Escape leaves the
 * label to the deactivation that follows.
 */
#include "engine/ui/input_field.h"

#include "engine/base/utf16.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field_caret.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace engine {

namespace {

// UTF-16 writes a character above U+FFFF as a high unit followed by a low one; U+1F600 is D83D
// DE00. The editing code uses these tests to keep the two together.
bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool Ctrl(const Input& input) {
    return input.GetKey("Left Ctrl") || input.GetKey("Right Ctrl");
}

bool Shift(const Input& input) {
    return input.GetKey("Left Shift") || input.GetKey("Right Shift");
}

} // namespace

std::string InputField::GetText() const {
    return Utf16::ToUtf8(_text);
}

void InputField::SetText(std::string_view text, bool sendCallback) {
    std::u16string units = Utf16::FromUtf8(text);
    // The limit counts UTF-16 units, not characters, and 0 means no limit.
    if (_characterLimit > 0 && static_cast<int>(units.size()) > _characterLimit)
        units = Utf16::FromUtf8(Utf16::Truncate(text, static_cast<std::size_t>(_characterLimit)));
    if (units == _text)
        return;
    _text = std::move(units);
    // A shorter text may end before the old indices, and substr and erase throw when they start
    // past the end.
    _caret = std::min(_caret, Length());
    _anchor = std::min(_anchor, Length());
    UpdateLabel();
    if (sendCallback)
        SendOnValueChanged();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    // Setting the current text again cuts it to the new limit.
    SetText(GetText());
}

// Text already in the field is not validated again; only its display changes.
void InputField::SetContentType(ContentType type) {
    _contentType = type;
    UpdateLabel();
}

void InputField::SetCaretPosition(int position) {
    SetSelection(position, position);
}

void InputField::SetSelection(int anchor, int caret) {
    _anchor = std::clamp(anchor, 0, Length());
    _caret = std::clamp(caret, 0, Length());
    UpdateLabel();
}

std::string InputField::SelectedText() const {
    // The braced form of minmax returns copies, while the two-argument form would return
    // references to the members.
    const auto [from, to] = std::minmax({_anchor, _caret});
    return Utf16::ToUtf8(
        std::u16string_view(_text).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

std::string InputField::DisplayText() const {
    // One asterisk per unit, not per character, keeps _caret valid as an index into the hidden
    // text.
    std::u16string shown = _contentType == ContentType::Password || _contentType == ContentType::Pin
                               ? std::u16string(_text.size(), asteriskChar)
                               : _text;
    // The composition is only displayed at the caret; it does not become part of _text here.
    if (!_composition.empty())
        shown.insert(static_cast<std::size_t>(_caret), Utf16::FromUtf8(_composition));
    return Utf16::ToUtf8(shown);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get())
        label->SetText(DisplayText());
    if (Graphic* hint = placeholder.Get())
        hint->GetGameObject().SetActive(_text.empty() && _composition.empty());
    if (InputFieldCaret* caret = _caretGraphic.Get())
        caret->RestartBlink();
}

InputFieldCaret* InputField::GetCaretGraphic() const {
    return _caretGraphic.Get();
}

void InputField::EnsureCaretGraphic() {
    Text* label = textComponent.Get();
    if (_caretGraphic || label == nullptr)
        return;
    RectTransform& rect = RectTransform::Create("Caret", &label->GetRectTransform());
    // Full-stretch anchors with no size delta cover the label's rectangle exactly, and the shared
    // pivot gives both the same local coordinates.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot(label->GetRectTransform().GetPivot());
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    InputFieldCaret& caret = rect.GetGameObject().AddComponent<InputFieldCaret>();
    // Lets pointer hits pass to what lies beneath instead of stopping at the caret.
    caret.SetRaycastTarget(false);
    caret.SetColor(label->GetColor());
    caret.field = this;
    _caretGraphic = &caret;
}

void InputField::SendOnValueChanged() {
    _onValueChanged.Invoke(GetText());
}

// Returns 0 to reject the character, otherwise the one to insert. The rules of the content type
// come first, so onValidateInput sees only what they let through and may still replace or reject
// it.
char16_t InputField::Validate(const std::u16string& text, int position, char16_t ch) const {
    switch (_contentType) {
    case ContentType::IntegerNumber:
    case ContentType::Pin:
        // A minus is accepted only at the start and only once, and never for a Pin.
        if (!IsDigit(ch) && !(ch == u'-' && position == 0 && text.find(u'-') == std::u16string::npos &&
                              _contentType == ContentType::IntegerNumber))
            return 0;
        break;
    case ContentType::DecimalNumber:
        if (!IsDigit(ch) && !(ch == u'-' && position == 0 && text.find(u'-') == std::u16string::npos) &&
            !(ch == u'.' && text.find(u'.') == std::u16string::npos))
            return 0;
        break;
    case ContentType::Alphanumeric:
        if (!IsDigit(ch) && !IsLetter(ch))
            return 0;
        break;
    case ContentType::Name:
        // The ASCII limit makes this reject digits and punctuation while letters such as é pass.
        if (!IsLetter(ch) && ch != u' ' && ch != u'\'' && ch < 0x80)
            return 0;
        break;
    case ContentType::EmailAddress:
        if (ch == u' ' || (ch == u'@' && text.find(u'@') != std::u16string::npos) || ch >= 0x80)
            return 0;
        break;
    default:
        break;
    }
    if (onValidateInput)
        return onValidateInput(text, position, ch);
    return ch;
}

void InputField::DeleteSelection() {
    const auto [from, to] = std::minmax({_anchor, _caret});
    _text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    // Both indices must move to the start of the gap, or one of them could point past the
    // shortened text.
    _caret = _anchor = from;
}

void InputField::Append(std::u16string_view input) {
    if (_readOnly)
        return;
    bool changed = false;
    // The selection goes before the limit is checked, so its length is available to the new text.
    // It stays deleted even if every new character is then rejected, which is why this alone
    // counts as a change.
    if (_anchor != _caret && !input.empty()) {
        DeleteSelection();
        changed = true;
    }
    for (std::size_t i = 0; i < input.size(); ++i) {
        // A character outside the basic plane is one pair: validated and limited together.
        const bool pair = IsHighSurrogate(input[i]) && i + 1 < input.size() && IsLowSurrogate(input[i + 1]);
        const int units = pair ? 2 : 1;
        if (input[i] == u'\n' || input[i] == u'\r' || input[i] == u'\t')
            continue;
        // Stops instead of skipping, so no later, shorter character slips in after a gap. With
        // limit 5 and length 4, a pair would make 6 and ends the input.
        if (_characterLimit > 0 && Length() + units > _characterLimit)
            break;
        const char16_t accepted = Validate(_text, _caret, input[i]);
        if (accepted == 0) {
            i += static_cast<std::size_t>(units - 1);
            continue;
        }
        _text.insert(static_cast<std::size_t>(_caret), 1, accepted);
        ++_caret;
        // The low unit follows only if the high one was kept; after a replacement it would be left
        // without its partner.
        if (pair && accepted == input[i]) {
            _text.insert(static_cast<std::size_t>(_caret), 1, input[i + 1]);
            ++_caret;
        }
        i += static_cast<std::size_t>(units - 1);
        changed = true;
    }
    _anchor = _caret;
    UpdateLabel();
    // One notification covers the whole input, however many characters were pasted.
    if (changed)
        SendOnValueChanged();
}

// Moves by one character, never stopping inside a pair. In units a, D83D, DE00, b, a step back
// from 3 first reaches 2, finds the low unit there with its high one before it, and goes on to 1.
int InputField::Step(int position, int direction) const {
    if (direction < 0) {
        if (position <= 0)
            return 0;
        --position;
        if (position > 0 && IsLowSurrogate(_text[static_cast<std::size_t>(position)]) &&
            IsHighSurrogate(_text[static_cast<std::size_t>(position - 1)]))
            --position;
        return position;
    }
    if (position >= Length())
        return Length();
    ++position;
    if (position < Length() && IsLowSurrogate(_text[static_cast<std::size_t>(position)]) &&
        IsHighSurrogate(_text[static_cast<std::size_t>(position - 1)]))
        ++position;
    return position;
}

void InputField::Backspace() {
    if (_readOnly)
        return;
    if (_anchor == _caret) {
        if (_caret == 0)
            return;
        // Selects the previous character so that DeleteSelection can remove it, both halves of a
        // pair included. ForwardDelete does the same to the other side.
        _anchor = Step(_caret, -1);
    }
    DeleteSelection();
    UpdateLabel();
    SendOnValueChanged();
}

void InputField::ForwardDelete() {
    if (_readOnly)
        return;
    if (_anchor == _caret) {
        if (_caret == Length())
            return;
        _anchor = Step(_caret, 1);
    }
    DeleteSelection();
    UpdateLabel();
    SendOnValueChanged();
}

void InputField::MoveCaret(int position, bool select) {
    _caret = std::clamp(position, 0, Length());
    if (!select)
        _anchor = _caret;
    UpdateLabel();
}

// Returns false when editing should end; the caller then deactivates the field.
bool InputField::ProcessKeys() {
    const Input& input = Input::Main();
    const bool shift = Shift(input);
    const bool secret = _contentType == ContentType::Password || _contentType == ContentType::Pin;
    if (input.GetKeyDown("Backspace"))
        Backspace();
    if (input.GetKeyDown("Delete"))
        ForwardDelete();
    if (input.GetKeyDown("Left")) {
        const auto [from, to] = std::minmax({_anchor, _caret});
        // Without Shift, an arrow first collapses a selection to its edge: with anchor 2 and caret
        // 5, Left goes to 2 and Right to 5. With Shift, Left moves the caret to 4 and the anchor
        // stays.
        MoveCaret(!shift && from != to ? from : Step(_caret, -1), shift);
    }
    if (input.GetKeyDown("Right")) {
        const auto [from, to] = std::minmax({_anchor, _caret});
        MoveCaret(!shift && from != to ? to : Step(_caret, 1), shift);
    }
    if (input.GetKeyDown("Home"))
        MoveCaret(0, shift);
    if (input.GetKeyDown("End"))
        MoveCaret(Length(), shift);
    if (Ctrl(input)) {
        if (input.GetKeyDown("A"))
            SetSelection(0, Length());
        // A hidden text is not handed to the clipboard.
        if (input.GetKeyDown("C") && !secret)
            Clipboard::SetText(SelectedText());
        if (input.GetKeyDown("X") && !secret && !_readOnly && _anchor != _caret) {
            Clipboard::SetText(SelectedText());
            DeleteSelection();
            UpdateLabel();
            SendOnValueChanged();
        }
        // Pasting goes through Append and so obeys the same limit, validation and read-only rule
        // as typing.
        if (input.GetKeyDown("V"))
            Append(Utf16::FromUtf8(Clipboard::GetText()));
    }
    if (input.GetKeyDown("Escape")) {
        // Restores the text saved at activation. The shown label is refreshed when the caller
        // deactivates the field.
        _text = _textBeforeEdit;
        _caret = _anchor = std::min(_caret, Length());
        SendOnValueChanged();
        return false;
    }
    if (input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter"))
        return false;
    return true;
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!_focused)
        return;
    const Input& input = Input::Main();
    const std::string composition = input.Composition().text;
    if (composition != _composition) {
        _composition = _readOnly ? std::string() : composition;
        UpdateLabel();
    }
    // Skipped while Ctrl is held, so a shortcut does not also type its letter.
    if (!input.InputString().empty() && !Ctrl(input))
        Append(Utf16::FromUtf8(input.InputString()));
    if (!ProcessKeys()) {
        // Deactivating before the selection is cleared makes the later call from OnDeselect a
        // no-op, so the end of editing is reported once. The selection is left alone while the
        // event system is already changing it.
        DeactivateInputField();
        if (EventSystem* system = EventSystem::Current(); system && !system->AlreadySelecting())
            system->SetSelectedGameObject(nullptr);
    }
    eventData.Use();
}

void InputField::ActivateInputField() {
    // A selection and a click can both lead here; the _focused test keeps the second from
    // overwriting _textBeforeEdit.
    if (_focused || !IsActive() || !IsInteractableInHierarchy())
        return;
    _focused = true;
    EnsureCaretGraphic();
    _textBeforeEdit = _text;
    _composition.clear();
    if (!_clickedWhileFocused)
        SetSelection(0, Length());
    Input::Main().StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    // Cleared before the callback runs, so a listener that disables or deselects the field does
    // not end the session twice.
    _focused = false;
    _composition.clear();
    _anchor = _caret;
    UpdateLabel();
    if (InputFieldCaret* caret = _caretGraphic.Get())
        caret->SetVerticesDirty();
    Input::Main().StopTextInput();
    _onEndEdit.Invoke(GetText());
}

int InputField::CaretFromScreen(Vector2 screen, const Camera* camera) const {
    Text* label = textComponent.Get();
    if (label == nullptr)
        return Length();
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(label->GetRectTransform(), screen, camera);
    if (!local)
        return Length();
    // The characters the label drew; the caret goes before the first one whose middle lies
    // right of the point. Positions past the composition or in hidden text map one to one.
    const auto& characters = label->CachedTextGenerator().Characters();
    // Character positions are divided by this to match the label's local units; the fallback of 1
    // avoids dividing by zero. At scale 2, a character at 40 with width 20 has its middle at 25.
    const float scale = label->PixelsPerUnit() > 0 ? label->PixelsPerUnit() : 1.0f;
    const int count = std::min(Length(), static_cast<int>(characters.size()));
    for (int i = 0; i < count; ++i) {
        const auto& info = characters[static_cast<std::size_t>(i)];
        if (local->x < (info.cursorPos.x + info.charWidth / 2) / scale)
            return i;
    }
    return Length();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != InputButton::Left || !IsInteractableInHierarchy())
        return;
    _clickedWhileFocused = _focused;
    if (_focused)
        MoveCaret(CaretFromScreen(eventData.position, eventData.PressEventCamera()), false);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!_focused)
        ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisabled() {
    // Ends a running session first, so text input stops and _onEndEdit is sent even when the field
    // is disabled in mid-edit.
    DeactivateInputField();
    Selectable::OnDisabled();
}

} // namespace engine

// Focus, keys, the pointer and caret movement of the emoji field.
#include "engine/base/utf16.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/text/font.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/text/emoji_input_caret.h"
#include "game/ui/widgets/text/emoji_input_field.h"

#include <algorithm>
#include <array>

namespace Zarn::EmojiUI {
namespace {

// Turns pointer, selection and key events into focus changes, edits and caret moves. Starting to
// edit is deferred: the handlers set m_ShouldActivateNextUpdate, and OnLateFrame does the
// activation; ending is immediate, in DeactivateInputField. While editing, OnUpdateSelected feeds
// typed text and keys to KeyPressed, and its Finish result ends the edit. m_CaretPosition is the
// fixed end of the selection and m_CaretSelectPosition the moving one; when they are equal there
// is a caret and no selection. Moves by line read the layout that UpdateLabel leaves in
// m_InputTextCache, while pointer hits read the label's own generator.
bool IsSeparator(char16_t c) {
    return std::find(std::begin(EmojiInputField::kSeparators), std::end(EmojiInputField::kSeparators), c) !=
           std::end(EmojiInputField::kSeparators);
}

// The keys that edit or move, in the order a frame's presses are handled.
constexpr std::array<const char*, 14> kEditKeys = {"Backspace", "Delete", "Home", "End",    "Left",
                                                   "Right",     "Up",     "Down", "Return", "Keypad Enter",
                                                   "Escape",    "A",      "C",    "V"};

} // namespace

// Asks for editing to start; the work is done by the next OnLateFrame. Without a label, a font, or
// an active and interactable field the request is dropped, not kept for later.
void EmojiInputField::ActivateInputField() {
    engine::Text* text = m_TextComponent.Get();
    if (text == nullptr || !text->GetGenerationSettings({}).font || !IsActive() || !IsInteractableInHierarchy())
        return;
    m_ShouldActivateNextUpdate = true;
}

// Without a current event system nothing changes, so the field stays unfocused. m_AllowInput has
// to be set before UpdateLabel, because it decides whether the draw range is kept and whether the
// caret object may be created.
void EmojiInputField::ActivateInputFieldInternal() {
    engine::EventSystem* system = engine::EventSystem::Current();
    if (system == nullptr)
        return;
    if (system->GetCurrentSelectedGameObject() != &GetGameObject())
        system->SetSelectedGameObject(&GetGameObject());
    engine::Input::Main().StartTextInput();
    SelectAll();
    m_AllowInput = true;
    // This copy is what DeactivateInputField puts back after Escape, so it must be taken before
    // the first edit.
    m_OriginalText = m_Text;
    m_WasCanceled = false;
    MakeCaretVisible();
    UpdateLabel();
}

// The guard makes a second call harmless: after a finishing key has ended the edit, a later
// OnDeselect returns here, so the end-edit event goes out once per edit.
void EmojiInputField::DeactivateInputField() {
    if (!m_AllowInput)
        return;
    m_HasDoneFocusTransition = false;
    // Cleared before the event below is invoked, so a listener that tries to end editing again
    // returns at the guard.
    m_AllowInput = false;
    if (engine::Graphic* placeholder = m_Placeholder.Get())
        placeholder->SetEnabled(m_Text.empty());
    if (m_TextComponent.Get() != nullptr && IsInteractable()) {
        // The old text goes back before the event, so listeners of a cancelled edit receive the
        // restored text.
        if (m_WasCanceled)
            SetText(m_OriginalText);
        // The positions are saved before they are reset, because InsertEmoji works from where the
        // caret stood when editing ended.
        caretPositionBeforeDeactive = m_CaretPosition;
        caretSelectionPositionBeforeDeactive = m_CaretSelectPosition;
        m_CaretPosition = m_CaretSelectPosition = 0;
        m_OnEndEdit.Invoke(GetTextUtf8());
        engine::Input::Main().StopTextInput();
    }
    // With m_AllowInput now false, this shows the text from its start again. The extra mark covers
    // the case where UpdateLabel returns early; the caret mesh then comes out empty.
    UpdateLabel();
    MarkGeometryAsDirty();
}

void EmojiInputField::OnSelect(engine::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

// Editing ends first, which clears m_HasDoneFocusTransition, so a transition started by the base
// class is no longer turned into Highlighted.
void EmojiInputField::OnDeselect(engine::BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

// A click on a field that is already being edited only sets the flag, which OnLateFrame then
// drops, so the caret placed by OnPointerDown stays.
void EmojiInputField::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button == engine::InputButton::Left)
        ActivateInputField();
}

void EmojiInputField::OnSubmit(engine::BaseEventData&) {
    if (IsActive() && IsInteractable() && !m_AllowInput)
        m_ShouldActivateNextUpdate = true;
}

// Holds the look of a focused field. The first Pressed passes through and sets the flag; after
// that, each state becomes Highlighted until DeactivateInputField clears it. Pressed followed by
// Normal is thus shown as Pressed, then Highlighted.
void EmojiInputField::DoStateTransition(SelectionState state, bool instant) {
    if (m_HasDoneFocusTransition)
        state = SelectionState::Highlighted;
    else if (state == SelectionState::Pressed)
        m_HasDoneFocusTransition = true;
    Selectable::DoStateTransition(state, instant);
}

void EmojiInputField::OnLateFrame() {
    Selectable::OnLateFrame();
    if (m_ShouldActivateNextUpdate) {
        // Cleared before activation, since selecting the object in there can lead to OnSelect and
        // a new request. Such a request finds m_AllowInput set in the next frame and does not
        // select the whole text again.
        m_ShouldActivateNextUpdate = false;
        if (!m_AllowInput) {
            ActivateInputFieldInternal();
            return;
        }
    }
    if (!m_AllowInput)
        return;
    UpdateCaretObjectPlacement();
    // The caret blinks by the clock: on for the first half of each period.
    if (m_CaretBlinkRate > 0) {
        // The rate is in blinks per second: 0.85 gives a period of about 1.18 s, so the caret is
        // on for about 0.59 s. A rate of 0 skips this block and the caret stays as
        // MakeCaretVisible left it.
        const double period = 1.0 / m_CaretBlinkRate;
        const double since = engine::Time::UnscaledTime() - m_BlinkStartTime;
        const bool on = std::fmod(since, period) < period / 2;
        if (on != m_CaretVisible) {
            m_CaretVisible = on;
            // The highlight does not depend on m_CaretVisible, so with a selection there is
            // nothing to redraw.
            if (m_CaretPosition == m_CaretSelectPosition)
                MarkGeometryAsDirty();
        }
    }
    DragOutsideStep();
}

// Restarting the clock gives the caret a full "on" half after each label update with text, so it
// does not vanish while someone types or moves it.
void EmojiInputField::MakeCaretVisible() {
    m_CaretVisible = true;
    m_BlinkStartTime = engine::Time::UnscaledTime();
}

void EmojiInputField::OnUpdateSelected(engine::BaseEventData& eventData) {
    if (!m_AllowInput)
        return;
    const engine::Input& input = engine::Input::Main();
    const bool ctrl = input.GetKey("Left Ctrl") || input.GetKey("Right Ctrl");
    const bool shift = input.GetKey("Left Shift") || input.GetKey("Right Shift");
    const bool alt = input.GetKey("Left Alt") || input.GetKey("Right Alt");
    bool handled = false;
    // Typed text first, each character as its own key press, then the editing keys.
    if (!input.InputString().empty() && !(ctrl && !shift && !alt)) {
        // Skipped when Ctrl is held alone, so that a shortcut does not also type its letter. Ctrl
        // with Alt still types, as AltGr on many keyboard layouts arrives as that pair. The
        // modifiers are passed as false because the text already reflects them.
        for (char16_t c : engine::Utf16::FromUtf8(input.InputString())) {
            handled = true;
            if (KeyPressed("", c, false, false, false) == EditState::Finish) {
                DeactivateInputField();
                eventData.Use();
                return;
            }
        }
    }
    for (const char* key : kEditKeys) {
        if (!input.GetKeyDown(key))
            continue;
        handled = true;
        if (KeyPressed(key, 0, ctrl, shift, alt) == EditState::Finish) {
            // Editing ends before the selection is given up, so the event is sent from here. The
            // selection is left alone while the event system is in the middle of changing it.
            DeactivateInputField();
            if (engine::EventSystem* system = engine::EventSystem::Current(); system && !system->AlreadySelecting())
                system->SetSelectedGameObject(nullptr);
            eventData.Use();
            return;
        }
    }
    // The Left, Right, Up and Down moves do not refresh the label themselves; this one call
    // scrolls it to the caret after all keys of the frame.
    if (handled)
        UpdateLabel();
    eventData.Use();
}

// Takes either a key name or, with an empty name, one typed character. Named keys return from
// their own branch, except Return in line type 2, which becomes a line break and goes on to the
// character checks at the end.
EmojiInputField::EditState EmojiInputField::KeyPressed(std::string_view key, char16_t character, bool ctrl, bool shift,
                                                       bool alt) {
    const bool ctrlOnly = ctrl && !shift && !alt;
    if (key == "Backspace") {
        Backspace();
        return EditState::Continue;
    }
    if (key == "Delete") {
        ForwardSpace();
        return EditState::Continue;
    }
    if (key == "Home") {
        MoveTextStart(shift);
        return EditState::Continue;
    }
    if (key == "End") {
        MoveTextEnd(shift);
        return EditState::Continue;
    }
    if (ctrlOnly && key == "A") {
        SelectAll();
        return EditState::Continue;
    }
    if (ctrlOnly && (key == "C" || key == "X")) {
        // Input type 2 is shown as asterisks, so the clipboard gets an empty string instead of the
        // hidden text.
        SetClipboard(m_InputType == 2 ? std::string() : engine::Utf16::ToUtf8(GetSelectedString()));
        if (key == "X") {
            Delete();
            SendOnValueChanged();
            UpdateLabel();
        }
        return EditState::Continue;
    }
    if (ctrlOnly && key == "V") {
        Append(engine::Utf16::FromUtf8(GetClipboard()));
        UpdateLabel();
        return EditState::Continue;
    }
    if (key == "Left") {
        MoveLeft(shift, ctrl);
        return EditState::Continue;
    }
    if (key == "Right") {
        MoveRight(shift, ctrl);
        return EditState::Continue;
    }
    if (key == "Up") {
        // The true means that Up on the first line goes to position 0; for Down below, it means
        // that the last line goes to the end of the text.
        MoveUp(shift, true);
        return EditState::Continue;
    }
    if (key == "Down") {
        MoveDown(shift, true);
        return EditState::Continue;
    }
    if (key == "Return" || key == "Keypad Enter") {
        // Line type 1 counts as MultiLine for layout and caret moves, but Return still ends the
        // edit there; only type 2 takes the line break.
        if (m_LineType != 2)
            return EditState::Finish;
        character = u'\n';
    }
    if (key == "Escape") {
        // Only marks the edit as cancelled; DeactivateInputField acts on it, so the caller must
        // pass Finish on to that method.
        m_WasCanceled = true;
        return EditState::Finish;
    }
    if (!key.empty() && key != "Return" && key != "Keypad Enter")
        return EditState::Continue; // A, C, V without ctrl arrive as typed text
    char16_t c = character;
    if (!MultiLine()) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            return EditState::Continue;
        if (c == 3)
            c = u'\n';
    } else if (c == u'\r' || c == 3) {
        c = u'\n';
    }
    const engine::Text* text = m_TextComponent.Get();
    // Tab and line break need no glyph and skip the font check. Any other character must be in the
    // label's font, or it is dropped here without a message; 0 and 127 are refused in any font.
    const bool valid = c == u'\t' || c == u'\n' ||
                       (c != 127 && c != 0 && text != nullptr && text->GetGenerationSettings({}).font &&
                        text->GetGenerationSettings({}).font->HasCharacter(c));
    if (valid)
        Append(c);
    return EditState::Continue;
}

// --- caret movement

void EmojiInputField::MoveTextStart(bool shift) {
    // The moving end goes first and the fixed end follows only without Shift, so Shift extends the
    // selection.
    m_CaretSelectPosition = 0;
    if (!shift)
        m_CaretPosition = 0;
    UpdateLabel();
}

void EmojiInputField::MoveTextEnd(bool shift) {
    m_CaretSelectPosition = Length();
    if (!shift)
        m_CaretPosition = Length();
    UpdateLabel();
}

// The position after the next separator, searched from one past the caret. In "ab cd" the caret at
// 0 meets the space at 2 and goes to 3; from 3 no separator is left and it goes to the end, 5.
int EmojiInputField::FindNextWordBegin() const {
    const int focus = SelectionFocusPosition();
    if (focus + 1 >= Length())
        return Length();
    for (int i = focus + 1; i < Length(); ++i) {
        if (IsSeparator(m_Text[i]))
            return i + 1;
    }
    return Length();
}

int EmojiInputField::FindPrevWordBegin() const {
    const int focus = SelectionFocusPosition();
    if (focus - 2 < 0)
        return 0;
    // Starting two back skips the separator just before the caret: in "ab cd ef", position 6 skips
    // the space at 5, meets the one at 2 and gives 3. The upper bound is needed because the focus
    // position counts the composition and can lie past m_Text.
    for (int i = std::min(focus - 2, Length() - 1); i >= 0; --i) {
        if (IsSeparator(m_Text[i]))
            return i + 1;
    }
    return 0;
}

void EmojiInputField::MoveLeft(bool shift, bool ctrl) {
    const int anchor = SelectionAnchorPosition();
    const int focus = SelectionFocusPosition();
    // Without Shift, a selection collapses to its near end and no step is taken: with 2 to 5
    // selected, Left gives 2 and Right gives 5.
    if (anchor != focus && !shift) {
        SetCaretPosition(std::min(anchor, focus));
        return;
    }
    const int target = ctrl ? FindPrevWordBegin() : focus - 1;
    // The focus is moved first and the anchor set to the same target, so that no selection is
    // left.
    SetSelectionFocusPosition(target);
    if (!shift)
        SetSelectionAnchorPosition(target);
}

void EmojiInputField::MoveRight(bool shift, bool ctrl) {
    const int anchor = SelectionAnchorPosition();
    const int focus = SelectionFocusPosition();
    if (anchor != focus && !shift) {
        SetCaretPosition(std::max(anchor, focus));
        return;
    }
    const int target = ctrl ? FindNextWordBegin() : focus + 1;
    SetSelectionFocusPosition(target);
    if (!shift)
        SetSelectionAnchorPosition(target);
}

// Unlike Left, this first collapses a selection to its start and then still moves from there. A
// single-line field has no line above, so the target is the start of the text.
void EmojiInputField::MoveUp(bool shift, bool goToFirstChar) {
    if (SelectionAnchorPosition() != SelectionFocusPosition() && !shift)
        SetCaretPosition(std::min(SelectionAnchorPosition(), SelectionFocusPosition()));
    const int target = MultiLine() ? LineUpCharacterPosition(SelectionFocusPosition(), goToFirstChar) : 0;
    SetSelectionFocusPosition(target);
    if (!shift)
        SetSelectionAnchorPosition(target);
}

void EmojiInputField::MoveDown(bool shift, bool goToLastChar) {
    if (SelectionAnchorPosition() != SelectionFocusPosition() && !shift)
        SetCaretPosition(std::max(SelectionAnchorPosition(), SelectionFocusPosition()));
    const int target = MultiLine() ? LineDownCharacterPosition(SelectionFocusPosition(), goToLastChar) : Length();
    SetSelectionFocusPosition(target);
    if (!shift)
        SetSelectionAnchorPosition(target);
}

int EmojiInputField::DetermineCharacterLine(int charPos, const engine::TextGenerator& generator) const {
    const auto& lines = generator.Lines();
    for (int i = 0; i + 1 < static_cast<int>(lines.size()); ++i) {
        if (lines[static_cast<std::size_t>(i + 1)].startCharIdx > charPos)
            return i;
    }
    return std::max(0, static_cast<int>(lines.size()) - 1);
}

int EmojiInputField::LineStart(const engine::TextGenerator& generator, int line) const {
    const int count = generator.LineCount();
    if (count == 0)
        return 0;
    return generator.Lines()[static_cast<std::size_t>(std::clamp(line, 0, count - 1))].startCharIdx;
}

int EmojiInputField::LineEnd(const engine::TextGenerator& generator, int line) const {
    if (line + 1 < generator.LineCount())
        return generator.Lines()[static_cast<std::size_t>(line + 1)].startCharIdx - 1;
    return generator.CharacterCountVisible();
}

// Looks for the same x on the line above in m_InputTextCache, which holds the whole text and not
// just the part in the label, so positions need no m_DrawStart offset.
int EmojiInputField::LineUpCharacterPosition(int originalPos, bool goToFirstChar) {
    if (!m_InputTextCache || originalPos >= m_InputTextCache->CharacterCount())
        return 0;
    const engine::TextGenerator& g = *m_InputTextCache;
    const float x = g.Characters()[static_cast<std::size_t>(originalPos)].cursorPos.x;
    const int line = DetermineCharacterLine(originalPos, g);
    if (line <= 0)
        return goToFirstChar ? 0 : originalPos;
    const int end = g.Lines()[static_cast<std::size_t>(line)].startCharIdx - 1;
    for (int i = g.Lines()[static_cast<std::size_t>(line - 1)].startCharIdx; i < end; ++i) {
        if (g.Characters()[static_cast<std::size_t>(i)].cursorPos.x >= x)
            return i;
    }
    // The line above is shorter than x, so the caret goes to its last position.
    return end;
}

int EmojiInputField::LineDownCharacterPosition(int originalPos, bool goToLastChar) {
    // A caret at or past the last visible character has nothing below it, and its index must not
    // be used to look up a character.
    if (!m_InputTextCache || originalPos >= m_InputTextCache->CharacterCountVisible())
        return Length();
    const engine::TextGenerator& g = *m_InputTextCache;
    const float x = g.Characters()[static_cast<std::size_t>(originalPos)].cursorPos.x;
    const int line = DetermineCharacterLine(originalPos, g);
    if (line + 1 >= g.LineCount())
        return goToLastChar ? Length() : originalPos;
    const int end = LineEnd(g, line + 1);
    for (int i = g.Lines()[static_cast<std::size_t>(line + 1)].startCharIdx; i < end; ++i) {
        if (g.Characters()[static_cast<std::size_t>(i)].cursorPos.x >= x)
            return i;
    }
    return end;
}

// --- the pointer

int EmojiInputField::GetCharacterIndexFromPosition(engine::Vector2 pos) const {
    // The result is an index into the text shown in the label; ScreenToIndex adds m_DrawStart to
    // make it a position in m_Text.
    engine::Text* text = m_TextComponent.Get();
    if (text == nullptr)
        return 0;
    const engine::TextGenerator& g = text->CachedTextGenerator();
    if (g.LineCount() == 0)
        return 0;
    const float ppu = text->PixelsPerUnit();
    int line = 0;
    if (MultiLine()) {
        // The generator works in pixels and pos is in the label's units, so one side has to be
        // scaled before comparing.
        const float y = pos.y * ppu;
        const auto& lines = g.Lines();
        // Starts one past the last line; if no line takes the point, it lies below the text and
        // the visible count is returned further down.
        line = static_cast<int>(lines.size());
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const engine::UILineInfo& info = lines[static_cast<std::size_t>(i)];
            if (y > info.topY) {
                if (i == 0) {
                    line = 0;
                } else {
                    const engine::UILineInfo& previous = lines[static_cast<std::size_t>(i - 1)];
                    // The point lies in the gap between two lines, and the nearer one wins: with
                    // the previous line's bottom at 20 and this line's top at 16 the middle is 18,
                    // so 19 goes to the previous line.
                    const float middle = (info.topY + (previous.topY - previous.height)) / 2;
                    line = y > middle ? i - 1 : i;
                }
                break;
            }
            if (y > info.topY - info.height) {
                line = i;
                break;
            }
        }
    }
    if (line < 0)
        return 0;
    if (line >= g.LineCount())
        return g.CharacterCountVisible();
    const int start = g.Lines()[static_cast<std::size_t>(line)].startCharIdx;
    const int end = LineEnd(g, line);
    for (int i = start; i < end && i < g.CharacterCountVisible(); ++i) {
        const engine::UICharInfo& info = g.Characters()[static_cast<std::size_t>(i)];
        const float left = info.cursorPos.x / ppu;
        const float right = (info.cursorPos.x + info.charWidth) / ppu;
        // The caret goes to the nearer side of the character: with edges at 10 and 20, x = 14
        // gives i, while x = 16 moves on to the next one.
        if (pos.x - left < right - pos.x)
            return i;
    }
    return end;
}

int EmojiInputField::ScreenToIndex(const engine::PointerEventData& eventData, bool& outside) const {
    engine::Text* text = m_TextComponent.Get();
    // Starts as true, so both early returns report the pointer as outside. A point that cannot be
    // mapped onto the label gives the first shown position.
    outside = true;
    if (text == nullptr)
        return 0;
    const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        text->GetRectTransform(), eventData.position, eventData.PressEventCamera());
    if (!local)
        return m_DrawStart;
    outside = !text->GetRectTransform().GetRect().Contains(*local);
    return std::clamp(GetCharacterIndexFromPosition(*local) + m_DrawStart, 0, Length());
}

bool EmojiInputField::MayDrag(const engine::PointerEventData& eventData) const {
    return IsActive() && IsInteractableInHierarchy() && eventData.button == engine::InputButton::Left &&
           m_TextComponent.Get() != nullptr;
}

void EmojiInputField::OnPointerDown(engine::PointerEventData& eventData) {
    if (!MayDrag(eventData))
        return;
    // Read before the selection changes. The press that focuses the field does not place the
    // caret, because the activation that follows selects the text anyway.
    const bool wasFocused = m_AllowInput;
    if (engine::EventSystem* system = engine::EventSystem::Current())
        system->SetSelectedGameObject(&GetGameObject(), &eventData);
    Selectable::OnPointerDown(eventData);
    if (wasFocused) {
        bool outside = false;
        SetCaretPosition(ScreenToIndex(eventData, outside));
    }
    UpdateLabel();
    eventData.Use();
}

void EmojiInputField::OnBeginDrag(engine::PointerEventData& eventData) {
    if (MayDrag(eventData))
        m_UpdateDrag = true;
}

void EmojiInputField::OnDrag(engine::PointerEventData& eventData) {
    if (!MayDrag(eventData))
        return;
    bool outside = false;
    // Only the moving end follows the pointer; the anchor stays, and the span between them is the
    // selection.
    SetSelectionFocusPosition(ScreenToIndex(eventData, outside));
    MarkGeometryAsDirty();
    m_DragPositionOutOfBounds = outside;
    // Kept for DragOutsideStep, which runs from OnLateFrame without an event, so the text goes on
    // scrolling while the pointer rests outside the label.
    m_DragPointer = eventData.position;
    m_DragCamera = eventData.PressEventCamera();
    eventData.Use();
}

void EmojiInputField::OnEndDrag(engine::PointerEventData& eventData) {
    if (MayDrag(eventData))
        m_UpdateDrag = false;
}

void EmojiInputField::DragOutsideStep() {
    if (!m_UpdateDrag || !m_DragPositionOutOfBounds)
        return;
    const double now = engine::Time::UnscaledTime();
    if (now < m_NextDragStep)
        return;
    engine::Text* text = m_TextComponent.Get();
    if (text == nullptr)
        return;
    const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(text->GetRectTransform(),
                                                                                        m_DragPointer, m_DragCamera);
    if (!local)
        return;
    const engine::Rect rect = text->GetRectTransform().GetRect();
    if (MultiLine()) {
        // The moves pass Shift as true, so they extend the selection instead of dropping it.
        // Multi-line text scrolls only up and down, a single line only sideways.
        if (local->y > rect.YMax())
            MoveUp(true, true);
        else if (local->y < rect.YMin())
            MoveDown(true, true);
    } else if (local->x < rect.XMin()) {
        MoveLeft(true, false);
    } else if (local->x > rect.XMax()) {
        MoveRight(true, false);
    }
    UpdateLabel();
    // The step is a wait in seconds: 0.05 allows at most 20 characters a second, 0.1 at most 10
    // lines.
    m_NextDragStep = now + (MultiLine() ? kVScrollSpeed : kHScrollSpeed);
}

} // namespace Zarn::EmojiUI

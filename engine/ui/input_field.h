#pragma once

#include "engine/base/delegate.h"
#include "engine/base/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"

#include <cstdint>
#include <string>

namespace engine {

class Camera;
class InputFieldCaret;
class Text;

/// A one-line text field. Selected (by a press or through navigation) it takes the keyboard:
/// typed and input-method text goes in at the caret, replacing the selection; Backspace,
/// Delete, the arrows, Home and End edit and move (with Shift they select); Ctrl+A selects
/// everything and Ctrl+C, Ctrl+X and Ctrl+V use the clipboard; Return ends the edit and
/// Escape ends it restoring the text it had. Text still being composed by an input method
/// shows at the caret but is not part of the text until committed.
///
/// Positions, lengths and the character limit count UTF-16 units, the way players' names
/// and messages are limited everywhere in the game. Each typed character passes the content
/// type's rule and then `onValidateInput`, which returns the character to insert or 0 to
/// refuse it; subclasses install their own validator there.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    enum class ContentType : std::uint8_t {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom,
    };
    using Validator = Delegate<char16_t(const std::u16string& text, int charIndex, char16_t added)>;

    Ref<Text> textComponent;
    /// Shown while the field is empty.
    Ref<Graphic> placeholder;
    Validator onValidateInput;
    char16_t asteriskChar = u'*';

    /// The text in UTF-8.
    std::string GetText() const;
    /// Replaces the text, cut to the character limit, and raises the value-changed event.
    void SetText(std::string_view text) { SetText(text, true); }
    void SetTextWithoutNotify(std::string_view text) { SetText(text, false); }

    int GetCharacterLimit() const { return _characterLimit; }
    /// 0 for none; the text is cut at once.
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    bool IsReadOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }

    bool IsFocused() const { return _focused; }
    int GetCaretPosition() const { return _caret; }
    /// Moves the caret and collapses the selection there.
    void SetCaretPosition(int position);
    int GetSelectionAnchor() const { return _anchor; }
    void SetSelection(int anchor, int caret);
    std::string SelectedText() const;
    const std::string& CompositionString() const { return _composition; }

    /// What the text component shows: the text (or asterisks), with composition at the caret.
    std::string DisplayText() const;

    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }

    /// What draws the caret and the selection over the label; made when the field is first
    /// focused, null before or without a label.
    InputFieldCaret* GetCaretGraphic() const;

    /// Takes the keyboard and asks the device for text input.
    void ActivateInputField();
    /// Gives the keyboard back and raises the end-edit event.
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    /// Applies the content type's rule and the validator; 0 refuses the character.
    virtual char16_t Validate(const std::u16string& text, int position, char16_t ch) const;
    /// Inserts text at the caret (replacing the selection), character by character.
    virtual void Append(std::u16string_view input);
    /// Handles this frame's keys; false when the edit ended.
    virtual bool ProcessKeys();
    void UpdateLabel();
    void SendOnValueChanged();

    void OnDisabled() override;

    std::u16string _text;
    int _caret = 0;
    int _anchor = 0;

private:
    void SetText(std::string_view text, bool sendCallback);
    void DeleteSelection();
    void Backspace();
    void ForwardDelete();
    void MoveCaret(int position, bool select);
    int Length() const { return static_cast<int>(_text.size()); }
    /// One step left or right, over a surrogate pair as one character.
    int Step(int position, int direction) const;
    int CaretFromScreen(Vector2 screen, const Camera* camera) const;

    void EnsureCaretGraphic();

    Ref<InputFieldCaret> _caretGraphic;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onEndEdit;
    std::string _composition;
    std::u16string _textBeforeEdit;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    bool _readOnly = false;
    bool _focused = false;
    bool _clickedWhileFocused = false;
};

} // namespace engine

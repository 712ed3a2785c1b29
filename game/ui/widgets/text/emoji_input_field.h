#pragma once

#include "engine/base/delegate.h"
#include "engine/base/event.h"
#include "engine/scene/ref.h"
#include "engine/text/text_generator.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/layout_element_interfaces.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class VertexHelper;
}

namespace Zarn::EmojiUI {

class EmojiInputCaret;

/// The game's one-line text field with its own emoji. Its text is UTF-16; an emoji goes in as
/// its four-character code (see EmojiSetting), inserted at the caret by `InsertEmoji`, and a
/// rich text label can show the codes as pictures. Device emoji (surrogate pairs) are refused
/// wherever text comes in. Focused, the field edits in place from the keys and typed text
/// (this desktop layer has no on-screen keyboard), shows the part of the text around the
/// caret in its label, and draws the caret and the selection on an object of its own behind
/// the label.
class EmojiInputField : public engine::Selectable,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IUpdateSelectedHandler,
                        public engine::ISubmitHandler,
                        public engine::ILayoutElement {
public:
    enum class EditState : std::uint8_t { Continue, Finish };
    using Validator = engine::Delegate<char16_t(const std::u16string& text, int charIndex, char16_t added)>;

    static inline const char16_t kSeparators[] = {u' ', u'.', u',', u'\t', u'\r', u'\n'};
    static constexpr float kHScrollSpeed = 0.05f;
    static constexpr float kVScrollSpeed = 0.1f;
    static constexpr int k_MaxTextLength = 16382;
    static inline const std::u16string kEmailSpecialCharacters = u"!#$%&'*+-/=?^_`{|}~";

    // --- text and editing
    const std::u16string& GetText() const { return m_Text; }
    std::string GetTextUtf8() const;
    void SetText(std::u16string value);
    void SetTextUtf8(std::string_view value);

    int GetCharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    int GetContentType() const { return m_ContentType; }
    void SetContentType(int type);
    int GetLineType() const { return m_LineType; }
    void SetLineType(int type);
    int GetInputType() const { return m_InputType; }
    void SetInputType(int type);
    int GetKeyboardType() const { return m_KeyboardType; }
    void SetKeyboardType(int type);
    int GetCharacterValidation() const { return m_CharacterValidation; }
    void SetCharacterValidation(int validation);
    bool GetReadOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    char16_t GetAsteriskChar() const { return m_AsteriskChar; }
    void SetAsteriskChar(char16_t value);
    bool MultiLine() const { return m_LineType == 1 || m_LineType == 2; }
    /// Whether the platform's own text box above an on-screen keyboard is hidden; a platform
    /// without such a keyboard has no box to show.
    bool ShouldHideMobileInput() const { return true; }
    /// Selecting the field (by navigation too) starts editing.
    bool ShouldActivateOnSelect() const { return true; }
    bool IsFocused() const { return m_AllowInput; }
    bool WasCanceled() const { return m_WasCanceled; }

    engine::Text* GetTextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(engine::Text* text);
    engine::Graphic* GetPlaceholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(engine::Graphic* graphic) { m_Placeholder = graphic; }

    engine::Event<const std::string&>& OnEndEdit() { return m_OnEndEdit; }
    engine::Event<const std::string&>& OnValueChanged() { return m_OnValueChanged; }
    Validator& OnValidateInput() { return m_OnValidateInput; }

    float GetCaretBlinkRate() const { return m_CaretBlinkRate; }
    void SetCaretBlinkRate(float rate);
    int GetCaretWidth() const { return m_CaretWidth; }
    void SetCaretWidth(int width);
    /// The caret's own colour when `customCaretColor` is set, else the label's.
    engine::Color GetCaretColor() const;
    void SetCaretColor(engine::Color color);
    bool GetCustomCaretColor() const { return m_CustomCaretColor; }
    void SetCustomCaretColor(bool value);
    engine::Color GetSelectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(engine::Color color);

    /// Positions count the input method's composition too; writes are ignored while one is there.
    int GetCaretPosition() const { return SelectionFocusPosition(); }
    void SetCaretPosition(int position);
    int SelectionAnchorPosition() const;
    void SetSelectionAnchorPosition(int position);
    int SelectionFocusPosition() const;
    void SetSelectionFocusPosition(int position);

    /// Inserts the code of emoji `index` at the caret, where it stood when editing last ended.
    void InsertEmoji(int index);
    /// Refuses device emoji: 0 for a surrogate code unit, else the character.
    static char16_t MyOnValidateInput(const std::u16string& text, int index, char16_t added);
    void SelectAll();
    std::u16string GetSelectedString() const;
    static std::string GetClipboard();
    static void SetClipboard(std::string_view text);

    virtual void Append(const std::u16string& input);
    virtual void Append(char16_t input);
    /// The content validation of `m_CharacterValidation` for a character typed at `pos`.
    char16_t Validate(const std::u16string& text, int pos, char16_t ch) const;

    // --- focus, keys and the pointer
    void ActivateInputField();
    void DeactivateInputField();
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);
    /// One key press: what it edits, and whether editing goes on.
    EditState KeyPressed(std::string_view key, char16_t character, bool ctrl, bool shift, bool alt);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnUpdateSelected(engine::BaseEventData& eventData) override;
    void OnSubmit(engine::BaseEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;

    // --- label, caret and selection
    void ForceLabelUpdate() { UpdateLabel(); }
    int DrawStart() const { return m_DrawStart; }
    int DrawEnd() const { return m_DrawEnd; }
    bool CaretVisible() const { return m_CaretVisible; }
    /// Fills the caret object's mesh: the caret, or the selection.
    void FillCaretMesh(engine::VertexHelper& vh);
    EmojiInputCaret* GetCaretGraphic() const;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 1; }

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void DoStateTransition(SelectionState state, bool instant) override;

    void Insert(char16_t c);
    void Delete();
    void Backspace();
    void ForwardSpace();
    void UpdateLabel();
    void MarkGeometryAsDirty();
    void UpdateCaretMaterial();

private:
    int CompositionLength() const;
    int Length() const { return static_cast<int>(m_Text.size()); }
    bool InPlaceEditing() const;
    void ApplyContentType();
    void EnforceTextHOverflow();
    void SetDrawRangeToContainCaretPosition(int caretPos);
    void MakeCaretVisible();
    void ActivateInputFieldInternal();
    void SendOnValueChanged();
    void MoveLeft(bool shift, bool ctrl);
    void MoveRight(bool shift, bool ctrl);
    void MoveUp(bool shift, bool goToFirstChar);
    void MoveDown(bool shift, bool goToLastChar);
    int FindPrevWordBegin() const;
    int FindNextWordBegin() const;
    int LineUpCharacterPosition(int originalPos, bool goToFirstChar);
    int LineDownCharacterPosition(int originalPos, bool goToLastChar);
    int DetermineCharacterLine(int charPos, const engine::TextGenerator& generator) const;
    int LineStart(const engine::TextGenerator& generator, int line) const;
    int LineEnd(const engine::TextGenerator& generator, int line) const;
    int GetCharacterIndexFromPosition(engine::Vector2 pos) const;
    int ScreenToIndex(const engine::PointerEventData& eventData, bool& outside) const;
    bool MayDrag(const engine::PointerEventData& eventData) const;
    void EnsureCaretObject();
    void UpdateCaretObjectPlacement();
    void GenerateCaret(engine::VertexHelper& vh, engine::Vector2 roundingOffset);
    void GenerateHighlight(engine::VertexHelper& vh, engine::Vector2 roundingOffset);
    void HookLabel(engine::Text* text, bool hook);
    void DragOutsideStep();

    int m_ContentType = 0;
    int m_InputType = 0;
    char16_t m_AsteriskChar = u'*';
    int m_KeyboardType = 0;
    int m_LineType = 0;
    bool m_HideMobileInput = false;
    int m_CharacterValidation = 0;
    int m_CharacterLimit = 0;
    engine::Event<const std::string&> m_OnEndEdit;
    engine::Event<const std::string&> m_OnValueChanged;
    engine::Color m_CaretColor{0.1960784f, 0.1960784f, 0.1960784f, 1.0f};
    bool m_CustomCaretColor = false;
    engine::Color m_SelectionColor{0.6588235f, 0.8078431f, 1.0f, 0.7529412f};
    std::u16string m_Text;
    float m_CaretBlinkRate = 0.85f;
    int m_CaretWidth = 1;
    bool m_ReadOnly = false;
    int m_CaretPosition = 0;
    int m_CaretSelectPosition = 0;
    bool m_PreventFontCallback = false;
    bool m_AllowInput = false;
    bool m_ShouldActivateNextUpdate = false;
    bool m_UpdateDrag = false;
    bool m_DragPositionOutOfBounds = false;
    double m_BlinkStartTime = 0;
    double m_NextDragStep = 0;
    engine::Vector2 m_DragPointer;
    const engine::Camera* m_DragCamera = nullptr;
    int m_DrawStart = 0;
    int m_DrawEnd = 0;
    std::u16string m_OriginalText;
    bool m_WasCanceled = false;
    bool m_HasDoneFocusTransition = false;
    engine::Ref<engine::Text> m_TextComponent;
    engine::Ref<engine::Graphic> m_Placeholder;
    Validator m_OnValidateInput;
    std::unique_ptr<engine::TextGenerator> m_InputTextCache;
    engine::Ref<EmojiInputCaret> m_CaretGraphic;
    bool m_CaretVisible = false;
    bool _emojiInserting = false;
    int caretPositionBeforeDeactive = 0;
    int caretSelectionPositionBeforeDeactive = 0;
};

} // namespace Zarn::EmojiUI

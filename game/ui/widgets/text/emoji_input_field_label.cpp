// The emoji field's label: the part of the text it shows, and the caret and selection drawn on
// the caret object behind it.
#include "engine/base/utf16.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/text/font.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/text/emoji_input_caret.h"
#include "game/ui/widgets/text/emoji_input_field.h"

#include <algorithm>
#include <cmath>

namespace Zarn::EmojiUI {

// Keeps the label showing the part of the text around the caret and draws the caret or selection
// to match. UpdateLabel lays out the whole text in m_InputTextCache, lets
// SetDrawRangeToContainCaretPosition choose m_DrawStart and m_DrawEnd, and gives the label that
// slice. FillCaretMesh then works on the label's own generator, so positions there are reduced by
// m_DrawStart. The label's dirty events lead back to UpdateLabel, and m_PreventFontCallback stops
// that loop.
void EmojiInputField::HookLabel(engine::Text* text, bool hook) {
    const engine::Event<>::Listener dirty(this, &EmojiInputField::MarkGeometryAsDirty);
    const engine::Event<>::Listener label(this, &EmojiInputField::UpdateLabel);
    const engine::Event<>::Listener material(this, &EmojiInputField::UpdateCaretMaterial);
    // Removed even when hooking, so that a repeated call does not leave two listeners of a kind.
    text->OnDirtyVertices().Remove(dirty);
    text->OnDirtyVertices().Remove(label);
    text->OnDirtyMaterial().Remove(material);
    if (hook) {
        text->OnDirtyVertices().Add(dirty);
        text->OnDirtyVertices().Add(label);
        text->OnDirtyMaterial().Add(material);
    }
}

void EmojiInputField::OnEnabled() {
    Selectable::OnEnabled();
    // Starts from the full range; UpdateLabel then narrows it to what fits.
    m_DrawStart = 0;
    m_DrawEnd = Length();
    if (EmojiInputCaret* caret = m_CaretGraphic.Get())
        caret->SetEnabled(true);
    if (engine::Text* text = m_TextComponent.Get()) {
        HookLabel(text, true);
        UpdateLabel();
    }
}

// Editing ends while the label is still hooked and the base class still enabled; after that,
// changes to the label no longer reach the field.
void EmojiInputField::OnDisabled() {
    DeactivateInputField();
    if (engine::Text* text = m_TextComponent.Get())
        HookLabel(text, false);
    if (EmojiInputCaret* caret = m_CaretGraphic.Get())
        caret->SetEnabled(false);
    Selectable::OnDisabled();
}

void EmojiInputField::UpdateLabel() {
    engine::Text* text = m_TextComponent.Get();
    if (text == nullptr || !text->GetGenerationSettings({}).font || m_PreventFontCallback)
        return;
    // SetText below dirties the label, which calls this method again; the flag makes that call
    // return at once. It must be cleared at the end, so no return may be added in between.
    m_PreventFontCallback = true;
    std::u16string full = m_Text;
    const std::u16string composition =
        engine::Utf16::FromUtf8(CompositionLength() > 0 ? engine::Input::Main().Composition().text : std::string());
    if (!composition.empty()) {
        // The composition appears at the caret but is not written to m_Text: "abcd" with the caret
        // at 2 and composition "xy" is shown as "abxycd".
        const int at = std::clamp(m_CaretPosition, 0, Length());
        full = m_Text.substr(0, at) + composition + m_Text.substr(at);
    }
    // One asterisk per UTF-16 unit keeps the length, so caret positions mean the same in the
    // masked and the real text.
    std::u16string shown = m_InputType == 2 ? std::u16string(full.size(), m_AsteriskChar) : full;
    if (engine::Graphic* placeholder = m_Placeholder.Get())
        placeholder->SetEnabled(full.empty());
    if (!m_AllowInput) {
        m_DrawStart = 0;
        m_DrawEnd = Length();
    }
    if (!full.empty()) {
        if (!m_InputTextCache)
            m_InputTextCache = std::make_unique<engine::TextGenerator>();
        engine::TextGenerationSettings settings =
            text->GetGenerationSettings(text->GetRectTransform().GetRect().Size());
        // Characters outside the label's rectangle must be laid out too, as scrolling and the line
        // moves need their widths and positions.
        settings.generateOutOfBounds = true;
        m_InputTextCache->Populate(engine::Utf16::ToUtf8(shown), settings);
        SetDrawRangeToContainCaretPosition(SelectionFocusPosition());
        const int start = std::clamp(m_DrawStart, 0, static_cast<int>(shown.size()));
        // The end is kept at or above the start, so the length of the slice cannot become
        // negative.
        const int end = std::clamp(m_DrawEnd, start, static_cast<int>(shown.size()));
        shown = shown.substr(start, end - start);
        MakeCaretVisible();
    }
    text->SetText(engine::Utf16::ToUtf8(shown));
    MarkGeometryAsDirty();
    m_PreventFontCallback = false;
}

// Moves the draw range as little as needed to hold caretPos, which counts the composition.
// m_InputTextCache must exist and hold the current text. The start is inclusive and the end
// exclusive.
void EmojiInputField::SetDrawRangeToContainCaretPosition(int caretPos) {
    const engine::TextGenerator& g = *m_InputTextCache;
    if (g.LineCount() <= 0)
        return;
    const engine::Rect extents = g.RectExtents();
    const float width = extents.width;
    const float height = extents.height;
    const auto& chars = g.Characters();
    const auto charWidth = [&](int i) {
        return i >= 0 && i < static_cast<int>(chars.size()) ? chars[static_cast<std::size_t>(i)].charWidth : 0.0f;
    };
    if (!MultiLine()) {
        m_DrawEnd = std::min(m_DrawEnd, g.CharacterCountVisible());
        // The caret is past the right end, so the range ends at the caret and grows leftwards
        // until the width is used up. With characters 10 wide, a width of 35 and the caret at 8,
        // it takes 7, 6 and 5, giving 5 to 8.
        if (caretPos > m_DrawEnd || (caretPos == m_DrawEnd && m_DrawStart > 0)) {
            m_DrawEnd = caretPos;
            float sum = 0;
            m_DrawStart = caretPos;
            for (int i = caretPos - 1; i >= 0; --i) {
                if (sum + charWidth(i) > width)
                    break;
                sum += charWidth(i);
                m_DrawStart = i;
            }
        } else {
            if (caretPos < m_DrawStart)
                m_DrawStart = caretPos;
            // The end is reset and filled again from the start by the loop below. With the same
            // widths, a range from 5 and the caret at 3 becomes 3 to 6.
            m_DrawEnd = m_DrawStart;
        }
        float sum = 0;
        for (int i = m_DrawStart; i < m_DrawEnd; ++i)
            sum += charWidth(i);
        while (m_DrawEnd < g.CharacterCountVisible()) {
            sum += charWidth(m_DrawEnd);
            if (sum > width)
                break;
            ++m_DrawEnd;
        }
        return;
    }
    const auto& lines = g.Lines();
    const int lineCount = static_cast<int>(lines.size());
    const auto bottomOf = [&](int line) {
        const engine::UILineInfo& info = lines[static_cast<std::size_t>(line)];
        return info.topY - info.height - (line == lineCount - 1 ? info.leading : 0.0f);
    };
    if (caretPos > m_DrawEnd) {
        const int line = DetermineCharacterLine(caretPos, g);
        m_DrawEnd = LineEnd(g, line);
        const float bottom = bottomOf(line);
        int first = line;
        while (first > 0 && lines[static_cast<std::size_t>(first - 1)].topY - bottom <= height)
            --first;
        m_DrawStart = LineStart(g, first);
        return;
    }
    if (caretPos < m_DrawStart)
        m_DrawStart = LineStart(g, DetermineCharacterLine(caretPos, g));
    const int startLine = DetermineCharacterLine(m_DrawStart, g);
    int last = startLine;
    const float top = lines[static_cast<std::size_t>(startLine)].topY;
    // From the start line, takes in lines below while they fit.
    while (last + 1 < lineCount && top - bottomOf(last + 1) <= height)
        ++last;
    m_DrawEnd = LineEnd(g, last);
    int first = startLine;
    const float bottom = bottomOf(last);
    // If the text ends before the height is filled, lines above take the spare room, so deleting
    // at the end does not leave a gap.
    while (first > 0 && lines[static_cast<std::size_t>(first - 1)].topY - bottom <= height)
        --first;
    m_DrawStart = LineStart(g, first);
}

// The caret object is created on first need, and only while editing; a field that was never
// focused has none.
void EmojiInputField::MarkGeometryAsDirty() {
    if (EmojiInputCaret* caret = m_CaretGraphic.Get())
        caret->SetVerticesDirty();
    else if (m_AllowInput)
        EnsureCaretObject();
}

void EmojiInputField::UpdateCaretMaterial() {
    if (EmojiInputCaret* caret = m_CaretGraphic.Get())
        caret->SetMaterialDirty();
}

void EmojiInputField::EnsureCaretObject() {
    engine::Text* text = m_TextComponent.Get();
    if (m_CaretGraphic.Get() != nullptr || text == nullptr)
        return;
    engine::RectTransform* parent = text->GetRectTransform().GetParentRect();
    engine::RectTransform& rect = engine::RectTransform::Create(GetGameObject().GetName() + " Input Caret", parent);
    // Siblings are drawn in order, so the first one lies behind the label and the selection does
    // not cover the text.
    rect.GetTransform().SetAsFirstSibling();
    rect.GetGameObject().SetLayer(GetGameObject().GetLayer());
    // Keeps a layout group on the parent from giving the caret object a place of its own, as it
    // must lie exactly over the label.
    rect.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    EmojiInputCaret& caret = rect.GetGameObject().AddComponent<EmojiInputCaret>();
    caret.field = this;
    // Otherwise the caret object could take pointer hits meant for the field.
    caret.SetRaycastTarget(false);
    m_CaretGraphic = &caret;
    UpdateCaretObjectPlacement();
}

// Runs in each late frame while editing, so it writes only after a real change and does not dirty
// the transform for nothing.
void EmojiInputField::UpdateCaretObjectPlacement() {
    EmojiInputCaret* caret = m_CaretGraphic.Get();
    engine::Text* text = m_TextComponent.Get();
    if (caret == nullptr || text == nullptr)
        return;
    engine::RectTransform& to = caret->GetRectTransform();
    const engine::RectTransform& from = text->GetRectTransform();
    const auto differs = [](engine::Vector2 a, engine::Vector2 b) {
        // Compares squared distances, so 1e-10 stands for a difference of 0.00001 units.
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) >= 1e-10f;
    };
    if (differs(to.GetAnchorMin(), from.GetAnchorMin()) || differs(to.GetAnchorMax(), from.GetAnchorMax()) ||
        differs(to.GetAnchoredPosition(), from.GetAnchoredPosition()) ||
        differs(to.GetSizeDelta(), from.GetSizeDelta()) || differs(to.GetPivot(), from.GetPivot())) {
        // Size and position are measured against the anchors and pivot, so those are set first.
        to.SetAnchors(from.GetAnchorMin(), from.GetAnchorMax());
        to.SetPivot(from.GetPivot());
        to.SetSizeDelta(from.GetSizeDelta());
        to.SetAnchoredPosition(from.GetAnchoredPosition());
        to.GetTransform().SetLocalRotation(from.GetTransform().GetLocalRotation());
        to.GetTransform().SetLocalScale(from.GetTransform().GetLocalScale());
    }
}

void EmojiInputField::FillCaretMesh(engine::VertexHelper& vh) {
    engine::Text* text = m_TextComponent.Get();
    // Leaving the mesh empty is what removes the caret and selection once editing has ended.
    if (!m_AllowInput || text == nullptr)
        return;
    // The label may be rebuilt after this object in the same update; laying it out here (the
    // generator keeps the layout when nothing changed) keeps the caret on this frame's text.
    engine::TextGenerator& g = text->CachedTextGenerator();
    g.Populate(text->GetText(), text->GetGenerationSettings(text->GetPixelAdjustedRect().Size()));
    engine::Vector2 rounding;
    if (!g.Verts().empty()) {
        const float upp = 1.0f / text->PixelsPerUnit();
        const engine::Vector3 first = g.Verts()[0].position * upp;
        // Shifts the quads by what would bring the label's first vertex to a whole unit: a vertex
        // at x = 3.3 gives -0.3.
        rounding = {std::round(first.x) - first.x, std::round(first.y) - first.y};
    }
    if (SelectionAnchorPosition() == SelectionFocusPosition())
        GenerateCaret(vh, rounding);
    else
        GenerateHighlight(vh, rounding);
}

void EmojiInputField::GenerateCaret(engine::VertexHelper& vh, engine::Vector2 roundingOffset) {
    if (!m_CaretVisible)
        return;
    engine::Text* text = m_TextComponent.Get();
    const engine::TextGenerator& g = text->CachedTextGenerator();
    if (g.LineCount() == 0)
        return;
    const float ppu = text->PixelsPerUnit();
    // Turns the position into an index in the label: anchor 7 with m_DrawStart 5 gives 2. The
    // anchor will do, since this runs only when anchor and focus are equal.
    const int i = std::max(0, SelectionAnchorPosition() - m_DrawStart);
    float x = i < g.CharacterCount() ? g.Characters()[static_cast<std::size_t>(i)].cursorPos.x / ppu : 0.0f;
    // Keeps the caret inside the label when the text, such as trailing spaces, runs past its right
    // edge.
    x = std::min(x, text->GetRectTransform().GetRect().XMax());
    // The line count was checked above, so the line index is valid here.
    const engine::UILineInfo& line = g.Lines()[static_cast<std::size_t>(DetermineCharacterLine(i, g))];
    const float top = line.topY / ppu;
    const float h = line.height / ppu;
    const float w = static_cast<float>(m_CaretWidth);
    const engine::Color32 color = engine::Color32::FromColor(GetCaretColor());
    const engine::Vector3 shift{roundingOffset.x, roundingOffset.y, 0};
    engine::UIVertex quad[4];
    const engine::Vector3 corners[4] = {{x, top - h, 0}, {x + w, top - h, 0}, {x + w, top, 0}, {x, top, 0}};
    for (int c = 0; c < 4; ++c)
        quad[c] = {corners[c] + shift, color, {0, 0}};
    vh.AddUIVertexQuad(quad);
}

// Draws one quad for each line the selection touches, whichever way it was dragged.
void EmojiInputField::GenerateHighlight(engine::VertexHelper& vh, engine::Vector2 roundingOffset) {
    engine::Text* text = m_TextComponent.Get();
    const engine::TextGenerator& g = text->CachedTextGenerator();
    int s = std::max(0, SelectionAnchorPosition() - m_DrawStart);
    int e = std::max(0, SelectionFocusPosition() - m_DrawStart);
    if (s > e)
        std::swap(s, e);
    // From here e is the last selected character, not one past it: anchor 6 and focus 3 with
    // m_DrawStart 0 give s = 3 and e = 5. A selection wholly before the shown part ends as s = 0
    // and e = -1, and nothing is drawn.
    e -= 1;
    if (g.LineCount() == 0 || e < s)
        return;
    const float ppu = text->PixelsPerUnit();
    const float rightEdge = text->GetRectTransform().GetRect().XMax();
    const engine::Color32 color = engine::Color32::FromColor(m_SelectionColor);
    const engine::Vector3 shift{roundingOffset.x, roundingOffset.y, 0};
    int line = DetermineCharacterLine(s, g);
    int lineEnd = LineEnd(g, line);
    const auto& chars = g.Characters();
    for (int c = s; c <= e && c < g.CharacterCount(); ++c) {
        // A quad is closed only at the end of a line or of the selection. With lines starting at 0
        // and 5 and characters 3 to 7 selected, the first quad covers 3 to 4 and the second 5 to
        // 7.
        if (c != lineEnd && c != e)
            continue;
        const engine::UICharInfo& first = chars[static_cast<std::size_t>(s)];
        const engine::UICharInfo& last = chars[static_cast<std::size_t>(c)];
        const engine::UILineInfo& info = g.Lines()[static_cast<std::size_t>(std::min(line, g.LineCount() - 1))];
        const float left = first.cursorPos.x / ppu;
        // A character wider than the room left must not push the highlight past the label.
        const float right = std::min((last.cursorPos.x + last.charWidth) / ppu, rightEdge);
        const float top = info.topY / ppu;
        const float bottom = (info.topY - info.height) / ppu;
        engine::UIVertex quad[4];
        const engine::Vector3 corners[4] = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
        for (int k = 0; k < 4; ++k)
            quad[k] = {corners[k] + shift, color, {0, 0}};
        vh.AddUIVertexQuad(quad);
        // The next quad starts with the first character of the next line.
        s = c + 1;
        ++line;
        lineEnd = LineEnd(g, line);
    }
}

// Measures the whole text, not the slice in the label, so the wanted width does not change as the
// field scrolls. The generator kept for layout is used, which leaves the one the caret reads
// untouched.
float EmojiInputField::PreferredWidth() const {
    engine::Text* text = m_TextComponent.Get();
    if (text == nullptr)
        return 0.0f;
    const engine::TextGenerationSettings settings = text->GetGenerationSettings({});
    return text->CachedTextGeneratorForLayout().GetPreferredWidth(GetTextUtf8(), settings) / text->PixelsPerUnit();
}

float EmojiInputField::PreferredHeight() const {
    engine::Text* text = m_TextComponent.Get();
    if (text == nullptr)
        return 0.0f;
    const engine::TextGenerationSettings settings =
        text->GetGenerationSettings({text->GetRectTransform().GetRect().width, 0.0f});
    return text->CachedTextGeneratorForLayout().GetPreferredHeight(GetTextUtf8(), settings) / text->PixelsPerUnit();
}

} // namespace Zarn::EmojiUI

namespace Zarn::EmojiUI {

// Null as long as no caret object has been created.
EmojiInputCaret* EmojiInputField::GetCaretGraphic() const {
    return m_CaretGraphic.Get();
}

} // namespace Zarn::EmojiUI

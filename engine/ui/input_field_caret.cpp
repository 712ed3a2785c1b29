/*
 * Draws one quad over the label of a focused text field: a band when characters are selected,
 * otherwise the blinking caret. Each late frame compares whether the caret should show with the
 * previous answer and marks the mesh dirty only when the two differ. The mesh is then built from
 * the field's anchor and caret and from the label's cached layout, whose values are divided by the
 * label's pixels per unit.
 */
#include "engine/ui/input_field_caret.h"

#include "engine/base/utf16.h"
#include "engine/math/color32.h"
#include "engine/scene/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The pen's x before the character at `index`, in the label's units.
float PenX(const std::vector<UICharInfo>& characters, int index, float scale, float emptyX) {
    if (characters.empty())
        return emptyX;
    if (index < static_cast<int>(characters.size()))
        return characters[static_cast<std::size_t>(index)].cursorPos.x / scale;
    // An index at or past the end, as with the caret after the last character, takes the right
    // edge: a last character at 40, 10 wide, at scale 2 gives 25.
    const UICharInfo& last = characters.back();
    return (last.cursorPos.x + last.charWidth) / scale;
}

void AddQuad(VertexHelper& vh, float x0, float y0, float x1, float y1, Color32 color) {
    // Read before the vertices go in, so that the triangles index this quad.
    const int start = vh.CurrentVertCount();
    vh.AddVert({x0, y0, 0}, color, {0, 0});
    vh.AddVert({x0, y1, 0}, color, {0, 1});
    vh.AddVert({x1, y1, 0}, color, {1, 1});
    vh.AddVert({x1, y0, 0}, color, {1, 0});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

} // namespace

bool InputFieldCaret::CaretShown() const {
    if (caretBlinkRate <= 0)
        return true;
    // At 0.85 blinks a second, 1 second gives phase 0.85 (hidden) and 1.3 seconds give 1.105,
    // wrapped to 0.105 (shown).
    const double phase = std::fmod((Time::UnscaledTime() - _blinkStart) * caretBlinkRate, 1.0);
    return phase < 0.5;
}

void InputFieldCaret::RestartBlink() {
    _blinkStart = Time::UnscaledTime();
    SetVerticesDirty();
}

void InputFieldCaret::OnLateFrame() {
    InputField* owner = field.Get();
    const bool shown = owner != nullptr && owner->IsFocused() && CaretShown();
    if (shown != _lastShown)
        SetVerticesDirty();
    _lastShown = shown;
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    InputField* owner = field.Get();
    if (owner == nullptr || !owner->IsFocused())
        return;
    Text* label = owner->textComponent.Get();
    if (label == nullptr)
        return;
    const float scale = label->PixelsPerUnit() > 0 ? label->PixelsPerUnit() : 1.0f;
    const auto& characters = label->CachedTextGenerator().Characters();
    const auto& lines = label->CachedTextGenerator().Lines();
    const Rect area = label->GetRectTransform().GetRect();
    float top = area.YMax();
    float height = area.height;
    if (!lines.empty()) {
        top = lines.front().topY / scale;
        height = lines.front().height / scale;
    }
    const int compositionUnits = static_cast<int>(Utf16::Length(owner->CompositionString()));
    // The braces matter: this overload returns values, while the two-argument one would return
    // references to temporaries already gone on the next line.
    const auto [from, to] = std::minmax({owner->GetSelectionAnchor(), owner->GetCaretPosition()});
    if (from != to) {
        const float x0 = PenX(characters, from, scale, area.x);
        const float x1 = PenX(characters, to, scale, area.x);
        AddQuad(vh, x0, top - height, x1, top, Color32::FromColor(selectionColor));
        return;
    }
    if (!CaretShown())
        return;
    const float x = PenX(characters, owner->GetCaretPosition() + compositionUnits, scale, area.x);
    AddQuad(vh, x, top - height, x + caretWidth, top, Color32::FromColor(GetColor()));
}

} // namespace engine

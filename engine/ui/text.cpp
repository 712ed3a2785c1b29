/*
 * Lays a string out into glyph quads and keeps them in step with the font's atlas and the canvas
 * scale. Setters mark the text dirty only on a real change, and OnPopulateMesh then runs the
 * generator and records the atlas version and scale it used. Enabled texts sit in one shared list,
 * which RefreshStaleTexts walks to compare those records with the present state and mark outdated
 * texts dirty. Preferred sizes come from the second generator.
 */
#include "engine/ui/text.h"

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The list is created on first use, so it does not depend on the order in which static objects are
// initialised.
std::vector<Ref<Text>>& LiveTexts() {
    static std::vector<Ref<Text>> texts;
    return texts;
}

// Reports whether the field really changed, so that setting the same value again costs no new
// layout.
template <typename T>
bool Change(T& field, T value) {
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

} // namespace

void Text::SetText(std::string text) {
    if (Change(_text, std::move(text)))
        SetAllDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (Change(_font, std::move(font)))
        SetAllDirty();
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so going from 0 to -5 counts as no change.
    if (Change(_fontSize, std::max(0, size)))
        SetAllDirty();
}

void Text::SetFontStyle(FontStyle style) {
    if (Change(_fontStyle, style))
        SetAllDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (Change(_alignment, alignment))
        SetVerticesDirty();
}

void Text::SetAlignByGeometry(bool value) {
    if (Change(_alignByGeometry, value))
        SetVerticesDirty();
}

void Text::SetSupportRichText(bool value) {
    if (Change(_richText, value))
        SetAllDirty();
}

void Text::SetResizeTextForBestFit(bool value) {
    if (Change(_bestFit, value))
        SetAllDirty();
}

void Text::SetResizeTextMinSize(int size) {
    if (Change(_bestFitMin, size))
        SetAllDirty();
}

void Text::SetResizeTextMaxSize(int size) {
    if (Change(_bestFitMax, size))
        SetAllDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (Change(_lineSpacing, spacing))
        SetAllDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (Change(_horizontalOverflow, mode))
        SetAllDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (Change(_verticalOverflow, mode))
        SetAllDirty();
}

float Text::PixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? const_cast<Canvas*>(canvas)->GetRootCanvas().GetScaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    // The same fallback as in MainTexture and RefreshStaleTexts. The three must agree, or the
    // glyph coordinates would belong to another font's atlas than the bound texture.
    s.font = _font ? _font : Font::Default();
    s.fontSize = _fontSize;
    s.color = Color32::FromColor(_color);
    s.lineSpacing = _lineSpacing;
    s.richText = _richText;
    s.scaleFactor = PixelsPerUnit();
    s.fontStyle = _fontStyle;
    s.textAnchor = _alignment;
    s.alignByGeometry = _alignByGeometry;
    s.resizeTextForBestFit = _bestFit;
    s.resizeTextMinSize = _bestFitMin;
    s.resizeTextMaxSize = _bestFitMax;
    s.verticalOverflow = _verticalOverflow;
    s.horizontalOverflow = _horizontalOverflow;
    s.generationExtents = extents;
    s.pivot = GetRectTransform().GetPivot();
    return s;
}

std::shared_ptr<Texture> Text::MainTexture() const {
    const std::shared_ptr<Font> font = _font ? _font : Font::Default();
    return font->Atlas().Texture();
}

float Text::PreferredWidth() const {
    auto& generator = const_cast<TextGenerator&>(_layoutGenerator);
    // The generator measures in scaled pixels, so the result is divided back into canvas units:
    // 300 pixels at scale 2 are 150 units.
    return generator.GetPreferredWidth(_text, GetGenerationSettings({})) / PixelsPerUnit();
}

float Text::PreferredHeight() const {
    auto& generator = const_cast<TextGenerator&>(_layoutGenerator);
    // Height depends on where lines wrap, so the current width goes in; the rectangle's width must
    // be settled before this result is meaningful.
    const Vector2 extents{GetPixelAdjustedRect().width, 0.0f};
    return generator.GetPreferredHeight(_text, GetGenerationSettings(extents)) / PixelsPerUnit();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    // RefreshStaleTexts skips a text while this is set, so an atlas change during its own layout
    // does not mark it dirty from there.
    _disableFontTextureRebuiltCallback = true;
    const TextGenerationSettings settings = GetGenerationSettings(GetPixelAdjustedRect().Size());
    const std::uint32_t before = settings.font->Atlas().Version();
    _generator.Populate(_text, settings);
    // Read again after the layout, which may itself have changed the atlas. Keeping the earlier
    // number would make RefreshStaleTexts find this text outdated straight away.
    _atlasVersion = settings.font->Atlas().Version();
    // An atlas grown or cleared by this layout is a texture of another size: take it with the
    // new coordinates (the rebuild updates the material after the geometry).
    if (_atlasVersion != before)
        SetMaterialDirty();
    _scaleUsed = settings.scaleFactor;
    _disableFontTextureRebuiltCallback = false;
    const std::vector<UIVertex>& verts = _generator.Verts();
    // The version and scale are already recorded by now, so an empty layout still counts as up to
    // date.
    if (verts.empty())
        return;
    const float unitsPerPixel = 1.0f / settings.scaleFactor;
    // Whole-pixel glyph corners keep small text sharp on screen.
    const Vector3 rounding{std::round(verts[0].position.x) - verts[0].position.x,
                           std::round(verts[0].position.y) - verts[0].position.y, 0.0f};
    UIVertex quad[4];
    for (std::size_t i = 0; i < verts.size(); ++i) {
        UIVertex v = verts[i];
        // One offset, taken from the first vertex, moves all of them, so the spacing between
        // glyphs is kept. At scale 2, a first x of 10.3 gets -0.3 and becomes 10 pixels, or 5
        // units.
        v.position = (v.position + rounding) * unitsPerPixel;
        quad[i % 4] = v;
        // A quad is handed over once its fourth vertex is in; vertices left over at the end are
        // not drawn.
        if (i % 4 == 3)
            vh.AddUIVertexQuad(quad);
    }
}

void Text::OnEnabled() {
    MaskableGraphic::OnEnabled();
    auto& texts = LiveTexts();
    // Guards against a second entry, which would make RefreshStaleTexts check the same text twice.
    if (std::find(texts.begin(), texts.end(), Ref<Text>(this)) == texts.end())
        texts.emplace_back(this);
}

void Text::OnDisabled() {
    std::erase(LiveTexts(), Ref<Text>(this));
    MaskableGraphic::OnDisabled();
}

void Text::RefreshStaleTexts() {
    auto& texts = LiveTexts();
    // Drops references whose text is gone, because the loop below dereferences each one without a
    // check.
    std::erase_if(texts, [](const Ref<Text>& ref) { return !ref; });
    // A text whose rectangle keeps its size in canvas units hears nothing of a new scale, yet its
    // glyphs were rendered and placed in pixels of the old one.
    static std::uint32_t scaleChangesSeen = 0;
    // One counter comparison per call spares looking up each text's canvas scale while no scale
    // has changed.
    const bool scaleChanged = Canvas::ScaleChanges() != scaleChangesSeen;
    scaleChangesSeen = Canvas::ScaleChanges();
    for (const Ref<Text>& ref : texts) {
        Text& text = *ref;
        if (text._disableFontTextureRebuiltCallback)
            continue;
        // A recorded scale of 0 means no layout has been made yet. Comparing each text's own scale
        // leaves alone those whose canvas kept its scale.
        if (scaleChanged && text._scaleUsed != 0.0f && text.PixelsPerUnit() != text._scaleUsed) {
            text.SetAllDirty();
            continue;
        }
        // A rebuild is already due and will record the new atlas version itself.
        if (text.IsVerticesDirty())
            continue;
        const std::shared_ptr<Font> font = text._font ? text._font : Font::Default();
        // Also a text whose texture is not the atlas' own any more: the atlas was made anew at
        // another size while the text was laid out, and its material kept the old one.
        const auto& made = font->Atlas().MadeTexture();
        // Compares identity, not content, and only when both the atlas and the renderer have a
        // texture.
        const bool oldTexture = made && text.GetCanvasRenderer().GetTexture() &&
                                text.GetCanvasRenderer().GetTexture().get() != static_cast<const Texture*>(made.get());
        if (font->Atlas().Version() != text._atlasVersion || oldTexture) {
            // New coordinates and the new texture have to arrive together, so geometry and
            // material are both marked.
            text.SetVerticesDirty();
            text.SetMaterialDirty();
        }
    }
}

} // namespace engine

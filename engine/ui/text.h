#pragma once

#include "engine/text/text_generator.h"
#include "engine/ui/layout_element_interfaces.h"
#include "engine/ui/maskable_graphic.h"

#include <memory>
#include <string>

namespace engine {

class Font;

/// A text in its rectangle, laid out by the engine's text generator: font with fallbacks,
/// size, style, alignment, wrapping or overflow, best fit, rich tags and line spacing. Each
/// drawn glyph is four vertices (top left, top right, bottom right, bottom left) in the
/// generator's order, so glyph g of the layout is vertices 4g to 4g + 3 of the mesh handed
/// to mesh effects. Sizes are canvas units; glyphs are rendered at the canvas' pixel size.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    virtual void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    int GetFontSize() const { return _fontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool GetAlignByGeometry() const { return _alignByGeometry; }
    void SetAlignByGeometry(bool value);
    bool GetSupportRichText() const { return _richText; }
    void SetSupportRichText(bool value);
    bool GetResizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value);
    int GetResizeTextMinSize() const { return _bestFitMin; }
    void SetResizeTextMinSize(int size);
    int GetResizeTextMaxSize() const { return _bestFitMax; }
    void SetResizeTextMaxSize(int size);
    float GetLineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode GetHorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode GetVerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);

    /// Generator pixels per canvas unit: the canvas' scale factor (1 without a canvas).
    float PixelsPerUnit() const;
    /// The settings a layout of this text in a rectangle of `extents` units uses.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    /// The generator of the drawn mesh, with its last layout (lines, characters, vertices).
    TextGenerator& CachedTextGenerator() { return _generator; }
    /// A second generator, for measuring without disturbing the drawn layout.
    TextGenerator& CachedTextGeneratorForLayout() { return _layoutGenerator; }

    std::shared_ptr<Texture> MainTexture() const override;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }

    /// Lays the text out again when the font's atlas changed under it (it grew or was cleared),
    /// so its texture coordinates stay right, or when its canvas' scale changed since it was
    /// laid out, so its glyphs are rendered at the size now drawn; the canvas update calls it.
    static void RefreshStaleTexts();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// While set, a change of the font's atlas does not mark this text dirty (a fill that
    /// renders glyphs itself sets it).
    bool _disableFontTextureRebuiltCallback = false;
    /// A subclass that lays out with its own settings or text records the atlas version its
    /// glyphs came from, so that a change of the atlas lays it out again (and only then).
    void SetAtlasVersion(std::uint32_t version) { _atlasVersion = version; }

    // Protected, so that the templates of the game's text controls set them too.
    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 28;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _alignByGeometry = false;
    bool _richText = true;
    bool _bestFit = false;
    int _bestFitMin = 10;
    int _bestFitMax = 40;
    float _lineSpacing = 1.0f;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;

private:
    TextGenerator _generator;
    TextGenerator _layoutGenerator;
    std::uint32_t _atlasVersion = 0;
    // The pixels per unit of the last layout: a change of the canvas' scale lays it out again.
    float _scaleUsed = 0.0f;
};

} // namespace engine

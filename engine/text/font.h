#pragma once

#include "engine/text/font_files.h"
#include "engine/text/glyph_atlas.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldAndItalic };

constexpr bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}
constexpr bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}
constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
    return bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
                : (italic ? FontStyle::Italic : FontStyle::Normal);
}

/// Vertical measures of a font at one pixel size, in pixels. Descent is below the baseline
/// and positive; the gap is the extra room the font asks for between one line and the next.
struct FontMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
};

/// One glyph at one size and style, as the layout places it: its ink box relative to the pen
/// on the baseline (y up, pixels), how far it moves the pen, and where its picture lies in the
/// font's atlas.
struct Glyph {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    float advance = 0.0f;
    AtlasSlot slot;
    /// Which face of the fallback chain drew it, and its index there (for kerning).
    int face = 0;
    std::uint32_t index = 0;
    bool boldFace = false;
    /// No face of the chain has the character: this is the first face's missing-glyph box.
    bool missing = false;
};

/// One face of a font whose files are held in memory, as a bundle gives them: the regular file,
/// the bold one (may be null) and, for a collection, the family of the face to take.
struct FontFaceBytes {
    std::string name;
    std::shared_ptr<const std::vector<std::uint8_t>> regular;
    std::shared_ptr<const std::vector<std::uint8_t>> bold;
    std::string collectionFace;
};

/// A typeface with faces behind it: a character the first face lacks is drawn by the next
/// one that has it (Play, then Noto Sans CJK, then the icons where asked for). All faces draw
/// into one atlas, so a text of mixed scripts is one mesh with one texture. Each glyph is
/// rendered once per size and style; bold takes a family's bold file where it has one and is
/// thickened where not, and italic is always slanted. Line measures come from the first face,
/// so a line of Chinese is as tall as a line of Latin of the same size.
class Font {
public:
    /// Fonts are shared by name: "Play" (Play, Noto Sans CJK), "Play Icons" (the same with the
    /// icon font behind) and "Material Icons" (the icons alone). Throws engine::Error for an
    /// unknown name or a missing file.
    static std::shared_ptr<Font> Find(const std::string& name);
    /// "Play": the interface's type.
    static std::shared_ptr<Font> Default();
    /// A font over the given families, first to last; throws engine::Error when a file is missing.
    static std::shared_ptr<Font> Create(std::string name, std::span<const FontFamily> chain);
    /// A font over faces held in memory, then families on disk behind them; throws engine::Error
    /// when a face cannot be read or a file is missing.
    static std::shared_ptr<Font> Create(std::string name, std::span<const FontFaceBytes> faces,
                                        std::span<const FontFamily> behind);

    /// Which face of a font collection (the CJK faces' regional forms: "Noto Sans CJK JP") every
    /// font takes from now on, those alive included; empty gives each family its own choice. A
    /// change clears the glyphs of the fonts it touches, so texts are drawn again in the new forms.
    static void SetCollectionFace(std::string face);
    /// Puts on the device the glyphs every font added since its atlas texture was last made:
    /// a text laid out again keeps the texture it was given, and would draw blanks or the
    /// pictures that stood at those places before the atlas was cleared.
    static void RefreshAtlasTextures();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    /// Families in fallback order.
    const std::vector<std::string>& FaceNames() const { return _faceNames; }

    FontMetrics Metrics(int pixelSize) const;
    /// The glyph of a character, rendered into the atlas on first use. Never null: a
    /// character no face has gives the missing-glyph box.
    const Glyph& GetGlyph(char32_t character, int pixelSize, FontStyle style);
    /// The pen adjustment between two glyphs drawn in a row, where their face has kerning.
    float Kerning(const Glyph& left, const Glyph& right, int pixelSize) const;
    bool HasCharacter(char32_t character) const;

    GlyphAtlas& Atlas() { return _atlas; }
    const GlyphAtlas& Atlas() const { return _atlas; }

private:
    struct Face;
    Font(std::string name, std::span<const FontFaceBytes> faces, std::span<const FontFamily> chain);
    Glyph Render(char32_t character, int pixelSize, FontStyle style);

    std::string _name;
    std::vector<std::string> _faceNames;
    std::vector<std::unique_ptr<Face>> _faces;
    GlyphAtlas _atlas;
    std::uint32_t _cacheVersion = 0;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
};

} // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture2D;

/// Where one glyph's coverage lies in the atlas, in pixels from the atlas' top left.
struct AtlasSlot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The glyph pictures of one font, packed in rows on one texture that grows as sizes and
/// characters are asked for. Coverage is kept in memory, so text can be laid out and measured
/// with no device; the texture (white, coverage in alpha, for the unlit shader) is made and
/// refreshed only when something draws. The top-left pixel is never given out and stays
/// clear: blank quads point their texture coordinates at it.
///
/// Texture coordinates already handed out go stale when the atlas grows or is cleared;
/// `Version` changes then, and whoever keeps a mesh lays its text out again.
class GlyphAtlas {
public:
    static constexpr int kInitialSize = 256;
    static constexpr int kMaxSize = 4096;

    explicit GlyphAtlas(int initialSize = kInitialSize, int maxSize = kMaxSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Copies a glyph's coverage (`width` × `height` bytes, rows from the top) into a free
    /// place, growing the atlas when it is full; nothing when it cannot grow any more.
    std::optional<AtlasSlot> Add(int width, int height, std::span<const std::uint8_t> coverage);
    /// Forgets every glyph: the font renders them again as they are asked for.
    void Clear();

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::uint32_t Version() const { return _version; }
    /// How many times the atlas was cleared: slots handed out before a clear are gone.
    std::uint32_t Clears() const { return _clears; }
    /// Coverage 0..255 at a pixel, for tests and tools.
    std::uint8_t Coverage(int x, int y) const;

    /// The device texture with every glyph added so far; needs an open render context.
    const std::shared_ptr<Texture2D>& Texture();
    /// The device texture as last made, or null before anything drew; glyphs added since may
    /// not be on it yet.
    const std::shared_ptr<Texture2D>& MadeTexture() const { return _texture; }
    /// Puts the glyphs added since the texture was last made or refreshed on it; nothing before
    /// anything drew.
    void RefreshTexture();

private:
    bool Grow();

    int _width;
    int _height;
    int _maxSize;
    std::vector<std::uint8_t> _coverage;
    // The shelf being filled: glyphs go left to right on it until one no longer fits.
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    std::uint32_t _version = 1;
    std::uint32_t _clears = 0;
    bool _textureDirty = true;
    std::shared_ptr<Texture2D> _texture;
};

} // namespace engine

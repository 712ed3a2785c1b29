/*
 * Packs glyph coverage in rows into a byte buffer in memory and copies the whole buffer to a
 * texture on demand. Adding, growing and clearing change only the buffer and mark the texture
 * dirty; the next texture request does the upload. Growing and clearing also raise the version,
 * which tells holders of texture coordinates that theirs are stale.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"

namespace engine {

namespace {

// Clear pixels between glyphs, so bilinear sampling at a glyph's edge never reads its neighbour.
constexpr int kPadding = 1;

} // namespace

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : _width(initialSize), _height(initialSize), _maxSize(maxSize),
      _coverage(static_cast<std::size_t>(initialSize) * initialSize, 0), _shelfX(kPadding), _shelfY(kPadding) {}

GlyphAtlas::~GlyphAtlas() = default;

std::optional<AtlasSlot> GlyphAtlas::Add(int width, int height, std::span<const std::uint8_t> coverage) {
    // Refused up front, since a glyph that cannot fit with padding on both sides at the largest
    // size would only grow the atlas in vain. With a limit of 4096 the longest side accepted is
    // 4094.
    if (width + 2 * kPadding > _maxSize || height + 2 * kPadding > _maxSize)
        return std::nullopt;
    for (;;) {
        // The next row starts below the tallest glyph of this one: after a row at y 1 with height
        // 20, it begins at 22.
        if (_shelfX + width + kPadding > _width) {
            _shelfX = kPadding;
            _shelfY += _shelfHeight + kPadding;
            _shelfHeight = 0;
        }
        if (_shelfX + width + kPadding <= _width && _shelfY + height + kPadding <= _height)
            break;
        // After growing, the loop tests the place again, as one doubling may not be enough.
        if (!Grow())
            return std::nullopt;
    }
    const AtlasSlot slot{_shelfX, _shelfY, width, height};
    for (int row = 0; row < height; ++row)
        std::copy_n(coverage.data() + static_cast<std::size_t>(row) * width, width,
                    _coverage.begin() + static_cast<std::ptrdiff_t>(slot.y + row) * _width + slot.x);
    _shelfX += width + kPadding;
    _shelfHeight = std::max(_shelfHeight, height);
    _textureDirty = true;
    return slot;
}

bool GlyphAtlas::Grow() {
    // Wider first, then taller, so the atlas stays near square. Pixels keep their places, but
    // every normalised coordinate handed out so far changes.
    const int newWidth = _width <= _height ? _width * 2 : _width;
    // At 256×256 the width doubles, then at 512×256 the height does, giving 512×512.
    const int newHeight = _width <= _height ? _height : _height * 2;
    if (newWidth > _maxSize || newHeight > _maxSize)
        return false;
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(newWidth) * newHeight, 0);
    for (int row = 0; row < _height; ++row)
        std::copy_n(_coverage.begin() + static_cast<std::ptrdiff_t>(row) * _width, _width,
                    grown.begin() + static_cast<std::ptrdiff_t>(row) * newWidth);
    // The shelf being filled may now continue to the right.
    _coverage = std::move(grown);
    _width = newWidth;
    _height = newHeight;
    ++_version;
    _textureDirty = true;
    return true;
}

void GlyphAtlas::Clear() {
    std::fill(_coverage.begin(), _coverage.end(), std::uint8_t{0});
    _shelfX = kPadding;
    _shelfY = kPadding;
    _shelfHeight = 0;
    ++_version;
    // Growing leaves this count alone, because slots keep their pixel places there and only the
    // normalised coordinates change.
    ++_clears;
    _textureDirty = true;
}

std::uint8_t GlyphAtlas::Coverage(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    return _coverage[static_cast<std::size_t>(y) * _width + x];
}

void GlyphAtlas::RefreshTexture() {
    if (_texture && _textureDirty)
        Texture();
}

const std::shared_ptr<Texture2D>& GlyphAtlas::Texture() {
    // A grown atlas gets a new texture object, so anyone still holding the earlier pointer keeps
    // the smaller picture.
    if (!_texture || _texture->Width() != _width || _texture->Height() != _height) {
        _texture = std::make_shared<Texture2D>(_width, _height, TextureFormat::RGBA32, false);
        _texture->name = "glyph atlas";
        _texture->SetFilterMode(FilterMode::Bilinear);
        _texture->SetWrapMode(TextureWrapMode::Clamp);
        _textureDirty = true;
    }
    if (_textureDirty) {
        std::vector<std::uint8_t> rgba(_coverage.size() * 4, 255);
        for (std::size_t i = 0; i < _coverage.size(); ++i)
            rgba[i * 4 + 3] = _coverage[i];
        _texture->SetPixels(rgba);
        _texture->Apply(false);
        _textureDirty = false;
    }
    return _texture;
}

} // namespace engine

/*
 * Owns OpenGL textures and, for Texture2D, a copy of the pixels in main memory. SetPixels and
 * SetPixel change only that copy; nothing reaches the device until Apply turns it over, converts
 * it to the texture's format and uploads it. The constructor creates the handle and sampling
 * state, so the OpenGL context must be current from then on, including at destruction. The
 * sampling setters and Apply leave this texture bound on the active unit.
 */
#include "engine/render/texture.h"

#include "engine/base/errors.h"
#include "engine/render/quality_settings.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// From the anisotropic-filtering extension, which ES 3.0 lacks in its core.
constexpr GLenum kMaxAnisotropy = 0x84FE;

} // namespace

// The handle is still 0 when the Texture2D constructor rejects a size, because this base is
// already built and is destroyed as the exception leaves.
Texture::~Texture() {
    if (_handle)
        glDeleteTextures(1, &_handle);
}

void Texture::CreateHandle() {
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    // OpenGL's default minifying filter expects mipmaps, and a texture without them would count as
    // incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::SetFilterMode(FilterMode mode) {
    glBindTexture(GL_TEXTURE_2D, _handle);
    // Magnifying has no mipmap variants, so Bilinear and Trilinear differ only in the minifying
    // filter, and only when the texture has mipmaps.
    const GLint mag = mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (_mipmaps)
        min = mode == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
              : mode == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                             : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    glBindTexture(GL_TEXTURE_2D, _handle);
    const GLint wrap = mode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::SetAnisotropicFiltering(bool enabled) {
    // An extension on ES 3.0; where the driver lacks it the call is ignored by the device.
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, enabled ? 4.0f : 1.0f);
    // Takes the error raised by a driver without the extension, so that a later check does not pin
    // it on another call.
    glGetError();
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps) : _format(format) {
    if (width <= 0 || height <= 0)
        throw ArgumentError("a texture needs a positive size");
    _width = width;
    _height = height;
    _mipmaps = mipmaps;
    // Starts as transparent black. The cast comes first so that the product is computed in size_t,
    // not int.
    _pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    CreateHandle();
    // CreateHandle chose a filter that ignores mipmaps, so this must follow it.
    if (mipmaps)
        SetFilterMode(FilterMode::Trilinear);
}

// Keeps no pixels in memory after the upload, so a later Apply on the result throws.
std::shared_ptr<Texture2D> Texture2D::FromImage(const Image& image, bool mipmaps) {
    auto texture = std::make_shared<Texture2D>(image.width, image.height, TextureFormat::RGBA32, mipmaps);
    texture->SetPixels(image.rgba);
    texture->Apply(true, true);
    if (mipmaps)
        texture->SetAnisotropicFiltering(QualitySettings::anisotropicFiltering);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path, bool mipmaps) {
    auto texture = FromImage(Image::LoadPng(path), mipmaps);
    texture->name = path;
    return texture;
}

// The first call uploads the pixel and so needs a current context; the static then holds the
// texture until the program ends.
const std::shared_ptr<Texture2D>& Texture2D::White() {
    static std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(1, 1);
        const std::uint8_t px[4] = {255, 255, 255, 255};
        t->SetPixels(px);
        t->Apply();
        return t;
    }();
    return white;
}

// The length must match exactly: a 2 by 2 texture takes 16 bytes, even as R8.
void Texture2D::SetPixels(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != _pixels.size())
        throw ArgumentError("pixel data does not match the texture's size");
    std::copy(rgba.begin(), rgba.end(), _pixels.begin());
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw IndexError("pixel outside the texture");
    // Rows count from the top: in a texture 4 wide, x = 1 and y = 2 start at byte 36.
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    const float c[4] = {color.r, color.g, color.b, color.a};
    // Clamped before scaling, so that values outside 0 to 1 cannot wrap in a byte; 0.5 becomes
    // 128.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255));
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    if (_pixels.empty())
        throw InvalidOperationError("the texture's pixels are no longer readable");
    // Texture coordinates put v = 0 at the bottom, so the top row goes last.
    Image flipped{_width, _height, _pixels};
    // Only the local copy is turned over. _pixels keeps its top row first, so repeated calls
    // upload the same way up.
    flipped.FlipRows();
    std::vector<std::uint8_t> data;
    GLenum internal = GL_RGBA8, format = GL_RGBA, type = GL_UNSIGNED_BYTE;
    const std::uint8_t* upload = flipped.rgba.data();
    if (_format == TextureFormat::R8) {
        internal = GL_R8;
        format = GL_RED;
        data.reserve(flipped.rgba.size() / 4);
        for (std::size_t i = 0; i < flipped.rgba.size(); i += 4)
            data.push_back(flipped.rgba[i]);
        upload = data.data();
    } else if (_format == TextureFormat::RGB565) {
        internal = GL_RGB8;
        format = GL_RGB;
        for (std::size_t i = 0; i < flipped.rgba.size(); i += 4)
            data.insert(data.end(), {flipped.rgba[i], flipped.rgba[i + 1], flipped.rgba[i + 2]});
        upload = data.data();
    }
    glBindTexture(GL_TEXTURE_2D, _handle);
    // Rows are tightly packed: 5 RGB pixels take 15 bytes, where the default alignment of 4 would
    // read 16 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), _width, _height, 0, format, type, upload);
    if (_mipmaps && updateMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // The quality setting drops the top mip levels of every mipmapped texture.
        const int levels = static_cast<int>(std::floor(std::log2(std::max(_width, _height))));
        // A 256 by 64 texture has levels 0 to 8: a limit of 1 starts sampling at 128 by 32, and a
        // limit above 8 stops at the last level.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::min(QualitySettings::masterTextureLimit, levels));
    }
    if (makeNoLongerReadable)
        _pixels.clear();
}

} // namespace engine

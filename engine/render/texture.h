#pragma once

#include "engine/math/vector.h"
#include "engine/render/image.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

enum class TextureFormat : std::uint8_t { RGBA32, R8, RGB565 };
enum class FilterMode : std::uint8_t { Point, Bilinear, Trilinear };
enum class TextureWrapMode : std::uint8_t { Repeat, Clamp };

/// What every texture on the device shares: a handle, a size and how it is sampled.
class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::uint32_t Handle() const { return _handle; }
    void SetFilterMode(FilterMode mode);
    void SetWrapMode(TextureWrapMode mode);
    void SetAnisotropicFiltering(bool enabled);

    std::string name;

protected:
    Texture() = default;
    void CreateHandle();

    std::uint32_t _handle = 0;
    int _width = 0;
    int _height = 0;
    bool _mipmaps = false;
};

/// A texture filled from memory: RGBA pixels, a decoded PNG, or pixel by pixel and then applied.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);

    static std::shared_ptr<Texture2D> FromImage(const Image& image, bool mipmaps = true);
    /// Reads a PNG file; throws an engine::Error when it cannot.
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path, bool mipmaps = true);
    /// One white pixel: what a sampler reads when no texture was given.
    static const std::shared_ptr<Texture2D>& White();

    TextureFormat Format() const { return _format; }
    /// Rows from the top, 4 bytes a pixel, whatever the texture's own format.
    void SetPixels(std::span<const std::uint8_t> rgba);
    void SetPixel(int x, int y, const Color& color);
    /// Sends the pixels to the device. `makeNoLongerReadable` drops the copy kept in memory.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

private:
    TextureFormat _format;
    std::vector<std::uint8_t> _pixels;
};

} // namespace engine

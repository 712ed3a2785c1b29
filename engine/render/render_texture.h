#pragma once

#include "engine/render/texture.h"

#include <memory>

namespace engine {

/// A texture that cameras and blits draw into, with an optional depth buffer, and that can be
/// read back. Short-lived ones come from a pool so that per-frame masks allocate nothing.
class RenderTexture : public Texture {
public:
    /// depthBits 0 gives no depth buffer; any other value a 24-bit one.
    RenderTexture(int width, int height, int depthBits = 24, TextureFormat format = TextureFormat::RGBA32);
    ~RenderTexture() override;

    /// A texture from the pool of this size and kind, made when none is free.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       TextureFormat format = TextureFormat::RGBA32);
    /// Gives a temporary texture back to the pool.
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);

    int DepthBits() const { return _depthBits; }
    TextureFormat Format() const { return _format; }
    std::uint32_t Framebuffer() const { return _framebuffer; }
    /// Reads the texture's pixels back, rows from the top.
    Image ReadPixels() const;

private:
    std::uint32_t _framebuffer = 0;
    std::uint32_t _depthBuffer = 0;
    int _depthBits = 0;
    TextureFormat _format;
};

} // namespace engine

/*
 * Builds textures that have a framebuffer attached, keeps a process-wide pool of them and copies
 * their pixels back to memory. GetTemporary and ReleaseTemporary pass a texture on by setting a
 * flag on its pool entry; the pool holds its own shared reference, so a released texture stays
 * alive for the next request of the same size, depth and format. The constructor and ReadPixels
 * both leave framebuffer 0 bound, so a caller that was drawing elsewhere must bind its target
 * again.
 */
#include "engine/render/render_texture.h"

#include "engine/base/errors.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {

namespace {

struct PoolEntry {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
};

std::vector<PoolEntry>& Pool() {
    static std::vector<PoolEntry> pool;
    return pool;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : _depthBits(depthBits ? 24 : 0), _format(format) {
    if (width <= 0 || height <= 0)
        throw ArgumentError("a render texture needs a positive size");
    _width = width;
    _height = height;
    CreateHandle();
    const GLenum internal = format == TextureFormat::R8       ? GL_R8
                            : format == TextureFormat::RGB565 ? GL_RGB565
                                                              : GL_RGBA8;
    // This allocates for whatever is bound to GL_TEXTURE_2D, so it relies on CreateHandle leaving
    // the new texture bound. The storage is immutable: another size needs another texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, internal, width, height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle, 0);
    if (_depthBits) {
        glGenRenderbuffers(1, &_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
        // With a stencil beside the depth, UI masks clip in render textures as on the screen.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    }
    // The check applies to the bound framebuffer, so it has to come before the unbinding.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw InvalidOperationError("the device cannot draw into a render texture of this kind");
}

RenderTexture::~RenderTexture() {
    if (_depthBuffer)
        glDeleteRenderbuffers(1, &_depthBuffer);
    if (_framebuffer)
        glDeleteFramebuffers(1, &_framebuffer);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, TextureFormat format) {
    // Rounded as the constructor does it. A request for 16 bits is compared as 24; compared as 16
    // it would match no entry and the pool would grow on each call.
    const int depth = depthBits ? 24 : 0;
    for (PoolEntry& e : Pool()) {
        const RenderTexture& t = *e.texture;
        if (!e.inUse && t.Width() == width && t.Height() == height && t.DepthBits() == depth && t.Format() == format) {
            e.inUse = true;
            return e.texture;
        }
    }
    Pool().push_back({std::make_shared<RenderTexture>(width, height, depthBits, format), true});
    return Pool().back().texture;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    for (PoolEntry& e : Pool())
        if (e.texture == texture)
            e.inUse = false;
}

Image RenderTexture::ReadPixels() const {
    Image image{_width, _height, std::vector<std::uint8_t>(static_cast<std::size_t>(_width) * _height * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL returns the bottom row first, while an Image starts at the top.
    image.FlipRows();
    return image;
}

} // namespace engine

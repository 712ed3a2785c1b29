#pragma once

#include "engine/math/matrix4x4.h"

#include <functional>
#include <memory>
#include <span>

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;

/// Draws the frame: every enabled camera in order of depth, each culling the enabled renderers
/// and this frame's queued draws, sorting them in one order (material queue, sorting layer,
/// sorting order, then distance: near first when opaque, far first when blended) and handing
/// its image to its finishing hooks. `Cull` does the same visibility work for a frame that is
/// not drawn, so culling groups and visibility callbacks run either way.
class Graphics {
public:
    /// Queues a mesh drawn with one matrix per instance for this frame, for one camera or all.
    static void DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int subMesh, std::shared_ptr<Material> material,
                                  std::span<const Matrix4x4> matrices, const MaterialPropertyBlock* block = nullptr,
                                  int layer = 0, const Camera* camera = nullptr);
    /// Queues one mesh with one matrix for this frame.
    static void DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                         int layer = 0, const Camera* camera = nullptr, int subMesh = 0,
                         const MaterialPropertyBlock* block = nullptr);
    /// Draws `source` over all of `destination` (nullptr: the screen) through a material whose
    /// shader reads `_MainTex`; without one, a plain copy.
    static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                     const Material* material = nullptr);
    /// Swaps which faces count as front (for mirrored cameras).
    static void SetInvertCulling(bool invert);

    /// Updates culling groups and renderer visibility against every enabled camera, without
    /// drawing; then forgets this frame's queued draws.
    static void Cull();
    /// Draws every enabled camera in order of depth, then forgets this frame's queued draws.
    /// `beforeCameras` runs first, where cameras that render on request (reflections) draw, so
    /// that their calls count with the frame's.
    static void RenderFrame(const std::function<void()>& beforeCameras = {});
    /// Draws one camera now (cameras that render on request, such as masks and reflections).
    static void RenderCamera(Camera& camera);
    /// Draw calls issued since the last RenderFrame began.
    static int DrawCalls();
};

} // namespace engine

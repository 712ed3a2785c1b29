#pragma once

#include "engine/render/bounding_sphere.h"
#include "engine/render/render_math.h"
#include "engine/render/shader_values.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;

/// Something drawn in the world: its materials, layer and place in the sort order, its
/// per-object values, and whether any camera saw it in the last cull. Meshes, sprites, lines
/// and trails derive from it. Every live renderer is drawn by every camera whose mask has its
/// layer, in one sort order: queue, then sorting layer and order, then depth.
class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static const std::vector<Renderer*>& AllRenderers();

    bool enabled = true;
    /// 0 to 31; a camera draws it when its culling mask has this bit.
    int layer = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// One material per sub-mesh; the last serves the sub-meshes beyond.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    /// Where the object is in the world.
    Mat4 localToWorld;
    /// Called just before a camera draws it (e.g. to face that camera).
    std::function<void(Camera&)> onWillRender;
    std::function<void()> onBecameVisible;
    std::function<void()> onBecameInvisible;

    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its first material, made on first use, so that changes to it
    /// touch no other renderer.
    const std::shared_ptr<Material>& GetMaterial();
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }

    /// Seen by some camera in the last cull.
    bool IsVisible() const { return _visible; }
    /// The bounds in world space.
    virtual BoundingSphere WorldBounds() const = 0;
    /// The mesh to draw for this camera and the matrix it is drawn with; nullptr draws nothing.
    /// Lines and trails rebuild their camera-facing strips here.
    virtual const Mesh* Geometry(const Camera& camera, Mat4& objectToWorld) = 0;
    /// Values the renderer itself gives every draw (a sprite's texture).
    virtual void AddDrawValues(ShaderValues& values) const {}

    /// Records the result of a cull and calls the visibility callbacks on a change.
    void SetVisible(bool visible);

protected:
    BoundingSphere TransformBounds(const BoundingSphere& local) const;

private:
    MaterialPropertyBlock _block;
    std::shared_ptr<Material> _instance;
    bool _visible = false;
};

} // namespace engine

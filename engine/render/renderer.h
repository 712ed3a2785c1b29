#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/render/bounding_sphere.h"
#include "engine/render/shader_values.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;

/// Something drawn in the world: a component that draws where its object's transform puts it,
/// on its object's layer, with its materials, its place in the sort order and its per-object
/// values; it also tells whether any camera saw it in the last cull. Meshes, sprites, lines and
/// trails derive from it. While it is enabled on an active object it is drawn by every camera
/// whose mask has its layer, in one sort order: queue, then sorting layer and order, then depth.
class Renderer : public Component {
public:
    Renderer() = default;
    /// A copy (a clone) shares the materials but makes its own material instance when asked.
    Renderer(const Renderer& other);
    ~Renderer() override;

    /// Every renderer that is enabled on an active object, in the order they were switched on.
    static const std::vector<Renderer*>& AllRenderers();

    int sortingLayer = 0;
    int sortingOrder = 0;
    /// The slot of its baked light in `LightmapSettings::lightmaps`; -1 for none.
    int lightmapIndex = -1;
    /// Scale (x, y) and offset (z, w) from world x and z to the lightmap's texels: the battle's
    /// lightmaps are laid over the ground from above.
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    /// One material per sub-mesh; the last serves the sub-meshes beyond.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    /// Called just before a camera draws it (e.g. to face that camera).
    std::function<void(Camera&)> onWillRender;
    std::function<void()> onBecameVisible;
    std::function<void()> onBecameInvisible;

    /// Its object's layer, 0 to 31: a camera draws it when its culling mask has this bit.
    int Layer() const;
    /// Where its object is in the world.
    Matrix4x4 LocalToWorld() const;

    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its first material, made on first use, so that changes to it
    /// touch no other renderer.
    const std::shared_ptr<Material>& GetMaterial();
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }

    /// Seen by some camera in the last cull.
    bool IsVisible() const { return _visible; }
    /// The bounds in world space.
    virtual BoundingSphere WorldBounds() const = 0;
    /// The mesh to draw for this camera and the matrix it is drawn with; nullptr draws nothing.
    /// Lines and trails rebuild their camera-facing strips here.
    virtual const Mesh* Geometry(const Camera& camera, Matrix4x4& objectToWorld) = 0;
    /// Values the renderer itself gives every draw (a sprite's texture).
    virtual void AddDrawValues(ShaderValues& values) const {}

    /// Records the result of a cull and calls the visibility callbacks on a change.
    void SetVisible(bool visible);

protected:
    void OnEnabled() override;
    /// Leaves the draw list; a renderer that was seen becomes invisible.
    void OnDisabled() override;

    BoundingSphere TransformBounds(const BoundingSphere& local) const;

private:
    MaterialPropertyBlock _block;
    std::shared_ptr<Material> _instance;
    bool _visible = false;
};

} // namespace engine

#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"

#include <memory>

namespace engine {

class Mesh;
class ParticleSystem;

/// Draws the particle system on its object as one mesh of quads that face the camera, rebuilt
/// for each camera that draws it: sized, coloured and turned as each particle is, showing its
/// sheet frame. Without a material of its own it draws with the unlit shader's plain texture,
/// alpha-blended.
class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer();
    ParticleSystemRenderer(const ParticleSystemRenderer& other);
    ~ParticleSystemRenderer() override;

    /// An unlit, transparent material for particles: alpha-blended or additive, over `texture`
    /// (the white texture when none).
    static std::shared_ptr<Material> MakeMaterial(BlendMode blend, std::shared_ptr<Texture> texture = nullptr);

    BoundingSphere WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Matrix4x4& objectToWorld) override;

protected:
    void OnEnabled() override;

private:
    ParticleSystem* System() const;
    std::unique_ptr<Mesh> _quads;
};

} // namespace engine

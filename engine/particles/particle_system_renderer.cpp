/*
 * Live particles become camera-facing quads here, rebuilt in world space on each `Geometry` call
 * from the system on the same object. `WorldBounds` encloses the same particles in a sphere for
 * culling, and both bring local-space positions through the object's transform first. The mesh
 * belongs to the renderer and is reused, so the result of one `Geometry` call holds only until the
 * next, which may be for another camera.
 */
#include "engine/particles/particle_system_renderer.h"

#include "engine/math/mathf.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace engine {

ParticleSystemRenderer::ParticleSystemRenderer() : _quads(std::make_unique<Mesh>()) {}

// A copy gets an empty mesh of its own, as the quads are rebuilt on demand and two renderers must
// not overwrite each other's.
ParticleSystemRenderer::ParticleSystemRenderer(const ParticleSystemRenderer& other)
    : Renderer(other), _quads(std::make_unique<Mesh>()) {}

// Defaulted here, where the mesh type is complete, as destroying a `unique_ptr` to it requires.
ParticleSystemRenderer::~ParticleSystemRenderer() = default;

std::shared_ptr<Material> ParticleSystemRenderer::MakeMaterial(BlendMode blend, std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    material->name = blend == BlendMode::Additive ? "Particles Additive" : "Particles";
    material->MakeTransparent(blend);
    material->cull = CullMode::Off;
    material->SetMainTexture(texture != nullptr ? std::move(texture) : Texture2D::White());
    return material;
}

void ParticleSystemRenderer::OnEnabled() {
    // Materials already assigned are kept; the default is in place before the base class's hook
    // runs.
    if (sharedMaterials.empty())
        SetSharedMaterial(MakeMaterial(BlendMode::AlphaBlend));
    Renderer::OnEnabled();
}

ParticleSystem* ParticleSystemRenderer::System() const {
    return GetGameObject().GetComponent<ParticleSystem>();
}

BoundingSphere ParticleSystemRenderer::WorldBounds() const {
    const ParticleSystem* system = System();
    if (system == nullptr || system->Particles().empty())
        return {GetTransform().GetPosition(), 0.0f};
    // Every camera's culling asks each frame: the particles are read in place, not copied out.
    const bool world = system->main.simulationSpace == SimulationSpace::World;
    const Transform& transform = GetTransform();
    const auto at = [&](const Particle& p) { return world ? p.position : transform.TransformPoint(p.position); };
    Vector3 lo = at(system->Particles().front()), hi = lo;
    float largest = 0.0f;
    for (const Particle& p : system->Particles()) {
        const Vector3 point = at(p);
        lo = Vector3::Min(lo, point);
        hi = Vector3::Max(hi, point);
        largest = std::max(largest, std::abs(p.size));
    }
    // The centre needs the finished box, hence the second pass for the farthest particle. Adding
    // the largest full size covers the corners at any rotation: a quad of size 2 reaches about
    // 1.41 from its centre.
    BoundingSphere bounds{(lo + hi) * 0.5f, 0.0f};
    for (const Particle& p : system->Particles())
        bounds.radius = std::max(bounds.radius, Vector3::Distance(at(p), bounds.position));
    bounds.radius += largest;
    return bounds;
}

// Returns null when there is nothing to draw, leaving `objectToWorld` untouched. Quads follow the
// array's order and are not sorted by depth.
const Mesh* ParticleSystemRenderer::Geometry(const Camera& camera, Matrix4x4& objectToWorld) {
    ParticleSystem* system = System();
    if (system == nullptr || system->Particles().empty())
        return nullptr;
    const Transform& transform = GetTransform();
    const Transform& eye = camera.GetTransform();
    const Vector3 right = eye.Right();
    const Vector3 up = eye.Up();
    const bool world = system->main.simulationSpace == SimulationSpace::World;
    const ParticleTextureSheet& sheet = system->textureSheet;
    const int across = std::max(1, sheet.tilesX);
    const float frameWidth = 1.0f / float(across);
    const float frameHeight = 1.0f / float(std::max(1, sheet.tilesY));

    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    const std::size_t count = system->Particles().size();
    positions.reserve(count * 4);
    uvs.reserve(count * 4);
    colors.reserve(count * 4);
    indices.reserve(count * 6);
    for (const Particle& p : system->Particles()) {
        const Vector3 centre = world ? p.position : transform.TransformPoint(p.position);
        const float half = p.size * 0.5f;
        // Turned about the view axis: a positive rotation turns the quad clockwise on screen.
        const float angle = -p.rotation * Mathf::kDeg2Rad;
        // At a rotation of 90 the angle is -90, so `u` points along the camera's right and `r`
        // along its down: the top of the quad has turned to the right.
        const Vector3 r = (right * std::cos(angle) + up * std::sin(angle)) * half;
        const Vector3 u = (up * std::cos(angle) - right * std::sin(angle)) * half;
        float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
        if (sheet.enabled) {
            const int frame = system->SheetFrame(p);
            // On a 4 by 2 sheet, frame 5 is the second tile of the lower row: u runs from 0.25 to
            // 0.5 and v from 0 to 0.5.
            u0 = float(frame % across) * frameWidth;
            // Frame 0 is the top-left tile; texture rows count from the bottom.
            v1 = 1.0f - float(frame / across) * frameHeight;
            u1 = u0 + frameWidth;
            v0 = v1 - frameHeight;
        }
        // Taken before the corners are added, so it is the index of this quad's first one. Corners
        // and texture coordinates share the order bottom left, top left, top right, bottom right,
        // and the two triangles meet along the diagonal from the first to the third.
        const auto base = static_cast<std::uint32_t>(positions.size());
        positions.insert(positions.end(), {centre - r - u, centre - r + u, centre + r + u, centre + r - u});
        uvs.insert(uvs.end(), {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
        colors.insert(colors.end(), 4, p.color);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    _quads->Clear();
    _quads->SetVertices(std::move(positions));
    _quads->SetUvs(std::move(uvs));
    _quads->SetColors(std::move(colors));
    _quads->SetIndices(std::move(indices));
    // The corners are already in world space; the object's own matrix would move them a second
    // time.
    objectToWorld = Matrix4x4::Identity();
    return _quads.get();
}

} // namespace engine

/*
 * Draws the shells in flight as one mesh of camera-facing streaks and glows. The first Add creates
 * a single field with its material, and later calls find it through a shared reference. Each entry
 * pairs a shell with the position it had when added, from which the streak's length is measured.
 * Geometry first drops the shells that are gone, then rebuilds the mesh for the camera it is
 * given, so its result suits that camera only.
 */
#include "game/battle/effects/tracer_field.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/weapons/bullet_move.h"
#include "game/core/scene/layer_mgr.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

// Holds the one field that the static methods share; it is empty until Add fills it.
engine::Ref<TracerField>& Live() {
    static engine::Ref<TracerField> field;
    return field;
}

/// Two pictures side by side, so that streaks and glows share one draw. Left half, the streak:
/// across it a soft core, along it full at the head (v = 1) and gone at the tail. Right half, the
/// glow round the shell's head: a soft disc with a white middle.
std::shared_ptr<engine::Texture> StreakTexture() {
    // Painted on the first call and kept for the life of the program, so a field made later reuses
    // it.
    static std::shared_ptr<engine::Texture2D> texture;
    if (texture)
        return texture;
    constexpr int kHalf = 16, kAlong = 64;
    texture = std::make_shared<engine::Texture2D>(kHalf * 2, kAlong);
    for (int y = 0; y < kAlong; ++y) {
        // Sampled at pixel centres, so the values run from about 0.008 at the tail to 0.992 at the
        // head.
        const float along = (static_cast<float>(y) + 0.5f) / kAlong;
        for (int x = 0; x < kHalf; ++x) {
            // Distance from the streak's centre line, from 0 to 1: column 0 gives 0.9375 and
            // column 8 gives 0.0625.
            const float across = std::abs((static_cast<float>(x) + 0.5f) / kHalf * 2.0f - 1.0f);
            const float core = std::max(0.0f, 1.0f - across);
            // The power of 1.5 narrows the core: at a core of 0.25 the opacity is already down to
            // 0.125 before the fade along the streak.
            const float a = core * std::sqrt(core) * std::pow(along, 0.7f);
            // The middle burns white, the edges keep the shell's warm colour.
            const float white = std::clamp(core * 1.6f - 0.6f, 0.0f, 1.0f);
            texture->SetPixel(x, y, engine::Color(1.0f, 0.85f + 0.15f * white, 0.55f + 0.45f * white, a));
            const float dx = across;
            const float dy = std::abs(along * 2.0f - 1.0f);
            // The limit of 1 keeps the corners clear. There the distance reaches about 1.3, and
            // squaring 1 - r below would turn the negative difference into a visible glow.
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const float glow = (1.0f - r) * (1.0f - r);
            const float hot = std::clamp(1.0f - r * 2.5f, 0.0f, 1.0f);
            texture->SetPixel(kHalf + x, y, engine::Color(1.0f, 0.85f + 0.15f * hot, 0.55f + 0.45f * hot, glow));
        }
    }
    texture->Apply();
    return texture;
}

// A hot yellow that stands out against sky, sea and snow alike.
const engine::Color kTracerColour{1.0f, 0.82f, 0.38f, 1.0f};

} // namespace

TracerField::TracerField() : _ribbons(std::make_unique<engine::Mesh>()) {}
TracerField::~TracerField() = default;

TracerField* TracerField::Current() {
    return Live().Get();
}

// The shell must already stand at its firing point, because its position now becomes the origin of
// its streak.
void TracerField::Add(BulletMove& shell) {
    TracerField* field = Current();
    if (field == nullptr) {
        engine::GameObject& object = engine::GameObject::Create("Tracers");
        // The shells' own layer: the battle's cameras draw it, the sea's mirror does not.
        object.SetLayer(LayerMgr::Layer_Weapon());
        field = &object.AddComponent<TracerField>();
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
        material->name = "Tracers";
        // Blended rather than added: a bright sky would wash an added streak out to nothing.
        material->MakeTransparent(engine::BlendMode::AlphaBlend);
        material->cull = engine::CullMode::Off;
        material->SetMainTexture(StreakTexture());
        field->SetSharedMaterial(std::move(material));
        // Published so that the next Add finds this field instead of making a second one.
        Live() = engine::Ref<TracerField>(*field);
    }
    // Keeps a shell to one entry. Adding the same shell again replaces its old origin, so the
    // streak grows afresh from the new position.
    Remove(shell);
    field->_shells.push_back({engine::Ref<BulletMove>(shell), shell.GetTransform().GetPosition()});
}

void TracerField::Remove(BulletMove& shell) {
    TracerField* field = Current();
    if (field == nullptr)
        return;
    std::erase_if(field->_shells, [&](const Shell& s) { return s.shell.Get() == &shell; });
}

// Includes landed shells until the next Geometry call drops them.
int TracerField::ShellCount() {
    TracerField* field = Current();
    return field != nullptr ? static_cast<int>(field->_shells.size()) : 0;
}

// Tells how many streaks the latest Geometry call built, which may be fewer than the shells held.
int TracerField::DrawnCount() {
    TracerField* field = Current();
    return field != nullptr ? field->_drawn : 0;
}

// Drops shells that no longer exist and those whose object, or a parent of it, is inactive.
// Geometry relies on this, as it uses each shell without a null check.
void TracerField::DropLanded() {
    std::erase_if(_shells, [](const Shell& s) {
        BulletMove* shell = s.shell.Get();
        return shell == nullptr || !shell->GetGameObject().IsActiveInHierarchy();
    });
}

// Boxes the shells' heads and wraps a sphere round the box. Heads at (0,0,0) and (6,8,0) give the
// centre (3,4,0) and a radius of 5 plus kLength; the addition leaves room for the tails. Shells
// may have vanished since the last Geometry call, hence the null check.
engine::BoundingSphere TracerField::WorldBounds() const {
    engine::Vector3 lo, hi;
    bool any = false;
    for (const Shell& s : _shells) {
        const BulletMove* shell = s.shell.Get();
        if (shell == nullptr)
            continue;
        const engine::Vector3 p = shell->GetTransform().GetPosition();
        lo = any ? engine::Vector3::Min(lo, p) : p;
        hi = any ? engine::Vector3::Max(hi, p) : p;
        any = true;
    }
    if (!any)
        return {GetTransform().GetPosition(), 0.0f};
    const engine::Vector3 centre = (lo + hi) * 0.5f;
    return {centre, engine::Vector3::Distance(lo, centre) + kLength};
}

// Returns null when there is nothing to draw and leaves objectToWorld untouched then. Otherwise
// the mesh belongs to the field and the next call refills it.
const engine::Mesh* TracerField::Geometry(const engine::Camera& camera, engine::Matrix4x4& objectToWorld) {
    DropLanded();
    _drawn = 0;
    if (_shells.empty())
        return nullptr;
    const engine::Transform& view = camera.GetTransform();
    const engine::Vector3 eye = view.GetPosition();
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> colours;
    std::vector<std::uint32_t> indices;
    // Each shell takes two quads, one streak and one glow: 8 vertices and 12 indices.
    positions.reserve(_shells.size() * 8);
    uvs.reserve(_shells.size() * 8);
    colours.reserve(_shells.size() * 8);
    indices.reserve(_shells.size() * 12);
    for (const Shell& s : _shells) {
        const engine::Transform& transform = s.shell->GetTransform();
        const engine::Vector3 head = transform.GetPosition();
        const engine::Vector3 forward = transform.Forward();
        const float flown = engine::Vector3::Distance(head, s.origin);
        // A fresh streak reaches back only to where the shell was added, so it never sticks out
        // behind that point.
        const float length = std::min(kLength, flown);
        // Below half a unit the shell gets neither streak nor glow and is not counted as drawn.
        if (length < 0.5f)
            continue;
        const engine::Vector3 tail = head - forward * length;
        const engine::Vector3 middle = (head + tail) * 0.5f;
        const engine::Vector3 toEye = eye - middle;
        const float distance = toEye.Magnitude();
        // Perpendicular to both the flight and the line to the eye, so the ribbon turns its flat
        // side to the camera. The cross product shrinks to nothing when the two line up; the test
        // below amounts to a sine above 0.001, and also fails when the eye sits exactly on the
        // middle.
        engine::Vector3 side = engine::Vector3::Cross(forward, toEye);
        // Flying straight at or away from the eye, the streak faces it across the view's right.
        side = side.SqrMagnitude() > 1e-6f * distance * distance ? side.Normalized() : view.Right();
        // Half the width, since it is laid off to both sides. The part that grows with distance
        // keeps far streaks from thinning away.
        side = side * ((kWidth + distance * kWidthPerDistance) * 0.5f);
        const auto base = static_cast<std::uint32_t>(positions.size());
        // The corner order must match the texture coordinates below: tail corners take v = 0 and
        // head corners v = 1, within the left half of the picture.
        positions.insert(positions.end(), {tail - side, head - side, head + side, tail + side});
        uvs.insert(uvs.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}});
        // The glow faces the camera square on, whichever way the shell flies.
        const engine::Vector3 r = view.Right() * (side.Magnitude() * kGlow);
        const engine::Vector3 u = view.Up() * (side.Magnitude() * kGlow);
        positions.insert(positions.end(), {head - r - u, head - r + u, head + r + u, head + r - u});
        // The right half of the picture, where the glow is painted.
        uvs.insert(uvs.end(), {{0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
        colours.insert(colours.end(), 8, kTracerColour);
        // Two triangles per quad. For the second shell drawn, base is 8, so the quads start at 8
        // and 12 and the first gives 8, 9, 10 and 8, 10, 11.
        for (std::uint32_t quad : {base, base + 4})
            indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
        ++_drawn;
    }
    // Shells may be held and yet all be too close to their origin to show.
    if (_drawn == 0)
        return nullptr;
    _ribbons->Clear();
    _ribbons->SetVertices(std::move(positions));
    _ribbons->SetUvs(std::move(uvs));
    _ribbons->SetColors(std::move(colours));
    _ribbons->SetIndices(std::move(indices));
    // The vertices are already in world space, so the field's own transform must not move them
    // again.
    objectToWorld = engine::Matrix4x4::Identity();
    return _ribbons.get();
}

} // namespace Zarn

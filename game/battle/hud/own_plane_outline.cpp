/*
 * Turns the player's plane into a list of screen points for the HUD. The meshes are thinned once
 * into points in their own local space, and each request carries those points through the current
 * transforms and the camera. Moving or turning the plane therefore needs no new gathering.
 */
#include "game/battle/hud/own_plane_outline.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/hud/hud_battle_state.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace Zarn {

namespace {

// Points of a mesh nearer together than this share of its size stand for one another.
constexpr float kOutlineCells = 16.0f;

} // namespace

void OwnPlaneOutline::Gather(engine::Transform& root) {
    _root = &root;
    _meshes.clear();
    for (engine::MeshRenderer* renderer : root.GetGameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Mesh* mesh = renderer->mesh.get();
        if (mesh == nullptr || mesh->Vertices().empty())
            continue;
        // The grid scales with the mesh: a radius of 8 gives cells of 0.5, where x = 1.1 and x =
        // 1.2 both round to 2 and x = 1.3 rounds to 3. The lower limit keeps the divisions below
        // from dividing by zero when a mesh has no extent.
        const float cell = std::max(mesh->Bounds().radius / kOutlineCells, 1e-4f);
        std::set<std::tuple<long, long, long>> seen;
        MeshOutline outline{&renderer->GetTransform(), {}};
        for (const engine::Vector3& v : mesh->Vertices()) {
            const auto key = std::make_tuple(std::lround(v.x / cell), std::lround(v.y / cell), std::lround(v.z / cell));
            // The first vertex in a cell is kept at its true position, not moved to the cell's
            // centre.
            if (seen.insert(key).second)
                outline.points.push_back(v);
        }
        _meshes.push_back(std::move(outline));
    }
}

const std::vector<engine::Vector2>& OwnPlaneOutline::OnScreen(engine::Camera& camera) {
    _projected.clear();
    PlayerPlaneAction* plane = HudBattleState::PlayerPlane();
    if (plane == nullptr)
        return _projected;
    if (_root.Get() != &plane->GetTransform())
        Gather(plane->GetTransform());
    for (const MeshOutline& mesh : _meshes) {
        const engine::Transform* transform = mesh.transform.Get();
        if (transform == nullptr || !transform->GetGameObject().IsActiveInHierarchy())
            continue;
        const engine::Matrix4x4 toWorld = transform->LocalToWorldMatrix();
        for (const engine::Vector3& v : mesh.points) {
            const engine::Vector3 s = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(v));
            // Points at or behind the camera's plane have no meaningful place on the screen.
            if (s.z > 0.0f)
                _projected.push_back({s.x, s.y});
        }
    }
    // This is the member buffer, so the next call overwrites what the caller holds.
    return _projected;
}

} // namespace Zarn

#include "game/battle/hud/reticle_control.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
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

float ReticleControl::LiftClear(engine::Vector2 at, const std::vector<engine::Vector2>& outline) {
    const float reach = kReach + kClearance;
    float lift = 0.0f;
    for (const engine::Vector2& p : outline) {
        const float dx = std::fabs(p.x - at.x);
        if (dx >= reach)
            continue;
        // The lowest height above the point at which the ring's reach passes it by.
        const float above = std::sqrt(reach * reach - dx * dx);
        lift = std::max(lift, p.y + above - at.y);
    }
    return lift;
}

void ReticleControl::GatherOutline() {
    _outlineGathered = true;
    _outline.clear();
    PlayerPlaneAction* plane = HudBattleState::PlayerPlane();
    if (plane == nullptr)
        return;
    for (engine::MeshRenderer* renderer : plane->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Mesh* mesh = renderer->mesh.get();
        if (mesh == nullptr || mesh->Vertices().empty())
            continue;
        const float cell = std::max(mesh->Bounds().radius / kOutlineCells, 1e-4f);
        std::set<std::tuple<long, long, long>> seen;
        MeshOutline outline{&renderer->GetTransform(), {}};
        for (const engine::Vector3& v : mesh->Vertices()) {
            const auto key = std::make_tuple(std::lround(v.x / cell), std::lround(v.y / cell), std::lround(v.z / cell));
            if (seen.insert(key).second)
                outline.points.push_back(v);
        }
        _outline.push_back(std::move(outline));
    }
}

void ReticleControl::ProjectOutline(engine::Camera& camera, engine::RectTransform& parent) {
    _projected.clear();
    // The HUD's canvas maps the screen without turning it: two points give the map.
    const auto o = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {0.0f, 0.0f}, nullptr);
    const auto u = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {1.0f, 1.0f}, nullptr);
    if (!o || !u)
        return;
    const engine::Vector2 scale = *u - *o;
    for (const MeshOutline& mesh : _outline) {
        const engine::Transform* transform = mesh.transform.Get();
        if (transform == nullptr || !transform->GetGameObject().IsActiveInHierarchy())
            continue;
        const engine::Matrix4x4 toWorld = transform->LocalToWorldMatrix();
        for (const engine::Vector3& v : mesh.points) {
            const engine::Vector3 s = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(v));
            if (s.z > 0.0f)
                _projected.push_back({o->x + s.x * scale.x, o->y + s.y * scale.y});
        }
    }
}

void ReticleControl::Park() {
    GetTransform().SetLocalPosition(InvisiblePoint);
}

void ReticleControl::OnLateFrame() {
    if (HudBattleState::EnterAnimPlaying() || !HudBattleState::PlayerAlive() || HudBattleState::IsGameOver()) {
        Park();
        return;
    }
    if (!_root || !_head) {
        PlayerPlaneAction* plane = HudBattleState::PlayerPlane();
        if (!_root && plane != nullptr) {
            _root = &plane->GetTransform();
            _outlineGathered = false;
        }
        if (!_head && plane != nullptr)
            if (const PlayerPlaneHierarchyKeeper* keeper = plane->PlaneKeeper())
                _head = keeper->HeadPos;
    }
    if (_root && !_outlineGathered)
        GatherOutline();
    engine::Camera* camera = HudBattleState::CurrentCamera();
    engine::Transform* up = GetTransform().GetParent();
    auto* parent = up != nullptr ? up->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!_root || !_head || camera == nullptr || parent == nullptr) {
        Park();
        return;
    }
    const engine::Vector3 a = camera->WorldToScreenPoint(_root->TransformPoint(PlayerPlaneAction::kCannonAimPoint));
    if (a.z <= 0.0f) {
        Park();
        return;
    }
    const engine::Vector3 b = camera->WorldToScreenPoint(_head->TransformPoint(PlayerPlaneAction::kCannonAimPoint));
    const auto wa = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {a.x, a.y}, nullptr);
    const auto wb = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {b.x, b.y}, nullptr);
    if (!wa || !wb) {
        Park();
        return;
    }
    engine::Vector2 at = *wa + (*wb - *wa) * kHeadShare;
    ProjectOutline(*camera, *parent);
    at.y += LiftClear(at, _projected);
    GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
}

} // namespace Zarn

/*
 * Places the reticle late in the frame by projecting two aim points, one from the plane's root and
 * one from its head, and blending them in the parent's units. The plane's outline is then brought
 * into the same units and the result is raised clear of it. Whenever something needed for this is
 * missing, the reticle parks instead.
 */
#include "game/battle/hud/reticle_control.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/battle/hud/hud_battle_state.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

float ReticleControl::LiftClear(engine::Vector2 at, const std::vector<engine::Vector2>& outline) {
    const float reach = kReach + kClearance;
    float lift = 0.0f;
    for (const engine::Vector2& p : outline) {
        const float dx = std::fabs(p.x - at.x);
        // Points this far to the side cannot touch the ring at any height.
        if (dx >= reach)
            continue;
        // The lowest height above the point at which the ring's reach passes it by.
        const float above = std::sqrt(reach * reach - dx * dx);
        // With a reach of 62 and the reticle at (0, 0), a point at (37.2, 10) gives above = 49.6
        // and a lift of 59.6. A point far below gives a negative value, which the starting 0
        // outweighs. The greatest lift clears all the points.
        lift = std::max(lift, p.y + above - at.y);
    }
    return lift;
}

void ReticleControl::ProjectOutline(engine::Camera& camera, engine::RectTransform& parent) {
    _projected.clear();
    // The HUD's canvas maps the screen without turning it: two points give the map.
    const auto o = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {0.0f, 0.0f}, nullptr);
    const auto u = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {1.0f, 1.0f}, nullptr);
    // The outline stays empty then, so LiftClear returns 0 and the reticle keeps its aimed place.
    if (!o || !u)
        return;
    // If pixel (0, 0) maps to (-960, -540) and (1, 1) to (-959.5, -539.5), the scale is 0.5 and
    // pixel (1000, 600) lands at (-460, -240).
    const engine::Vector2 scale = *u - *o;
    for (const engine::Vector2& s : _outline.OnScreen(camera))
        _projected.push_back({o->x + s.x * scale.x, o->y + s.y * scale.y});
}

void ReticleControl::Park() {
    // Nothing needs undoing: the next frame that passes every check sets the position anew.
    GetTransform().SetLocalPosition(InvisiblePoint);
}

void ReticleControl::OnLateFrame() {
    if (HudBattleState::EnterAnimPlaying() || !HudBattleState::PlayerAlive() || HudBattleState::IsGameOver()) {
        Park();
        return;
    }
    // Both references are kept between frames and looked up again only when one is empty.
    if (!_root || !_head) {
        PlayerPlaneAction* plane = HudBattleState::PlayerPlane();
        if (!_root && plane != nullptr)
            _root = &plane->GetTransform();
        if (!_head && plane != nullptr)
            if (const PlayerPlaneHierarchyKeeper* keeper = plane->PlaneKeeper())
                _head = keeper->HeadPos;
    }
    engine::Camera* camera = HudBattleState::CurrentCamera();
    engine::Transform* up = GetTransform().GetParent();
    auto* parent = up != nullptr ? up->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!_root || !_head || camera == nullptr || parent == nullptr) {
        Park();
        return;
    }
    const engine::Vector3 a = camera->WorldToScreenPoint(_root->TransformPoint(PlayerPlaneAction::kCannonAimPoint));
    // An aim point behind the camera would project to a misleading place on the screen.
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
    // The blend starts at the root's aim: if the head's aim is 100 units to the right, the reticle
    // moves 14.84 units that way.
    engine::Vector2 at = *wa + (*wb - *wa) * kHeadShare;
    ProjectOutline(*camera, *parent);
    // Only the height changes, so the sideways aim is kept.
    at.y += LiftClear(at, _projected);
    GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
}

} // namespace Zarn

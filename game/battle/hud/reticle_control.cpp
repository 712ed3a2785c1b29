#include "game/battle/hud/reticle_control.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/battle/hud/hud_battle_state.h"

namespace Zarn {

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
    const engine::Vector2 at = *wa + (*wb - *wa) * kHeadShare;
    GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
}

} // namespace Zarn

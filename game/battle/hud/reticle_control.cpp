#include "game/battle/hud/reticle_control.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/hud/hud_battle_state.h"

namespace Zarn {

namespace {

constexpr const char* kHeadPath = "FighterRotate/AeroRotate/LayerX/Master";

} // namespace

void ReticleControl::Park() {
    GetTransform().SetLocalPosition(InvisiblePoint);
}

void ReticleControl::OnLateFrame() {
    if (HudBattleState::EnterAnimPlaying() || !HudBattleState::PlayerAlive()) {
        Park();
        return;
    }
    if (!_root)
        _root = HudBattleState::PlayerRoot();
    // PENDING(battle/flight): the head-position part of the player's plane keeper (HeadPos)
    if (!_head && _root) {
        if (engine::Ref<engine::GameObject> head =
                engine::GameObject::Find(_root->GetGameObject().GetName() + "/" + kHeadPath))
            _head = &head->GetTransform();
    }
    engine::Camera* camera = HudBattleState::CurrentCamera();
    engine::Transform* up = GetTransform().GetParent();
    auto* parent = up != nullptr ? up->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!_root || !_head || camera == nullptr || parent == nullptr) {
        Park();
        return;
    }
    const engine::Vector3 a = camera->WorldToScreenPoint(_root->TransformPoint(kAimPoint));
    if (a.z <= 0.0f) {
        Park();
        return;
    }
    const engine::Vector3 b = camera->WorldToScreenPoint(_head->TransformPoint(kAimPoint));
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

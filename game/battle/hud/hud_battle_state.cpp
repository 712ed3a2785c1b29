#include "game/battle/hud/hud_battle_state.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/units/unit_manager.h"

namespace Zarn {

namespace {

constexpr std::string_view kMainCameraName = "Main Camera";

} // namespace

bool HudBattleState::IsGameOver() {
    // PENDING(battle/field): BattleManager.IsGameOver once the battle manager is in the scene
    return BattleContext::IsGameClosed();
}

bool HudBattleState::IsFinished() {
    return IsGameOver();
}

bool HudBattleState::EnterAnimPlaying() {
    // PENDING(battle/field): EnterAnimMgr.IsPlaying and WasPlayedOnce of the entry animation
    return false;
}

bool HudBattleState::EnterAnimWasPlayedOnce() {
    return true;
}

engine::Camera* HudBattleState::CurrentCamera() {
    // PENDING(battle/camera): CameraManager.CurrentCamera, the main, death or cut-scene camera
    if (engine::Ref<engine::GameObject> main = engine::GameObject::Find(kMainCameraName)) {
        if (auto* camera = main->GetComponent<engine::Camera>(); camera != nullptr && camera->IsActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

PlayerPlaneAction* HudBattleState::PlayerPlane() {
    return engine::Object::FindObjectOfType<PlayerPlaneAction>();
}

bool HudBattleState::PlayerAlive() {
    const PlayerPlaneAction* plane = PlayerPlane();
    return plane != nullptr && plane->IsAlive();
}

engine::Transform* HudBattleState::PlayerRoot() {
    PlayerPlaneAction* plane = PlayerPlane();
    return plane != nullptr ? &plane->GetTransform() : nullptr;
}

bool HudBattleState::IsFlagTarget(const UnitManager* unit) {
    if (unit == nullptr)
        return false;
    switch (BattleContext::GameMode()) {
    case GameMode::CLG_BB:
        return unit->SpecificType == SpecificType::BalloonBomb;
    case GameMode::Map_Sweep:
    case GameMode::Map_Pilotless:
    case GameMode::Map_AirRaid:
        return unit->UnitFlag == 1;
    default:
        return false;
    }
}

void HudBattleState::PlayUIClip(std::string_view) {
    // PENDING(battle/hud/audio): UnitsAudioHelper.PlayeUIClip with the clip id from the audio configuration
}

} // namespace Zarn

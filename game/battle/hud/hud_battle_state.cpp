#include "game/battle/hud/hud_battle_state.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/pools/explosion_particles_control.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/battle/world/world_camera.h"

namespace Zarn {

namespace {

// The frame of one engine a search was made in; true once for each new frame.
struct FrameStamp {
    const engine::Engine* engine = nullptr;
    std::int64_t frame = -1;

    bool IsNow() {
        const engine::Engine* now = engine::Engine::Current();
        if (now == engine && frame == engine::Time::FrameCount())
            return true;
        engine = now;
        frame = engine::Time::FrameCount();
        return false;
    }
};

} // namespace

bool HudBattleState::IsGameOver() {
    return BattleManager::IsGameOver() || BattleContext::IsGameClosed();
}

bool HudBattleState::IsFinished() {
    return IsGameOver();
}

bool HudBattleState::EnterAnimPlaying() {
    return EnterAnimMgr::IsPlayingNow();
}

bool HudBattleState::EnterAnimWasPlayedOnce() {
    // A battle scene without the entry animation's rig lets the controls work from the start.
    return !EnterAnimMgr::Exist() || EnterAnimMgr::Inst()->WasPlayedOnce();
}

engine::Camera* HudBattleState::CurrentCamera() {
    // The camera manager's current camera (the main, death or cut-scene camera); neither the
    // battle scene's still camera at the origin nor a weather's overlay camera may place the
    // widgets.
    if (CameraManager::Exist())
        if (engine::Camera* current = CameraManager::Inst()->CurrentCamera(); current && current->IsActiveAndEnabled())
            return current;
    // Without one, the camera that draws the battle: the plane's chase camera, or the cut-scene
    // camera over it. The battle scene also holds an idle "Main Camera" at the world's origin,
    // and projecting through that one put every marker where the sea-level origin sees it.
    // Every HUD widget asks each frame: one search serves its frame, checked again at every ask.
    static engine::Ref<engine::Camera> found;
    static FrameStamp searched;
    if (!searched.IsNow())
        found = WorldCamera::Current();
    engine::Camera* camera = found.Get();
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

PlayerPlaneAction* HudBattleState::PlayerPlane() {
    // The battlefield's registry knows the player's unit from its first birth on; its plane is
    // taken from there, and kept while it is the registry's.
    static engine::Ref<PlayerPlaneAction> found;
    if (BattlefieldUnitsMgr::Exist()) {
        if (UnitManager* unit = BattlefieldUnitsMgr::Inst()->PlayerUnitManager.Get()) {
            if (!found || &found->GetGameObject() != &unit->GetGameObject())
                found = unit->GetGameObject().GetComponent<PlayerPlaneAction>();
            return found.Get();
        }
    }
    // Before the first birth, or in a scene without the registry, the plane is searched for once
    // a frame, like the camera.
    static FrameStamp searched;
    if (!searched.IsNow())
        found = engine::Object::FindObjectOfType<PlayerPlaneAction>();
    return found.Get();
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

void HudBattleState::PlayUIClip(std::string_view clipId) {
    UnitsAudioHelper::PlayeUIClip(std::string(clipId));
}

} // namespace Zarn

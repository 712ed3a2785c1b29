#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/world/fade_control.h"

#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/layer_mgr.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/script/lua_func_mgr.h"
#include "game/script/script_env_manager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace Zarn {

namespace {

constexpr float kReviveFadeWait = 0.5f;
// The entry's plane and camera keep this far above the ground and the sea all the way.
constexpr float kGroundClearance = 30.0f;
constexpr float kGroundProbeHeight = 10000.0f;
constexpr int kPathSamples = 24;

/// A curve through (time, value) keys, smooth between them.
engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    engine::AnimationCurve curve;
    for (const auto& [time, value] : keys)
        curve.AddKey(time, value);
    return curve;
}

} // namespace

void EnterAnimMgr::Construct() {
    _wasPlayedOnce = false;
    if (Animation)
        AddClips();
}

void EnterAnimMgr::AddClips() {
    using engine::ClipProperty;
    // The plane comes in from far behind and above, banking out of a turn; the camera starts ahead
    // of it, watching it come, and swings round to sit behind it as the clip ends. Banks and rolls
    // turn the plane's own node, so the horizon stays level in the camera.
    auto dive = std::make_shared<engine::AnimationClip>();
    dive->name = std::string(kClipPrefix) + "1";
    dive->SetCurve("ActorTrans", ClipProperty::LocalPositionZ, Keys({{0.0f, -900.0f}, {2.6f, -60.0f}, {3.2f, 0.0f}}));
    dive->SetCurve("ActorTrans", ClipProperty::LocalPositionY, Keys({{0.0f, 260.0f}, {2.6f, 20.0f}, {3.2f, 0.0f}}));
    dive->SetCurve("ActorTrans", ClipProperty::LocalEulerX, Keys({{0.0f, 14.0f}, {2.6f, 2.0f}, {3.2f, 0.0f}}));
    dive->SetCurve("ActorTrans/UnitTrans", ClipProperty::LocalEulerZ,
                   Keys({{0.0f, -50.0f}, {1.8f, 10.0f}, {3.2f, 0.0f}}));
    // The camera passes the plane wide and high, and comes to rest at the main camera's place, so
    // that the hand-over to it is not seen; it never cuts through the plane on the way.
    const engine::Vector3 end = animMovieCameraEnd;
    dive->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalPositionZ,
                   Keys({{0.0f, 200.0f}, {1.6f, 60.0f}, {2.5f, -6.0f}, {3.2f, end.z}}));
    dive->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalPositionX,
                   Keys({{0.0f, 40.0f}, {1.6f, 30.0f}, {2.5f, 20.0f}, {3.2f, end.x}}));
    dive->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalPositionY,
                   Keys({{0.0f, 0.0f}, {1.6f, 6.0f}, {2.5f, 10.0f}, {3.2f, end.y}}));
    dive->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalEulerY,
                   Keys({{0.0f, 180.0f}, {1.6f, 110.0f}, {3.2f, 0.0f}}));
    Animation->AddClip(dive);

    // The plane climbs up past a camera that waits low beside its path.
    auto sweep = std::make_shared<engine::AnimationClip>();
    sweep->name = std::string(kClipPrefix) + "2";
    sweep->SetCurve("ActorTrans", ClipProperty::LocalPositionZ, Keys({{0.0f, -700.0f}, {3.0f, 0.0f}}));
    sweep->SetCurve("ActorTrans", ClipProperty::LocalPositionY, Keys({{0.0f, -180.0f}, {3.0f, 0.0f}}));
    sweep->SetCurve("ActorTrans", ClipProperty::LocalEulerX, Keys({{0.0f, -16.0f}, {3.0f, 0.0f}}));
    sweep->SetCurve("ActorTrans/UnitTrans", ClipProperty::LocalEulerZ,
                    Keys({{0.0f, 0.0f}, {1.5f, 360.0f}, {3.0f, 360.0f}}));
    sweep->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalPositionX,
                    Keys({{0.0f, -60.0f}, {2.4f, -24.0f}, {3.0f, end.x}}));
    sweep->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalPositionY,
                    Keys({{0.0f, 0.0f}, {2.4f, 8.0f}, {3.0f, end.y}}));
    sweep->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalPositionZ,
                    Keys({{0.0f, 320.0f}, {2.4f, 10.0f}, {3.0f, end.z}}));
    sweep->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalEulerY, Keys({{0.0f, 160.0f}, {3.0f, 0.0f}}));
    Animation->AddClip(sweep);
}

void EnterAnimMgr::ResetHierarchy() {
    if (ActorTrans) {
        ActorTrans->SetLocalPosition({});
        ActorTrans->SetLocalRotation(engine::Quaternion::Identity());
    }
    if (CameraTrans) {
        CameraTrans->SetLocalPosition({0.0f, 0.0f, 200.0f});
        CameraTrans->SetLocalRotation(engine::Quaternion::Identity());
    }
    if (UnitTrans) {
        UnitTrans->SetLocalPosition({});
        UnitTrans->SetLocalRotation(engine::Quaternion::Identity());
    }
}

engine::Routine EnterAnimMgr::PlayPlayerBeginAnim(bool revive) {
    _isPlaying = true;
    if (revive) {
        if (FadeControl::Exist())
            FadeControl::Inst()->FadeOutThenFadeIn(true);
        co_await engine::WaitForSecondsRealtime{kReviveFadeWait};
    }
    if (!BattleManager::IsGameOver())
        Messenger<bool>::Broadcast("ToggleHUD", true);

    engine::GameObject* player = BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->Player() : nullptr;
    if (player == nullptr) {
        engine::Log::Error("Player Is Null");
        _isPlaying = false;
        if (CameraManager::Exist())
            CameraManager::Inst()->ChangeToTempCamera(false);
        co_return;
    }
    ResetHierarchy();

    engine::Transform& plane = player->GetTransform();
    _player = &plane;
    _playerParent = plane.GetParent();
    GetTransform().SetPosition(plane.GetPosition());
    GetTransform().SetRotation(plane.GetRotation());
    plane.SetParent(UnitTrans.Get(), false);
    plane.SetLocalRotation(engine::Quaternion::Identity());
    plane.SetLocalPosition({});

    CameraManager* cameras = CameraManager::Exist() ? CameraManager::Inst() : nullptr;
    const engine::Camera* main = cameras != nullptr ? cameras->MainCamera.Get() : nullptr;
    const engine::Vector3 cameraOnRig =
        (main ? main->GetTransform().GetLocalPosition() : engine::Vector3()) - animMovieCameraEnd;

    // The script names the clip; one whose path would take the plane or the camera into the
    // ground there gives way to another, and where none is clear the plane flies on at once.
    std::optional<std::string> clip;
    if (Animation) {
        const GameMode mode = GameRoomMgr::Exist() ? GameRoomMgr::Inst()->GetGameMode() : GameMode{};
        const int clips = Animation->ClipCount();
        const LuaFuncMgr* functions = ScriptEnvManager::Functions();
        const int index =
            functions != nullptr && clips > 0 ? std::clamp(functions->GetEnterAnimIdx(mode, clips), 0, clips - 1) : 0;
        for (int step = 0; step < clips && !clip; ++step) {
            const std::string name = std::string(kClipPrefix) + std::to_string((index + step) % clips + 1);
            if (ClearOfGround(name, cameraOnRig))
                clip = name;
        }
        ResetHierarchy();
        if (!clip) {
            engine::Log::Info("PlayPlayerBeginAnim : no entry clears the ground here; the plane flies on at once");
            // The movie camera was never borrowed: only the plane goes back, and its own camera takes over.
            _wasPlayedOnce = true;
            plane.SetParent(_playerParent.Get(), true);
            if (cameras != nullptr && cameras->MainCamera)
                cameras->ChangToCamera(cameras->MainCamera.Get());
            _isPlaying = false;
            FlightAcceleration::ResetInput();
            co_return;
        }
    }

    const engine::Ref<engine::Camera> movie = cameras != nullptr ? cameras->MovieCamera : nullptr;
    if (movie) {
        _nearClipPlaneBackup = movie->nearClipPlane;
        movie->nearClipPlane = CfgDataCollection::GetAppCfgData()->EnterAnimCameraNCP();
        engine::Transform& camera = movie->GetTransform();
        _cameraParent = camera.GetParent();
        camera.SetParent(CameraTrans.Get(), false);
        camera.SetLocalPosition(cameraOnRig);
        camera.SetLocalRotation(engine::Quaternion::Identity());
        cameras->ShowMovieCamera();
    }

    if (Animation && clip) {
        Animation->Play(*clip);
        _wasPlayedOnce = true;
        // A switch to another camera (a death meanwhile) ends the cinematic early.
        while (Animation && Animation->IsPlaying() &&
               (!movie || (CameraManager::Exist() && CameraManager::Inst()->CurrentCamera() == movie.Get())))
            co_await engine::NextFrame{};
    }
    FinishPlayerBeginAnim();
}

bool EnterAnimMgr::ClearOfGround(const std::string& clip, engine::Vector3 cameraOnRig) {
    const engine::AnimationState* state = Animation ? Animation->GetState(clip) : nullptr;
    if (state == nullptr || state->clip == nullptr || !UnitTrans || !CameraTrans)
        return false;
    const int mask = LayerMgr::LayerMask_Terrain() | LayerMgr::LayerMask_Water();
    // A ray down from far above meets the ground above the point, too, when the point lies under it.
    const auto clear = [mask](engine::Vector3 point) {
        const engine::Vector3 above{point.x, point.y + kGroundProbeHeight, point.z};
        return !engine::PhysicsWorld::Main().Raycast(above, engine::Vector3::Down(), nullptr,
                                                     kGroundProbeHeight + kGroundClearance, mask);
    };
    const float length = state->clip->Length();
    for (int i = 0; i <= kPathSamples; ++i) {
        Animation->Sample(clip, length * static_cast<float>(i) / static_cast<float>(kPathSamples));
        if (!clear(UnitTrans->GetPosition()) || !clear(CameraTrans->TransformPoint(cameraOnRig)))
            return false;
    }
    return true;
}

void EnterAnimMgr::FinishPlayerBeginAnim() {
    if (_player) {
        // The rig ends at rest, so the plane is left where and as the clip ended.
        _player->SetParent(_playerParent.Get(), true);
    }
    if (CameraManager::Exist()) {
        CameraManager& cameras = *CameraManager::Inst();
        if (engine::Camera* movie = cameras.MovieCamera.Get()) {
            movie->nearClipPlane = _nearClipPlaneBackup;
            movie->GetTransform().SetParent(_cameraParent.Get(), false);
        }
        cameras.UnShowMovieCamera();
    }
    _isPlaying = false;
    FlightAcceleration::ResetInput();
}

} // namespace Zarn

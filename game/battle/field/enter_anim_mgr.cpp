#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/world/fade_control.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/core/base/messenger.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/script/lua_func_mgr.h"
#include "game/script/script_env_manager.h"

#include <algorithm>
#include <memory>

namespace Zarn {

namespace {

constexpr float kReviveFadeWait = 0.5f;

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
    // The movie camera shows only while a cinematic plays.
    if (MovieCamera)
        MovieCamera->SetEnabled(false);
}

void EnterAnimMgr::AddClips() {
    using engine::ClipProperty;
    // The plane comes in from far behind and above, banking out of a turn; the camera starts ahead
    // of it, watching it come, and swings round to sit behind it as the clip ends.
    auto dive = std::make_shared<engine::AnimationClip>();
    dive->name = std::string(kClipPrefix) + "1";
    dive->SetCurve("ActorTrans", ClipProperty::LocalPositionZ, Keys({{0.0f, -900.0f}, {2.6f, -60.0f}, {3.2f, 0.0f}}));
    dive->SetCurve("ActorTrans", ClipProperty::LocalPositionY, Keys({{0.0f, 260.0f}, {2.6f, 20.0f}, {3.2f, 0.0f}}));
    dive->SetCurve("ActorTrans", ClipProperty::LocalEulerX, Keys({{0.0f, 14.0f}, {2.6f, 2.0f}, {3.2f, 0.0f}}));
    dive->SetCurve("ActorTrans", ClipProperty::LocalEulerZ, Keys({{0.0f, -50.0f}, {1.8f, 10.0f}, {3.2f, 0.0f}}));
    dive->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalPositionZ,
                   Keys({{0.0f, 200.0f}, {1.6f, 60.0f}, {3.2f, 0.0f}}));
    dive->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalPositionX,
                   Keys({{0.0f, 40.0f}, {1.6f, 30.0f}, {3.2f, 0.0f}}));
    dive->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalEulerY,
                   Keys({{0.0f, 180.0f}, {1.6f, 110.0f}, {3.2f, 0.0f}}));
    Animation->AddClip(dive);

    // The plane climbs up past a camera that waits low beside its path.
    auto sweep = std::make_shared<engine::AnimationClip>();
    sweep->name = std::string(kClipPrefix) + "2";
    sweep->SetCurve("ActorTrans", ClipProperty::LocalPositionZ, Keys({{0.0f, -700.0f}, {3.0f, 0.0f}}));
    sweep->SetCurve("ActorTrans", ClipProperty::LocalPositionY, Keys({{0.0f, -180.0f}, {3.0f, 0.0f}}));
    sweep->SetCurve("ActorTrans", ClipProperty::LocalEulerX, Keys({{0.0f, -16.0f}, {3.0f, 0.0f}}));
    sweep->SetCurve("ActorTrans", ClipProperty::LocalEulerZ, Keys({{0.0f, 0.0f}, {1.5f, 360.0f}, {3.0f, 360.0f}}));
    sweep->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalPositionX, Keys({{0.0f, -60.0f}, {3.0f, 0.0f}}));
    sweep->SetCurve("ActorTrans/CameraTrans", ClipProperty::LocalPositionZ, Keys({{0.0f, 320.0f}, {3.0f, 0.0f}}));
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

void EnterAnimMgr::ShowMovieCamera(bool show) {
    // PENDING(battle/camera): CameraManager.ShowMovieCamera / UnShowMovieCamera switch the cameras.
    if (MovieCamera)
        MovieCamera->SetEnabled(show);
    if (MainCamera)
        MainCamera->SetEnabled(!show);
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
        // PENDING(battle/camera): CameraManager.ChangeToTempCamera(0).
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

    if (MovieCamera) {
        _nearClipPlaneBackup = MovieCamera->nearClipPlane;
        MovieCamera->nearClipPlane = CfgDataCollection::GetAppCfgData()->EnterAnimCameraNCP();
        engine::Transform& camera = MovieCamera->GetTransform();
        _cameraParent = camera.GetParent();
        camera.SetParent(CameraTrans.Get(), false);
        const engine::Vector3 mainPlace =
            MainCamera ? MainCamera->GetTransform().GetLocalPosition() : engine::Vector3();
        camera.SetLocalPosition(mainPlace - animMovieCameraEnd);
        camera.SetLocalRotation(engine::Quaternion::Identity());
        ShowMovieCamera(true);
    }

    if (Animation) {
        const GameMode mode = GameRoomMgr::Exist() ? GameRoomMgr::Inst()->GetGameMode() : GameMode{};
        const int clips = Animation->ClipCount();
        const LuaFuncMgr* functions = ScriptEnvManager::Functions();
        const int index =
            functions != nullptr && clips > 0 ? std::clamp(functions->GetEnterAnimIdx(mode, clips), 0, clips - 1) : 0;
        Animation->Play(std::string(kClipPrefix) + std::to_string(index + 1));
        _wasPlayedOnce = true;
        while (Animation && Animation->IsPlaying() && (!MovieCamera || MovieCamera->IsEnabled()))
            co_await engine::NextFrame{};
    }
    FinishPlayerBeginAnim();
}

void EnterAnimMgr::FinishPlayerBeginAnim() {
    if (_player) {
        // The rig ends at rest, so the plane is left where and as the clip ended.
        _player->SetParent(_playerParent.Get(), true);
    }
    if (MovieCamera) {
        MovieCamera->nearClipPlane = _nearClipPlaneBackup;
        MovieCamera->GetTransform().SetParent(_cameraParent.Get(), false);
    }
    ShowMovieCamera(false);
    _isPlaying = false;
    FlightAcceleration::ResetInput();
}

} // namespace Zarn

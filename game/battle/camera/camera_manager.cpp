/*
 * Switches between the temp, main and movie cameras and moves the temp camera after the player's
 * death. Switches go through ChangToCamera, which disables the known cameras, enables the new one
 * and records it in _currentCamera. ChangeToTempCamera copies the current view to the temp camera,
 * switches to it and starts PlayerDieCameraMove. That routine shows the place of death, then
 * watches a unit, and takes a change of _currentCamera as its signal to end.
 */
#include "game/battle/camera/camera_manager.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/effects/plane_debris.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/pools/explosion_manager.h"
#include "game/battle/scenery/instance_obj_mgr.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/layer_mgr.h"
#include "game/core/time/time_ex.h"

#include <cmath>

namespace Zarn {

using engine::Camera;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The death camera: a wobble that dies out in a second, a held moment, then the overview.
constexpr float kShakeStageSeconds = 5.0f;
constexpr float kOverviewHeight = 1500.0f;
constexpr float kOverviewPitch = 30.0f;
constexpr float kTurnDegreesPerSecond = 5.0f;
constexpr double kRepositionSeconds = 4.0;
constexpr float kFollowMin = 30.0f;
constexpr float kFollowMax = 60.0f;
constexpr Vector3 kWatchPoint{0.0f, 0.0f, 300.0f};
constexpr float kWatchScatter = 100.0f;
// The chase camera sits inside the blast of its own plane; the death camera backs away along its
// view and rises a little, so that the blast reads as a fireball below the middle of the screen,
// where the end of the battle is announced, not as a screen of orange.
constexpr float kBlastViewDistance = 160.0f;
constexpr float kBlastViewRise = 60.0f;
constexpr float kBackAwaySeconds = 0.4f;
// How quickly the backing-away camera turns after the falling wreck of the player's plane, as a
// share of the way each second.
constexpr float kWreckFollowRate = 4.0f;
// After a crash into the ground or the sea the camera stands off from the place, on the side the
// plane came from and above the ground there. It aims above the wreck, so that the wreck and its
// fire stand below the middle of the screen, where the end of the battle is announced, and the
// smoke climbs through it.
constexpr float kCrashViewDistance = 170.0f;
constexpr float kCrashViewRise = 55.0f;
// Serves twice in CrashViewpoint: as the least height above the ground under the camera, and as
// the height above the site at which the sight line ends.
constexpr float kCrashViewClearance = 25.0f;
constexpr float kCrashViewAim = 50.0f;
constexpr float kGroundProbe = 3000.0f;

void LookAt(engine::Transform& eye, const engine::Transform& target, Vector3 up) {
    const Vector3 direction = target.GetPosition() - eye.GetPosition();
    // With both at the same place there is no direction to look in, so the rotation is left alone.
    if (direction.SqrMagnitude() > 0.0f)
        eye.SetRotation(Quaternion::LookRotation(direction, up));
}

} // namespace

// The main camera is not set up here; it gets its far plane when ChangToCamera switches to it.
void CameraManager::Construct() {
    for (Camera* camera : {TempCamera.Get(), MovieCamera.Get()}) {
        if (camera == nullptr)
            continue;
        camera->farClipPlane = FinalFarClipPlane();
        camera->nearClipPlane = NearClipPlane;
    }
}

float CameraManager::FinalFarClipPlane() {
    // A value below NearClipPlane means that none has been chosen yet. The choice by terrain is
    // then kept, so later calls don't ask for the terrain again.
    if (_finalFarClipPlane < NearClipPlane)
        _finalFarClipPlane = BattleContext::TerrainName() == TerrainName::PY ? SuperFarClipPlane : FarClipPlane;
    return _finalFarClipPlane;
}

Camera* CameraManager::tempCamera() const {
    return TempCamera.Get();
}

Camera* CameraManager::movieCamera() const {
    return MovieCamera.Get();
}

Camera* CameraManager::mainCamera() const {
    return MainCamera.Get();
}

Camera* CameraManager::CurrentCamera() {
    // The first use falls back to the temp camera. The result can still be null if there is no
    // temp camera, as ChangToCamera ignores null.
    if (!_currentCamera)
        ChangToCamera(TempCamera.Get());
    return _currentCamera.Get();
}

void CameraManager::ParentUnderManager(Camera& camera) {
    camera.GetTransform().SetParent(&GetTransform());
}

void CameraManager::ChangToCamera(Camera* newCamera) {
    if (newCamera == nullptr)
        return;
    // The death routine hangs the temp camera under its own rig; on leaving it, the camera returns
    // under the manager.
    if (TempCamera && _currentCamera.Get() == TempCamera.Get() && newCamera != TempCamera.Get())
        ParentUnderManager(*TempCamera);
    // All are disabled before the new one is enabled, which also covers a switch to the camera
    // already in use.
    for (Camera* camera : {_currentCamera.Get(), TempCamera.Get(), MainCamera.Get(), MovieCamera.Get()}) {
        if (camera != nullptr)
            camera->SetEnabled(false);
    }
    newCamera->SetEnabled(true);
    _currentCamera = newCamera;
    newCamera->farClipPlane = FinalFarClipPlane();
    if (InstanceObjMgr::Exist())
        InstanceObjMgr::Inst()->ChangeCamera(newCamera);
    // Sent last, when _currentCamera and the scenery already have the new camera.
    Messenger<>::Broadcast("MSG_SwitchWatchCamera");
}

void CameraManager::ChangeToTempCamera(bool cameraShake) {
    if (!TempCamera)
        return;
    Camera& temp = *TempCamera;
    // Taken off the death rig before the pose is copied, so that a rig left from an earlier death
    // doesn't carry the camera.
    ParentUnderManager(temp);
    if (Camera* current = _currentCamera.Get()) {
        temp.GetTransform().SetPosition(current->GetTransform().GetPosition());
        temp.fieldOfView = current->fieldOfView;
        temp.farClipPlane = current->farClipPlane;
        temp.nearClipPlane = current->nearClipPlane;
        temp.cullingMask = current->cullingMask | static_cast<std::uint32_t>(LayerMgr::LayerMask_Trail());
        temp.GetTransform().SetRotation(current->GetTransform().GetRotation());
    }
    // The switch must precede the routine, whose loops run only while the temp camera is the
    // current one.
    ChangToCamera(&temp);
    if (MovieCamera)
        ParentUnderManager(*MovieCamera);
    // An earlier death routine is stopped first, or two would move the same camera.
    StopRoutine(_dieCamera);
    _dieCamera = StartRoutine(PlayerDieCameraMove(cameraShake));
}

void CameraManager::ShowMovieCamera() {
    if (!MovieCamera)
        return;
    Camera& movie = *MovieCamera;
    if (MainCamera) {
        movie.farClipPlane = MainCamera->farClipPlane;
        movie.cullingMask = MainCamera->cullingMask | static_cast<std::uint32_t>(LayerMgr::LayerMask_Trail());
    }
    movie.fieldOfView = NormalFieldView;
    // One below the UI camera's depth: 9 for a UI depth of 10, and -1 without a UI camera.
    movie.depth = (UICamera ? UICamera->depth : 0.0f) - 1.0f;
    movie.GetGameObject().SetActive(true);
    ChangToCamera(&movie);
}

void CameraManager::UnShowMovieCamera() {
    // Does nothing unless the movie camera is current, so a late call can't take the view from
    // another camera.
    if (!MovieCamera || _currentCamera.Get() != MovieCamera.Get())
        return;
    MovieCamera->SetEnabled(false);
    MovieCamera->depth = -100.0f;
    ParentUnderManager(*MovieCamera);
    ChangToCamera(MainCamera.Get());
}

engine::Transform* CameraManager::FindLookTarget() {
    if (!BattleContext::IsVersusMode() || !BattlefieldUnitsMgr::Exist())
        return nullptr;
    BattlefieldUnitsMgr& units = *BattlefieldUnitsMgr::Inst();
    // The first unit of the player's camp that has a model wins; null makes the caller search
    // again in the next frame.
    for (const engine::Ref<UnitManager>& unit : units.GetAllUnits()) {
        if (unit && unit->Camp == units.PlayerCamp() && unit->Keeper && unit->Keeper->Model)
            return unit->Keeper->Model.Get();
    }
    return nullptr;
}

// Back along the plane's way as seen from above, raised until neither the ground under the camera
// nor a hill between hides the site.
Vector3 CameraManager::CrashViewpoint(Vector3 site, Vector3 from) {
    Vector3 back{from.x - site.x, 0.0f, from.z - site.z};
    // A plane that came almost straight down gives no usable direction, so a fixed one is used.
    // Otherwise, for a site at the origin and a plane from (100, 50, 0), back is (1, 0, 0) and the
    // spot (170, 55, 0).
    back = back.SqrMagnitude() > 1.0f ? back.Normalized() : Vector3{0.0f, 0.0f, -1.0f};
    Vector3 spot = site + back * kCrashViewDistance + Vector3::Up() * kCrashViewRise;
    const int ground = LayerMgr::LayerMask_Terrain();
    engine::RaycastHit hit;
    // The probe runs from 3000 above the spot to 3000 below it, so it finds the ground even if the
    // spot lies inside a hill. Ground at 200 lifts a spot at 55 to 225.
    const Vector3 above = spot + Vector3::Up() * kGroundProbe;
    if (engine::PhysicsWorld::Main().Linecast(above, spot - Vector3::Up() * kGroundProbe, &hit, ground))
        spot.y = std::fmax(spot.y, hit.point.y + kCrashViewClearance);
    const Vector3 aim = site + Vector3::Up() * kCrashViewClearance;
    // Raised in steps of 55 until the terrain no longer cuts the sight line. Eight steps, 440 in
    // all, are the limit, so the loop ends even where no height helps.
    for (int lift = 0; lift < 8 && engine::PhysicsWorld::Main().Linecast(spot, aim, &hit, ground); ++lift)
        spot.y += kCrashViewRise;
    return spot;
}

engine::Routine CameraManager::PlayerDieCameraMove(bool cameraShake) {
    Camera& temp = *TempCamera;
    engine::Transform& eye = temp.GetTransform();
    const Vector3 diedAt = eye.GetPosition();
    if (!_tempParent)
        _tempParent = engine::GameObject::Create("TempCameraParent");
    // The rig takes over the eye's pose before the eye is hung under it. From then on the rig
    // carries the path and the aim, and the eye's local angles carry the wobble, so neither
    // overwrites the other.
    _tempParent->GetTransform().SetPosition(eye.GetPosition());
    _tempParent->GetTransform().SetRotation(eye.GetRotation());
    eye.SetParent(&_tempParent->GetTransform());

    Vector3 crash;
    // Without a shake the crash site isn't asked for, and the routine goes straight to the
    // overview.
    if (cameraShake && ExplosionManager::PlayerCrashSite(crash)) {
        const Vector3 spot = CrashViewpoint(crash, diedAt);
        const Vector3 aim = crash + Vector3::Up() * kCrashViewAim;
        engine::Transform& rig = _tempParent->GetTransform();
        float elapsed = 0.0f;
        while (elapsed < kShakeStageSeconds && _currentCamera.Get() == &temp) {
            elapsed += engine::Time::DeltaTime();
            // Cubic ease-out over 0.4 seconds: after 0.2 seconds the share is 1 - 0.5 cubed, or
            // 0.875, and from 0.4 seconds on it stays 1.
            const float back = 1.0f - std::pow(1.0f - std::fmin(elapsed / kBackAwaySeconds, 1.0f), 3.0f);
            rig.SetPosition(diedAt + (spot - diedAt) * back);
            const Vector3 toCrash = aim - rig.GetPosition();
            if (toCrash.SqrMagnitude() > 1.0f)
                rig.SetRotation(Quaternion::LookRotation(toCrash, Vector3::Up()));
            // The wobble's strength falls evenly from 1 to 0 within the first second and stays 0
            // for the rest of the stage.
            const float k = 1.0f - std::fmin(elapsed, 1.0f);
            eye.SetLocalEulerAngles(
                {k * std::sin(17.0f * elapsed), k * std::sin(20.0f * elapsed), k * std::sin(34.0f * elapsed)});
            co_await engine::NextFrame{};
        }
    } else if (cameraShake) {
        // Fixed once from the view at death; the rig turns after the wreck later, and the path
        // must not bend with it.
        const Vector3 away = eye.Forward() * -kBlastViewDistance + eye.Up() * kBlastViewRise;
        float elapsed = 0.0f;
        while (elapsed < kShakeStageSeconds && _currentCamera.Get() == &temp) {
            elapsed += engine::Time::DeltaTime();
            // Eased out: quick at first, settling as the wobble dies.
            const float back = 1.0f - std::pow(1.0f - std::fmin(elapsed / kBackAwaySeconds, 1.0f), 3.0f);
            _tempParent->GetTransform().SetPosition(diedAt + away * back);
            // The eye keeps the burning pieces of the plane in view as they tumble down.
            Vector3 wreck;
            if (PlaneDebris::PlayerWreckCentre(wreck)) {
                engine::Transform& rig = _tempParent->GetTransform();
                const Vector3 toWreck = wreck - rig.GetPosition();
                // The turn is a share of the remaining angle per frame: 0.08 for a frame of 0.02
                // seconds, capped at 1 for frames longer than a quarter second.
                if (toWreck.SqrMagnitude() > 1.0f)
                    rig.SetRotation(engine::Quaternion::Slerp(
                        rig.GetRotation(), engine::Quaternion::LookRotation(toWreck, Vector3::Up()),
                        std::fmin(1.0f, kWreckFollowRate * engine::Time::DeltaTime())));
            }
            const float k = 1.0f - std::fmin(elapsed, 1.0f);
            eye.SetLocalEulerAngles(
                {k * std::sin(17.0f * elapsed), k * std::sin(20.0f * elapsed), k * std::sin(34.0f * elapsed)});
            co_await engine::NextFrame{};
        }
    }

    // Off the rig again, so that the overview pose is set under the manager.
    ParentUnderManager(temp);
    eye.SetPosition({diedAt.x, kOverviewHeight, diedAt.z});
    eye.SetEulerAngles({kOverviewPitch, 0.0f, 0.0f});
    engine::Ref<engine::Transform> lookTarget;
    Vector3 followOffset{0.0f, 0.0f, -50.0f};
    double lastChange = engine::Time::RealTimeSinceStartup();
    bool following = false;
    engine::Random& random = engine::Random::Shared();

    while (true) {
        if (TimeEx::IsPaused()) {
            // The wait is needed before continue; without it a paused game would spin in this loop
            // and never reach the next frame.
            co_await engine::NextFrame{};
            continue;
        }
        if (_currentCamera.Get() != &temp)
            co_return;
        // Also taken when a watched target is gone: the camera turns slowly where it is until
        // another is found.
        if (!lookTarget) {
            eye.Rotate({0.0f, kTurnDegreesPerSecond * engine::Time::DeltaTime(), 0.0f}, engine::Space::World);
            lookTarget = FindLookTarget();
            co_await engine::NextFrame{};
            continue;
        }
        engine::Transform& target = *lookTarget;
        // The position comes first because the look direction is computed from it. While
        // following, the target's own up vector makes the camera bank with it.
        if (following)
            eye.SetPosition(target.TransformPoint(followOffset));
        LookAt(eye, target, following ? target.Up() : Vector3::Up());
        const double now = engine::Time::RealTimeSinceStartup();
        if (now - lastChange > kRepositionSeconds) {
            lastChange = now;
            // A follow always ends at the next change, while a watch turns into a follow about
            // half the time, so two follows never come in a row.
            if (following) {
                following = false;
            } else if (random.Value() > 0.5f) {
                following = true;
                followOffset = random.OnUnitSphere() * random.Range(kFollowMin, kFollowMax);
            }
            // Set even when a follow has just begun; the next unpaused frame then moves the camera
            // to followOffset. For an unscaled target the watch position lies 200 to 400 away: 300
            // ahead, scattered by 100.
            eye.SetPosition(target.TransformPoint(kWatchPoint) + random.OnUnitSphere() * kWatchScatter);
            LookAt(eye, target, Vector3::Up());
        }
        co_await engine::NextFrame{};
    }
}

} // namespace Zarn

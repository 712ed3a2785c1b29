#pragma once

#include "engine/render/camera.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/base/component_singleton.h"

namespace Zarn {

/// Decides which of the battle's cameras is live: the main camera behind the player's plane, the
/// temporary camera that takes over when the player dies or has no plane, and the cut-scene
/// camera of the entry animation. Every switch keeps the clip range of the battle's terrain and
/// is announced with "MSG_SwitchWatchCamera", so that everything projected or facing the viewer
/// asks `CurrentCamera` again on the next frame rather than caching a camera.
///
/// After a death the temporary camera wobbles for a moment (when the player was watching from
/// the plane), then rises over the battlefield and circles, and in versus modes keeps finding an
/// ally to watch.
class CameraManager : public ComponentSingleton<CameraManager> {
public:
    static inline float FarClipPlane = 18000.0f;
    static inline float SuperFarClipPlane = 45000.0f;
    static inline float NearClipPlane = 5.0f;
    /// The cut-scene camera's field of view; the plane's flight parameters may replace it.
    static inline float NormalFieldView = 60.0f;

    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Camera> TempCamera;
    engine::Ref<engine::Camera> MovieCamera;

    /// The far clip of this battle: farther on the wide open terrain PY.
    float FinalFarClipPlane();
    /// The live camera; the temporary one when nothing has been made live yet.
    engine::Camera* CurrentCamera();
    engine::Camera* tempCamera() const;
    engine::Camera* movieCamera() const;
    engine::Camera* mainCamera() const;

    void ChangToCamera(engine::Camera* newCamera);
    /// The temporary camera takes the current camera's pose and the death camera starts.
    void ChangeToTempCamera(bool cameraShake);
    void ShowMovieCamera();
    void UnShowMovieCamera();
    /// Where the death camera watches the player's crash at `site` from, the plane having come
    /// from `from`: off to the side it came from and above the ground, with no hill between.
    static engine::Vector3 CrashViewpoint(engine::Vector3 site, engine::Vector3 from);

protected:
    void Construct() override;
    void Release() override {}

private:
    engine::Routine PlayerDieCameraMove(bool cameraShake);
    void ParentUnderManager(engine::Camera& camera);
    static engine::Transform* FindLookTarget();

    float _finalFarClipPlane = 0.0f;
    engine::Ref<engine::Camera> _currentCamera;
    engine::Ref<engine::GameObject> _tempParent;
    engine::RoutineHandle _dieCamera;
};

} // namespace Zarn

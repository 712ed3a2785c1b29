#pragma once

#include "engine/animation/animation.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

#include "game/core/base/component_singleton.h"
#include <string>

namespace Zarn {

/// The short cinematic that flies the player's plane into the battle at its birth and at each
/// revive: the plane and the movie camera hang on an animated rig while a clip chosen per game
/// mode plays, and the controls, the computer pilots, the ground weapons and the fight timer hold
/// still meanwhile (they read `IsPlaying`). The rig's clips end with the plane where it was born.
/// The cinematic is seen through the camera manager's movie camera, which it borrows for the
/// clip and places from the main camera's spot behind the plane.
class EnterAnimMgr : public ComponentSingleton<EnterAnimMgr> {
public:
    static constexpr const char* kClipPrefix = "PlayerEnterAnim";

    engine::Ref<engine::Transform> ActorTrans;
    engine::Ref<engine::Transform> CameraTrans;
    engine::Ref<engine::Transform> UnitTrans;
    engine::Ref<engine::Animation> Animation;
    engine::Vector3 animMovieCameraEnd{0.0f, 2.5f, -16.5f};

    bool IsPlaying() const { return _isPlaying; }
    bool WasPlayedOnce() const { return _wasPlayedOnce; }
    static bool IsPlayingNow() { return Exist() && Inst()->_isPlaying; }

    /// The routine the caller runs on its own component.
    engine::Routine PlayPlayerBeginAnim(bool revive);
    void ResetHierarchy();
    void FinishPlayerBeginAnim();

protected:
    void Construct() override;
    void Release() override {}

private:
    engine::Ref<engine::Transform> _cameraParent;
    engine::Ref<engine::Transform> _playerParent;
    engine::Ref<engine::Transform> _player;
    float _nearClipPlaneBackup = engine::Camera::kDefaultNear;
    bool _isPlaying = false;
    bool _wasPlayedOnce = false;

    /// The rig's clips, made once: a dive in from behind and above, and a climbing sweep from below.
    void AddClips();
    /// Whether the clip, played from the rig's present place, keeps the plane and the movie camera
    /// (at `cameraOnRig` under the camera's node) clear of the ground and the sea. Leaves the rig
    /// where the clip ends.
    bool ClearOfGround(const std::string& clip, engine::Vector3 cameraOnRig);
};

} // namespace Zarn

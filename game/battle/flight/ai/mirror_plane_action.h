#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/battle/effects/plane_smoke_control.h"
#include "game/battle/flight/ai/mirror_actions.h"
#include "game/battle/flight/plane_action_base.h"

namespace Zarn {

/// A plane whose flight is decided elsewhere: another player's plane, and the base of every
/// computer plane. It measures its speed from how far its object moved, replays the cannon
/// bursts and missile launches reported for it, and trails damage smoke while its hit points
/// are low.
class MirrorPlaneAction : public PlaneActionBase, public ICannonMirrorAction, public IMissileMirrorAction {
public:
    static constexpr int SmokeThresholdHP = 30;
    static constexpr float MeasureSpeedInterval = 0.1f;
    /// What mirrored planes show while the first battle's lesson runs.
    static constexpr float kTutorialSpeed = 100.0f;

    /// The measured speed, or cruise speed while the plane has barely moved.
    float GetSpeed() const override;
    /// New hit points and lives; the smoke follows the hit points.
    void UpdateUnitData(const engine::ByteDict& data) override;
    void Die() override;
    void HidePlaneSmoke();
    /// A remote press or release of the trigger.
    void CannonFire(const CannonFireData& data) override;
    /// A remote launch, at the target the record names.
    void MissileFire(const MissileFireData& data) override;

    bool IsRemoteCannonPressed() const { return _isRemoteCannonPressed; }
    float MeasuredSpeed() const { return _nowSpeed; }
    /// The smoke attached now, when any.
    PlaneSmokeControl* PlaneSmoke() const { return _planeSmokeControl.Get(); }

    using PlaneActionBase::CannonFire_Base;

protected:
    void OnFrame() override;

private:
    engine::Ref<PlaneSmokeControl> _planeSmokeControl;
    float _lastCannonLanchTime = 0.0f;
    float _cannonContinueTime = 0.0f;
    float _nowSpeed = 0.0f;
    float _lastMeasureSpeedTime = 0.0f;
    engine::Vector3 _lastPosition;
    bool _isRemoteCannonPressed = false;
    float _cannonLeftTime = 0.0f;

    void ShowPlaneSmoke();
};

} // namespace Zarn

#include "game/battle/flight/ai/mirror_plane_action.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/fire_data.h"
#include "game/battle/net/room_table.h"
#include "game/tutorial/battle/tutorial_controller.h"

#include <cmath>

namespace Zarn {

float MirrorPlaneAction::GetSpeed() const {
    return std::fabs(_nowSpeed) >= 0.01f ? _nowSpeed : PlaneProperty.NormalSpeed;
}

void MirrorPlaneAction::OnFrame() {
    const float now = static_cast<float>(engine::Time::GameTime());
    if (now - _lastMeasureSpeedTime > MeasureSpeedInterval) {
        _lastMeasureSpeedTime = now;
        const engine::Vector3 position = GetTransform().GetPosition();
        const float moved = engine::Vector3::Distance(_lastPosition, position);
        _lastPosition = position;
        // The nominal interval, not the time that passed: the synchronised steps come at it.
        _nowSpeed = TutorialController::Exist() ? kTutorialSpeed : moved / MeasureSpeedInterval;
    }
    if (!_isRemoteCannonPressed)
        return;
    if (_cannonContinueTime > _cannonLeftTime) {
        _isRemoteCannonPressed = false;
        return;
    }
    if (now - _lastCannonLanchTime > CannonProperty.SparkInterval) {
        _lastCannonLanchTime = now;
        CannonFire_Base(*this, CannonProperty, GetTransform().GetPosition(), GetTransform().GetRotation(),
                        LastCannonFireId, false);
        _cannonContinueTime += engine::Time::DeltaTime();
    }
}

void MirrorPlaneAction::CannonFire(const CannonFireData& data) {
    _isRemoteCannonPressed = data.IsCannonPressed == 1;
    if (_isRemoteCannonPressed) {
        // A press older than the last burst restarts nothing.
        if (data.FireId < LastCannonFireId)
            return;
        LastCannonFireId = data.FireId;
    }
    _cannonContinueTime = 0.0f;
    _cannonLeftTime = data.CannonLeftTime;
}

void MirrorPlaneAction::MissileFire(const MissileFireData& data) {
    LastMissileFireId = data.FireId;
    // PENDING(battle/flight/weapons): launch with MissileFire_Base at the unit of data.TargetHashCode
}

void MirrorPlaneAction::UpdateUnitData(const engine::ByteDict& data) {
    PlaneActionBase::UpdateUnitData(data);
    if (HP < static_cast<float>(SmokeThresholdHP) && !_planeSmokeControl)
        ShowPlaneSmoke();
    else if (HP > static_cast<float>(SmokeThresholdHP))
        HidePlaneSmoke();
}

void MirrorPlaneAction::ShowPlaneSmoke() {
    // PENDING(battle/effects): take the damage smoke from its pool at the model, following it
}

void MirrorPlaneAction::HidePlaneSmoke() {
    engine::GameObject* smoke = _planeSmokeControl.Get();
    if (smoke == nullptr)
        return;
    smoke->SetActive(false);
    _planeSmokeControl = nullptr;
}

void MirrorPlaneAction::Die() {
    PlaneActionBase::Die();
    _isRemoteCannonPressed = false;
    _cannonContinueTime = 0.0f;
    HidePlaneSmoke();
}

} // namespace Zarn

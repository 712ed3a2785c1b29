/*
 * Links one plane to the plane serialize centre in both directions. GetSyncState gathers the state
 * to send, while Interpolation and Extrapolation move the plane toward received states.
 * PlaneBridge can still be empty when they run; Bind fills it and only then marks the agent ready.
 * OnFrame separately tracks recent input, which goes out as a flag in the state.
 */
#include "game/battle/net/plane_agent.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/battle/flight/plane_bridge.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/plane_serialize_center.h"
#include "game/battle/net/plane_state_follower.h"

namespace Zarn {

void PlaneAgent::Init(std::uint8_t hashCode, const engine::ByteDict& unitData) {
    Unit::Init(hashCode, unitData);
    _params = RoomParams::GetParams();
    // Starts from a blank state, so nothing from an earlier Init is sent under the new hash code.
    _transformState = SyncState{};
    _transformState.HashCode = hashCode;
    PlaneSerializeCenter::InstAC()->Register(*this, this);
}

void PlaneAgent::UpdateUnitData(engine::ByteDict data) {
    Unit::UpdateUnitData(std::move(data));
    // Liveness is read after the base has taken the new data, while isDie still holds the result
    // of the previous update. Comparing the two catches a revival once, on the first update that
    // finds the plane alive again.
    if (!Unit::IsAlive()) {
        isDie = true;
    } else if (isDie) {
        // A revived plane starts from its new states, not from where it died.
        if (PlaneSerializeCenter::Exist())
            PlaneSerializeCenter::Inst()->Clear(Unit::HashCode);
        isDie = false;
    }
}

void PlaneAgent::UpdateSpeedAndEnergy(std::int32_t speed, float energy) {
    PlaneCurSpeed = speed;
    PlaneCurEnergy = energy;
}

bool PlaneAgent::IsExtrapolation() const {
    // With a limit of 3, the fourth extrapolation in a row makes this true, and a single
    // interpolation makes it false again.
    return Unit::IsMirror() && _continuousExtrapolationTimes > ContinuousExtrapolationLimitTimes;
}

// The result refers to a member that the next call overwrites, so a caller that needs to keep a
// state must copy it.
const SyncState& PlaneAgent::GetSyncState() {
    std::uint8_t flag = static_cast<std::uint8_t>(SyncStateFlag::None);
    _transformState.DieCount = DieCount;
    // Without a bridge the pose fields keep their last values and the two flight flags stay unset.
    if (PlaneBridge) {
        _transformState.Position = PlaneBridge->Position();
        _transformState.EulerAngles = PlaneBridge->EulerAngles();
        _transformState.Forward = PlaneBridge->Forward();
        if (PlaneBridge->IsSpeedUp())
            flag |= static_cast<std::uint8_t>(SyncStateFlag::SpeedUp);
        if (PlaneBridge->IsAerobatic())
            flag |= static_cast<std::uint8_t>(SyncStateFlag::Aerobatics);
    }
    _transformState.CurSpeed = PlaneCurSpeed;
    _transformState.CurEnergy = PlaneCurEnergy;
    if (_anyKey || _mouseMove)
        flag |= static_cast<std::uint8_t>(SyncStateFlag::HunamInput);
    _transformState.Flag = flag;
    return _transformState;
}

void PlaneAgent::Interpolation(const SyncState& lhs, const SyncState& rhs, float t) {
    // Reset before the bridge check, so the count follows the arriving states even while there is
    // no plane to move.
    _continuousExtrapolationTimes = 0;
    if (!PlaneBridge)
        return;
    // Blending starts from the plane's present pose, not from lhs, so the plane is eased toward
    // the states.
    const PlaneStateFollower::Pose pose = PlaneStateFollower::Interpolation(
        {PlaneBridge->Position(), PlaneBridge->Rotation()}, lhs, rhs, t, _params.InterpolationLerpValue);
    PlaneBridge->SetPositionAndRotation(pose.Position, pose.Rotation);
}

void PlaneAgent::Extrapolation(const SyncState& last) {
    ++_continuousExtrapolationTimes;
    if (!PlaneBridge)
        return;
    const PlaneStateFollower::Pose pose =
        PlaneStateFollower::Extrapolation({PlaneBridge->Position(), PlaneBridge->Rotation()}, last,
                                          engine::Time::DeltaTime(), _params.ExtrapolationLerpModulus);
    PlaneBridge->SetPositionAndRotation(pose.Position, pose.Rotation);
}

void PlaneAgent::OnFrame() {
    const double now = engine::Time::RealTimeSinceStartup();
    // Old marks expire before input is read, so input in this same frame sets them again. A key
    // last seen at 10.0 still counts at 11.0 and is dropped on the first frame after that.
    if (now - _anyKeyTime > 1.0)
        _anyKey = false;
    if (now - _mouseMoveTime > 1.0)
        _mouseMove = false;
    const engine::Input& input = engine::Input::Main();
    if (input.TouchCount() > 0 || input.AnyKey()) {
        _anyKey = true;
        _anyKeyTime = now;
    } else if (input.MousePosition() != _lastMousePosition) {
        // The position is noted only on frames without touch or key, so a pointer that moved
        // during a touch counts as mouse movement on the first frame after it.
        _lastMousePosition = input.MousePosition();
        _mouseMove = true;
        _mouseMoveTime = now;
    }
}

void PlaneAgent::WritePose() {
    UnitData.Set(CloudMsgKey::Position, engine::Value(Coord.Position));
    UnitData.Set(CloudMsgKey::Rotation, engine::Value(Coord.Angle));
}

void PlaneAgent::Bind(std::shared_ptr<Zarn::PlaneBridge> bridge) {
    // Both members share one bridge: this one by its own type, Bridge as the base class holds it.
    PlaneBridge = bridge;
    Bridge = std::move(bridge);
    Bridge->UpdateUnitData();
    // Set last, so the agent reports itself ready only once the bridge has had its first update.
    _syncReady = true;
}

std::string PlaneAgent::CampName() const {
    switch (Camp) {
    case Camp::Red:
        return "Red";
    case Camp::Blue:
        return "Blue";
    default:
        return "Null";
    }
}

} // namespace Zarn

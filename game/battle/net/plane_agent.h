#pragma once

#include "engine/math/vector.h"
#include "engine/scene/routine.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/i_serialize_model.h"
#include "game/battle/net/room_params.h"
#include "game/battle/units/unit.h"

#include <cstdint>
#include <string>

namespace Zarn {

class PlaneBridge;

/// The network agent of a plane in an online battle. When this client drives the plane it
/// supplies the state that the plane serialize centre sends; when the plane is driven elsewhere
/// it moves the plane toward the states the centre picks. It also notes whether a person used
/// this device in the last second, which the states it sends say.
class PlaneAgent : public Unit, public ISerializeModel<SyncState> {
public:
    static constexpr std::int32_t ContinuousExtrapolationLimitTimes = 3;

    bool isDie = false;
    std::int32_t PlaneCurSpeed = 0;
    float PlaneCurEnergy = 0.0f;
    std::shared_ptr<Zarn::PlaneBridge> PlaneBridge;

    void Init(std::uint8_t hashCode, const engine::ByteDict& unitData) override;
    void UpdateUnitData(engine::ByteDict data) override;
    void UpdateSpeedAndEnergy(std::int32_t speed, float energy);
    /// A plane driven elsewhere whose states have come late more than three times in a row.
    bool IsExtrapolation() const;
    void SetSyncReady(bool ready) { _syncReady = ready; }

    std::uint8_t HashCode() const override { return Unit::HashCode; }
    const SyncState& GetSyncState() override;
    bool IsMirror() const override { return Unit::IsMirror(); }
    bool IsAlive() const override { return Unit::IsAlive(); }
    bool SyncReady() const override { return _syncReady; }
    void Interpolation(const SyncState& lhs, const SyncState& rhs, float t) override;
    void Extrapolation(const SyncState& last) override;

protected:
    void OnFrame() override;
    /// Writes the unit's `Coord` into its data as the pose the creator places the plane at.
    void WritePose();
    /// Binds a created plane: the bridge's first update gives it birth.
    void Bind(std::shared_ptr<Zarn::PlaneBridge> bridge);
    std::string CampName() const;

    RoomParams _params;

private:
    SyncState _transformState;
    bool _syncReady = false;
    bool _mouseMove = false;
    bool _anyKey = false;
    engine::Vector2 _lastMousePosition;
    double _mouseMoveTime = 0.0;
    double _anyKeyTime = 0.0;
    std::int32_t _continuousExtrapolationTimes = 0;
};

} // namespace Zarn

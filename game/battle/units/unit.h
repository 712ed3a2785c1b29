#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/component.h"
#include "game/battle/modes/camp.h"
#include "game/battle/units/unit_kinds.h"
#include "game/core/data/coord.h"

#include <cstdint>
#include <memory>

namespace Zarn {

class UnitBridge;

/// The network side of a battle unit, on its net agent: every value the room has reported for
/// it, merged key by key, and the fields read from them. Online the room owns HP, lives, kills
/// and score; each update is handed to the bridge, which turns it into birth, death and revival
/// of the scene side. Updates that arrive out of order are dropped by their sequence number.
class Unit : public engine::Component {
public:
    std::uint8_t HashCode = 0;
    bool IsVirtual = false;
    std::shared_ptr<UnitBridge> Bridge;
    std::int32_t Score = 0;
    Zarn::Camp Camp = Zarn::Camp::Null;
    float HP = 0.0f;
    Zarn::Coord Coord;
    std::uint8_t KillCount = 0;
    std::uint8_t DieCount = 0;
    RoomUnitType UnitType = RoomUnitType::Player;
    std::uint8_t LifeCount = 0;
    std::uint8_t TotalLifeCount = 0;
    bool IsMyself = false;
    engine::ByteDict ActorProperties;
    engine::ByteDict UnitData;

    bool IsAlive() const { return HP > 0.0f; }
    bool NeedCreateObj() const { return HP > 0.0f || LifeCount != 0; }
    /// Whether this client only mirrors the unit: computer units and stand-ins are driven by the
    /// master client, every player's plane by its own player.
    virtual bool IsMirror() const;

    virtual void Init(std::uint8_t hashCode, const engine::ByteDict& unitData);
    virtual void UpdateUnitData(engine::ByteDict data);
    /// False for data older than what was already taken.
    bool CheckDataSequence(engine::ByteDict& data);
    void GetUnitVal();

private:
    std::int16_t _coreDataSequence = 0;
    bool _sequenceInited = false;
};

} // namespace Zarn

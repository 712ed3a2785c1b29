/*
 * Sets up a radar unit from its creation parameters, starting it at full hit points.
 */
#include "game/battle/flight/ground/radar_unit_action.h"

#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_table.h"
#include "game/battle/net/unit_property.h"

namespace Zarn {

void RadarUnitAction::InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) {
    UnitActionBase::InitUnitAction(parameters, unitManager);
    AIId = RoomTable::Read<std::int32_t>(parameters, CloudMsgKey::AIId);
    // Without a unit record the radar starts with 0 hit points.
    HP = UnitProperty ? UnitProperty->OriginalHP : 0.0f;
    InitUnitProperty(UnitProperty);
}

} // namespace Zarn

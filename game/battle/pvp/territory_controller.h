#pragma once

#include "engine/scene/routine.h"
#include "game/battle/pvp/pvp_controller.h"

#include <cstdint>

namespace Zarn {

/// The controller of a territory battle, the four-a-side battle in the room the server opens at a
/// region's battle hour (attackers red, defenders blue). It flies as the versus battles do: the
/// room's score on the HUD, the overtime notice, watching once out of lives; but a kill pays no
/// gold, the banner's title follows the room's act mode, and the plane flown is noted as used in
/// this week's territory battles.
class TerritoryController : public PvpController {
public:
    /// The level of the region fought over, and its id (the room's territory).
    std::int32_t territoryLevel = 0;
    std::int32_t RegionId = 0;

    void MissionStart() override;
    void UIMsgAtStart();
    void OnEventCall(std::uint8_t eventCode, const engine::Value& content, std::int32_t senderId) override;

private:
    engine::Routine RecordUsePlane();
};

} // namespace Zarn

#pragma once

#include "game/battle/units/i_npc_action.h"
#include "game/battle/units/unit_action_base.h"

#include <cstdint>

namespace Zarn {

/// A radar unit: it stands still and shoots nothing, but jams the missiles aimed at it. Its unit
/// record carries the jamming, which set-up hands to the unit's missile target: lockers need to
/// come nearer and lock longer, and missiles steer worse.
class RadarUnitAction : public UnitActionBase, public INpcAction {
public:
    std::int32_t AIId = 0;

    void InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) override;
    float GetSpeed() const override { return 0.0f; }
    std::int32_t GetAIId() const override { return AIId; }
};

} // namespace Zarn

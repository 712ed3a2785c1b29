#pragma once

#include "game/battle/flight/ground/delay_destroy_unit_hierarchy_keeper.h"

namespace Zarn {

/// The parts of a radar unit's object; its death adds the radar's explosion sound.
class RadarUnitHierarchyKeeper : public DelayDestroyUnitHierarchyKeeper {
public:
    void Die() override;
};

} // namespace Zarn

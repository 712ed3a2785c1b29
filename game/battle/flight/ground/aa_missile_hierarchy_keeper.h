#pragma once

#include "engine/scene/ref.h"
#include "game/battle/flight/ground/delay_destroy_unit_hierarchy_keeper.h"

namespace Zarn {

class AAMissileControl;
class VirtualBarrel;

/// The parts of an AA missile site's object: its launcher turret and its control.
class AAMissileHierarchyKeeper : public DelayDestroyUnitHierarchyKeeper {
public:
    engine::Ref<Zarn::VirtualBarrel> VirtualBarrel;
    engine::Ref<AAMissileControl> Control;

    void FillMissingReferences() override;
    void Born(bool) override {}
    void Die() override;
};

} // namespace Zarn

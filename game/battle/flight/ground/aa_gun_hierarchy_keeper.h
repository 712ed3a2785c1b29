#pragma once

#include "engine/scene/ref.h"
#include "game/battle/flight/ground/delay_destroy_unit_hierarchy_keeper.h"

namespace Zarn {

class AAGunControl;
class VirtualBarrel;

/// The parts of an AA gun's object: its turret and its control, found when the template loads.
class AAGunHierarchyKeeper : public DelayDestroyUnitHierarchyKeeper {
public:
    engine::Ref<Zarn::VirtualBarrel> VirtualBarrel;
    engine::Ref<AAGunControl> Control;

    void FillMissingReferences() override;
    void Die() override;
};

} // namespace Zarn

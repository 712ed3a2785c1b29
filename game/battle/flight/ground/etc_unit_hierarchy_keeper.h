#pragma once

#include "engine/math/vector.h"
#include "game/battle/units/unit_hierarchy_keeper.h"

namespace Zarn {

/// The parts holder that every ground unit shares: its model stands off the unit's point by a
/// per-template offset, and its death is a ground explosion at the model. What becomes of the
/// object after death is each kind's own.
class EtcUnitHierarchyKeeper : public UnitHierarchyKeeper {
public:
    /// Added to the model's world position each time the object is enabled.
    engine::Vector3 ModelOffset;

    void Born(bool) override {}
    void Die() override;

protected:
    void OnEnabled() override;
    /// The position where the explosion and the death sound go: the model, else the object.
    engine::Vector3 ModelPosition() const;
};

} // namespace Zarn

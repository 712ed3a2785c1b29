#pragma once

#include "game/battle/net/unit_property.h"

#include <vector>

namespace Zarn {

/// An AA gun's unit record: the pause between two bursts is drawn from this range.
struct AAGunProperty : UnitProperty {
    float MinInterval = 0.0f;
    float MaxInterval = 0.0f;

    /// A uniform draw between the two intervals.
    float GetCcoolingCycle() const;
};

/// An AA missile site's unit record: the reload times it draws from after each launch.
struct AAMissileProperty : UnitProperty {
    std::vector<float> ReloadSpd;

    /// One of the reload times, or 2 s when there are none.
    float GetRandomReloadSpd() const;
};

/// A balloon bomb's unit record: what it deals to the unit that touches it.
struct BalloonBombProperty : UnitProperty {
    float Damage = 0.0f;
};

} // namespace Zarn

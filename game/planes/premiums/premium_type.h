#pragma once

#include <cstdint>

namespace Zarn {

/// What a premium (a bought boost) raises.
enum class PremiumType : std::int32_t {
    None = 0,
    Exp = 1,
    Gold = 2,
    Attack = 3,
    Armor = 4,
    MissileReload = 5,
    EnergyRecover = 6,
    DamageReduce = 7,
};

} // namespace Zarn

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zarn {

/// The timed boosts a player can buy: battle rewards (experience, gold) and fighting values.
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

/// The member name as the tables write it; empty for a value outside the enumeration.
std::string_view PremiumTypeName(PremiumType type);
/// A member name in its exact case, or a member's decimal value; none otherwise.
std::optional<PremiumType> ParsePremiumType(std::string_view text);

} // namespace Zarn

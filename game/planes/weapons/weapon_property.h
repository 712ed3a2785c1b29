#pragma once

#include "game/core/data/value_prob_pair.h"
#include "game/planes/weapons/weapon_types.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Zarn {

/// One weapon's row of the property table: its code ("C" or "M" and a decimal id), id, slot, and
/// its values. The battle's weapon set-up and the attribute calculator read values from it.
class WeaponProperty {
public:
    std::string Code;
    std::int32_t Id = -1;
    Zarn::WeaponType WeaponType = Zarn::WeaponType::Cannon;
    /// Keyed by the numeric value of the type, in ascending order.
    std::map<WeaponPropertyType, float> PropertyData;
    std::map<WeaponPropertyType, ValueProbPair> ExtPropertyData;

    /// 0 when the row has no value of the type.
    float GetAttrValue(WeaponPropertyType type) const;
    /// (0, 0) when the row has no pair of the type.
    ValueProbPair GetExtraAttrValue(WeaponPropertyType type) const;
    /// The number after the code's first character; 0 when it is no integer.
    static std::int32_t CodeToId(std::string_view code);

    std::string ToString() const;
};

} // namespace Zarn

/*
 * Decides from a unit's energy and armour shares whether a conditional attribute applies at this
 * moment.
 */
#include "game/battle/units/special_attributes.h"

#include "game/planes/attributes/plane_attr_type.h"

namespace Zarn {

namespace {

constexpr float kLowShare = 0.3f;
constexpr float kHighShare = 0.7f;

} // namespace

// Shares are fractions, so 20 of 100 is 0.2 and counts as low. The comparisons are strict: exactly
// 0.3 or 0.7 activates nothing.
bool IsSpecialAttrActive(PlaneAttrType attribute, float energyShare, float hpShare) {
    switch (attribute) {
    case PlaneAttrType::LowEnergy_EnergyRec:
        return energyShare < kLowShare;
    case PlaneAttrType::HighEnergy_DmgRdc:
    case PlaneAttrType::HightEnergy_Atk:
        return energyShare > kHighShare;
    case PlaneAttrType::LowArmor_DmgRdc:
        return hpShare < kLowShare;
    case PlaneAttrType::HighArmor_EnergyRec:
        return hpShare > kHighShare;
    default:
        return false;
    }
}

} // namespace Zarn

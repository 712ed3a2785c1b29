#pragma once

#include <cstdint>

namespace Zarn {

enum class PlaneAttrType : std::int32_t;

/// The special attributes take effect at the edges of a unit's energy and armour: below 30% for
/// the low ones, above 70% for the high ones. Planes and every other unit share this one rule.
bool IsSpecialAttrActive(PlaneAttrType attribute, float energyShare, float hpShare);

} // namespace Zarn

#pragma once

#include "game/planes/attributes/tech_property_type.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// How one technology position looks for one nature: its icon and the text key of its name.
struct TechEtc {
    std::int32_t TechPos = 0;
    std::string TechIcon;
    std::string TechName;

    std::string ToString() const;
};

/// The resources one technology step costs.
struct TechPrice {
    std::vector<ResCost> costList;

    std::string ToString() const;
};

/// What one position raises for one nature, and the total effect at each level (level n is
/// element n - 1): the values are totals, not increments.
struct TechProperty {
    std::int32_t TechPos = 0;
    TechPropertyType TpType = TechPropertyType::NULL_;
    std::vector<float> Properties;

    /// 0 below level 1 and above the last level.
    float GetPropertyValue(std::int32_t level) const;
    /// The sum of the first `level` values.
    float GetTotalPropertyValue(std::int32_t level) const;
};

} // namespace Zarn

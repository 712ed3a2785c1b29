#pragma once

#include "game/planes/attributes/tech_property_type.h"
#include "game/planes/catalogue/plane_nature.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace Zarn {

class TechPropertyCfgData;

/// A plane's technology levels turned into what they raise: per property type, the sum of the
/// values of its positions at their levels. Made once per plane and shared by its calculators.
class TechPropertyWrapper {
public:
    using TechLevels = std::map<std::int32_t, std::int32_t>;

    /// No levels give no shares.
    TechPropertyWrapper(PlaneNature nature, const TechLevels* levels, TechPropertyCfgData& table);

    /// 0 for a type no position raises.
    float GetAttrOrDefault(TechPropertyType type) const;

private:
    std::unordered_map<TechPropertyType, float, TechPropertyTypeComparer, TechPropertyTypeComparer> _attrDic;
};

} // namespace Zarn

/*
 * Sums a plane's technology values by property type once, in the constructor, so that later
 * queries are plain map lookups.
 */
#include "game/planes/attributes/tech_property_wrapper.h"

#include "game/planes/attributes/tech_property_cfg_data.h"

namespace Zarn {

TechPropertyWrapper::TechPropertyWrapper(PlaneNature nature, const TechLevels* levels, TechPropertyCfgData& table) {
    if (!levels)
        return;
    for (const auto& [pos, level] : *levels) {
        const TechProperty& property = table.GetTechProperty(nature, pos);
        // Positions of the same type add up: 10 and 5 give 15. A level outside the row's range
        // adds 0.
        _attrDic[property.TpType] += property.GetPropertyValue(level);
    }
}

float TechPropertyWrapper::GetAttrOrDefault(TechPropertyType type) const {
    const auto it = _attrDic.find(type);
    return it == _attrDic.end() ? 0.0f : it->second;
}

} // namespace Zarn

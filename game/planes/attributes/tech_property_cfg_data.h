#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/attributes/tech_rows.h"
#include "game/planes/catalogue/plane_nature.h"

#include <unordered_map>
#include <vector>

namespace Zarn {

/// What each technology position raises for each nature, and by how much at each level
/// ("techProperty": per nature "propType" by position and "propValue" by position_level, the
/// levels of a position listed in ascending order).
class TechPropertyCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "techProperty"; }

    std::vector<TechProperty>& GetTechOrNewPropertyList(PlaneNature nature);
    static TechProperty& FindOrNewTechProperty(std::vector<TechProperty>& list, std::int32_t pos);
    /// Always a row: a position the file lacks gets an empty one, kept.
    const TechProperty& GetTechProperty(PlaneNature nature, std::int32_t pos);
    void LoadTechProperty(const std::optional<std::string>& text);

protected:
    void Load(const std::optional<std::string>& text) override { LoadTechProperty(text); }

private:
    std::unordered_map<PlaneNature, std::vector<TechProperty>, PlaneNatureComparer, PlaneNatureComparer>
        propertyDataDic;
};

} // namespace Zarn

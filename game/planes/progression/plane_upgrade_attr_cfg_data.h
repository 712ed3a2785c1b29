#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/catalogue/plane_category.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace Zarn {

/// What each level adds to the planes of a category ("planeUpgradeAttr"): one row per category and
/// level, holding the whole addition of that level (not a step over the level below). A malformed
/// text is logged and ends the load; the rows read before it stay.
class PlaneUpgradeAttrCfgData : public TextCfgData {
public:
    using AttrMap = std::map<PlaneAttrType, float>;

    std::string ConfigFileName() const override { return "planeUpgradeAttr"; }

    /// The level's additions; an empty map for a level without a row.
    AttrMap GetAddAttrDic(PlaneCategory planeCategory, std::int32_t level) const;
    /// 0 when the level or the attribute is missing.
    float GetAddAttr(PlaneCategory planeCategory, PlaneAttrType attrType, std::int32_t level) const;
    /// What the attribute calculator adds for the plane's level.
    float GetTotalAddAttr(PlaneCategory planeCategory, PlaneAttrType attrType, std::int32_t level) const {
        return GetAddAttr(planeCategory, attrType, level);
    }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    void LoadUpragdeAttr(const std::optional<std::string>& text);

    std::unordered_map<std::string, AttrMap> _attrDic;
};

} // namespace Zarn

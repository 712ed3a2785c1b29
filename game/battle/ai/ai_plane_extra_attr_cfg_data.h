#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/catalogue/plane_nature.h"

#include <string>
#include <unordered_map>

namespace Zarn {

/// "aiPlaneExtraAttr": how much a computer plane's attributes are scaled by its plane's nature
/// (an agile plane turning better, a defensive one taking more). The text is an object of natures,
/// each an object of attribute names and factors. A fault is logged and keeps what was read
/// before it.
class AIPlaneExtraAttrCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "aiPlaneExtraAttr"; }

    /// The factor; 1 for a nature or attribute the file does not list.
    float GetExtraAttrScale(PlaneNature nature, PlaneAttrType type) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<PlaneNature, PlaneAttrValues, PlaneNatureComparer, PlaneNatureComparer> extraAttrDic;
};

} // namespace Zarn

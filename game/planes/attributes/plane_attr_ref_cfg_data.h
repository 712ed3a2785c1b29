#pragma once

#include "game/core/data/threshold.h"
#include "game/data/tables/text_cfg_data.h"
#include "game/planes/attributes/plane_attr_type.h"

#include <unordered_map>

namespace Zarn {

/// The display range of each attribute ("planeAttrRef", "Min~Max" texts), against which the
/// hangar draws its attribute bars. Ranges are kept as written, reversed or not.
class PlaneAttrRefCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "planeAttrRef"; }
    /// (0, 0) for an attribute the file lacks.
    Threshold GetAttrRef(PlaneAttrType type) const;
    void LoadAttrRef(const std::optional<std::string>& text);

protected:
    void Load(const std::optional<std::string>& text) override { LoadAttrRef(text); }

private:
    std::unordered_map<PlaneAttrType, Threshold, PlaneAttrTypeComparer, PlaneAttrTypeComparer> attrRefDic;
};

} // namespace Zarn

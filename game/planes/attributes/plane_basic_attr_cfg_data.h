#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/attributes/plane_attr_type.h"

namespace Zarn {

/// The global basic value of every plane attribute ("planeBasicAttr"): what all planes start
/// from, and the base that technology, equipment, characters and premiums take their fractions of.
/// A broken file is logged, and the table keeps what it read before the fault.
class PlaneBasicAttrCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "planeBasicAttr"; }
    /// 0 for an attribute the file lacks.
    float GetBasicAttr(PlaneAttrType type) const;
    void LoadBasicAttr(const std::optional<std::string>& text);

protected:
    void Load(const std::optional<std::string>& text) override { LoadBasicAttr(text); }

private:
    PlaneAttrValues basicAttrDic;
};

} // namespace Zarn

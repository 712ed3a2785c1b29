#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/attributes/plane_attr_type.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// One computer plane grade: the planes it may fly, its weapons, whether the nature scales apply
/// to it, and its attribute values.
struct AIPlaneAttr {
    std::int32_t AiID = 0;
    std::vector<std::string> PlaneCodeList;
    std::int32_t MissileID = 0;
    std::int32_t CannonID = 0;
    bool UseExtraAttrScale = false;
    PlaneAttrValues attrVal;

    /// The row's value of the attribute; 0 when the row has none.
    float GetAttrValueOrDefault(PlaneAttrType type) const;
    /// One of the plane codes, drawn with equal chance by the shared random source.
    const std::string& GetPlaneCode() const;
};

/// "aiPlaneAttr": the computer planes by AI id. The text is a JSON array whose first element
/// names the attribute columns and whose other elements are rows of "id,codes,missile,cannon,
/// useScale,values" with codes and values separated by '|'. A header name that is no attribute,
/// or a row with more values than the header has names, fails the load.
class AIPlaneAttrCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "aiPlaneAttr"; }

    /// The row of the AI id; the first row when no row has it, so every grade flies something.
    /// Null only for a table without rows.
    const AIPlaneAttr* GetAttr(std::int32_t aiId) const;
    const std::vector<AIPlaneAttr>& Rows() const { return *attrList; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::shared_ptr<std::vector<AIPlaneAttr>> attrList = std::make_shared<std::vector<AIPlaneAttr>>();
};

} // namespace Zarn

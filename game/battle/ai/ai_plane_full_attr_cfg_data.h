#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/attributes/plane_attr_type.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace Zarn {

/// One row of the wide computer-plane table: a complete plane with its weapons, medal, match
/// factors, turn limit and attribute values.
struct AIPlaneFullAttr {
    std::string AiID;
    std::string PlaneCode;
    std::int32_t MissileID = 0;
    std::int32_t CannonID = 0;
    std::int32_t Medal = 0;
    float MatchFactor1V1 = 0.0f;
    float MatchFactor2V2 = 0.0f;
    std::int32_t MaxRotateAngle = 0;
    PlaneAttrValues attrVal;

    /// The value of the attribute, else `defaultValue`.
    float GetAttrValueOrDefault(PlaneAttrType type, float defaultValue) const;
};

/// "aiPlaneFullAttr": rows keyed by a text AI id, their cells separated by '|' in the order of the
/// "headLine" entry. The seven named columns are required; every other column is an attribute. A
/// missing column, a header name that is no attribute or a required cell that is no number fails
/// the load.
class AIPlaneFullAttrCfgData : public TextCfgData {
public:
    static constexpr const char* kHeadLine = "headLine";

    std::string ConfigFileName() const override { return "aiPlaneFullAttr"; }

    /// The row of the AI id; null when absent.
    const AIPlaneFullAttr* GetAttr(const std::string& aiId) const;
    std::size_t Count() const { return attrDict.size(); }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::string, AIPlaneFullAttr> attrDict;
    std::unordered_map<std::string, std::size_t> headLineIndexDict;
    std::unordered_map<PlaneAttrType, std::size_t, PlaneAttrTypeComparer, PlaneAttrTypeComparer> planeAttrTypeIndexDict;

    void ReadHeadLine(const std::string& headLine);
    std::size_t ColumnOf(const char* name) const;
};

} // namespace Zarn

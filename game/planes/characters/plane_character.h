#pragma once

#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/characters/plane_char_quality.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

class PlaneCharacterMiscCfgData;

/// One row of the character table: a variant (quality and values) of one character type. Value 1
/// adds to `PlaneAttrType`, value 2 to `PlaneAttrType_2`; each list holds one entry per level of the
/// quality's span, the first for the span's first level. Values are fractions for percentages and
/// distances for the teammate areas.
class PlaneCharacter {
public:
    std::int32_t CharType = 0;
    std::int32_t RequirePlaneNature = 0;
    std::string CharTypeId;
    std::string CharFullTypeId;
    std::int32_t PlaneCharDispType = 0;
    Zarn::PlaneAttrType PlaneAttrType = Zarn::PlaneAttrType::None;
    Zarn::PlaneAttrType PlaneAttrType_2 = Zarn::PlaneAttrType::None;
    PlaneCharQuality CharQuality = PlaneCharQuality::C;
    std::int32_t UseMode = 0;
    std::string ConId;
    std::int32_t Time = 0;
    std::vector<float> CharValue01List;
    std::vector<float> CharValue02List;

    /// Value 1 or 2 at a level counted across qualities. A level outside the quality's span reads
    /// the nearest end of the list (0 for an empty list).
    float GetValue01(std::int32_t level, const PlaneCharacterMiscCfgData& misc) const;
    float GetValue02(std::int32_t level, const PlaneCharacterMiscCfgData& misc) const;
    /// The sizes of the first and last entries of each list; list 2 reads 0 when it is empty or has
    /// no attribute.
    void GetPlaneCharMinMaxAttr(float& min01, float& max01, float& min02, float& max02) const;
    /// Whether a second value is shown and applied (not for the teammate areas).
    bool NeedDispTwoAttr2UI() const;
    /// The effect counts once per enemy that meets the condition.
    bool NeedCalcMeetCnt() const { return ConId == "T_45"; }
    /// 1 + the position of the value in list 1; 1 when the list lacks it.
    std::int32_t GetLevel(float value) const;

private:
    float ValueAt(const std::vector<float>& values, std::int32_t level, const PlaneCharacterMiscCfgData& misc) const;
};

} // namespace Zarn

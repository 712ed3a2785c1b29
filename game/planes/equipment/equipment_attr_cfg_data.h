#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/equipment/equipment_type.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// What each equipment effect is and is worth ("equipmentAttr"): per kind the list of its effects,
/// and per kind, rarity, effect level and effect the value as a fraction. The largest value of
/// each effect is kept for the attribute calculator's maximum.
class EquipmentAttrCfgData : public TextCfgData {
public:
    using EffectValues = std::unordered_map<EquipmentEffect, float, EquipmentEffectComparer, EquipmentEffectComparer>;

    std::string ConfigFileName() const override { return "equipmentAttr"; }

    /// `NULL_`, after a logged line, for an effect index the kind lacks.
    EquipmentEffect GetEquipmentEffect(std::string_view code, std::int32_t effectIdx) const;
    EquipmentEffect GetEquipmentEffect(EquipmentType type, std::int32_t effectIdx) const;
    /// The effect indexes the kind has, ascending: what a created piece of the kind can carry.
    std::vector<std::int32_t> GetEffectIndexes(std::string_view code) const;
    /// 0 when absent.
    float GetEquipmentAttrValue(std::string_view code, std::int32_t level, std::int32_t idxInLevel,
                                std::int32_t effectIdx) const;
    /// The highest effect level with a value; 1 when there is none or it is below 2.
    std::int32_t GetEquipmentMaxEffectLevel(std::string_view code, std::int32_t level, std::int32_t effectIdx) const;
    /// The summed effects of the pieces; a piece in `strengthened` counts `strengthenModulus`
    /// times. No list gives an empty map.
    EffectValues CalcTotalEffect(const std::vector<std::string>* ids, const std::vector<std::string>* strengthened,
                                 float strengthenModulus) const;
    /// Per effect the largest single value of the table (only values above 0).
    const EffectValues& MaxEffectValueDic() const { return _maxEffectValueDic; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::string, EquipmentEffect> _effectDic;
    std::unordered_map<std::string, float> _valueDic;
    std::unordered_map<std::string, std::int32_t> _maxEffectLevelDic;
    EffectValues _maxEffectValueDic;
};

} // namespace Zarn

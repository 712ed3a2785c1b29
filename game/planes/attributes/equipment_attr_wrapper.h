#pragma once

#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/equipment/equipment_type.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zarn {

class EquipmentAttrCfgData;

/// What a plane's installed equipment raises, by effect: armour, the two damage reductions,
/// energy, speed, agility, the two enemy-missile reductions, critical chance, dodging and the two
/// damages. Made once per plane and shared by its calculators.
class EquipmentAttrWrapper {
public:
    using EffectValues = std::unordered_map<EquipmentEffect, float, EquipmentEffectComparer, EquipmentEffectComparer>;

    /// No equipment.
    EquipmentAttrWrapper() = default;
    /// The summed effects of the installed pieces; those being strengthened count `modulus` times.
    EquipmentAttrWrapper(const std::vector<std::string>& installed, const std::vector<std::string>* strengthened,
                         float strengthenModulus, const EquipmentAttrCfgData& table);
    /// Every effect at the table's largest value, for the maximum a plane can show.
    static std::shared_ptr<EquipmentAttrWrapper> Maximum(std::shared_ptr<const EquipmentAttrCfgData> table);

    /// The effect that feeds an attribute; `NULL_` for an attribute equipment does not raise.
    static EquipmentEffect EffectOf(PlaneAttrType type);
    /// 0 for an effect the pieces do not have.
    float GetEquipmentAttrValue(EquipmentEffect effect) const;

private:
    std::shared_ptr<const EffectValues> _attrDic;
};

} // namespace Zarn

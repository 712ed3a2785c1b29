#pragma once

#include "game/planes/attributes/plane_attr_type.h"

#include <memory>

namespace Zarn {

/// What a plane's installed equipment raises, by the plane attribute each effect feeds: armour,
/// the two damage reductions, energy, speed, agility, the two enemy-missile reductions, critical
/// chance, dodging and the two damages. Made once per plane and shared by its calculators.
class EquipmentAttrWrapper {
public:
    /// No equipment.
    EquipmentAttrWrapper() = default;
    /// The summed effects of the pieces; only the attributes that equipment feeds are kept.
    explicit EquipmentAttrWrapper(const PlaneAttrValues& effects);
    // PENDING(planes/equipment): built from the installed and strengthened ids through the equipment table's
    // CalcTotalEffect, and at the maximum from its MaxEffectValueDic

    /// Whether equipment can raise the attribute at all.
    static bool Feeds(PlaneAttrType type);
    /// 0 for an attribute the equipment does not raise.
    float GetEquipmentAttrValue(PlaneAttrType type) const;

private:
    PlaneAttrValues _attrDic;
};

} // namespace Zarn

#include "game/planes/attributes/equipment_attr_wrapper.h"

#include <algorithm>
#include <iterator>

namespace Zarn {

namespace {

constexpr PlaneAttrType kFedByEquipment[] = {
    PlaneAttrType::Agility,        PlaneAttrType::Armor,   PlaneAttrType::MDmg,    PlaneAttrType::CritProb,
    PlaneAttrType::CDmg,           PlaneAttrType::Speed,   PlaneAttrType::Energy,  PlaneAttrType::eMTraceAbilityRdc,
    PlaneAttrType::DodgeMotionSpd, PlaneAttrType::CDmgRdc, PlaneAttrType::MDmgRdc, PlaneAttrType::eMLockRngRdc,
};

} // namespace

EquipmentAttrWrapper::EquipmentAttrWrapper(const PlaneAttrValues& effects) {
    for (const auto& [type, value] : effects) {
        if (Feeds(type))
            _attrDic[type] = value;
    }
}

bool EquipmentAttrWrapper::Feeds(PlaneAttrType type) {
    return std::find(std::begin(kFedByEquipment), std::end(kFedByEquipment), type) != std::end(kFedByEquipment);
}

float EquipmentAttrWrapper::GetEquipmentAttrValue(PlaneAttrType type) const {
    const auto it = _attrDic.find(type);
    return it == _attrDic.end() ? 0.0f : it->second;
}

} // namespace Zarn

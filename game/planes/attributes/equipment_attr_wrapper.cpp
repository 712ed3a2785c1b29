/*
 * Looks up how much a plane's equipment raises an attribute. EffectOf first turns the attribute
 * into an effect, and GetEquipmentAttrValue then reads that effect from a map chosen when the
 * wrapper is made. The map is null without equipment, summed by the table for installed pieces, or
 * the table's own map for the maximum.
 */
#include "game/planes/attributes/equipment_attr_wrapper.h"

#include "game/planes/equipment/equipment_attr_cfg_data.h"

namespace Zarn {

namespace {

struct EquipmentFeed {
    PlaneAttrType attr;
    EquipmentEffect effect;
};

// An attribute absent here gets NULL_ from EffectOf. PlaneAttrCalc::GetAttr has to use the
// equipment term in that attribute's rule as well, or a new row changes nothing there.
constexpr EquipmentFeed kPlaneAttrToEquipment[] = {
    {PlaneAttrType::Agility, EquipmentEffect::Agility},
    {PlaneAttrType::Armor, EquipmentEffect::Armor},
    {PlaneAttrType::MDmg, EquipmentEffect::MDmg},
    {PlaneAttrType::CritProb, EquipmentEffect::CritProb},
    {PlaneAttrType::CDmg, EquipmentEffect::CDmg},
    {PlaneAttrType::Speed, EquipmentEffect::Speed},
    {PlaneAttrType::Energy, EquipmentEffect::Energy},
    {PlaneAttrType::eMTraceAbilityRdc, EquipmentEffect::eMTraceAbilityRdc},
    {PlaneAttrType::DodgeMotionSpd, EquipmentEffect::DodgeMotionSpd},
    {PlaneAttrType::CDmgRdc, EquipmentEffect::CDmgRdc},
    {PlaneAttrType::MDmgRdc, EquipmentEffect::MDmgRdc},
    {PlaneAttrType::eMLockRngRdc, EquipmentEffect::eMLockRngRdc},
};

} // namespace

EquipmentAttrWrapper::EquipmentAttrWrapper(const std::vector<std::string>& installed,
                                           const std::vector<std::string>* strengthened, float strengthenModulus,
                                           const EquipmentAttrCfgData& table)
    : _attrDic(
          std::make_shared<const EffectValues>(table.CalcTotalEffect(&installed, strengthened, strengthenModulus))) {}

// Starts from a wrapper without a map and then points it at one, so no effects are summed here;
// the table must not be null.
std::shared_ptr<EquipmentAttrWrapper> EquipmentAttrWrapper::Maximum(std::shared_ptr<const EquipmentAttrCfgData> table) {
    auto wrapper = std::make_shared<EquipmentAttrWrapper>();
    // The table's own map, kept alive with the table.
    wrapper->_attrDic = std::shared_ptr<const EffectValues>(table, &table->MaxEffectValueDic());
    return wrapper;
}

EquipmentEffect EquipmentAttrWrapper::EffectOf(PlaneAttrType type) {
    for (const EquipmentFeed& feed : kPlaneAttrToEquipment) {
        if (feed.attr == type)
            return feed.effect;
    }
    return EquipmentEffect::NULL_;
}

float EquipmentAttrWrapper::GetEquipmentAttrValue(EquipmentEffect effect) const {
    if (!_attrDic)
        return 0.0f;
    const auto it = _attrDic->find(effect);
    return it == _attrDic->end() ? 0.0f : it->second;
}

} // namespace Zarn

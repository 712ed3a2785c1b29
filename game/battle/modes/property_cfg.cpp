#include "game/battle/modes/property_cfg.h"

#include "game/battle/ai/ai_plane_attr_cfg_data.h"
#include "game/battle/net/plane_property.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/plane_attr_type.h"

namespace Zarn {

namespace {

constexpr float kMaxSpeedScale = 2.0f;
constexpr float kSpeedDownBasic = 60.0f;
constexpr float kSpeedDownArg = 3600.0f;

} // namespace

void PropertyCfg::ConfigSpyPlane(std::int32_t grade, PlaneProperty& planeProperty) {
    const auto table = CfgDataCollection::GetAIPlaneAttrCfgData();
    const AIPlaneAttr* row = table ? table->GetAttr(grade) : nullptr;
    if (row == nullptr)
        return;
    planeProperty.RotateSpeed = row->GetAttrValueOrDefault(PlaneAttrType::Agility);
    planeProperty.OriginalHP = row->GetAttrValueOrDefault(PlaneAttrType::Armor);
    planeProperty.NormalSpeed = row->GetAttrValueOrDefault(PlaneAttrType::Speed);
    planeProperty.MaxSpeed = planeProperty.NormalSpeed * kMaxSpeedScale;
    // A grade without a speed would divide by zero; such a plane keeps the slowest floor.
    planeProperty.MinSpeed = planeProperty.NormalSpeed > 0.0f
                                 ? kSpeedDownBasic + kSpeedDownArg / planeProperty.NormalSpeed
                                 : kSpeedDownBasic;
}

} // namespace Zarn

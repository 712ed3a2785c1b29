/*
 * Builds the names under which pictures of weapons, planes, blueprints and equipment are looked
 * up. Weapon and equipment names are put together here from a prefix, a type and numbers, while
 * plane textures are left to PlaneCodeMgr. The overloads that take a code or a record resolve it
 * to its parts and pass these on to the overload that forms the name.
 */
#include "game/ui/lookups/ui_data_utils.h"

#include "engine/base/log.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/weapons/weapon_property.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/planes/weapons/weapon_type.h"

// The pictures of weapons, planes, blueprints and equipment.
namespace Zarn {

namespace {

// Indexed by level - 1 and by effectIdx; the range check in GetEquipmentIcon must change together
// with the length of these two arrays.
constexpr const char* kEquipmentQualities[] = {"Normal", "Uncommon", "Epic"};
constexpr const char* kEquipmentEffectSuffixes[] = {"", "1", "2", "3"};

} // namespace

std::string UIDataUtils::GetWeaponSprite(WeaponType type, std::int32_t weaponId) {
    if (type == WeaponType::Cannon)
        return "RW_Cannon_" + std::to_string(weaponId);
    if (type == WeaponType::Missile)
        return "RW_Missile_" + std::to_string(weaponId);
    // A type that is neither cannon nor missile gives an empty name. The overload by code passes
    // that on as a present but empty string, and keeps nullopt for a code without a row.
    return {};
}

std::optional<std::string> UIDataUtils::GetWeaponSprite(std::string_view weaponCode) {
    const auto row = CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>()->GetWeaponProperty(weaponCode);
    if (!row) {
        engine::Log::Error(std::string(weaponCode) + "   not exist");
        return std::nullopt;
    }
    return GetWeaponSprite(row->WeaponType, row->Id);
}

std::string UIDataUtils::GetPlaneTexturePath(const std::string& planeCode) {
    return PlaneCodeMgr::GetPlaneTexture(planeCode);
}

std::string UIDataUtils::GetBlueprintPlaneTexturePath(const std::string& planeCode) {
    return PlaneCodeMgr::GetPlaneBlueprintTexture(planeCode);
}

std::string UIDataUtils::GetFreeChestBlueprintIcon(PlaneCategory category) {
    switch (category) {
    case PlaneCategory::A:
        return GetFreeChestBlueprintIcon("A");
    case PlaneCategory::B:
        return GetFreeChestBlueprintIcon("B");
    case PlaneCategory::S:
        return GetFreeChestBlueprintIcon("S");
    case PlaneCategory::S2:
        return GetFreeChestBlueprintIcon("S2");
    default:
        // A category without a case of its own is passed on as no category instead of as a text.
        return GetFreeChestBlueprintIcon(std::nullopt);
    }
}

std::string UIDataUtils::GetEquipmentIcon(EquipmentType type, std::int32_t level, std::int32_t effectIdx) {
    // Both indices are checked before the arrays are read. Level 2 with effect 3 picks "Uncommon"
    // and "3", so the name ends in "_Uncommon3"; effect 0 adds no suffix.
    if (level < 1 || level > 3 || effectIdx < 0 || effectIdx > 3)
        return {};
    return "RW_E_" + std::string(EquipmentTypeName(type)) + "_" + kEquipmentQualities[level - 1] +
           kEquipmentEffectSuffixes[effectIdx];
}

std::string UIDataUtils::GetEquipmentIcon(std::string_view equipmentId) {
    return GetEquipmentIcon(EquipmentRecordIndexDetail::DissectToDetail(equipmentId));
}

std::string UIDataUtils::GetEquipmentIcon(const EquipmentRecordIndexDetail& detail) {
    return GetEquipmentIcon(detail.equipType, detail.level, detail.effectIdx);
}

} // namespace Zarn

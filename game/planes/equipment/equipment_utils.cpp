/*
 * Translates between equipment kinds and their code letters, and decides whether a piece suits a
 * plane. Bad input is logged and answered with a fallback, so callers get no failure to handle.
 */
#include "game/planes/equipment/equipment_utils.h"

#include "engine/base/log.h"

namespace Zarn {

std::string EquipmentUtils::GetEquipmentCode(EquipmentType type) {
    switch (type) {
    case EquipmentType::armor:
        return "A";
    case EquipmentType::engine:
        return "E";
    case EquipmentType::crane:
        return "C";
    case EquipmentType::radar:
        return "R";
    default:
        break;
    }
    // A value outside the enumeration has no name, so its number is logged instead.
    const std::string_view name = EquipmentTypeName(type);
    engine::Log::Error("无效装备类型:" +
                       (name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name)));
    return {};
}

EquipmentType EquipmentUtils::GetEquipmentType(std::string_view code) {
    if (code == "A")
        return EquipmentType::armor;
    if (code == "E")
        return EquipmentType::engine;
    if (code == "C")
        return EquipmentType::crane;
    if (code == "R")
        return EquipmentType::radar;
    engine::Log::Error("无效装备代号:" + std::string(code));
    // The caller cannot tell this fallback from a genuine "A"; only the log shows the difference.
    return EquipmentType::armor;
}

bool EquipmentUtils::IsNatureMatch(EquipmentNature equipmentNature, PlaneNature planeNature) {
    if (equipmentNature == EquipmentNature::Commom)
        return true;
    return EquipmentNatureName(equipmentNature) == PlaneNatureName(planeNature);
}

} // namespace Zarn

/*
 * Translates the equipment enums to names, and effect names back to values, with a name's array
 * position standing for the enum's number.
 */
#include "game/planes/catalogue/enum_names.h"
#include "game/planes/equipment/equipment_type.h"

namespace Zarn {

namespace {

constexpr std::string_view kTypeNames[] = {"armor", "engine", "crane", "radar", "none"};
constexpr std::string_view kNatureNames[] = {"Commom", "Agility", "Attack", "Defense", "Blance"};
// The equipmentAttr table names its effects with these texts, so respelling one here makes its
// loader reject them.
constexpr std::string_view kEffectNames[] = {
    "Armor",    "CDmgRdc",        "MDmgRdc", "Energy", "Speed", "Agility", "eMLockRngRdc", "eMTraceAbilityRdc",
    "CritProb", "DodgeMotionSpd", "MDmg",    "CDmg",   "NULL"};

} // namespace

std::string_view EquipmentTypeName(EquipmentType type) {
    return EnumNames::NameOf(kTypeNames, static_cast<std::int32_t>(type), 0);
}

std::string_view EquipmentNatureName(EquipmentNature nature) {
    return EnumNames::NameOf(kNatureNames, static_cast<std::int32_t>(nature), 0);
}

std::string_view EquipmentEffectName(EquipmentEffect effect) {
    return EnumNames::NameOf(kEffectNames, static_cast<std::int32_t>(effect), 0);
}

// An unknown name gives no value, which EquipmentAttrCfgData::Load turns into an exception.
std::optional<EquipmentEffect> ParseEquipmentEffect(std::string_view text) {
    return EnumNames::Parse<EquipmentEffect>(kEffectNames, text, 0);
}

} // namespace Zarn

/*
 * Holds the attribute names in the order of their enum values and converts between the two through
 * EnumNames, so one list serves both directions.
 */
#include "game/planes/attributes/plane_attr_type.h"

#include "game/planes/catalogue/enum_names.h"

#include <array>

namespace Zarn {

namespace {

// The position is the enum value: index 7 is "CritProb" and index 38 "HightEnergy_Atk". A new
// member needs its name at the same position here and a higher kPlaneAttrTypeCount. Too many names
// do not compile, but too few do, leaving empty names at the end.
constexpr std::array<std::string_view, kPlaneAttrTypeCount> kNames = {
    "None",
    "Agility",
    "Armor",
    "MDmg",
    "MReloadSpd",
    "MLockRng",
    "MLockSpd",
    "CritProb",
    "MTraceAbility",
    "MSpd",
    "MAcc",
    "MTraceAngMax",
    "MElecDmg",
    "MPrecision",
    "CDmg",
    "CHotThreshold",
    "CColdSpd",
    "CFireRng",
    "CPrecision",
    "CSpd",
    "CPierceDmg",
    "CFreq",
    "Speed",
    "Acc",
    "Energy",
    "EnergyRec",
    "EnergyEffic",
    "eMTraceAbilityRdc",
    "DodgeMotionSpd",
    "CDmgRdc",
    "MDmgRdc",
    "eMLockRngRdc",
    "eMLockSpdRdc",
    "ArmorRec",
    "LowEnergy_EnergyRec",
    "HighEnergy_DmgRdc",
    "Aero_DmgRdc",
    "LowArmor_DmgRdc",
    "HightEnergy_Atk",
    "HighArmor_EnergyRec",
    "SpeedScaleOnClimb",
    "EnergyConsumeSubScaleOnAcc",
    "SpeedDownScaleOnDecelerate",
    "AllStuntRangeAddScale",
    "RollStuntRangeAddScale",
    "PitchStuntRangeAddScale",
    "BackflipStuntRangeAddScale",
    "AllStuntEnergySubScale",
    "RollStuntEnergySubScale",
    "PitchStuntEnergySubScale",
    "BackflipStuntEnergySubScale",
    "TeammateMTraceAbilityAddScale",
    "MTraceAbilityAddScaleByTeammate",
    "TeammateMTraceAbilityAddArea",
    "TeammateCPrecisionAddScale",
    "CPrecisionAddScaleByTeammate",
    "TeammateCPrecisionAddArea",
};

} // namespace

std::string_view PlaneAttrTypeName(PlaneAttrType type) {
    return EnumNames::NameOf(kNames, static_cast<std::int32_t>(type), 0);
}

// The attribute and score tables read their keys through this and throw when it finds no member,
// so changing a spelling in kNames makes files with the old key fail to load.
std::optional<PlaneAttrType> ParsePlaneAttrType(std::string_view text) {
    return EnumNames::Parse<PlaneAttrType>(kNames, text, 0);
}

} // namespace Zarn

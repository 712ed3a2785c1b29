#pragma once

#include "game/core/data/enum_comparer.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// Every value a plane carries into battle. The names are the keys of the attribute, score and
/// level tables, so they stay exactly as written (`HightEnergy_Atk` included). A leading M marks a
/// missile value and a leading C a cannon value (`CritProb` and `CDmgRdc` aside); a leading e
/// reduces an enemy missile; 40 to 56 tune flight, stunts and what teammates lend each other.
enum class PlaneAttrType : std::int32_t {
    None = 0,
    Agility = 1,
    Armor = 2,
    MDmg = 3,
    MReloadSpd = 4,
    MLockRng = 5,
    MLockSpd = 6,
    CritProb = 7,
    MTraceAbility = 8,
    MSpd = 9,
    MAcc = 10,
    MTraceAngMax = 11,
    MElecDmg = 12,
    MPrecision = 13,
    CDmg = 14,
    CHotThreshold = 15,
    CColdSpd = 16,
    CFireRng = 17,
    CPrecision = 18,
    CSpd = 19,
    CPierceDmg = 20,
    CFreq = 21,
    Speed = 22,
    Acc = 23,
    Energy = 24,
    EnergyRec = 25,
    EnergyEffic = 26,
    eMTraceAbilityRdc = 27,
    DodgeMotionSpd = 28,
    CDmgRdc = 29,
    MDmgRdc = 30,
    eMLockRngRdc = 31,
    eMLockSpdRdc = 32,
    ArmorRec = 33,
    LowEnergy_EnergyRec = 34,
    HighEnergy_DmgRdc = 35,
    Aero_DmgRdc = 36,
    LowArmor_DmgRdc = 37,
    HightEnergy_Atk = 38,
    HighArmor_EnergyRec = 39,
    SpeedScaleOnClimb = 40,
    EnergyConsumeSubScaleOnAcc = 41,
    SpeedDownScaleOnDecelerate = 42,
    AllStuntRangeAddScale = 43,
    RollStuntRangeAddScale = 44,
    PitchStuntRangeAddScale = 45,
    BackflipStuntRangeAddScale = 46,
    AllStuntEnergySubScale = 47,
    RollStuntEnergySubScale = 48,
    PitchStuntEnergySubScale = 49,
    BackflipStuntEnergySubScale = 50,
    TeammateMTraceAbilityAddScale = 51,
    MTraceAbilityAddScaleByTeammate = 52,
    TeammateMTraceAbilityAddArea = 53,
    TeammateCPrecisionAddScale = 54,
    CPrecisionAddScaleByTeammate = 55,
    TeammateCPrecisionAddArea = 56,
};

inline constexpr std::int32_t kPlaneAttrTypeCount = 57;

/// Keys of attribute maps compare and hash by their number.
using PlaneAttrTypeComparer = EnumComparer<PlaneAttrType>;

/// Values by attribute: a plane's special values, the effects of its characters, or the share
/// that a weapon, the equipment, the level or a premium gives.
using PlaneAttrValues = std::unordered_map<PlaneAttrType, float, PlaneAttrTypeComparer, PlaneAttrTypeComparer>;

/// The member name, as the tables write it; empty for a value outside the enumeration.
std::string_view PlaneAttrTypeName(PlaneAttrType type);
/// A member name (exact case) or a decimal value of a member.
std::optional<PlaneAttrType> ParsePlaneAttrType(std::string_view text);

} // namespace Zarn

/*
 * Works out a plane's attributes from their sources: basic value, the plane's special values,
 * tech, equipment, weapon, premium, level and characters. The Set methods store the sources, small
 * getters turn one source into a number for an attribute, and GetAttr joins these by a rule chosen
 * by attribute type. GetAttr stores no result, so a changed source shows in the next call. Tech,
 * equipment, weapon, premium and character values count as 0 while unset. SetPlane has to come
 * before SetTech, SetMax and SetCharacterScoreRatio, which look things up by the plane's code.
 */
#include "game/planes/attributes/plane_attr_calc.h"

#include "engine/base/errors.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/equipment_attr_wrapper.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/attributes/plane_spec_attr_cfg_data.h"
#include "game/planes/attributes/tech_cfg_data.h"
#include "game/planes/attributes/tech_property_cfg_data.h"
#include "game/planes/attributes/tech_property_wrapper.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/progression/plane_upgrade_attr_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/planes/progression/premium_cfg_data.h"
#include "game/planes/progression/premium_snapshot.h"
#include "game/planes/weapons/weapon_property.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace Zarn {

namespace {

using A = PlaneAttrType;

struct TechFeed {
    PlaneAttrType attr;
    TechPropertyType tech;
};

// An attribute not listed gets NULL_ from TechPropertyOf. The lock reductions eMLockRngRdc and
// eMLockSpdRdc read tech properties whose names lack the Rdc ending.
constexpr TechFeed kPlaneAttrToTech[] = {
    {A::Agility, TechPropertyType::Agility},
    {A::Armor, TechPropertyType::Armor},
    {A::MDmg, TechPropertyType::MDmg},
    {A::MReloadSpd, TechPropertyType::MReloadSpd},
    {A::MLockSpd, TechPropertyType::MLockSpd},
    {A::CritProb, TechPropertyType::CritProb},
    {A::MTraceAbility, TechPropertyType::MTraceAbility},
    {A::CDmg, TechPropertyType::CDmg},
    {A::CHotThreshold, TechPropertyType::CHotThreshold},
    {A::CColdSpd, TechPropertyType::CColdSpd},
    {A::Speed, TechPropertyType::Speed},
    {A::Acc, TechPropertyType::Acc},
    {A::Energy, TechPropertyType::Energy},
    {A::EnergyRec, TechPropertyType::EnergyRec},
    {A::eMTraceAbilityRdc, TechPropertyType::eMTraceAbilityRdc},
    {A::DodgeMotionSpd, TechPropertyType::DodgeMotionSpd},
    {A::CDmgRdc, TechPropertyType::CDmgRdc},
    {A::MDmgRdc, TechPropertyType::MDmgRdc},
    {A::eMLockRngRdc, TechPropertyType::eMLockRng},
    {A::eMLockSpdRdc, TechPropertyType::eMLockSpd},
    {A::LowEnergy_EnergyRec, TechPropertyType::LowEnergy_EnergyRec},
    {A::HighEnergy_DmgRdc, TechPropertyType::HighEnergy_DmgRdc},
    {A::Aero_DmgRdc, TechPropertyType::Aero_DmgRdc},
    {A::LowArmor_DmgRdc, TechPropertyType::LowArmor_DmgRdc},
    {A::HightEnergy_Atk, TechPropertyType::HightEnergy_Atk},
    {A::HighArmor_EnergyRec, TechPropertyType::HighArmor_EnergyRec},
};

using W = WeaponPropertyType;

struct WeaponFeed {
    PlaneAttrType attr;
    WeaponPropertyType weapon;
};

// In this order: the first attribute a property feeds is the one pages show it with.
constexpr WeaponFeed kPlaneAttrToWeapon[] = {
    {A::MDmg, W::MDmg},
    {A::MReloadSpd, W::MReloadSpd},
    {A::MLockRng, W::MLockRng},
    {A::MTraceAbility, W::MTraceAbility},
    {A::MSpd, W::MSpd},
    {A::MAcc, W::MAcc},
    {A::MTraceAngMax, W::MTraceAngMax},
    {A::MElecDmg, W::MElecDmg},
    {A::CDmg, W::CDmg},
    {A::CHotThreshold, W::CHotThreshold},
    {A::CColdSpd, W::CColdSpd},
    {A::CFireRng, W::CFireRng},
    {A::CPrecision, W::CPrecision},
    {A::CPierceDmg, W::CPierceDmg},
};

// Ties an attribute to the premium kind that boosts it; GetPremiumVal takes the first row for an
// attribute, so a second row for the same one would be ignored.
struct PremiumFeed {
    PlaneAttrType attr;
    PremiumType premium;
};

// One premium kind each: attack (both damages), missile reload, energy recovery, damage
// reduction and armour recovery.
constexpr PremiumFeed kBoostedByPremium[] = {
    {A::MDmg, PremiumType::Attack},
    {A::CDmg, PremiumType::Attack},
    {A::MReloadSpd, PremiumType::MissileReload},
    {A::EnergyRec, PremiumType::EnergyRecover},
    {A::MDmgRdc, PremiumType::DamageReduce},
    {A::ArmorRec, PremiumType::Armor},
};
// GetLevelAddAttr gives 0 for other types. The rules in GetAttr add the level term for just these
// three, so a new type needs both places changed.
constexpr PlaneAttrType kRaisedByLevel[] = {A::Armor, A::MDmg, A::CDmg};
constexpr std::int32_t kCharacterSlots = 4;

bool Holds(std::span<const PlaneAttrType> types, PlaneAttrType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

float ValueOr0(const PlaneAttrCalc::Values& values, PlaneAttrType type) {
    if (!values)
        return 0.0f;
    const auto it = values->find(type);
    return it == values->end() ? 0.0f : it->second;
}

// Both ends are included. The comparison goes by the enumerators' values, so moving or inserting
// one in PlaneAttrType can change which attributes fall in a range.
bool InRange(PlaneAttrType type, PlaneAttrType first, PlaneAttrType last) {
    return type >= first && type <= last;
}

} // namespace

TechPropertyType PlaneAttrCalc::TechPropertyOf(PlaneAttrType type) {
    for (const TechFeed& feed : kPlaneAttrToTech) {
        if (feed.attr == type)
            return feed.tech;
    }
    return TechPropertyType::NULL_;
}

WeaponPropertyType PlaneAttrCalc::WeaponPropertyOf(PlaneAttrType type) {
    for (const WeaponFeed& feed : kPlaneAttrToWeapon) {
        if (feed.attr == type)
            return feed.weapon;
    }
    return WeaponPropertyType::NULL_;
}

PlaneAttrType PlaneAttrCalc::WeaponPropertyTypeToPlaneAttrType(WeaponPropertyType type) {
    for (const WeaponFeed& feed : kPlaneAttrToWeapon) {
        if (feed.weapon == type)
            return feed.attr;
    }
    return PlaneAttrType::None;
}

PlaneAttrCalc::AttrTables PlaneAttrCalc::AttrTables::Take() {
    return {CfgDataCollection::GetPlaneBasicAttrCfgData(), CfgDataCollection::GetTextCfg<PremiumCfgData>(),
            CfgDataCollection::GetTextCfg<PlaneUpgradeAttrCfgData>()};
}

void PlaneAttrCalc::SetPlane(const std::string& code) {
    SetPlane(code, *CfgDataCollection::GetPlaneEtcInfoCfgData(), *CfgDataCollection::GetPlaneSpecAttrCfgData());
}

// Replaces only the code, the category and the special values. Tech, equipment, weapon and the
// other sources stay as they were set before.
void PlaneAttrCalc::SetPlane(const std::string& code, const PlaneEtcInfoCfgData& catalogue,
                             PlaneSpecAttrCfgData& special) {
    _planeCode = code;
    _planeCategory = catalogue.GetPlaneCategory(code);
    _attrVal = special.GetSpecAttr(code);
}

// Null removes the tech bonus and sets the upgrade count to 0. Otherwise the count is the sum of
// the levels, so levels 3, 2 and 5 give 10.
void PlaneAttrCalc::SetTech(const TechLevels* levels) {
    _techUpgradeCnt = 0;
    if (!levels) {
        _techPropertyWrapper.reset();
        return;
    }
    for (const auto& [pos, level] : *levels)
        _techUpgradeCnt += level;
    // The wrapper is made for one nature, taken from the current plane code, and a later SetPlane
    // does not rebuild it.
    const PlaneNature nature = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(_planeCode);
    _techPropertyWrapper =
        std::make_shared<TechPropertyWrapper>(nature, levels, *CfgDataCollection::GetTechPropertyCfgData());
}

// Takes over a ready wrapper without its levels, so _techUpgradeCnt keeps the value it had.
void PlaneAttrCalc::SetTech2(std::shared_ptr<const TechPropertyWrapper> wrapper) {
    _techPropertyWrapper = std::move(wrapper);
}

void PlaneAttrCalc::SetEquipment(const std::vector<std::string>* installed,
                                 const std::vector<std::string>* strengthened, float strengthenModulus) {
    if (!installed) {
        _equipmentAttrWrapper.reset();
        return;
    }
    _equipmentAttrWrapper = std::make_shared<EquipmentAttrWrapper>(*installed, strengthened, strengthenModulus,
                                                                   *CfgDataCollection::GetEquipmentAttrCfgData());
}

void PlaneAttrCalc::SetEquipment2(std::shared_ptr<const EquipmentAttrWrapper> wrapper) {
    _equipmentAttrWrapper = std::move(wrapper);
}

void PlaneAttrCalc::SetMaxEquipment() {
    _equipmentAttrWrapper = EquipmentAttrWrapper::Maximum(CfgDataCollection::GetEquipmentAttrCfgData());
}

void PlaneAttrCalc::SetWeapon(const std::string& weaponCode, const WeaponPropertyCfgData& weapons) {
    _weaponProp = weaponCode.empty() ? nullptr : weapons.GetWeaponProperty(weaponCode);
}

void PlaneAttrCalc::SetWeapon(const std::string& weaponCode) {
    SetWeapon(weaponCode, *CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>());
}

void PlaneAttrCalc::SetPremium(std::shared_ptr<const PremiumSnapshot> snapshot) {
    _premiumSnapshot = std::move(snapshot);
}

void PlaneAttrCalc::SetPlaneChar(Values charAffecteds) {
    _charAffecteds = std::move(charAffecteds);
}

// Raises tech, equipment, level and character score to their maximum. Weapon, premium and the
// characters' effects on attributes are not touched, so a caller who wants them has to set them.
void PlaneAttrCalc::SetMax() {
    const auto tech = CfgDataCollection::GetTechCfgData();
    SetTech(&tech->GetMaxDataDic());
    SetMaxEquipment();
    SetPlaneLevel(CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>()->GetPlaneMaxLevel(_planeCode));
    SetCharacterScoreRatio(true);
}

// The argument has three states: no value leaves both totals at 0, true takes the maximum for the
// plane, and false counts the player's own characters from the profile.
void PlaneAttrCalc::SetCharacterScoreRatio(std::optional<bool> isMax) {
    _characterScoreRatio = 0.0f;
    _characterTotalLevel = 0;
    if (!isMax)
        return;
    const auto score = CfgDataCollection::GetPlaneScoreCfgData();
    if (*isMax) {
        std::int32_t min = 0;
        std::int32_t max = 0;
        CfgDataCollection::GetPlaneCharacterMiscCfgData()->GetPlaneCharQualityMinMaxLevel(PlaneCharQuality::S, min,
                                                                                          max);
        _characterScoreRatio = score->GetMaxCharacterScoreRatio(_planeCode);
        // The total assumes all four slots at the highest S level: a top level of 10 would give
        // 40.
        _characterTotalLevel = kCharacterSlots * max;
        return;
    }
    const auto* slots = ProfileMgr::PlaneCharacterProfile()->GetPlaneChar(_planeCode);
    if (!slots)
        return;
    for (const auto& slot : *slots) {
        // Only slots in the Developmented state count. With two of them at levels 3 and 5 and a
        // third in another state, the total level is 8.
        if (slot->SlotState != CharacterSlotState::Developmented)
            continue;
        _characterScoreRatio += score->GetCharacterFactor(slot->CharLevel);
        _characterTotalLevel += slot->CharLevel;
    }
}

// Clears premium, tech and equipment and goes back to level 1; the plane, the weapon, the
// character values and the score totals stay.
void PlaneAttrCalc::Reset() {
    _premiumSnapshot.reset();
    _techPropertyWrapper.reset();
    _equipmentAttrWrapper.reset();
    _planeLevel = 1;
}

float PlaneAttrCalc::GetTechVal(PlaneAttrType type) const {
    return _techPropertyWrapper ? _techPropertyWrapper->GetAttrOrDefault(TechPropertyOf(type)) : 0.0f;
}

float PlaneAttrCalc::GetEquipVal(PlaneAttrType type) const {
    return _equipmentAttrWrapper ? _equipmentAttrWrapper->GetEquipmentAttrValue(EquipmentAttrWrapper::EffectOf(type))
                                 : 0.0f;
}

float PlaneAttrCalc::GetWeaponVal(PlaneAttrType type) const {
    if (!_weaponProp)
        return 0.0f;
    const WeaponPropertyType weapon = WeaponPropertyOf(type);
    if (weapon == WeaponPropertyType::CPierceDmg || weapon == WeaponPropertyType::MElecDmg)
        return _weaponProp->GetExtraAttrValue(weapon).Value;
    return _weaponProp->GetAttrValue(weapon);
}

float PlaneAttrCalc::GetPremiumVal(PlaneAttrType type, const PremiumCfgData& premiums) const {
    if (!_premiumSnapshot)
        return 0.0f;
    for (const PremiumFeed& feed : kBoostedByPremium) {
        if (feed.attr != type)
            continue;
        // A premium kind the snapshot lacks gives 0, and so does one without a table row.
        // Otherwise an Affect of 0.1 with a modulus of 0.5 gives 0.05.
        if (!_premiumSnapshot->Has(feed.premium))
            return 0.0f;
        const auto row = premiums.GetPremium(feed.premium);
        return (row ? row->Affect : 0.0f) * _premiumGameModeModulus;
    }
    return 0.0f;
}

float PlaneAttrCalc::GetLevelAddAttr(PlaneAttrType type, const PlaneUpgradeAttrCfgData& levels) const {
    return Holds(kRaisedByLevel, type) ? levels.GetTotalAddAttr(_planeCategory, type, _planeLevel) : 0.0f;
}

float PlaneAttrCalc::GetCharAffected(PlaneAttrType type) const {
    return ValueOr0(_charAffecteds, type);
}

float PlaneAttrCalc::GetAttr(PlaneAttrType type) const {
    const AttrTables tables = AttrTables::Take();
    return GetAttr(type, *tables.basic, *tables.premiums, *tables.levels);
}

// Each line is bracketed as the rule is written: float addition is not associative, and the
// hangar, the battle and the server must agree.
float PlaneAttrCalc::GetAttr(PlaneAttrType type, const PlaneBasicAttrCfgData& basic, const PremiumCfgData& premiums,
                             const PlaneUpgradeAttrCfgData& levels) const {
    // The basic value is looked up by type alone; the plane's own values come in with S. All eight
    // terms are read for every type, but a term matters only where the rule below uses it. In this
    // function W is the weapon term and hides the alias W from above.
    const float B = basic.GetBasicAttr(type);
    const float S = ValueOr0(_attrVal, type);
    const float T = GetTechVal(type);
    const float E = GetEquipVal(type);
    const float W = GetWeaponVal(type);
    const float P = GetPremiumVal(type, premiums);
    const float L = GetLevelAddAttr(type, levels);
    const float C = GetCharAffected(type);

    switch (type) {
    case A::Agility:
    case A::Speed:
    case A::Energy:
    case A::DodgeMotionSpd:
        // The ratios scale B but not S. With B 100, S 20, T 0.1, E 0.05 and C 0.05 this is 120 +
        // 100 * 0.2 = 140.
        return (B + S) + B * ((T + E) + C);
    case A::Armor:
        // L is added after the scaling, so an L of 30 lifts the 140 of the example above to 170.
        return L + ((B + S) + B * ((T + E) + C));
    case A::MDmg:
    case A::CDmg:
        // Premium scales B, while weapon and level are added as they are. With the same numbers
        // and P 0.1, W 50 and L 30 this is 30 + (10 + (50 + 140)) = 230.
        return L + (B * P + (W + ((B + S) + B * ((T + E) + C))));
    case A::MReloadSpd:
        // P stands where E stands in the rules above: equipment does not feed reloading.
        return W + ((B + S) + B * ((T + P) + C));
    case A::EnergyRec:
        return (B + S) + B * ((T + P) + C);
    case A::MLockSpd:
    case A::Acc:
        return (B + S) + B * (T + C);
    case A::CHotThreshold:
    case A::CColdSpd:
        return W + ((B + S) + B * (T + C));
    case A::MTraceAbility:
        // The teammate scale joins C before the scaling: with C 0.1 and a teammate scale of 0.05,
        // a B of 100 gains 15 from the two.
        return W + ((B + S) + B * (T + (C + GetCharAffected(A::MTraceAbilityAddScaleByTeammate))));
    case A::MLockRng:
    case A::MSpd:
    case A::CFireRng:
        return (W + (B + S)) + B * C;
    case A::CPrecision:
        return (W + (B + S)) + B * (C + GetCharAffected(A::CPrecisionAddScaleByTeammate));
    case A::CSpd:
        return (B + S) + B * C;
    case A::CFreq:
        return B + B * C;
    case A::MAcc:
    case A::MTraceAngMax:
    case A::MElecDmg:
    case A::CPierceDmg:
        return B + W;
    case A::CritProb:
    case A::eMTraceAbilityRdc:
    case A::CDmgRdc:
    case A::eMLockRngRdc:
        // These attributes take each source as an amount to add, not as a ratio of B: B 0.05, S
        // 0.02, T 0.03, E 0.01 and C 0.04 give 0.15.
        return C + (E + (T + (B + S)));
    case A::MDmgRdc:
        return C + (P + (E + (T + (B + S))));
    case A::eMLockSpdRdc:
        return C + (T + (B + S));
    case A::ArmorRec:
        // Armour recovery comes from the premium alone, so it is 0 without one, whatever the basic
        // value.
        return P;
    case A::MTraceAbilityAddScaleByTeammate:
    case A::CPrecisionAddScaleByTeammate:
        return C;
    default:
        break;
    }
    // Tested after the switch, so a type with its own case never gets here, even if it lies
    // between the two ends.
    if (InRange(type, A::LowEnergy_EnergyRec, A::HighArmor_EnergyRec))
        return B + T;
    if (InRange(type, A::SpeedScaleOnClimb, A::TeammateCPrecisionAddArea))
        return B + C;
    return B;
}

} // namespace Zarn

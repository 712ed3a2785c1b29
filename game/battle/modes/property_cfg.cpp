/*
 * Builds the plane, cannon and missile records that a battle runs on, from two kinds of source.
 * Player records go through a PlaneAttrCalc fed with plane, equipment, tech, premium, level and
 * character values, while computer planes read one row of the AI table by grade, with a few values
 * scaled by the plane's nature. ConfigPlayer gathers the inputs from the profiles, ConfigPlane
 * wraps them once and calls the three builders, and the finished records are then handed to the
 * player's plane. On both paths rates are stored as times by taking their reciprocal.
 */
#include "game/battle/modes/property_cfg.h"

#include "engine/base/log.h"
#include "game/battle/ai/ai_plane_attr_cfg_data.h"
#include "game/battle/ai/ai_plane_extra_attr_cfg_data.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_property.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/equipment_attr_wrapper.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/attributes/tech_property_cfg_data.h"
#include "game/planes/attributes/tech_property_wrapper.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/characters/battle/plane_char_manager.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/progression/premiums_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/planes/weapons/weapon_property.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"

#include <fmt/format.h>

#include <limits>

namespace Zarn {

namespace {

// Top speed as a multiple of normal speed, shared by player, computer and spy planes.
constexpr float kMaxSpeedScale = 2.0f;
// The two parts of the slowest speed, 60 + 3600 / normal speed. The floor sinks as the plane gets
// faster: a normal speed of 200 gives 78, one of 300 gives 72, and no positive speed brings it
// down to 60 or lower.
constexpr float kSpeedDownBasic = 60.0f;
constexpr float kSpeedDownArg = 3600.0f;
constexpr float kPvpMissileLockDisScale = 1.2f;
constexpr float kAIMinSpeedScale = 0.6f;
constexpr float kPlayerMissileLiveTime = 7.0f;
constexpr float kAIMissileLiveTime = 8.0f;
// The largest 32-bit value serves as the count of a weapon that should not run out. It is still an
// ordinary number, so adding to such a count would overflow.
constexpr std::int32_t kEndlessCount = std::numeric_limits<std::int32_t>::max();
// The fallback weapons. ConfigPlane builds them as extra records with an endless count, unless the
// player has already chosen them.
constexpr const char* kFreeCannon = "C1";
constexpr const char* kFreeMissile = "M1";

// One test decides three things: the premium modulus, the strengthening factor and the missile
// lock distance. A mode that GameModeHelper starts or stops counting here changes all three at
// once.
bool IsPvp(std::int32_t gameMode) {
    return GameModeHelper::IsPVPOrCLGMode(gameMode);
}

// Turns a rate into a time: 4 becomes 0.25. With IEEE floats a rate of 0 yields infinity, not an
// exception.
float Inverse(float value) {
    return 1.0f / value;
}

// The calculator every builder starts from; the weapon's row is added by the weapon builders.
PlaneAttrCalc Calculator(const std::string& planeCode, std::shared_ptr<const EquipmentAttrWrapper> equip,
                         std::shared_ptr<const TechPropertyWrapper> tech,
                         std::shared_ptr<const PremiumSnapshot> premiumSnapshot, std::int32_t planeLevel,
                         std::int32_t gameMode, PropertyCfg::CharValues charAffecteds) {
    PlaneAttrCalc calc;
    // PvP modes halve the modulus given to the calculator for premiums.
    calc.SetPremiumGameModeModulus(IsPvp(gameMode) ? 0.5f : 1.0f);
    calc.SetPlane(planeCode);
    // The pointers arrive by value and are moved on, so a caller that needs them again has to pass
    // copies, as ConfigPlane does.
    calc.SetEquipment2(std::move(equip));
    calc.SetTech2(std::move(tech));
    calc.SetPremium(std::move(premiumSnapshot));
    calc.SetPlaneLevel(planeLevel);
    calc.SetPlaneChar(std::move(charAffecteds));
    return calc;
}

// Reads the weapon's own row directly instead of asking the calculator for the attribute, and
// gives 0 when the calculator holds no row.
float WeaponRowValue(const PlaneAttrCalc& calc, WeaponPropertyType type) {
    return calc.WeaponProp() ? calc.WeaponProp()->GetAttrValue(type) : 0.0f;
}

} // namespace

// A lock distance of 1000 becomes 1200 in PvP modes and stays 1000 elsewhere.
float PropertyCfg::ModifyMissileLockDisByGameMode(float sourceDis, std::int32_t gameMode) {
    return sourceDis * (IsPvp(gameMode) ? kPvpMissileLockDisScale : 1.0f);
}

std::shared_ptr<PlaneProperty> PropertyCfg::ConfigPlaneProperty(const std::string& planeCode,
                                                                std::shared_ptr<const EquipmentAttrWrapper> equip,
                                                                std::shared_ptr<const TechPropertyWrapper> tech,
                                                                std::shared_ptr<const PremiumSnapshot> premiumSnapshot,
                                                                std::int32_t planeLevel, std::int32_t gameMode,
                                                                CharValues charAffecteds) {
    // No weapon is set on this calculator, so the plane's record does not depend on the cannon or
    // missile carried.
    const PlaneAttrCalc calc = Calculator(planeCode, std::move(equip), std::move(tech), std::move(premiumSnapshot),
                                          planeLevel, gameMode, std::move(charAffecteds));
    const auto a = [&](PlaneAttrType type) { return calc.GetAttr(type); };
    auto p = std::make_shared<PlaneProperty>();
    p->PlaneLevel = planeLevel;
    p->RotateSpeed = a(PlaneAttrType::Agility);
    p->Acceleration = a(PlaneAttrType::Acc);
    p->OriginalHP = a(PlaneAttrType::Armor);
    // Has to be filled before the next three lines, which derive the speed limits from it.
    p->NormalSpeed = a(PlaneAttrType::Speed);
    p->MaxSpeed = p->NormalSpeed * kMaxSpeedScale;
    p->MinSpeed = kSpeedDownBasic + kSpeedDownArg / p->NormalSpeed;
    // A second copy of the configured top speed, which stays readable if MaxSpeed is changed
    // later.
    p->baseMaxSpeed = p->MaxSpeed;
    p->EnergyAddPerSec = a(PlaneAttrType::EnergyRec);
    p->ArmorRecoverPerSec = a(PlaneAttrType::ArmorRec);
    p->MissileDmgReduce = a(PlaneAttrType::MDmgRdc);
    p->CannonDmgReduce = a(PlaneAttrType::CDmgRdc);
    p->LowEnergy_EnergyRec = a(PlaneAttrType::LowEnergy_EnergyRec);
    p->HighEnergy_DmgRdc = a(PlaneAttrType::HighEnergy_DmgRdc);
    p->Aero_DmgRdc = a(PlaneAttrType::Aero_DmgRdc);
    p->LowArmor_DmgRdc = a(PlaneAttrType::LowArmor_DmgRdc);
    p->HightEnergy_Atk = a(PlaneAttrType::HightEnergy_Atk);
    p->HighArmor_EnergyRec = a(PlaneAttrType::HighArmor_EnergyRec);
    p->DodgeMotionSpd = a(PlaneAttrType::DodgeMotionSpd);
    p->MaxEnergy = a(PlaneAttrType::Energy);
    // Record and attribute names part ways in these three lines, so a search for the field name
    // alone will not find the attribute behind it.
    p->InterferMTraceAbility = a(PlaneAttrType::eMTraceAbilityRdc);
    p->InterferMLockRng = a(PlaneAttrType::eMLockRngRdc);
    p->InterferMLockSpd = a(PlaneAttrType::eMLockSpdRdc);
    p->SpeedScaleOnClimb = a(PlaneAttrType::SpeedScaleOnClimb);
    p->EnergyConsumeSubScaleOnAcc = a(PlaneAttrType::EnergyConsumeSubScaleOnAcc);
    p->SpeedDownScaleOnDecelerate = a(PlaneAttrType::SpeedDownScaleOnDecelerate);
    p->AllStuntRangeAddScale = a(PlaneAttrType::AllStuntRangeAddScale);
    p->RollStuntRangeAddScale = a(PlaneAttrType::RollStuntRangeAddScale);
    p->PitchStuntRangeAddScale = a(PlaneAttrType::PitchStuntRangeAddScale);
    p->BackflipStuntRangeAddScale = a(PlaneAttrType::BackflipStuntRangeAddScale);
    p->AllStuntEnergySubScale = a(PlaneAttrType::AllStuntEnergySubScale);
    p->RollStuntEnergySubScale = a(PlaneAttrType::RollStuntEnergySubScale);
    p->PitchStuntEnergySubScale = a(PlaneAttrType::PitchStuntEnergySubScale);
    p->BackflipStuntEnergySubScale = a(PlaneAttrType::BackflipStuntEnergySubScale);
    p->TeammateMTraceAbilityAddScale = a(PlaneAttrType::TeammateMTraceAbilityAddScale);
    p->MTraceAbilityAddScaleByTeammate = a(PlaneAttrType::MTraceAbilityAddScaleByTeammate);
    p->TeammateMTraceAbilityAddArea = a(PlaneAttrType::TeammateMTraceAbilityAddArea);
    p->TeammateCPrecisionAddScale = a(PlaneAttrType::TeammateCPrecisionAddScale);
    p->CPrecisionAddScaleByTeammate = a(PlaneAttrType::CPrecisionAddScaleByTeammate);
    p->TeammateCPrecisionAddArea = a(PlaneAttrType::TeammateCPrecisionAddArea);
    return p;
}

// ConfigPlane calls this for the chosen missile with the count from the weapon profile and, if
// that is not the free one, again for kFreeMissile with an endless count.
std::shared_ptr<MissileProperty>
PropertyCfg::ConfigMissilePropertyToAir(const std::string& planeCode, std::shared_ptr<const EquipmentAttrWrapper> equip,
                                        std::shared_ptr<const TechPropertyWrapper> tech, const std::string& missileCode,
                                        std::int32_t missileCount,
                                        std::shared_ptr<const PremiumSnapshot> premiumSnapshot, std::int32_t planeLevel,
                                        std::int32_t gameMode, CharValues charAffecteds) {
    PlaneAttrCalc calc = Calculator(planeCode, std::move(equip), std::move(tech), std::move(premiumSnapshot),
                                    planeLevel, gameMode, std::move(charAffecteds));
    // Must come before the first attribute is read: Calculator sets no weapon, and the missile's
    // values depend on the row chosen here.
    calc.SetWeapon(missileCode);
    const auto a = [&](PlaneAttrType type) { return calc.GetAttr(type); };
    auto m = std::make_shared<MissileProperty>();
    // The id is stored in one byte, so the cast keeps the low 8 bits only. Ids have to stay within
    // 0 to 255; 256 would become 0.
    m->SetWeaponId(static_cast<std::uint8_t>(WeaponProperty::CodeToId(missileCode)));
    m->MissileCode = missileCode;
    m->Count = missileCount;
    m->Damage = a(PlaneAttrType::MDmg);
    m->TraceAbility = a(PlaneAttrType::MTraceAbility);
    m->SetLockDistance(ModifyMissileLockDisByGameMode(a(PlaneAttrType::MLockRng), gameMode));
    // Chance and amount come from different places: the chance is read from the weapon's row as it
    // stands, the amount goes through the calculator. For a code without a row both keep the
    // defaults of a new record.
    if (calc.WeaponProp()) {
        m->ElecDamageProb = calc.WeaponProp()->GetExtraAttrValue(WeaponPropertyType::MElecDmg).Prob;
        m->ElecDamage = a(PlaneAttrType::MElecDmg);
    }
    // The attributes are speeds but the record wants times, so a higher attribute means a shorter
    // wait: a lock speed of 0.5 gives a lock time of 2, a speed of 1 gives 1.
    m->LockTime = Inverse(a(PlaneAttrType::MLockSpd));
    m->ReloadTime = Inverse(a(PlaneAttrType::MReloadSpd));
    m->X2DamageProbability = a(PlaneAttrType::CritProb);
    m->Speed = a(PlaneAttrType::MSpd);
    m->SpeedUp = a(PlaneAttrType::MAcc);
    m->ColliderSize = a(PlaneAttrType::MPrecision);
    m->LiveTime = kPlayerMissileLiveTime;
    m->MaxRotateAngle = a(PlaneAttrType::MTraceAngMax);
    // A code without a row reads 0 for both, as for any value the row lacks.
    m->ParamY = WeaponRowValue(calc, WeaponPropertyType::MParamY);
    m->TraceAbilityAdd = WeaponRowValue(calc, WeaponPropertyType::MTraceAbilityAdd);
    return m;
}

// Works like the missile builder, but takes no game-mode scale on its range; the mode matters here
// only through the premium modulus.
std::shared_ptr<CannonProperty>
PropertyCfg::ConfigCannonProperty(const std::string& planeCode, std::shared_ptr<const EquipmentAttrWrapper> equip,
                                  std::shared_ptr<const TechPropertyWrapper> tech, const std::string& cannonCode,
                                  std::int32_t cannonCount, std::shared_ptr<const PremiumSnapshot> premiumSnapshot,
                                  std::int32_t planeLevel, std::int32_t gameMode, CharValues charAffecteds) {
    PlaneAttrCalc calc = Calculator(planeCode, std::move(equip), std::move(tech), std::move(premiumSnapshot),
                                    planeLevel, gameMode, std::move(charAffecteds));
    // As with missiles, the weapon has to be set before any attribute is read.
    calc.SetWeapon(cannonCode);
    const auto a = [&](PlaneAttrType type) { return calc.GetAttr(type); };
    auto c = std::make_shared<CannonProperty>();
    c->SetWeaponId(static_cast<std::uint8_t>(WeaponProperty::CodeToId(cannonCode)));
    c->CannonCode = cannonCode;
    c->Count = cannonCount;
    c->Damage = a(PlaneAttrType::CDmg);
    c->ColliderSize = a(PlaneAttrType::CPrecision);
    c->HotTime = a(PlaneAttrType::CHotThreshold);
    // The chance of piercing comes from the row and its damage from the calculator, and a code
    // without a row leaves both at their defaults.
    if (calc.WeaponProp()) {
        c->PierceDamageProb = calc.WeaponProp()->GetExtraAttrValue(WeaponPropertyType::CPierceDmg).Prob;
        c->PierceDamage = a(PlaneAttrType::CPierceDmg);
    }
    c->ColdTime = Inverse(a(PlaneAttrType::CColdSpd));
    c->SetDistance(a(PlaneAttrType::CFireRng));
    c->Speed = a(PlaneAttrType::CSpd);
    // The fire frequency becomes the gap between shots: 8 gives 0.125.
    c->SparkInterval = Inverse(a(PlaneAttrType::CFreq));
    return c;
}

// Equipment and tech are wrapped once and shared by every record, so the free weapons are
// calculated with the same bonuses as the chosen ones. The pointers are passed as copies because
// up to five builder calls need them.
PropertyCfg::PlaneRecords PropertyCfg::ConfigPlane(const std::string& planeName, std::int32_t planeLevel,
                                                   const std::string& missile, const std::string& cannon,
                                                   const TechLevels* tech, const std::vector<std::string>& equipList,
                                                   const std::vector<std::string>& strengthenEquip,
                                                   std::shared_ptr<const PremiumSnapshot> premiumSnapshot,
                                                   std::int32_t gameMode, CharValues charAffecteds) {
    // The tables fetched in this function and the weapon profile are dereferenced directly, so
    // they must be loaded before a plane is configured.
    const PlaneNature nature = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(planeName);
    auto techWrapper =
        std::make_shared<const TechPropertyWrapper>(nature, tech, *CfgDataCollection::GetTechPropertyCfgData());
    // The factor goes in together with the strengthened list; PvP modes use the smaller 1.5
    // instead of 2.
    auto equipWrapper = std::make_shared<const EquipmentAttrWrapper>(
        equipList, &strengthenEquip, IsPvp(gameMode) ? 1.5f : 2.0f, *CfgDataCollection::GetEquipmentAttrCfgData());
    const auto weapons = ProfileMgr::WeaponProfile();
    PlaneRecords records;
    records.plane =
        ConfigPlaneProperty(planeName, equipWrapper, techWrapper, premiumSnapshot, planeLevel, gameMode, charAffecteds);
    records.missile = ConfigMissilePropertyToAir(planeName, equipWrapper, techWrapper, missile,
                                                 weapons->GetAmountLeftWithConsume(WeaponType::Missile, missile),
                                                 premiumSnapshot, planeLevel, gameMode, charAffecteds);
    records.cannon = ConfigCannonProperty(planeName, equipWrapper, techWrapper, cannon,
                                          weapons->GetAmountLeftWithConsume(WeaponType::Cannon, cannon),
                                          premiumSnapshot, planeLevel, gameMode, charAffecteds);
    // The two checks are independent. Choosing both free weapons gives three records, choosing one
    // of them gives four and choosing neither gives five. A free record that was not built stays
    // null, so readers must test it before use.
    if (cannon != kFreeCannon)
        records.freeCannon = ConfigCannonProperty(planeName, equipWrapper, techWrapper, kFreeCannon, kEndlessCount,
                                                  premiumSnapshot, planeLevel, gameMode, charAffecteds);
    if (missile != kFreeMissile)
        records.freeMissile =
            ConfigMissilePropertyToAir(planeName, equipWrapper, techWrapper, kFreeMissile, kEndlessCount,
                                       premiumSnapshot, planeLevel, gameMode, charAffecteds);
    return records;
}

// Works from what the plane already holds: its code, its level and the codes of its current
// missile and cannon must be set before the call, as they select everything that is looked up
// here.
void PropertyCfg::ConfigPlayer(PlayerPlaneAction& player, std::int32_t gameMode, bool /*needReset*/) {
    const std::string& code = player.PlaneCode;
    // A plane without a character manager passes null, which travels through every builder to
    // SetPlaneChar.
    const CharValues charValues =
        player.PlaneCharMgr ? std::make_shared<const PlaneAttrValues>(player.PlaneCharMgr->GetAffectCharValues())
                            : nullptr;
    const auto equip = ProfileMgr::EquipProfile();
    const std::vector<std::string> active = equip->GetAllActiveEquipments(code);
    const std::vector<std::string> strengthened = equip->GetAllStrengthenEquipments(code);
    // All records are finished before the first update below, because the level and weapon codes
    // are read from the same player properties that the updates address.
    const PlaneRecords records =
        ConfigPlane(code, player.PlaneProperty.PlaneLevel, player.MissileProperty.MissileCode,
                    player.CannonProperty.CannonCode, &ProfileMgr::TechProfile()->GetTechRecordDic(code), active,
                    strengthened, ProfileMgr::PremiumsProfile()->Snapshot(), gameMode, charValues);
    player.UpdateUnitProperty(records.plane);
    player.UpdateCannonProperty(*records.cannon);
    player.UpdateMissileProperty(*records.missile);
    // Null when the chosen cannon is itself the free one; the player then gets no separate free
    // cannon from this call. The missile check below follows the same rule.
    if (records.freeCannon)
        player.SetFreeCannonProperty(*records.freeCannon);
    if (records.freeMissile)
        player.SetFreeMissileProperty(*records.freeMissile);
}

// On failure `records` is left as it was. On success all five entries are replaced, with both free
// weapons null, as the plane's own cannon and missile already have endless counts.
bool PropertyCfg::ConfigAIPlaneWithSimpleAttr(std::int32_t grade, const std::string& planeCode, PlaneRecords& records) {
    const auto table = CfgDataCollection::GetAIPlaneAttrCfgData();
    // A missing table and an unknown grade end the same way, in a null row, an error in the log
    // and false.
    const AIPlaneAttr* row = table ? table->GetAttr(grade) : nullptr;
    if (row == nullptr) {
        engine::Log::Error(fmt::format("PropertyCfg : no computer plane of grade {0}", grade));
        return false;
    }
    const auto v = [&](PlaneAttrType type) { return row->GetAttrValueOrDefault(type); };
    const PlaneNature nature = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(planeCode);
    const auto extra = CfgDataCollection::GetAIPlaneExtraAttrCfgData();
    // The factor for the plane's nature is 1 unless the row asks for scaling and the extra table
    // is present. It is applied to agility, armor, cannon damage and missile damage alone: armor
    // 500 with a factor of 1.2 gives 600 hit points.
    const auto s = [&](PlaneAttrType type) {
        return row->UseExtraAttrScale && extra ? extra->GetExtraAttrScale(nature, type) : 1.0f;
    };
    const auto weapons = CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>();

    auto plane = std::make_shared<PlaneProperty>();
    plane->RotateSpeed = s(PlaneAttrType::Agility) * v(PlaneAttrType::Agility);
    plane->OriginalHP = s(PlaneAttrType::Armor) * v(PlaneAttrType::Armor);
    // Speed is taken without the nature factor, and both limits follow from it: 200 gives a top
    // speed of 400 and a floor of 120. The floor is a fixed share here, not the curve used for
    // player planes.
    plane->NormalSpeed = v(PlaneAttrType::Speed);
    plane->MaxSpeed = kMaxSpeedScale * plane->NormalSpeed;
    plane->baseMaxSpeed = plane->MaxSpeed;
    plane->MinSpeed = kAIMinSpeedScale * plane->NormalSpeed;

    auto cannon = std::make_shared<CannonProperty>();
    // The weapon table supplies nothing but the id; the cannon's figures come from the row. If the
    // row names a cannon that the table lacks, the id keeps its default and the figures are filled
    // in all the same.
    if (const auto weapon = weapons->GetWeaponProperty(WeaponType::Cannon, row->CannonID))
        cannon->SetWeaponId(static_cast<std::uint8_t>(weapon->Id));
    cannon->Speed = v(PlaneAttrType::CSpd);
    cannon->ColliderSize = v(PlaneAttrType::CPrecision);
    cannon->HotTime = v(PlaneAttrType::CHotThreshold);
    cannon->Damage = s(PlaneAttrType::CDmg) * v(PlaneAttrType::CDmg);
    cannon->SetDistance(v(PlaneAttrType::CFireRng));
    cannon->SparkInterval = Inverse(v(PlaneAttrType::CFreq));
    cannon->Count = kEndlessCount;

    auto missile = std::make_shared<MissileProperty>();
    // Same rule as for the cannon: an unknown missile leaves the default id and still gets its
    // figures.
    if (const auto weapon = weapons->GetWeaponProperty(WeaponType::Missile, row->MissileID))
        missile->SetWeaponId(static_cast<std::uint8_t>(weapon->Id));
    missile->ColliderSize = v(PlaneAttrType::MPrecision);
    missile->LockTime = Inverse(v(PlaneAttrType::MLockSpd));
    missile->ReloadTime = Inverse(v(PlaneAttrType::MReloadSpd));
    missile->LiveTime = kAIMissileLiveTime;
    missile->Speed = v(PlaneAttrType::MSpd);
    missile->SpeedUp = v(PlaneAttrType::MAcc);
    missile->MaxRotateAngle = v(PlaneAttrType::MTraceAngMax);
    // Used as the row gives it. This function receives no game mode, so the PvP lock scale that
    // player missiles get is not applied.
    missile->SetLockDistance(v(PlaneAttrType::MLockRng));
    missile->TraceAbility = v(PlaneAttrType::MTraceAbility);
    missile->Damage = s(PlaneAttrType::MDmg) * v(PlaneAttrType::MDmg);
    missile->Count = kEndlessCount;

    // The values are matched by position, so this list depends on the field order of PlaneRecords:
    // plane, missile, cannon, then the two free weapons.
    records = {std::move(plane), std::move(missile), std::move(cannon), nullptr, nullptr};
    return true;
}

// Fills five fields of a record the caller owns and leaves the others untouched. An unknown grade
// changes nothing and, unlike in ConfigAIPlaneWithSimpleAttr, is neither logged nor reported. No
// nature factor is applied, and the floor follows the player's curve instead of the 0.6 share.
void PropertyCfg::ConfigSpyPlane(std::int32_t grade, PlaneProperty& planeProperty) {
    const auto table = CfgDataCollection::GetAIPlaneAttrCfgData();
    const AIPlaneAttr* row = table ? table->GetAttr(grade) : nullptr;
    if (row == nullptr)
        return;
    planeProperty.RotateSpeed = row->GetAttrValueOrDefault(PlaneAttrType::Agility);
    planeProperty.OriginalHP = row->GetAttrValueOrDefault(PlaneAttrType::Armor);
    // Set before the limits below, which are both computed from it.
    planeProperty.NormalSpeed = row->GetAttrValueOrDefault(PlaneAttrType::Speed);
    planeProperty.MaxSpeed = planeProperty.NormalSpeed * kMaxSpeedScale;
    // A grade without a speed would divide by zero; such a plane keeps the slowest floor.
    planeProperty.MinSpeed = planeProperty.NormalSpeed > 0.0f
                                 ? kSpeedDownBasic + kSpeedDownArg / planeProperty.NormalSpeed
                                 : kSpeedDownBasic;
}

} // namespace Zarn

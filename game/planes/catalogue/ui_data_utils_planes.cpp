/*
 * Turns plane classes, natures, attributes, equipment, buffs and character qualities into what the
 * interface draws: sprite names, colours and rich-text strings. The methods are lookups that carry
 * no result from one call to the next, so they can be called in any order;
 * GetPlaneCharSubSloatItemTips also reads a configuration table. Values without an entry get a
 * fallback, which differs by method: white, a default sprite, "Empty" or an empty string. Several
 * names are built from a prefix and an enumeration name, so renaming a member's text changes the
 * sprite asked for.
 */
#include "game/ui/lookups/ui_data_utils.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_nature.h"
#include "game/planes/characters/plane_char_quality.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/progression/premium_type.h"

#include <cctype>

namespace Zarn {

namespace {

// Channels come in as 0 to 255 and leave as 0 to 1, so 110 becomes about 0.43.
engine::Color FromBytes(float r, float g, float b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// The table begins at value -1, hence the shift by one: value 3 reads index 4, "S". Entries must
// keep the order of the enumeration's numbers; a value outside the table gives an empty view.
std::string_view CategoryName(PlaneCategory category) {
    static constexpr std::string_view kNames[] = {"None", "C",  "B",  "A",   "S",    "S2",   "X",
                                                  "X2",   "X3", "X4", "Air", "Army", "Navy", "End"};
    const auto index = static_cast<std::int32_t>(category) + 1;
    return index >= 0 && index < static_cast<std::int32_t>(std::size(kNames)) ? kNames[index] : std::string_view();
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The cast matters because std::toupper is undefined for negative values other than EOF, and a
    // plain char beyond ASCII may be negative.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// An empty name stays empty, so a caller testing for "no icon" does not receive a bare "_1" or
// "_2".
std::string WithSide(std::string name, bool leftSide) {
    return name.empty() ? name : name + (leftSide ? "_1" : "_2");
}

} // namespace

// These are set by function calls at program start, so static initialisers in other translation
// units must not count on them. GetBlueprintCategoryColor takes the names ending in _1 for dark
// backgrounds and the others for light ones.
const engine::Color UIDataUtils::Blueprint_Color_C = FromBytes(110, 110, 115, 255);
const engine::Color UIDataUtils::Blueprint_Color_B = FromBytes(55, 85, 205, 255);
const engine::Color UIDataUtils::Blueprint_Color_A = FromBytes(210, 125, 0, 255);
const engine::Color UIDataUtils::Blueprint_Color_S = FromBytes(160, 0, 215, 255);
const engine::Color UIDataUtils::Blueprint_Color_C_1 = FromBytes(221, 221, 222, 255);
const engine::Color UIDataUtils::Blueprint_Color_B_1 = FromBytes(130, 165, 255, 255);
const engine::Color UIDataUtils::Blueprint_Color_A_1 = FromBytes(255, 206, 96, 255);
const engine::Color UIDataUtils::Blueprint_Color_S_1 = FromBytes(235, 135, 255, 255);

// Scales by CX where FromBytes divides by 255. Alpha is scaled as well, so it must be given in the
// same units as the colours.
engine::Color UIDataUtils::ConvertColor(float r, float g, float b, float a) {
    return {r * CX, g * CX, b * CX, a * CX};
}

std::string UIDataUtils::GetBlueprintCategoryIcon(PlaneCategory category) {
    // S2 has no icon name of its own and borrows the one of S; without this test it would become
    // "Icon_S2".
    if (category == PlaneCategory::S || category == PlaneCategory::S2)
        return "Icon_S";
    return "Icon_" + std::string(CategoryName(category));
}

engine::Color UIDataUtils::GetBlueprintCategoryColor(PlaneCategory category, bool darkBackground) {
    switch (category) {
    case PlaneCategory::C:
        return darkBackground ? Blueprint_Color_C_1 : Blueprint_Color_C;
    case PlaneCategory::B:
        return darkBackground ? Blueprint_Color_B_1 : Blueprint_Color_B;
    case PlaneCategory::A:
        return darkBackground ? Blueprint_Color_A_1 : Blueprint_Color_A;
    case PlaneCategory::S:
        return darkBackground ? Blueprint_Color_S_1 : Blueprint_Color_S;
    // S2 ends up white here, although GetBlueprintCategoryIconColor gives it the colour of S.
    default:
        return engine::Color::White();
    }
}

engine::Color UIDataUtils::GetBlueprintCategoryIconColor(PlaneCategory category) {
    switch (category) {
    case PlaneCategory::S:
    case PlaneCategory::S2:
        return ConvertColor(255, 153, 255, 255);
    case PlaneCategory::A:
        return ConvertColor(255, 204, 102, 255);
    case PlaneCategory::B:
        return ConvertColor(153, 204, 255, 255);
    default:
        return engine::Color::White();
    }
}

std::string UIDataUtils::GetBlueprintLevelBgSprite(PlaneCategory category) {
    switch (category) {
    case PlaneCategory::C:
        return Bottom_Level_Lightblue;
    case PlaneCategory::A:
        return Bottom_Level_Yellow;
    case PlaneCategory::S:
    case PlaneCategory::S2:
        return Bottom_Level_Purple;
    // B has no case of its own: it shares the deep blue with None and the classes beyond S2.
    default:
        return Bottom_Level_Deepblue;
    }
}

engine::Color UIDataUtils::GetPlaneClassBgColor(PlaneCategory category) {
    switch (category) {
    case PlaneCategory::B:
        return FromBytes(105, 130, 210, 255);
    case PlaneCategory::A:
        return FromBytes(210, 170, 90, 255);
    case PlaneCategory::S:
        return FromBytes(145, 90, 210, 255);
    // C takes this grey too, along with S2 and the rest, whereas GetPlaneClassTextColor has a
    // separate colour for C.
    default:
        return FromBytes(185, 190, 200, 255);
    }
}

engine::Color UIDataUtils::GetPlaneClassTextColor(PlaneCategory category) {
    switch (category) {
    case PlaneCategory::C:
        return FromBytes(222, 222, 222, 255);
    case PlaneCategory::B:
        return FromBytes(200, 205, 251, 255);
    case PlaneCategory::A:
        return FromBytes(230, 210, 170, 255);
    case PlaneCategory::S:
        return FromBytes(215, 185, 250, 255);
    default:
        return FromBytes(185, 190, 200, 255);
    }
}

// The four icon names are repeated in GetEquipmentNatureIcon, so change both together. The
// fallbacks differ: "Empty" here, an empty string there.
std::string UIDataUtils::GetPlaneNatureIcon(PlaneNature nature) {
    switch (nature) {
    case PlaneNature::Agility:
        return "Icon_PlaneType_Agility";
    case PlaneNature::Attack:
        return "Icon_PlaneType_Attack";
    case PlaneNature::Defense:
        return "Icon_PlaneType_Denfence";
    case PlaneNature::Blance:
        return "Icon_PlaneType_Balence";
    default:
        return "Empty";
    }
}

std::string UIDataUtils::GetPlaneAttrIcon(PlaneAttrType attr) {
    using A = PlaneAttrType;
    // Built on the first call and kept for later ones. A new attribute needs an entry here, or it
    // is shown with the armor icon.
    static const std::unordered_map<A, std::string> planeAttrIconDic{
        {A::Agility, "A1_T12_Agility"},
        {A::Armor, "A2_T1_Armor"},
        {A::Speed, "A3_T10_Speed"},
        {A::Acc, "A4_T11_Acceleration"},
        {A::Energy, "A5_T6_Energy"},
        {A::MDmg, "A6_T21_Missile_Damage"},
        {A::CDmg, "A7_T24_Cannon_Damage"},
        {A::MLockRng, "A8_Lock_Range"},
        {A::MLockSpd, "A9_T20_Lock_Speed"},
        {A::MTraceAbility, "A10_T22_Missile_Tacking"},
        {A::CritProb, "A11_T13_Critical_Strike"},
        {A::CHotThreshold, "A12_T25_Overheat_Threshold"},
        {A::CColdSpd, "A13_T26_Cannon_Cooldown"},
        {A::CFireRng, "A14_Cannon_Range"},
        {A::CPrecision, "A15_Cannon_Precision"},
        {A::CSpd, "A16_Cannoon_Speed"},
        {A::MReloadSpd, "A17_T23_Missile_Reload"},
        {A::MSpd, "A18_Missile_Speed"},
        {A::EnergyRec, "A19_T7_14_19_Energy_Regeneration"},
        {A::eMTraceAbilityRdc, "A20_T3_Electric_Jaming"},
        {A::DodgeMotionSpd, "A21_T8_Maneuver_Speed"},
        {A::CDmgRdc, "A22_T4_Damage_Reduction_vs_Cannons"},
        {A::MDmgRdc, "A23_T5_Damage_Reduction_vs_Missiles"},
        {A::eMLockRngRdc, "A24_T2_Stealth_Rating"},
        {A::eMLockSpdRdc, "A25_T9_Evasion"},
    };
    const auto found = planeAttrIconDic.find(attr);
    if (found != planeAttrIconDic.end())
        return found->second;
    // The log names the attribute without an icon. The at() below cannot throw as long as the
    // Armor entry stays in the table.
    engine::Log::Error("属性未配置图标:" + std::string(PlaneAttrTypeName(attr)));
    return planeAttrIconDic.at(A::Armor);
}

std::string UIDataUtils::GetEquipmentNatureIcon(EquipmentNature nature) {
    switch (nature) {
    case EquipmentNature::Agility:
        return "Icon_PlaneType_Agility";
    case EquipmentNature::Attack:
        return "Icon_PlaneType_Attack";
    case EquipmentNature::Defense:
        return "Icon_PlaneType_Denfence";
    case EquipmentNature::Blance:
        return "Icon_PlaneType_Balence";
    default:
        return {};
    }
}

std::string UIDataUtils::GetEquipmentNoInstallIcon(EquipmentType type) {
    switch (type) {
    case EquipmentType::armor:
        return "Not_Installed_Armor";
    case EquipmentType::engine:
        return "Not_Installed_Engine";
    case EquipmentType::crane:
        return "Not_Installed_Crane";
    case EquipmentType::radar:
        return "Not_Installed_Radar";
    default:
        return {};
    }
}

// The sprite numbers do not rise with the level: below 2 gives Equipment_BGK_1, 2 gives
// Equipment_BGK_3, and 3 or more gives Equipment_BGK_2.
std::string UIDataUtils::GetEquipmentBgSprite1(std::int32_t level) {
    if (level < 2)
        return Equipment_BGK_1;
    return level == 2 ? Equipment_BGK_3 : Equipment_BGK_2;
}

std::string UIDataUtils::GetEquipmentBgSprite2(std::int32_t level) {
    if (level < 2)
        return Tab_5;
    return level == 2 ? Tab_4 : Tab_2;
}

// Uses the same tabs as GetEquipmentBgSprite2: Epic looks like level 3 and up, Rare like level 2,
// and any other rarity like the levels below.
std::string UIDataUtils::GetEquipmentRarityBKG(EquipmentRarity rarity) {
    if (rarity == EquipmentRarity::Epic)
        return Tab_2;
    return rarity == EquipmentRarity::Rare ? Tab_4 : Tab_5;
}

std::string UIDataUtils::GetCraneTemplateName(std::int32_t level, std::int32_t effectIdx) {
    static const TextDic craneTemplateDic{
        {"1_1", "DC4"}, {"1_2", "DC6"}, {"1_3", "DC5"}, {"2_1", "DC3"}, {"2_2", "DC2"},
        {"2_3", "DC1"}, {"3_1", "DC7"}, {"3_2", "DC8"}, {"3_3", "DC9"},
    };
    // The key joins both numbers, so level 2 with effect 2 looks up "2_2" and finds "DC2". An
    // empty result counts as not found and becomes "DC1", which is also the regular answer for
    // "2_3".
    const std::string name = GetValueFromDic(std::to_string(level) + "_" + std::to_string(effectIdx), craneTemplateDic);
    return name.empty() ? "DC1" : name;
}

// The side becomes a suffix: Attack gives "Buff_Attack_1" on the left and "Buff_Attack_2" on the
// right. Types without a case give an empty string with no suffix.
std::string UIDataUtils::GetBuffIconInBattle(PremiumType type, bool leftSide) {
    switch (type) {
    case PremiumType::Attack:
        return WithSide("Buff_Attack", leftSide);
    case PremiumType::Armor:
        return WithSide("Buff_Armor", leftSide);
    case PremiumType::MissileReload:
        return WithSide("Buff_Reload", leftSide);
    case PremiumType::EnergyRecover:
        return WithSide("Buff_Energy", leftSide);
    case PremiumType::DamageReduce:
        return WithSide("Buff_Damage_Reduction_vs_Missiles", leftSide);
    default:
        return {};
    }
}

std::string UIDataUtils::GetEquipmentBuffIconInBattle(std::string_view equipmentId, bool leftSide) {
    // The id is taken apart first because just its code part selects the icon; the comparison is
    // exact, so a lower-case code finds nothing.
    const std::string code = EquipmentRecordIndexDetail::DissectToDetail(equipmentId).code;
    if (code == "A")
        return WithSide("Buff_E_Armor", leftSide);
    if (code == "C")
        return WithSide("Buff_E_Crane", leftSide);
    if (code == "E")
        return WithSide("Buff_E_Engine", leftSide);
    if (code == "R")
        return WithSide("Buff_E_Radar", leftSide);
    return {};
}

std::string UIDataUtils::GetPlaneCharSubSloatItemTips(PlaneCategory category) {
    // Indexed by the quality's number, so the entries must follow the enumeration's order. They
    // repeat Blueprint_Color_C, B, A and S in hexadecimal: #3755CD is 55, 85, 205. Change both
    // together.
    static constexpr const char* kQualityColors[] = {"#6E6E73FF", "#3755CDFF", "#D27D00FF", "#A000D7FF"};
    const auto piece = [](PlaneCharQuality quality) {
        return "<color=" + std::string(kQualityColors[static_cast<std::int32_t>(quality)]) + ">" +
               std::string(PlaneCharQualityName(quality)) + "</color>";
    };
    const auto qualities = CfgDataCollection::GetPlaneCharacterMiscCfgData()->GetPlaneCharQualities(category);
    if (qualities.empty())
        return {};
    if (qualities.size() == 1)
        return piece(qualities.front());
    // Shows just the two ends, so the list must come sorted by quality; three qualities give the
    // first and the last joined by "~".
    return piece(qualities.front()) + "~" + piece(qualities.back());
}

std::string UIDataUtils::GetPlaneCharValue(PlaneCharQuality quality, std::string_view value) {
    // The percent sign is added here, so the value must be passed without one.
    const auto colored = [&](std::string_view color) {
        return "<color=" + std::string(color) + ">" + std::string(value) + "%</color>";
    };
    switch (quality) {
    case PlaneCharQuality::C:
        return colored("#A9A8A6FF");
    case PlaneCharQuality::B:
        return colored("#82A5FFFF");
    case PlaneCharQuality::A:
        return colored("#FFCE60FF");
    // S and any unlisted quality share this colour. It equals Blueprint_Color_S_1 (235, 135, 255),
    // and the B and A colours match their _1 constants too, but the grey of C does not.
    default:
        return colored("#EB87FFFF");
    }
}

// The id is upper-cased, so "ab" and "AB" lead to the same "Icon_AB".
std::string UIDataUtils::GetPlaneCharIcon(std::string_view typeId) {
    return "Icon_" + Upper(typeId);
}

std::string UIDataUtils::GetPlaneCharUnlockIcon(std::string_view typeId) {
    return GetPlaneCharIcon(typeId);
}

std::string UIDataUtils::GetPlaneCharIconInGame(std::string_view typeId) {
    return "Icon_GM_" + Upper(typeId);
}

std::string UIDataUtils::GetPlaneCharQualityIcon(PlaneCharQuality quality) {
    return "Icon_" + std::string(PlaneCharQualityName(quality));
}

// Gives the same sprite as the plain icon; callers that mean the unlocked state have their own
// entry point, so the two can be told apart later without touching them.
std::string UIDataUtils::GetPlaneCharQualityUnlockIcon(PlaneCharQuality quality) {
    return GetPlaneCharQualityIcon(quality);
}

std::string UIDataUtils::GetPlaneCharQualityBg(PlaneCharQuality quality) {
    return "Feature_Frame_" + std::string(PlaneCharQualityName(quality));
}

std::string UIDataUtils::GetPlaneCharQualityUnlockBg(PlaneCharQuality quality) {
    return GetPlaneCharQualityBg(quality);
}

std::string UIDataUtils::GetPlaneCharQualityLockedBg() {
    return "Feature_Frame_Gray";
}

std::string UIDataUtils::GetPlaneCharPreviewQualityBg(PlaneCharQuality quality, std::int32_t index,
                                                      std::int32_t totalCount) {
    const std::string name = "Sp_TitleBg_" + std::string(PlaneCharQualityName(quality));
    if (quality == PlaneCharQuality::S)
        return name;
    // The last item of the row gets "_02" and those before it "_01": with a total of 3, indexes 0
    // and 1 take "_01" and index 2 takes "_02". S has returned above with no suffix, whatever its
    // position.
    return name + (index < totalCount - 1 ? "_01" : "_02");
}

} // namespace Zarn

/*
 * Turns game codes, ids and reward items into the names of sprites, textures and particle effects
 * for the interface. Most methods look a code up in one of the constant tables here or build the
 * name from a prefix and a number, while weapon, plane and some icon names come from the config
 * tables and PlaneCodeMgr. GetRewardIcon and GetIAPResIcon sit on top: they read an item's kind
 * from k1 and its id from k2 and pass the id to the matching method. An unknown code mostly gives
 * an empty text, though a few methods fall back to a default name.
 */
#include "game/core/lookups/ui_data_utils.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/db_icon_cfg_data.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/weapons/weapon_property.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/planes/weapons/weapon_type.h"

#include <map>

namespace Zarn {

namespace {

// Scales channels from the 0 to 255 range to 0 to 1, so 128 becomes about 0.502.
engine::Color FromBytes(float r, float g, float b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

const std::unordered_map<std::int32_t, std::string> smallBoostIconNamedic{
    {1, "Boost1_XP_Small"},
    {2, "Boost2_Dold_Small"},
    {3, "Boost3_attack_Small"},
    {4, "Boost4_Armor_Small"},
    {5, "Boost5_Reload_Small"},
    {6, "Boost6_Energy_Small"},
    {7, "Boost7_Damage_Reduction_vs_Missiles_Small"},
};

// Built by a function because two runs of ids are filled in by loops after the listed ones.
// Different ids may share a sprite.
std::unordered_map<std::int32_t, std::string> ChestIcons() {
    std::unordered_map<std::int32_t, std::string> icons{
        {11, "RW_DZ1_Silver_Chest"},
        {12, "RW_DZ2_Gold_Chest"},
        {13, "RW_DZ3_Magical_Chest"},
        {14, "RW_DZ4_Huge_Chest"},
        {15, "RW_DZ5_Epic_Chest"},
        {16, "RW_DZ6_Legendary_Chest"},
        {17, "RW_DZ7_Super_Magical_Chest"},
        {21, "RW_DT1_Grey_Silver_Chest"},
        {22, "RW_DT2_Black_Gold_Chest"},
        {23, "RW_DT3_Dark_King_Chest"},
        {31, "RW_Season_Chest"},
        {41, "SupplyBox_Large"},
        {42, "SupplyBox_Top"},
        {43, "SupplyBox_Super"},
        {61, "RW_Mian_fei"},
        {62, "RW_Icon_Versus_box"},
        {63, "RW_DZ3_Magical_Chest"},
        {64, "RW_DZ4_Huge_Chest"},
        {65, "RW_DZ6_Legendary_Chest"},
        {67, "RW_NewPlayerSupplyBox"},
        {81, "RW_Team_Chest"},
        {101, "RW_DT4_Dr_Ghost_Chest"},
        {201, "RW_Mian_fei"},
        {202, "RW_Mian_fei"},
        {305, "Icon_Ace_Treasure"},
        {306, "RW_DZ6_Legendary_Chest"},
    };
    // emplace does not replace an entry, so an id listed above would keep its own icon if these
    // ranges were ever widened over it.
    for (std::int32_t id = 102; id <= 109; ++id)
        icons.emplace(id, "RW_Event_Chest");
    // Gives ids 3011 to 3015 the suffixes "_01" to "_05". The "0" is part of the fixed text, so
    // the pattern fits single-digit numbers only.
    for (std::int32_t n = 1; n <= 5; ++n)
        icons.emplace(3010 + n, "RW_TerritoryBattleChest_0" + std::to_string(n));
    return icons;
}

// Filled while the program starts up, as are the other maps in this file, so static initialisers
// elsewhere cannot count on finding it ready.
const std::unordered_map<std::int32_t, std::string> _chestIconData = ChestIcons();
constexpr const char* kDefaultChestIcon = "RW_DZ1_Silver_Chest";

// One reward code with its sprite name for the large and for the small form. The views point at
// string literals, which live as long as the program.
struct ChampionsIcon {
    std::string_view code;
    std::string_view big;
    std::string_view small;
};
constexpr ChampionsIcon kChampionsIcons[] = {
    {"diamond", "RW_Icon_Diamond", "RW_Icon_Diamond"},
    {"AV-202", "Avatar_202", "Avatar_202"},
    {"AV-203", "Avatar_203", "Avatar_203"},
    {"AV-204", "Avatar_204", "Avatar_204"},
    {"JB-1", "RW_ChampionsCup_GoldTrophy_2", "ChampionsCup_GoldTrophy_2"},
    {"JB-2", "RW_ChampionsCup_SilverTrophy_2", "ChampionsCup_SilverTrophy_2"},
    {"JB-3", "RW_ChampionsCup_BronzeTrophy_2", "ChampionsCup_BronzeTrophy_2"},
    {"JB-4", "RW_ChampionsCup_Medal_1", "ChampionsCup_Medal_1"},
    {"JB-5", "RW_ChampionsCup_Medal_2", "ChampionsCup_Medal_2"},
    {"JB-6", "RW_ChampionsCup_Medal_3", "ChampionsCup_Medal_3"},
};

// Indexed by level - 1, and the suffixes below by the effect index, where 0 adds nothing.
// GetEquipmentIcon checks both ranges before it reads them, so its limits must change along with
// the lengths of these arrays.
constexpr const char* kEquipmentQualities[] = {"Normal", "Uncommon", "Epic"};
constexpr const char* kEquipmentEffectSuffixes[] = {"", "1", "2", "3"};

std::string_view BeforeFirst(std::string_view text, char separator) {
    // Without a separator find returns npos, and substr then yields the whole text.
    return text.substr(0, text.find(separator));
}

// Knows single letters only. "S2" or a longer code gives None, which GetRewardIcon turns into an
// empty name.
PlaneCategory CategoryOfLetter(std::string_view letter) {
    if (letter == "C")
        return PlaneCategory::C;
    if (letter == "B")
        return PlaneCategory::B;
    if (letter == "A")
        return PlaneCategory::A;
    if (letter == "S")
        return PlaneCategory::S;
    if (letter == "X")
        return PlaneCategory::X;
    return PlaneCategory::None;
}

} // namespace

const engine::Color UIDataUtils::RED_TXT_COLOR = FromBytes(250, 90, 50, 255);
const engine::Color UIDataUtils::GREEN_TXT_COLOR = FromBytes(128, 255, 0, 255);
const engine::Color UIDataUtils::WHITE_TXT_COLOR = FromBytes(255, 255, 255, 255);

// Names are stored in their plain form, and the callers that want the reward form put
// RewardIconNamePrefix in front. A name that already carried the prefix would get it twice.
const UIDataUtils::TextDic UIDataUtils::resourceIconDic{
    {"gold", "Icon_Gold"},         {"diamond", "Icon_Diamond"}, {"moneyT", "LegionCash"},
    {"A1", "Parts_A_01"},          {"A2", "Parts_A_02"},        {"A3", "Parts_A_03"},
    {"B1", "Parts_B_01"},          {"B2", "Parts_B_02"},        {"B3", "Parts_B_03"},
    {"C1", "Parts_C_01"},          {"C2", "Parts_C_02"},        {"C3", "Parts_C_03"},
    {"D1", "Parts_D_01"},          {"D2", "Parts_D_02"},        {"D3", "Parts_D_03"},
    {"AX", "Mysterious_Material"}, {"T1", "Icon_Chip"},         {"P1", "PM1_ECU"},
    {"P2", "PM2_Super_CPU"},       {"P3", "PM3_Screw"},         {"P4", "PM4_Optical_Fiber"},
    {"P5", "PM5_Fireware"},        {"P6", "PM6_Super_Motor"},   {"TaskScore", "Icon_MissionPoints"},
    {"CKey", "Icon_Key"},
};

// These names are complete as written and are returned without RewardIconNamePrefix.
const UIDataUtils::TextDic UIDataUtils::rewardIconDic{
    {"LTZHK_C", "RW_ReplaceCard_01"},        {"LTZHK_B", "RW_ReplaceCard_02"},
    {"LTZHK_A", "RW_ReplaceCard_03"},        {"LTZHK_S", "RW_ReplaceCard_04"},
    {"LTJZ_C", "RW_Blueprint_Scroll_01"},    {"LTJZ_B", "RW_Blueprint_Scroll_02"},
    {"LTJZ_A", "RW_Blueprint_Scroll_03"},    {"LTJZ_S", "RW_Blueprint_Scroll_04"},
    {"LTJZ_RY", "RW_Blueprint_Scroll_05"},   {"CJJB", "RW_Icon_SuperGoldCoin"},
    {"F_Medal", "RW_AA_Icon_MissionPoints"},
};

std::string UIDataUtils::GetValueFromDic(std::string_view key, const TextDic& dic) {
    const auto found = dic.find(std::string(key));
    return found != dic.end() ? found->second : std::string();
}

std::string UIDataUtils::GetCostSprite(std::string_view costType, bool rewardForm) {
    const auto found = resourceIconDic.find(std::string(costType));
    // The resource table goes first. A code found only in the reward table gives the same name
    // whatever rewardForm says, and one in neither gives an empty text.
    if (found == resourceIconDic.end())
        return GetValueFromDic(costType, rewardIconDic);
    return rewardForm ? RewardIconNamePrefix + found->second : found->second;
}

std::string UIDataUtils::GetBlueprintPropIcon(std::string_view resId) {
    return GetValueFromDic(resId, resourceIconDic);
}

std::string UIDataUtils::GetChestIcon(std::int32_t chestId) {
    const auto found = _chestIconData.find(chestId);
    // An id that is not listed gets the default chest, so the result is never empty.
    return found != _chestIconData.end() ? found->second : kDefaultChestIcon;
}

std::string UIDataUtils::GetAvatarSprite(std::string_view avatarId) {
    // Parsing only checks the id: the text itself goes into the name, and an id that is not a
    // number is replaced by "1".
    const std::string id = engine::NumberParse::TryParseInt32(avatarId) ? std::string(avatarId) : "1";
    // The China channel's flag avatars ("CN_Avatar_") ship only with that channel's build; a
    // desktop build shows every avatar from the common set.
    return "Avatar_" + id;
}

std::string UIDataUtils::GetWeaponSprite(WeaponType type, std::int32_t weaponId) {
    if (type == WeaponType::Cannon)
        return "RW_Cannon_" + std::to_string(weaponId);
    if (type == WeaponType::Missile)
        return "RW_Missile_" + std::to_string(weaponId);
    return {};
}

std::optional<std::string> UIDataUtils::GetWeaponSprite(std::string_view weaponCode) {
    const auto row = CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>()->GetWeaponProperty(weaponCode);
    // A missing row is logged and returned as no value, which differs from the empty name of a
    // weapon that is neither cannon nor missile. The callers in this file treat both as an empty
    // text.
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

std::string UIDataUtils::GetPushPlaneTextureName(std::string_view planeCode) {
    return "PUSH_" + std::string(planeCode);
}

std::string UIDataUtils::GetFreeChestBlueprintIcon(std::optional<std::string_view> categoryName) {
    // An optional without a value compares unequal to any text, so a missing category drops
    // through to the gray icon, just as an unlisted one does.
    if (categoryName == "A")
        return "Icon_Blueprint_Orange";
    if (categoryName == "B")
        return "Icon_Blueprint_Blue";
    if (categoryName == "S" || categoryName == "S2")
        return "Icon_Blueprint_Purple";
    return "Icon_Blueprint_Gray";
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
    // Categories without a case, such as C and X, end up with the gray icon through the empty
    // optional.
    default:
        return GetFreeChestBlueprintIcon(std::nullopt);
    }
}

std::string UIDataUtils::GetOAPremiumIcon(std::string_view key) {
    const std::string id = "R_" + std::string(key);
    // The id built above doubles as the fallback name when the icon table has no entry for it.
    return CfgDataCollection::GetDBIconCfgData()->GetIcon(id).value_or(id);
}

std::string UIDataUtils::GetFestivalGiftBagBannerIcon(std::string_view festivalTag, engine::Vector3& scale) {
    const std::string id = "ActIcon_" + std::string(festivalTag);
    return CfgDataCollection::GetDBIconCfgData()->GetIcon(id, scale).value_or(id);
}

std::string UIDataUtils::GetChampionsRewardIcon(std::string_view rewardCode, bool bigForm) {
    // A linear scan of a short table. Entries such as "diamond" have the same name in both forms,
    // so bigForm matters only for the "JB-" codes.
    for (const ChampionsIcon& icon : kChampionsIcons)
        if (icon.code == rewardCode)
            return std::string(bigForm ? icon.big : icon.small);
    return {};
}

std::string UIDataUtils::GetEquipmentIcon(EquipmentType type, std::int32_t level, std::int32_t effectIdx) {
    // Guards the two array reads below. Level 2 with effect 3 passes and ends the name in
    // "_Uncommon3", while level 0 or 4 gives an empty text.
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

std::string UIDataUtils::GetPremiumSprite_Small(std::int32_t premiumType) {
    const auto found = smallBoostIconNamedic.find(premiumType);
    return found != smallBoostIconNamedic.end() ? found->second : std::string();
}

std::string UIDataUtils::GetIAPDiamondSprite(std::int32_t index) {
    return "Iap_" + std::to_string(index);
}

std::string UIDataUtils::GetTeamGiftIcon(std::int32_t index) {
    return "IAP_Team_" + std::to_string(index);
}

std::string UIDataUtils::GetGoldSprite(std::string_view id) {
    return "Icon_GoldPile_" + std::string(id);
}

std::string UIDataUtils::GetMonthlyCardIcon(std::int32_t index) {
    // The index counts from 0 and the sprite names from 1, so index 0 gives "Icon_Monthly_Card_1".
    return "Icon_Monthly_Card_" + std::to_string(index + 1);
}

std::string UIDataUtils::GetVipIcon(std::int32_t vipLevel) {
    return "Vip_" + std::to_string(vipLevel);
}

std::string UIDataUtils::GetIAPResIcon(const RewardContentItem* item, engine::Vector3& scale,
                                       engine::Vector3& eulerAngles) {
    // Both outputs are reset before anything can return, so a caller that reuses its vectors does
    // not keep the scale or tilt of an earlier item.
    scale = {1.0f, 1.0f, 1.0f};
    eulerAngles = {0.0f, 0.0f, 0.0f};
    if (item == nullptr || item->k1.empty())
        return {};
    // Sets the same factor on all three axes and passes the sprite name through, so that a branch
    // can do both in one return.
    const auto scaled = [&](std::string sprite, float factor) {
        scale = {factor, factor, factor};
        return sprite;
    };
    const std::string& kind = item->k1;
    const std::string& id = item->k2;
    if (kind == "LT")
        return scaled(GetFreeChestBlueprintIcon(std::string_view(id)), 0.9f);
    if (kind == "LJ") {
        // Text that is not a number and a real 0 both end as 0 and give no sprite. Grade 2 gives
        // "Parts_Random_02".
        const std::int32_t grade = engine::NumberParse::TryParseInt32(id).value_or(0);
        return grade != 0 ? "Parts_Random_0" + std::to_string(grade) : std::string();
    }
    if (kind == "DD" || kind == "JP") {
        // Weapon sprites are tilted by 45 degrees and shrunk. Both settings stay in place even
        // when the weapon is unknown and the name comes back empty.
        eulerAngles = {0.0f, 0.0f, 45.0f};
        return scaled(GetWeaponSprite(id).value_or(""), 0.27f);
    }
    if (kind != "R")
        return {};
    static const std::map<std::string, std::pair<std::string, float>, std::less<>> kResources{
        {"diamond", {"IAP_1", 0.66f}}, {"gold", {"Icon_GoldPile_1", 0.59f}},   {"CKey", {"Icon_Key", 1.2f}},
        {"T1", {"Icon_Chip", 0.9f}},   {"AX", {"Mysterious_Material", 0.85f}},
    };
    const auto found = kResources.find(id);
    // A resource that is not listed leaves the scale at 1, because scaled is not called for it.
    return found != kResources.end() ? scaled(found->second.first, found->second.second) : std::string();
}

std::string UIDataUtils::GetIAPResAmount(std::string_view resId, std::int32_t amount) {
    const std::string number = std::to_string(amount);
    // Wraps the number in a rich-text colour for diamonds and gold. Other resources get the bare
    // digits.
    if (resId == "diamond")
        return "<color=#ED93E0FF>" + number + "</color>";
    if (resId == "gold")
        return "<color=#FFDC3CFF>" + number + "</color>";
    return number;
}

std::string UIDataUtils::GetParticleName(std::string_view resId) {
    // Must come before the "LTJZ_" prefix test, which would also match this code and give
    // "UIEfx_BPbookRY".
    if (resId == "LTJZ_RY")
        return "UIEfx_BPbookSR";
    if (resId.starts_with("LTZHK_"))
        return "UIEfx_BPcard";
    if (resId.starts_with("LTJZ_")) {
        // Drops the five characters of "LTJZ_". What remains ends the name, with S written as SR:
        // "LTJZ_A" gives "UIEfx_BPbookA" and "LTJZ_S" gives "UIEfx_BPbookSR".
        const std::string_view rest = resId.substr(5);
        return "UIEfx_BPbook" + std::string(rest == "S" ? "SR" : rest);
    }
    if (resId == "CJJB")
        return "UIEfx_SuperGold";
    return {};
}

std::string UIDataUtils::GetRewardIcon(const RewardContentItem& item, bool pileForm) {
    const std::string& kind = item.k1;
    const std::string& id = item.k2;
    // Reads a chest id from text. If it is not a number, the flag chooses between an empty name
    // and id 0, which is not in the chest table and so gives the default chest.
    const auto chestOf = [](std::string_view text, bool zeroWhenMalformed) -> std::string {
        const auto chestId = engine::NumberParse::TryParseInt32(text);
        if (!chestId && !zeroWhenMalformed)
            return {};
        return GetChestIcon(chestId.value_or(0));
    };
    // The chest id is what stands before a "?", so "12?5" is looked up as 12 and gives the gold
    // chest.
    if (kind == "SMBX")
        return chestOf(BeforeFirst(id, '?'), true);
    if (kind == "BX" || kind == "chest")
        return chestOf(id, false);
    if (kind == "AV")
        return RewardIconNamePrefix + GetAvatarSprite(BeforeFirst(id, '_'));
    if (kind == "DD" || kind == "JP") {
        return GetWeaponSprite(id).value_or("");
    }
    if (kind == "MK")
        return id.empty() ? "RW_PM_Random" : GetCostSprite(id, true);
    // A one-character id is a grade, so "2" gives "RW_Parts_Random_02". A longer one such as "A1"
    // names a particular part and is looked up in the resource table.
    if (kind == "LJ")
        return id.size() == 1 ? "RW_Parts_Random_0" + id : GetCostSprite(id, true);
    if (kind == "LT" || kind == "BP") {
        // The length tells the two meanings apart: one character is a category letter, and
        // anything else is handed on as a plane code.
        if (id.size() != 1)
            return GetBlueprintPlaneTexturePath(id);
        const PlaneCategory category = CategoryOfLetter(id);
        return category == PlaneCategory::None ? std::string()
                                               : RewardIconNamePrefix + GetFreeChestBlueprintIcon(category);
    }
    if (kind == "_R")
        return RewardIconNamePrefix + GetOAPremiumIcon(id);
    if (kind == "FJ")
        return GetPlaneTexturePath(id);
    if (kind == "E") {
        const EquipmentRecordIndexDetail detail = EquipmentRecordIndexDetail::DissectToDetail(id);
        // An id that could not be taken apart gives an empty name and its detail fields are not
        // used.
        return detail.isValid ? GetEquipmentIcon(detail) : std::string();
    }
    if (kind == "R") {
        // Only gold and diamonds have a pile picture. Other resources go on to the tables below
        // even when pileForm is set.
        if (pileForm && id == "gold")
            return "RW_Icon_GoldPile_1";
        if (pileForm && id == "diamond")
            return "RW_Iap_1";
        const auto found = resourceIconDic.find(id);
        return found != resourceIconDic.end() ? RewardIconNamePrefix + found->second
                                              : GetValueFromDic(id, rewardIconDic);
    }
    if (kind == "VIP")
        return "RW_Icon_VIP";
    // The length is tested first so that kind[3] exists. The digits 1 to 6 match the "JB-" rows of
    // kChampionsIcons, and a new row there needs this range widened.
    if (kind.size() == 4 && kind.starts_with("JB-") && kind[3] >= '1' && kind[3] <= '6')
        return GetChampionsRewardIcon(kind, true);
    return {};
}

} // namespace Zarn

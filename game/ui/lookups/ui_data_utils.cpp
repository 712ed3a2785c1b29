/*
 * Turns item codes, ids and indexes into the names of sprites, textures and particle effects. Some
 * names come from fixed tables, others are a prefix joined to the caller's text or number, and two
 * go through the icon table of CfgDataCollection. Joined names are not checked against any list,
 * so a wrong index still gives a name. The hash maps are filled during static initialisation, so
 * static initialisers in other source files must not rely on them.
 */
#include "game/ui/lookups/ui_data_utils.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/core/text/number_text.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/db_icon_cfg_data.h"

#include <map>

namespace Zarn {

namespace {

// Divides by 255 rather than multiplying by CX, so a full channel comes out as exactly 1. Values
// are not clamped.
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

// Builds the chest table once, for _chestIconData. Ids in a row that share a picture are added by
// loops; emplace leaves an existing entry alone, so an id listed in the braces keeps its picture
// if a loop also covers it.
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
        {201, "RW_Recruit_Chest"},
        {202, "RW_Mian_fei"},
        {305, "Icon_Ace_Treasure"},
        {306, "RW_DZ6_Legendary_Chest"},
    };
    for (std::int32_t id = 102; id <= 109; ++id)
        icons.emplace(id, "RW_Event_Chest");
    // The battle activities' chests: the bosses' own, the versus league's box for each class, and
    // the score rushes' event chest, so no activity opens the plain default chest.
    icons.emplace(401, "RW_DT4_Dr_Ghost_Chest");
    icons.emplace(402, "RW_DT2_Black_Gold_Chest");
    icons.emplace(403, "RW_DT3_Dark_King_Chest");
    for (std::int32_t id = 411; id <= 414; ++id)
        icons.emplace(id, "RW_Icon_Versus_box");
    for (std::int32_t id = 421; id <= 423; ++id)
        icons.emplace(id, "RW_Event_Chest");
    // Ids 3011 to 3015 get the endings _01 to _05. The zero is part of the fixed text, so this
    // pattern holds for one-digit numbers only.
    for (std::int32_t n = 1; n <= 5; ++n)
        icons.emplace(3010 + n, "RW_TerritoryBattleChest_0" + std::to_string(n));
    return icons;
}

const std::unordered_map<std::int32_t, std::string> _chestIconData = ChestIcons();
constexpr const char* kDefaultChestIcon = "RW_DZ1_Silver_Chest";

// One reward code with its two picture names. The views point at string literals, which live as
// long as the program.
struct ChampionsIcon {
    std::string_view code;
    std::string_view big;
    std::string_view small;
};
// Diamonds and avatars have the same picture in both forms; the JB codes have a large name with
// "RW_" and a small one without it.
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

} // namespace

const engine::Color UIDataUtils::RED_TXT_COLOR = FromBytes(250, 90, 50, 255);
const engine::Color UIDataUtils::GREEN_TXT_COLOR = FromBytes(128, 255, 0, 255);
const engine::Color UIDataUtils::WHITE_TXT_COLOR = FromBytes(255, 255, 255, 255);

// Names here carry no "RW_", because GetCostSprite() puts it in front when the reward form is
// asked for.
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

const UIDataUtils::TextDic UIDataUtils::rewardIconDic{
    {"LTZHK_C", "RW_ReplaceCard_01"},     {"LTZHK_B", "RW_ReplaceCard_02"},     {"LTZHK_A", "RW_ReplaceCard_03"},
    {"LTZHK_S", "RW_ReplaceCard_04"},     {"LTJZ_C", "RW_Blueprint_Scroll_01"}, {"LTJZ_B", "RW_Blueprint_Scroll_02"},
    {"LTJZ_A", "RW_Blueprint_Scroll_03"}, {"LTJZ_S", "RW_Blueprint_Scroll_04"}, {"LTJZ_RY", "RW_Blueprint_Scroll_05"},
    {"CJJB", "RW_Icon_SuperGoldCoin"},    {"F_Medal", "RW_AA_Icon_Merit"},
};

// The key is copied into a string because this map's find takes its own key type. A missing key
// and an entry with empty text look the same to the caller.
std::string UIDataUtils::GetValueFromDic(std::string_view key, const TextDic& dic) {
    const auto found = dic.find(std::string(key));
    return found != dic.end() ? found->second : std::string();
}

// The resource table is tried first and is the only one affected by rewardForm: "gold" gives
// "Icon_Gold", or "RW_Icon_Gold" as a reward. A code found only in rewardIconDic, such as "CJJB",
// gives "RW_Icon_SuperGoldCoin" either way, since a second prefix would spoil the name.
std::string UIDataUtils::GetCostSprite(std::string_view costType, bool rewardForm) {
    const auto found = resourceIconDic.find(std::string(costType));
    if (found == resourceIconDic.end())
        return GetValueFromDic(costType, rewardIconDic);
    return rewardForm ? RewardIconNamePrefix + found->second : found->second;
}

// Looks in the resource table alone, so a reward-only code such as "LTJZ_C" gives empty text.
std::string UIDataUtils::GetBlueprintPropIcon(std::string_view resId) {
    return GetValueFromDic(resId, resourceIconDic);
}

std::string UIDataUtils::GetChestIcon(std::int32_t chestId) {
    const auto found = _chestIconData.find(chestId);
    return found != _chestIconData.end() ? found->second : kDefaultChestIcon;
}

// Text that does not parse as a 32-bit integer falls back to avatar 1. The parse is only a test:
// the name is built from the caller's text, not from the parsed number.
std::string UIDataUtils::GetAvatarSprite(std::string_view avatarId) {
    const std::string id = engine::NumberParse::TryParseInt32(avatarId) ? std::string(avatarId) : "1";
    // The China channel's flag avatars ("CN_Avatar_") ship only with that channel's build; a
    // desktop build shows every avatar from the common set.
    return "Avatar_" + id;
}

std::string UIDataUtils::GetComputerPilotAvatar(std::int32_t seat) {
    constexpr std::int32_t kComputerPortraits = 3;
    // In C++ the remainder of a negative number is not positive, so 3 is added and the remainder
    // taken again. Seat 4 gives portrait 2, and seat -1 gives portrait 3 rather than 0.
    return "Avatar_Computer_" +
           std::to_string((seat % kComputerPortraits + kComputerPortraits) % kComputerPortraits + 1);
}

std::string UIDataUtils::GetPushPlaneTextureName(std::string_view planeCode) {
    return "PUSH_" + std::string(planeCode);
}

// An optional without a value equals none of these letters, so it ends at the gray icon like an
// unknown class.
std::string UIDataUtils::GetFreeChestBlueprintIcon(std::optional<std::string_view> categoryName) {
    if (categoryName == "A")
        return "Icon_Blueprint_Orange";
    if (categoryName == "B")
        return "Icon_Blueprint_Blue";
    if (categoryName == "S" || categoryName == "S2")
        return "Icon_Blueprint_Purple";
    return "Icon_Blueprint_Gray";
}

std::string UIDataUtils::GetOAPremiumIcon(std::string_view key) {
    const std::string id = "R_" + std::string(key);
    return CfgDataCollection::GetDBIconCfgData()->GetIcon(id).value_or(id);
}

// Unlike GetOAPremiumIcon(), this hands the caller's scale to the table lookup by reference.
// Nothing is written to it here, so callers should set it beforehand.
std::string UIDataUtils::GetFestivalGiftBagBannerIcon(std::string_view festivalTag, engine::Vector3& scale) {
    const std::string id = "ActIcon_" + std::string(festivalTag);
    return CfgDataCollection::GetDBIconCfgData()->GetIcon(id, scale).value_or(id);
}

// Searches in table order and returns the first match; an unknown code gives empty text. Codes
// must match exactly, including case.
std::string UIDataUtils::GetChampionsRewardIcon(std::string_view rewardCode, bool bigForm) {
    for (const ChampionsIcon& icon : kChampionsIcons)
        if (icon.code == rewardCode)
            return std::string(bigForm ? icon.big : icon.small);
    return {};
}

// Types 1 to 7 have a picture; any other number gives empty text, with no default icon.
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

// The index counts from 0 while the pictures count from 1, so index 0 gives "Icon_Monthly_Card_1".
// The other index lookups here use their number as it is.
std::string UIDataUtils::GetMonthlyCardIcon(std::int32_t index) {
    return "Icon_Monthly_Card_" + std::to_string(index + 1);
}

std::string UIDataUtils::GetVipIcon(std::int32_t vipLevel) {
    return "Vip_" + std::to_string(vipLevel);
}

std::string UIDataUtils::GetIAPResAmount(std::string_view resId, std::int32_t amount) {
    // Every amount of a pack reads in the tile's own text colour; the icon beside it says what it
    // is, as on every other reward tile.
    (void)resId;
    return NumberText::Count(amount);
}

// The order of the tests matters: "LTJZ_RY" also begins with "LTJZ_" and would otherwise come out
// as "UIEfx_BPbookRY". A code that matches no test gives empty text.
std::string UIDataUtils::GetParticleName(std::string_view resId) {
    if (resId == "LTJZ_RY")
        return "UIEfx_BPbookSR";
    if (resId.starts_with("LTZHK_"))
        return "UIEfx_BPcard";
    if (resId.starts_with("LTJZ_")) {
        // Skips the five characters of "LTJZ_". "LTJZ_A" gives "UIEfx_BPbookA", while "LTJZ_S"
        // becomes "UIEfx_BPbookSR", the same effect as "LTJZ_RY".
        const std::string_view rest = resId.substr(5);
        return "UIEfx_BPbook" + std::string(rest == "S" ? "SR" : rest);
    }
    if (resId == "CJJB")
        return "UIEfx_SuperGold";
    return {};
}

} // namespace Zarn

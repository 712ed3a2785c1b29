/*
 * Pins the exact sprite names, colours, transforms and formatted texts that the UI lookups return,
 * including their answers to unknown, empty and malformed input. Most tests are tables of a call
 * beside its expected string, walked by one loop. Lookups that read configuration run on a fixture
 * and write the table they need first; the rest are called directly. Where a lookup reports a
 * problem, a log capture is set up before the call and then asked for the message.
 */
#include "engine/base/log.h"
#include "game/chests/reward_content_item.h"
#include "game/net/server_state.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_nature.h"
#include "game/planes/characters/plane_char_quality.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/planes/progression/premium_type.h"
#include "game/planes/weapons/weapon_type.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/world/figure_texture_enum.h"
#include "tests/game/data/tables/config_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using Zarn::PlaneCategory;
using Zarn::RewardContentItem;
using Zarn::UIDataUtils;

namespace {

// One row of the reward table: the item's three values are its kind, its id and its amount. An
// empty icon means that the lookup must find no picture.
struct RewardIconCase {
    RewardContentItem item;
    const char* icon;
};

// Gives the tests that need configuration tables a WriteConfig to supply them; a test that calls
// it has to be a TEST_F on this class.
class RewardIconTest : public testing_support::ConfigFixture {};

TEST_F(RewardIconTest, EveryKindOfReward) {
    // Only R_3 is mapped. The "_R" reward with id 3 therefore becomes RW_ plus the mapped name,
    // while id 9 finds no entry and falls back to its own key, RW_R_9.
    WriteConfig("DBIconMap", R"({"icon": {"R_3": "Boost3_attack_Small"}, "scale": {}})");
    // The kind picks the rule for reading the id. "305?1|2" counts as chest 305, the part before
    // the question mark, and "202_5" as avatar 202, the part before the underscore. Bad ids don't
    // all end alike: "x?1" still shows the silver chest and avatar "x" shows avatar 1, but chest
    // "sixty" and blueprint "Q" give nothing. A blueprint id can be a class letter such as "A",
    // which picks a colour, or a plane such as "B01", which goes into the name.
    const RewardIconCase cases[] = {
        {{"SMBX", "305?1|2", 1}, "Icon_Ace_Treasure"},
        {{"SMBX", "x?1", 1}, "RW_DZ1_Silver_Chest"},
        {{"BX", "61", 1}, "RW_Mian_fei"},
        {{"BX", "401", 1}, "RW_DT4_Dr_Ghost_Chest"},
        {{"BX", "412", 1}, "RW_Icon_Versus_box"},
        {{"BX", "421", 1}, "RW_Event_Chest"},
        {{"chest", "3013", 1}, "RW_TerritoryBattleChest_03"},
        {{"BX", "sixty", 1}, ""},
        {{"AV", "202_5", 1}, "RW_Avatar_202"},
        {{"AV", "x", 1}, "RW_Avatar_1"},
        {{"MK", "", 1}, "RW_PM_Random"},
        {{"MK", "P4", 1}, "RW_PM4_Optical_Fiber"},
        {{"LJ", "3", 1}, "RW_Parts_Random_03"},
        {{"LJ", "B2", 1}, "RW_Parts_B_02"},
        {{"LT", "A", 1}, "RW_Icon_Blueprint_Orange"},
        {{"BP", "C", 1}, "RW_Icon_Blueprint_Gray"},
        {{"LT", "Q", 1}, ""},
        {{"LT", "B01", 1}, "RW_BP_B01"},
        {{"_R", "3", 1}, "RW_Boost3_attack_Small"},
        {{"_R", "9", 1}, "RW_R_9"},
        {{"FJ", "A01", 1}, "A01"},
        {{"E", "E_2_1_3_1", 1}, "RW_E_engine_Uncommon3"},
        {{"E", "E_x", 1}, ""},
        {{"R", "gold", 1}, "RW_Icon_Gold"},
        {{"R", "diamond", 1}, "RW_Icon_Diamond"},
        {{"R", "CJJB", 1}, "RW_Icon_SuperGoldCoin"},
        {{"R", "LTJZ_RY", 1}, "RW_Blueprint_Scroll_05"},
        {{"R", "nothing", 1}, ""},
        {{"VIP", "3", 1}, "RW_Icon_VIP"},
        {{"JB-2", "", 1}, "RW_ChampionsCup_SilverTrophy_2"},
        {{"JB-7", "", 1}, ""},
        {{"", "", 1}, ""},
    };
    engine::LogCapture log; // a malformed equipment id is logged by its parser
    // The item is printed on failure because the icon names alone don't tell which row went wrong.
    for (const RewardIconCase& c : cases)
        EXPECT_EQ(UIDataUtils::GetRewardIcon(c.item), c.icon) << c.item.ToString();
}

TEST(ItemLookupsTest, NamesAndDefaults) {
    // The flag of GetCostSprite puts RW_ before gold's name, but CJJB has the same name either
    // way. Fallbacks differ by lookup: chest 999 shows the silver chest, a free chest with no
    // class or with Navy shows the gray blueprint, and an unknown champions code gives an empty
    // string. Numbers mostly go into the name unchanged, as with Iap_3 and Vip_5, but the monthly
    // card counts from zero, so 0 gives Icon_Monthly_Card_1.
    const std::pair<std::string, std::string> cases[] = {
        {UIDataUtils::GetCostSprite("gold", true), "RW_Icon_Gold"},
        {UIDataUtils::GetCostSprite("gold", false), "Icon_Gold"},
        {UIDataUtils::GetCostSprite("CJJB", false), "RW_Icon_SuperGoldCoin"},
        {UIDataUtils::GetCostSprite("CJJB", true), "RW_Icon_SuperGoldCoin"},
        {UIDataUtils::GetCostSprite("ZS", true), ""},
        {UIDataUtils::GetBlueprintPropIcon("LTZHK_A"), ""},
        {UIDataUtils::GetChestIcon(999), "RW_DZ1_Silver_Chest"},
        {UIDataUtils::GetChestIcon(305), "Icon_Ace_Treasure"},
        {UIDataUtils::GetChestIcon(107), "RW_Event_Chest"},
        {UIDataUtils::GetAvatarSprite("12"), "Avatar_12"},
        {UIDataUtils::GetWeaponSprite(Zarn::WeaponType::Missile, 7), "RW_Missile_7"},
        {UIDataUtils::GetWeaponSprite(Zarn::WeaponType::Cannon, 3), "RW_Cannon_3"},
        {UIDataUtils::GetWeaponSprite(Zarn::WeaponType::Null, 7), ""},
        {UIDataUtils::GetPushPlaneTextureName("S01"), "PUSH_S01"},
        {UIDataUtils::GetFreeChestBlueprintIcon("S2"), "Icon_Blueprint_Purple"},
        {UIDataUtils::GetFreeChestBlueprintIcon(std::nullopt), "Icon_Blueprint_Gray"},
        {UIDataUtils::GetFreeChestBlueprintIcon(PlaneCategory::B), "Icon_Blueprint_Blue"},
        {UIDataUtils::GetFreeChestBlueprintIcon(PlaneCategory::Navy), "Icon_Blueprint_Gray"},
        {UIDataUtils::GetChampionsRewardIcon("JB-1", false), "ChampionsCup_GoldTrophy_2"},
        {UIDataUtils::GetChampionsRewardIcon("AV-203", true), "Avatar_203"},
        {UIDataUtils::GetChampionsRewardIcon("gold", true), ""},
        {UIDataUtils::GetEquipmentIcon(Zarn::EquipmentType::armor, 1, 0), "RW_E_armor_Normal"},
        {UIDataUtils::GetEquipmentIcon(Zarn::EquipmentType::radar, 4, 0), ""},
        {UIDataUtils::GetEquipmentIcon(Zarn::EquipmentType::radar, 3, 4), ""},
        {UIDataUtils::GetPremiumSprite_Small(2), "Boost2_Dold_Small"},
        {UIDataUtils::GetPremiumSprite_Small(8), ""},
        {UIDataUtils::GetIAPDiamondSprite(3), "Iap_3"},
        {UIDataUtils::GetTeamGiftIcon(2), "IAP_Team_2"},
        {UIDataUtils::GetGoldSprite("4"), "Icon_GoldPile_4"},
        {UIDataUtils::GetMonthlyCardIcon(0), "Icon_Monthly_Card_1"},
        {UIDataUtils::GetVipIcon(5), "Vip_5"},
        {UIDataUtils::GetIAPResAmount("diamond", 60), "60"},
        {UIDataUtils::GetIAPResAmount("gold", 5), "5"},
        {UIDataUtils::GetIAPResAmount("T1", 5), "5"},
        {UIDataUtils::GetParticleName("LTJZ_S"), "UIEfx_BPbookSR"},
        {UIDataUtils::GetParticleName("LTJZ_RY"), "UIEfx_BPbookSR"},
        {UIDataUtils::GetParticleName("LTJZ_A"), "UIEfx_BPbookA"},
        {UIDataUtils::GetParticleName("LTZHK_A"), "UIEfx_BPcard"},
        {UIDataUtils::GetParticleName("CJJB"), "UIEfx_SuperGold"},
        {UIDataUtils::GetParticleName("gold"), ""},
    };
    // Both halves of a pair are std::string, so the text is compared and not the pointers.
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
}

// Scale and angles are written by reference, and the same two variables go through all the calls.
// The order matters: the calls after the missile show that its small scale isn't carried over to
// the next icon.
TEST_F(RewardIconTest, StoreIconsResetScaleAndRotation) {
    // The reward names the row key, M3; the picture is built from the row's Type and id, which
    // gives RW_Missile_3.
    WriteConfig("weaponProperty", R"({"M3": {"Type": "Missile", "id": 3, "MDmg": 1}})");
    // Starting values that no expectation below uses, so an output left untouched can't pass for
    // one that was set.
    engine::Vector3 scale{5, 5, 5};
    engine::Vector3 angles{9, 9, 9};
    // With no item there is no icon, yet both outputs must still be reset to unit scale and no
    // rotation.
    EXPECT_EQ(UIDataUtils::GetIAPResIcon(nullptr, scale, angles), "");
    EXPECT_EQ(scale, (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(angles, (engine::Vector3{0, 0, 0}));
    const RewardContentItem diamonds{"R", "diamond", 1};
    // The store uses the name without the RW_ prefix that GetRewardIcon gives for the same item;
    // the missile below keeps its prefix.
    EXPECT_EQ(UIDataUtils::GetIAPResIcon(&diamonds, scale, angles), "Icon_Diamond");
    EXPECT_FLOAT_EQ(scale.y, 0.88f);
    const RewardContentItem missile{"DD", "M3", 1};
    EXPECT_EQ(UIDataUtils::GetIAPResIcon(&missile, scale, angles), "RW_Missile_3");
    EXPECT_FLOAT_EQ(scale.x, 0.27f);
    EXPECT_EQ(angles, (engine::Vector3{0, 0, 45}));
    const RewardContentItem gear{"LJ", "2", 1};
    EXPECT_EQ(UIDataUtils::GetIAPResIcon(&gear, scale, angles), "Parts_Random_02");
    // Follows the missile directly, so a scale still at 0.27 would fail here.
    EXPECT_EQ(scale, (engine::Vector3{1, 1, 1}));
    const RewardContentItem blueprint{"LT", "A", 1};
    EXPECT_EQ(UIDataUtils::GetIAPResIcon(&blueprint, scale, angles), "Icon_Blueprint_Orange");
    EXPECT_FLOAT_EQ(scale.z, 0.9f);
}

// Compares each channel with a tolerance of a few units in the last place, because the channels
// come from divisions and products that may round differently. A failure is reported at the lines
// in here and not at the caller's, so the printed values have to identify the colour.
void ExpectColor(engine::Color got, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(got.r, r);
    EXPECT_FLOAT_EQ(got.g, g);
    EXPECT_FLOAT_EQ(got.b, b);
    EXPECT_FLOAT_EQ(got.a, a);
}

TEST(PlaneLookupsTest, ColoursOfClasses) {
    ExpectColor(UIDataUtils::GetBlueprintCategoryColor(PlaneCategory::S2, false), 1, 1, 1, 1);
    ExpectColor(UIDataUtils::GetBlueprintCategoryColor(PlaneCategory::A, true), 1, 206 / 255.0f, 96 / 255.0f, 1);
    // The icon colours are scaled by 0.00392 per step and not by 1/255: 255 gives 0.9996, 153
    // gives 0.59976, 204 gives 0.79968 and 102 gives 0.39984. The tolerance is far smaller than
    // the gap between 0.9996 and 1, so switching to an exact division would fail here.
    ExpectColor(UIDataUtils::GetBlueprintCategoryIconColor(PlaneCategory::S2), 0.9996f, 0.59976f, 0.9996f, 0.9996f);
    ExpectColor(UIDataUtils::GetBlueprintCategoryIconColor(PlaneCategory::A), 0.9996f, 0.79968f, 0.39984f, 0.9996f);
    // The background and text colours of a class are separate tables; class C has a bluish gray
    // for one and a neutral gray for the other.
    ExpectColor(UIDataUtils::GetPlaneClassBgColor(PlaneCategory::C), 185 / 255.0f, 190 / 255.0f, 200 / 255.0f, 1);
    ExpectColor(UIDataUtils::GetPlaneClassTextColor(PlaneCategory::C), 222 / 255.0f, 222 / 255.0f, 222 / 255.0f, 1);
    ExpectColor(UIDataUtils::RED_TXT_COLOR, 250 / 255.0f, 90 / 255.0f, 50 / 255.0f, 1);
}

TEST(PlaneLookupsTest, SpritesOfClassesEquipmentAndCharacters) {
    using Zarn::PlaneCharQuality;
    // "Empty" and "Icon_None" are real names for values without a picture of their own, unlike the
    // empty string. The number in a name need not be the input: background 3 is Bg_equipment2 and
    // background 2 is Bg_equipment3. Character ids are upper-cased, so pc_a01 becomes Icon_PC_A01.
    // A preview title of quality B takes its index as a two-digit suffix, while the S row has
    // none.
    const std::pair<std::string, std::string> cases[] = {
        {UIDataUtils::GetBlueprintCategoryIcon(PlaneCategory::S2), "Icon_S"},
        {UIDataUtils::GetBlueprintCategoryIcon(PlaneCategory::A), "Icon_A"},
        {UIDataUtils::GetBlueprintCategoryIcon(PlaneCategory::None), "Icon_None"},
        {UIDataUtils::GetBlueprintLevelBgSprite(PlaneCategory::S2), "Bottom_Level_Purple"},
        {UIDataUtils::GetBlueprintLevelBgSprite(PlaneCategory::None), "Bottom_Level_Deepblue"},
        {UIDataUtils::GetEquipmentNatureIcon(Zarn::EquipmentNature::Commom), ""},
        {UIDataUtils::GetPlaneNatureIcon(static_cast<Zarn::PlaneNature>(4)), "Empty"},
        {UIDataUtils::GetPlaneNatureIcon(Zarn::PlaneNature::Blance), "Icon_PlaneType_Balence"},
        {UIDataUtils::GetPlaneAttrIcon(Zarn::PlaneAttrType::CSpd), "A16_Cannoon_Speed"},
        {UIDataUtils::GetPlaneTexturePath("A01"), "A01"},
        {UIDataUtils::GetEquipmentNatureIcon(Zarn::EquipmentNature::Defense), "Icon_PlaneType_Denfence"},
        {UIDataUtils::GetEquipmentNoInstallIcon(Zarn::EquipmentType::crane), "Not_Installed_Crane"},
        {UIDataUtils::GetEquipmentNoInstallIcon(Zarn::EquipmentType::none), ""},
        {UIDataUtils::GetEquipmentBgSprite1(3), "Bg_equipment2"},
        {UIDataUtils::GetEquipmentBgSprite1(2), "Bg_equipment3"},
        {UIDataUtils::GetEquipmentBgSprite1(0), "Bg_equipment1"},
        {UIDataUtils::GetEquipmentBgSprite2(2), "Tab_Bg_04"},
        {UIDataUtils::GetEquipmentRarityBKG(Zarn::EquipmentRarity::None), "Tab_Bg_05"},
        {UIDataUtils::GetCraneTemplateName(2, 3), "DC1"},
        {UIDataUtils::GetCraneTemplateName(4, 1), "DC1"},
        {UIDataUtils::GetCraneTemplateName(3, 2), "DC8"},
        {UIDataUtils::GetBuffIconInBattle(Zarn::PremiumType::Gold, true), ""},
        {UIDataUtils::GetBuffIconInBattle(Zarn::PremiumType::Armor, false), "Buff_Armor_2"},
        {UIDataUtils::GetEquipmentBuffIconInBattle("R_2", true), "Buff_E_Radar_1"},
        {UIDataUtils::GetPlaneCharValue(PlaneCharQuality::B, "5"), "<color=#82A5FFFF>5%</color>"},
        {UIDataUtils::GetPlaneCharIcon("pc_a01"), "Icon_PC_A01"},
        {UIDataUtils::GetPlaneCharIconInGame("pc_a01"), "Icon_GM_PC_A01"},
        {UIDataUtils::GetPlaneCharQualityBg(PlaneCharQuality::A), "Feature_Frame_A"},
        {UIDataUtils::GetPlaneCharPreviewQualityBg(PlaneCharQuality::B, 2, 3), "Sp_TitleBg_B_02"},
        {UIDataUtils::GetPlaneCharPreviewQualityBg(PlaneCharQuality::B, 1, 3), "Sp_TitleBg_B_01"},
        {UIDataUtils::GetPlaneCharPreviewQualityBg(PlaneCharQuality::S, 0, 3), "Sp_TitleBg_S"},
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
}

TEST(PlaneLookupsTest, AnAttributeWithoutAnIconIsLoggedAndShowsArmour) {
    // Has to exist before the lookup runs, since the error is logged during that call.
    engine::LogCapture log;
    EXPECT_EQ(UIDataUtils::GetPlaneAttrIcon(Zarn::PlaneAttrType::MAcc), "A2_T1_Armor");
    // The message ends with the attribute's name, which tells whoever reads the log which icon is
    // missing.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "属性未配置图标:MAcc"));
}

TEST(ListLookupsTest, RanksSlotsMapAndTerritory) {
    // Rank list backgrounds alternate by row, and the player's own row overrides that: row 1 is
    // ClickableItem, or ClickableItem_Me with the flag set. A battle chest state of -1 is a vacant
    // slot, while 4 has no picture. Region 6 has no colour, so the name comes back without tags.
    // City 3 is padded to 03 in the list but not on the map. FormatFloat keeps one decimal, drops
    // a trailing zero and rounds a half upward: 2.25 is exact in binary and must give 2.3, where
    // rounding to even would give 2.2.
    const std::pair<std::string, std::string> cases[] = {
        {UIDataUtils::GetRankIcon(4), ""},
        {UIDataUtils::GetRankIcon(0), ""},
        {UIDataUtils::GetRankIcon(2), "Icon_2"},
        {UIDataUtils::GetRankSprite(22), "League_22"},
        {UIDataUtils::GetRankItemBKGIcon(0, false), "ClickableItem2"},
        {UIDataUtils::GetRankItemBKGIcon(1, false), "ClickableItem"},
        {UIDataUtils::GetRankItemBKGIcon(1, true), "ClickableItem_Me"},
        {UIDataUtils::GetBattleChestBgIcon(2, false), "Bottom_Chest_Locked"},
        {UIDataUtils::GetBattleChestBgIcon(2, true), "Bottom_Chest_Unlocked"},
        {UIDataUtils::GetBattleChestBgIcon(-1, true), "Chest_Vacancy"},
        {UIDataUtils::GetBattleChestBgIcon(3, false), "H_BTN_Orange_S"},
        {UIDataUtils::GetBattleChestBgIcon(4, true), ""},
        {UIDataUtils::GetFluencyIcon(Zarn::ServerState::Maintain), "Signin_icon_Maintain"},
        {UIDataUtils::GetFluencyIcon(2), ""},
        {UIDataUtils::GetMapActTopIconByGameMode("ColSato"), "Top_Bar_Satow"},
        {UIDataUtils::GetMapActTopIconByGameMode("colsato"), ""},
        {UIDataUtils::GetMapActTopIconByGameMode(std::nullopt), ""},
        {UIDataUtils::GetResourceBaseBuildingIcon("bx2"), "Build_Epic_Parts"},
        {UIDataUtils::GetResourceBaseBuildingIcon_Big(std::nullopt), "Build_Gold"},
        {UIDataUtils::GetWarTypIcon(2), "BigMap_Icon_Giveup"},
        {UIDataUtils::GetWarTypIcon(7), "BigMap_Icon_Attack"},
        {UIDataUtils::GetCityIcon(3), "List_City_03"},
        {UIDataUtils::GetCityHouseIcon(3), "BigMap_City_3"},
        {UIDataUtils::GetCityHouseIconWithShade(3), "CityIcon_3"},
        {UIDataUtils::FormatRegionDeepClr(3, "Nord"), "<color=#e2b0fe>Nord</color>"},
        {UIDataUtils::FormatRegionLightClr(1, "Nord"), "<color=#38624a>Nord</color>"},
        {UIDataUtils::FormatRegionLightClr(6, "Nord"), "Nord"},
        {UIDataUtils::FormatNameColor("Ace"), "<color=#3CC8FFFF>Ace</color>"},
        {UIDataUtils::GetPlaneDetailRichText("Speed", "320"),
         "<color=#93A7C7>Speed:</color> <color=#EEF4FF>320</color>"},
        {UIDataUtils::FormatFloat(2.0f), "2"},
        {UIDataUtils::FormatFloat(2.25f), "2.3"},
        {UIDataUtils::FormatFloat2(2.5f), "2.5"},
        {UIDataUtils::FormatFloat2(2.256f), "2.26"},
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
    // Kept out of the table because it returns an enumeration value and not a string. An unknown
    // position such as bx9 falls back to the ordinary boss.
    EXPECT_EQ(UIDataUtils::GetBossFigure("bx2"), Zarn::FigureTextureEnum::Boss_Rare);
    EXPECT_EQ(UIDataUtils::GetBossFigure("bx9"), Zarn::FigureTextureEnum::Boss);
}

TEST(ListLookupsTest, TweenParameterTables) {
    // Keys and values alternate. The numbers go in as an int and a double so that the test can see
    // both turned into float.
    const engine::Value pairs[] = {"time", 2, "easeType", "linear", "to", 1.5};
    const auto table = UIDataUtils::Hash(pairs);
    // Must be an ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(table.has_value());
    EXPECT_TRUE(table->Find("time")->Is<float>());
    EXPECT_EQ(table->Find("time")->ToSingle(), 2.0f);
    EXPECT_TRUE(table->Find("to")->Is<float>());
    EXPECT_EQ(table->Find("easeType")->ToString(), "linear");

    engine::LogCapture log;
    // The first five entries leave the key "to" without a value, so the whole table is refused:
    // the result is empty and an error is logged, with nothing thrown.
    EXPECT_FALSE(UIDataUtils::Hash(std::span(pairs, 5)).has_value());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Tween Error: Hash requires an even number of arguments!"));
    // A repeated key throws; it neither overwrites the first value nor gives the empty result that
    // an odd count does.
    const engine::Value twice[] = {"time", 1, "time", 2};
    EXPECT_THROW(UIDataUtils::Hash(twice), engine::ArgumentError);
}

} // namespace

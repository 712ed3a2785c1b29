/*
 * Checks the helpers that build a text key from a game code, such as a plane, chest, reward, rank
 * or territory, and fill in its text. The results depend on two pieces of static state, the text
 * table and the current language, so SetUp loads a small table in English and a test that changes
 * the language sets it back. Expected values that look like keys show which key was built. Several
 * tests also pin what bad or unknown codes give, often an empty text.
 */
#include "game/ui/pages/i18n/localize_utils.h"

#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/game_result.h"
#include "game/chests/reward_content_item.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/planes/progression/premium.h"
#include "game/planes/progression/premium_type.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/world/territory_war_role.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

// A missing key shows as itself, so with few texts loaded each result names the key it used.
class LocalizeTest : public testing::Test {
protected:
    void SetUp() override {
        // Loading from a string adds to the table, so it is emptied first; a leftover text would
        // hide the key a test expects to see.
        I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
        I18N::LoadLanguage(R"({"BpType": "Class {0}", "PlaneBlueprint": "{0} blueprint", "planeName_C01": "Sparrow",
                                "BlueprintCardTitle": "{0} blueprint card", "BlueprintScrollTitle": "{0} blueprint scroll",
            "planeNameShort_C01": "SP-1", "planeName_C02": "Kestrel", "planeNameShort_C02": "Kestrel", "radar_4": "Radar 4", "engine_3": "Engine 3", "EquipNature_Attack": "Attack",
            "PremiumDesc_Attack": "Damage", "PremiumDesc_Exp": "Experience", "PremiumDesc_Armor": "Armour",
            "RankLevel": "Rank {0}", "Ago": "{0} ago", "s": "s", "m": "m",
            "ActRwd_Avatar202": "Champion\\nGold frame", "1stPlaceTrophy_Des": "Season {0} cup",
            "Result_OccupySuccess": "{0} ({1}) taken", "DateDay": "{3} {2}, {0}", "DateRange": "{0} – {1}",
            "DateMonthNames": "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec"})");
        // Brackets and account messages follow this setting and not the table, so it has to match
        // the English texts above.
        LanguageManager::CurrentLanguage = engine::SystemLanguage::English;
    }
    void TearDown() override { I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>()); }
};

TEST_F(LocalizeTest, NamesBuiltFromCodes) {
    // The results are stored as strings, so every call has run by the time the first one is
    // compared.
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Many rows stand at the edge of a rule. Chest 3013 loses its last digit while 3010 and 3016
    // keep theirs. Boss 99 gets the general name and 100 its own. Rank 0 as a number is
    // "Unranked", but as a string it only builds a key. Roman numerals end at 12 and are empty
    // outside their range. An amount of 999999 is written out, and a larger one becomes "999999+".
    // Category S is coloured and X2 is not, though both ask for it.
    const Case cases[] = {
        {LocalizeUtils::GetPlaneName(""), ""},
        {LocalizeUtils::GetPlaneName("C01"), "Sparrow"},
        {LocalizeUtils::GetGroundUnitName("RadarUnit", 1), "EtcUnit_RadarUnit_One"},
        {LocalizeUtils::GetGroundUnitName("RadarUnit", 2), "EtcUnit_RadarUnit"},
        {LocalizeUtils::GetGroundUnitName("AAGun", 0), "EtcUnit_AAGun"},
        {LocalizeUtils::GetPlaneFullName("C01"), "SP-1 Sparrow"},
        // A plane called by its name alone is named once.
        {LocalizeUtils::GetPlaneFullName("C02"), "Kestrel"},
        {LocalizeUtils::GetBossName(99), "BossName_Gen"},
        {LocalizeUtils::GetBossName(100), "BossName_100"},
        {LocalizeUtils::GetMilitaryRank(0), "Unranked"},
        {LocalizeUtils::GetMilitaryRank("0"), "Rank_0"},
        {LocalizeUtils::GetChestName(3013), "ChestName_301"},
        {LocalizeUtils::GetChestName(3016), "ChestName_3016"},
        {LocalizeUtils::GetChestName(3010), "ChestName_3010"},
        {LocalizeUtils::GetOARewardBubbleContent("__Gift", {}), "ActRwd_Gift"},
        {LocalizeUtils::GetActivityTitle(""), ""},
        {LocalizeUtils::GetLeagueTitle(3), "Rank 3"},
        {LocalizeUtils::GetRomanNum(0), ""},
        {LocalizeUtils::GetRomanNum(12), "XII"},
        {LocalizeUtils::GetRomanNum(13), ""},
        {LocalizeUtils::DisplayWeaponAmount("M7", 999999), "999999"},
        {LocalizeUtils::DisplayWeaponAmount("M7", 5000000), "999999+"},
        {LocalizeUtils::DisplayWeaponAmount("C1", 3), "∞"},
        {LocalizeUtils::FormatFloat(2.0f), "2"},
        {LocalizeUtils::FormatFloat2(1.5f), "1.5"},
        {LocalizeUtils::GetGameModeName(GameMode::Territory), "EmpireWar"},
        {LocalizeUtils::GetGameModeName(GameMode::PVP_2v2), "PVP_2v2"},
        {LocalizeUtils::GetGameModeInfo(GameMode::Territory, {}), "PVP_4v4_Info"},
        {LocalizeUtils::GetGroupGameModeName(GameMode::PVP_2v2), "PVP2Group"},
        {LocalizeUtils::GetGroupGameModeName(GameMode::PVP_2v2, true), "2V2Training"},
        {LocalizeUtils::GetGroupGameModeName(GameMode::ColSato), ""},
        {LocalizeUtils::GetBpTypeName(PlaneCategory::S), "Class S"},
        {LocalizeUtils::FormatPlaneCategoryColor(PlaneCategory::S, true), "<color=#eb87ffff>S</color>"},
        {LocalizeUtils::FormatPlaneCategoryColor(PlaneCategory::X2, true), "X2"},
        {LocalizeUtils::FormatStringHighlight(5), "<color=#FFD887>5</color>"},
        {LocalizeUtils::GetTerritoryRegionLev(5), "MiddleCity"},
        {LocalizeUtils::GetTerritoryRegionLev(9), "TerritoryLevel_I"},
        {LocalizeUtils::GetTerritoryZoneName(3), "BigMap_Eastern_Zone_EN"},
        {LocalizeUtils::GetSpecialPackShortName("7"), "PLANAF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST_F(LocalizeTest, EquipmentAndPremiumTexts) {
    EquipmentRecordIndexDetail engine3;
    engine3.equipType = EquipmentType::engine;
    engine3.level = 3;
    engine3.nature = EquipmentNature::Commom;
    EXPECT_EQ(LocalizeUtils::GetEquipmentName(engine3), "Engine 3");
    // The type and level make the key "engine_3". The nature is added in brackets only when the
    // second argument asks for it.
    engine3.nature = EquipmentNature::Attack;
    EXPECT_EQ(LocalizeUtils::GetEquipmentName(engine3, false), "Engine 3");
    EXPECT_EQ(LocalizeUtils::GetEquipmentName(engine3, true), "Engine 3 (Attack)");

    struct Case {
        PremiumType type;
        float affect;
        const char* text;
    };
    // The percentage is cut from the effect as the designer wrote it: 0.53 is 53%, not the 52%
    // its binary product with 100 would cut to.
    const Case cases[] = {
        {PremiumType::Attack, 0.15f, "Damage +15%"},    {PremiumType::Attack, 0.53f, "Damage +53%"},
        {PremiumType::Attack, 0.155f, "Damage +15%"},   {PremiumType::Attack, 1.2f, "Damage +120%"},
        {PremiumType::Exp, 1.5f, "Experience ×1"},      {PremiumType::Armor, 12.5f, "Armour +12.5"},
        {PremiumType::None, 3.0f, "PremiumDesc_None "},
    };
    // Percentages are cut, not rounded, so 0.155 gives 15%. Experience is a multiplier cut to a
    // whole number, 1.5 giving ×1, while armour is a flat amount that keeps its fraction. The type
    // without a text shows its key, followed by a blank where the amount would stand.
    for (const Case& c : cases) {
        Premium premium;
        premium.Type = c.type;
        premium.Affect = c.affect;
        EXPECT_EQ(LocalizeUtils::GetPremiumDesc(premium), c.text) << c.affect;
    }
}

TEST_F(LocalizeTest, RewardNamesByKindAndId) {
    // The kind picks the family of names and the id picks the entry in it; MK and VIP have a name
    // without any id.
    struct Case {
        const char* kind;
        const char* id;
        const char* name;
    };
    // Under LT a category letter gives the class and a plane code the plane's blueprint. Under R
    // the prefix decides between card and scroll, and a lone letter after it is written into the
    // title, while A01 or B02 gives a general key. Under E, "R_4_1_1_2" is read like "R_4", as the
    // parts after the level do not change the name; a level that is no number or an unknown letter
    // gives an empty text.
    const Case cases[] = {
        {"LJ", "2", "RandomCompositeGear"},
        {"LJ", "4", ""},
        {"LJ", "LJ01", "CostName_LJ01"},
        {"LT", "S", "Class S"},
        {"LT", "C01", "Sparrow blueprint"},
        {"R", "T1", "CostName_XP"},
        {"R", "LTZHK_A01", "BlueprintCard"},
        {"R", "LTJZ_B02", "BlueprintScroll"},
        {"R", "LTZHK_C", "C blueprint card"},
        {"R", "LTJZ_B", "B blueprint scroll"},
        {"R", "nothing", ""},
        {"E", "R_4", "Radar 4"},
        {"E", "R_4_1_1_2", "Radar 4"},
        {"E", "R_x_1", ""},
        {"E", "X_4", ""},
        {"chest", "3012", "ChestName_301"},
        {"FJ", "C01", "Sparrow"},
        {"MK", "", "MK"},
        {"VIP", "", "Vip"},
        {"??", "x", ""},
    };
    for (const Case& c : cases) {
        RewardContentItem reward;
        reward.k1 = c.kind;
        reward.k2 = c.id;
        EXPECT_EQ(LocalizeUtils::GetRewardResName(reward), c.name) << c.kind << " " << c.id;
    }
    EXPECT_EQ(LocalizeUtils::GetBlueprintPropName("LTJZ_RY"), "RandomBlueprintScroll");
    EXPECT_EQ(LocalizeUtils::GetBlueprintResDesc("LTJZ_A01"), "TapTipBlueprintScroll");
    EXPECT_EQ(LocalizeUtils::GetLJCreate("B3"), "armor_3");
    // An unknown letter gives no value at all, which callers must tell apart from an empty text.
    EXPECT_EQ(LocalizeUtils::GetLJCreate("Z3"), std::nullopt);
    EXPECT_EQ(LocalizeUtils::GetCostCategory(std::string("N2")), CostCategory::Chip);
    // An absent code is allowed and counts as no category.
    EXPECT_EQ(LocalizeUtils::GetCostCategory(std::nullopt), CostCategory::None);
}

TEST_F(LocalizeTest, ResultsAndTimes) {
    // Filled beforehand, so the checks show that both outputs are overwritten.
    std::string name = "x", desc = "y";
    // The code leads to "ActRwd_Avatar202", whose text is split at its line break: the first line
    // is the name, the second the description.
    LocalizeUtils::GetChampionsRewardNameAndDesc("AV-202", 1, name, desc);
    EXPECT_EQ(name, "Champion");
    EXPECT_EQ(desc, "Gold frame");
    // A trophy takes its name from the text with the season number in it, and the description left
    // from the call before is cleared.
    LocalizeUtils::GetChampionsRewardNameAndDesc("JB-1", 4, name, desc);
    EXPECT_EQ(name, "Season 4 cup");
    EXPECT_EQ(desc, "");
    // An unknown trophy empties both outputs instead of leaving the last reward's name in place.
    LocalizeUtils::GetChampionsRewardNameAndDesc("JB-9", 4, name, desc);
    EXPECT_EQ(name + desc, "");
    EXPECT_EQ(LocalizeUtils::GetChampionsRewardDes("JB-6"), "前三十二奖章描述K");

    // For the attacker a Planish result counts as a failed occupation. Without a role, even a win
    // has no text.
    EXPECT_EQ(LocalizeUtils::GetTerritoryWarResult(GameResult::Planish, TerritoryWarRole::Attacker),
              "Status_OccupyFailed");
    EXPECT_EQ(LocalizeUtils::GetTerritoryWarResult(GameResult::Win, TerritoryWarRole::None), "");
    // Region 7 has no text here and shows its key, and level 5 supplies the "MiddleCity" in
    // brackets.
    EXPECT_EQ(LocalizeUtils::GetTerritoryRegionResult(7, 5, GameResult::Win, TerritoryWarRole::Attacker),
              "Territory_7 (MiddleCity) taken");

    LanguageManager::CurrentLanguage = engine::SystemLanguage::ChineseSimplified;
    // The message is a JSON object with one text per language, picked by the current language's
    // name. A message that is not JSON gives the key built from the result code.
    EXPECT_EQ(LocalizeUtils::GetAccountResult(3, R"({"English": "Wrong password", "ChineseSimplified": "密码错误"})"),
              "密码错误");
    EXPECT_EQ(LocalizeUtils::GetAccountResult(3, "plain text"), "AcountResult_3");
    // Set back before the time checks, which expect English.
    LanguageManager::CurrentLanguage = engine::SystemLanguage::English;

    // In the day's form {0} is the year, {2} the day and {3} the month's name, so 5 January 2024
    // reads "Jan 5, 2024"; the range form then joins two such days.
    EXPECT_EQ(LocalizeUtils::FormatTimeScope(engine::DateTime(2024, 1, 5), engine::DateTime(2024, 1, 12)),
              "Jan 5, 2024 – Jan 12, 2024");
    // 1250 − 1000 is 250 seconds, that is 4 minutes and 10 seconds.
    EXPECT_EQ(LocalizeUtils::GetCorrespondenceTime(1000.0, 1250.0), "4 m 10 s ago");
    // A moment that lies after the present counts as 0 seconds ago, never as a negative time.
    EXPECT_EQ(LocalizeUtils::GetCorrespondenceTime(2000.0, 1000.0), "0 s ago");
}

TEST_F(LocalizeTest, PlaneCharacterAndSeasonTextsFallBackToTheirFamily) {
    // These texts join those from SetUp, and a key given again is replaced: the ranges below have
    // a hyphen where SetUp's form had a dash.
    I18N::LoadLanguage(R"({"PC_Spd1": "Swift", "PC_Spd1_S": "Swift S", "PC_Spd1_Des": "Faster", "PC_Spd1_Des_Other":
        "Their speed", "EquipNature_Special": "Special", "TeamLeaderboardSeasonTitle_2": "{0}/{1}: {2}", "DateDayShort": "{3} {2}",
        "DateRange": "{0} - {1}", "DateMonthNames": "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec"})");
    EXPECT_EQ(UIDataUtils::GetPlaneCharName("PC_Spd1_S"), "Swift S");
    // "PC_Spd1_A" has no text of its own, so its last part is dropped and "PC_Spd1" is used. The
    // descriptions fall back in the same way.
    EXPECT_EQ(UIDataUtils::GetPlaneCharName("PC_Spd1_A"), "Swift");
    EXPECT_EQ(UIDataUtils::GetPlaneCharAttrDes("PC_Spd1_A"), "Faster");
    EXPECT_EQ(UIDataUtils::GetPlaneCharAddrDesInGame("PC_Spd1_A"), "Faster");
    // With false the text comes from the "_Des_Other" entry, which words the effect for someone
    // else.
    EXPECT_EQ(UIDataUtils::GetPlaneCharAddrDesInGame("PC_Spd1_A", false), "Their speed");
    EXPECT_EQ(UIDataUtils::GetPlaneCharRequirePlaneNatureName(6), "Special");
    // A number that stands for no nature gives an empty text, not a key.
    EXPECT_EQ(UIDataUtils::GetPlaneCharRequirePlaneNatureName(7), "");
    // A medal season is named by its days: the second half runs to the month's end.
    EXPECT_EQ(UIDataUtils::GetSeasonTime("2024-03-16 00:00:00"), "2024/03: Mar 16 - Mar 31");
    // The month's end comes from the calendar: 2024 is a leap year, so February runs to the 29th.
    EXPECT_EQ(UIDataUtils::GetSeasonTime("2024-02-16 00:00:00"), "2024/02: Feb 16 - Feb 29");
    // A start on the 1st uses the first half's title, which has no text here and shows its key.
    EXPECT_EQ(UIDataUtils::GetSeasonTime("2024-03-01 00:00:00"), "TeamLeaderboardSeasonTitle_1");
    // An empty date, a month 13 and letters in place of digits must each end in "NoData" and not
    // in an exception.
    for (const char* malformed : {"", "2024-13-01 00:00:00", "abcd-ef-gh"})
        EXPECT_EQ(UIDataUtils::GetSeasonTime(malformed), "NoData") << malformed;
}

} // namespace
} // namespace Zarn

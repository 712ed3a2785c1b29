/*
 * Pins down how the AI tables turn configuration text into rows and what they do with bad input.
 * Each table is loaded from literal text and then queried, and the tables differ on purpose in two
 * points: a fault either throws FormatError or is contained with the earlier entries kept, and an
 * unknown id gives the first row, null or a default. Most tests need no set-up; the choice between
 * the two action tables goes through configuration files, and the robot name lists depend on the
 * global region.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/battle/ai/ai_action_para_table.h"
#include "game/battle/ai/ai_plane_attr_cfg_data.h"
#include "game/battle/ai/ai_plane_extra_attr_cfg_data.h"
#include "game/battle/ai/ai_plane_full_attr_cfg_data.h"
#include "game/battle/ai/ai_plane_gold_cfg_data.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/ai/robot_name_base_cfg_data.h"
#include "game/battle/modes/game_mode.h"
#include "game/data/config/game_config.h"
#include "game/data/tables/config_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Zarn;

// Looks for a part of the message at error level or above, so the tests do not depend on the full
// wording.
bool LoggedError(const engine::LogCapture& log, std::string_view part) {
    for (const auto& entry : log.Entries())
        if (entry.level >= engine::LogLevel::Error && entry.message.find(part) != std::string::npos)
            return true;
    return false;
}

// The first string names the attributes; the rows hold id, plane codes, missile, cannon, scale
// flag and the values in the order of those names. For id 5 that makes Agility 40, Armor 1500 and
// CDmg 12.
constexpr const char* kPlaneAttr = R"([
 "Agility,Armor,CDmg",
 "5,C01|C02,3,4,1,40|1500|12",
 "7,B01,x,2,0,45|oops",
 "9,A01,1,1,2,50"
])";

TEST(AIPlaneAttrTest, RowsAreFoundByIdAndUnknownIdsFlyTheFirstRow) {
    AIPlaneAttrCfgData table;
    table.LoadConfig(std::string(kPlaneAttr));
    ASSERT_EQ(table.Rows().size(), 3u);

    const AIPlaneAttr* five = table.GetAttr(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->PlaneCodeList, (std::vector<std::string>{"C01", "C02"}));
    EXPECT_EQ(five->MissileID, 3);
    EXPECT_EQ(five->CannonID, 4);
    EXPECT_FLOAT_EQ(five->GetAttrValueOrDefault(PlaneAttrType::Armor), 1500.0f);
    // An unknown id returns the very same row object as the first id, not a copy or null.
    EXPECT_EQ(table.GetAttr(404), five);
    EXPECT_EQ(table.GetAttr(-1), five);

    // Unparsable optional numbers read 0; a short row has values only for the first names.
    const AIPlaneAttr* seven = table.GetAttr(7);
    // Row 7 has "x" for the missile and "oops" for Armor, and no third value for CDmg. All three
    // read 0, and the load goes through.
    EXPECT_EQ(seven->MissileID, 0);
    EXPECT_FLOAT_EQ(seven->GetAttrValueOrDefault(PlaneAttrType::Armor), 0.0f);
    EXPECT_FLOAT_EQ(seven->GetAttrValueOrDefault(PlaneAttrType::CDmg), 0.0f);
    EXPECT_FLOAT_EQ(table.GetAttr(9)->GetAttrValueOrDefault(PlaneAttrType::Agility), 50.0f);
    // Repeated because a row may list several codes to draw from; with a single code each draw
    // must give that one.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(seven->GetPlaneCode(), "B01");
}

TEST(AIPlaneAttrTest, NatureScalesApplyOnlyForTheInteger1) {
    struct Case {
        const char* field;
        bool uses;
    };
    // The field is compared as a number, not as text: "01" parses to 1 and counts, while "yes" and
    // an empty field are simply off.
    const Case cases[] = {{"1", true}, {"0", false}, {"2", false}, {"", false}, {"yes", false}, {"01", true}};
    for (const Case& c : cases) {
        AIPlaneAttrCfgData table;
        table.LoadConfig("[\"Agility\",\"1,C01,1,1," + std::string(c.field) + ",40\"]");
        EXPECT_EQ(table.GetAttr(1)->UseExtraAttrScale, c.uses) << c.field;
    }
}

TEST(AIPlaneAttrTest, BadHeadersAndLongRowsFailTheLoad) {
    // In order: an unknown attribute name, two values for a single name, a name given twice, and
    // an object where a list is expected.
    const char* bad[] = {
        R"(["Agility,Wings","1,C01,1,1,0,1|2"])",
        R"(["Agility","1,C01,1,1,0,1|2"])",
        R"(["Agility,Agility","1,C01,1,1,0,1|2"])",
        R"({"Agility": 1})",
    };
    for (const char* text : bad) {
        AIPlaneAttrCfgData table;
        EXPECT_THROW(table.LoadConfig(std::string(text)), engine::FormatError) << text;
    }
    AIPlaneAttrCfgData empty;
    // A missing file is no error. The table stays empty, so there is no first row to fall back on
    // and the lookup gives null.
    empty.LoadConfig(std::nullopt);
    EXPECT_EQ(empty.GetAttr(1), nullptr);
}

TEST(AIPlaneExtraAttrTest, ScalesDefaultTo1AndAFaultKeepsWhatCameBefore) {
    AIPlaneExtraAttrCfgData table;
    // The outer key is the plane's nature, the inner one the attribute to scale. "0.9" is written
    // as text and still read as a number.
    table.LoadConfig(std::string(R"({"Agility": {"Agility": 1.2, "Armor": "0.9"}, "Attack": {"Wings": 2},
                                     "Defense": {"Armor": 1.5}})"));
    EXPECT_FLOAT_EQ(table.GetExtraAttrScale(PlaneNature::Agility, PlaneAttrType::Agility), 1.2f);
    EXPECT_FLOAT_EQ(table.GetExtraAttrScale(PlaneNature::Agility, PlaneAttrType::Armor), 0.9f);
    // Neither an attribute missing from a listed nature nor a nature missing altogether changes
    // anything: both scale by 1.
    EXPECT_FLOAT_EQ(table.GetExtraAttrScale(PlaneNature::Agility, PlaneAttrType::CDmg), 1.0f);
    EXPECT_FLOAT_EQ(table.GetExtraAttrScale(PlaneNature::Blance, PlaneAttrType::Armor), 1.0f);
    // "Wings" stopped the load: Defense came after it.
    EXPECT_FLOAT_EQ(table.GetExtraAttrScale(PlaneNature::Defense, PlaneAttrType::Armor), 1.0f);
}

TEST(AIPlaneFullAttrTest, NamedColumnsAndAttributesComeFromTheHeader) {
    AIPlaneFullAttrCfgData table;
    // "headLine" fixes the column order for each row and mixes named columns with attributes, so
    // Armor can come first.
    table.LoadConfig(std::string(R"({
        "headLine": "Armor|PlaneCode|MId|CId|Medal|MatchFactor1V1|MatchFactor2V2|MaxRotateAngle",
        "1001": "2800|C01|1|2||0.5||40",
        "1002": "3000|B01|3|4|200|1|0.8|45"})"));
    const AIPlaneFullAttr* first = table.GetAttr("1001");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PlaneCode, "C01");
    EXPECT_EQ(first->CannonID, 2);
    // The empty Medal and MatchFactor2V2 columns of row 1001 read 0 instead of failing the load.
    EXPECT_EQ(first->Medal, 0);
    EXPECT_FLOAT_EQ(first->MatchFactor2V2, 0.0f);
    EXPECT_EQ(first->MaxRotateAngle, 40);
    EXPECT_FLOAT_EQ(first->GetAttrValueOrDefault(PlaneAttrType::Armor, -1), 2800.0f);
    // CDmg is not in the header, so the caller's default comes back, which tells an absent
    // attribute from a zero.
    EXPECT_FLOAT_EQ(first->GetAttrValueOrDefault(PlaneAttrType::CDmg, -1), -1.0f);
    EXPECT_EQ(table.GetAttr("1002")->Medal, 200);
    // No fallback to the first row here: an unknown id gives null.
    EXPECT_EQ(table.GetAttr("1003"), nullptr);

    // In order: an empty missile id, a header without MaxRotateAngle, and a column that is neither
    // a known field nor an attribute.
    const char* bad[] = {
        R"({"headLine": "PlaneCode|MId|CId|Medal|MatchFactor1V1|MatchFactor2V2|MaxRotateAngle", "1": "C01||1|0|1|1|40"})",
        R"({"headLine": "PlaneCode|MId|CId|Medal|MatchFactor1V1|MatchFactor2V2", "1": "C01|1|1|0|1|1"})",
        R"({"headLine": "PlaneCode|MId|CId|Medal|MatchFactor1V1|MatchFactor2V2|MaxRotateAngle|Wings", "1": "C01|1|1|0|1|1|40|3"})",
    };
    for (const char* text : bad) {
        AIPlaneFullAttrCfgData failing;
        EXPECT_THROW(failing.LoadConfig(std::string(text)), engine::FormatError) << text;
    }
}

TEST(AIPlaneGoldTest, GoldByIdWithAFaultKeepingEarlierEntries) {
    // Set up before the load so that the error logged during it is captured.
    engine::LogCapture log;
    AIPlaneGoldCfgData table;
    // The key "x" is no number and ends the load: 1 and 2 stay, and 3 reads 0 just like the
    // unknown id 99.
    table.LoadConfig(std::string(R"({"1": 20, "2": 24, "x": 5, "3": 28})"));
    EXPECT_EQ(table.GetAIPlaneGold(1), 20);
    EXPECT_EQ(table.GetAIPlaneGold(2), 24);
    EXPECT_EQ(table.GetAIPlaneGold(3), 0);
    EXPECT_EQ(table.GetAIPlaneGold(99), 0);
    EXPECT_TRUE(LoggedError(log, "aiPlaneGold"));
}

TEST(AIActionParaTest, RowsParseStrictlyAndUnknownIdsGetTheFirstRow) {
    AIActionParaCfgData table;
    // The first string is a header and gives no row. The fourth field may be a list, so "1|2|3.5"
    // becomes three intervals and "4" a list of one.
    table.LoadConfig(std::string(R"(["header",
        "3,2,2.5,4,0.3,1.2,0.1,0.05,1",
        "4,5,3,1|2|3.5,0.6,0.8,0.3,0.2,true",
        "5,6,3,2,0.6,0.8,0.3,0.2,0",
        "6,6,3,2,0.6,0.8,0.3,0.2,"])"));
    const AIActionPara* three = table.GetAIActionPara(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->actionLev, 2);
    EXPECT_EQ(three->searchInterval, std::vector<float>{4.0f});
    EXPECT_FLOAT_EQ(three->reactDelay, 1.2f);
    EXPECT_TRUE(three->dynamicAgility);
    EXPECT_EQ(table.GetAIActionPara(4)->searchInterval, (std::vector<float>{1, 2, 3.5f}));
    // Only "1" turns the last field on: row 4 says "true", row 5 "0" and row 6 nothing, and all
    // three are off.
    for (int id : {4, 5, 6})
        EXPECT_FALSE(table.GetAIActionPara(id)->dynamicAgility) << id;
    EXPECT_EQ(table.GetAIActionPara(77), three);

    // The first row has eight fields instead of nine, the second a word where a number is needed;
    // neither is read as 0 here.
    const char* bad[] = {R"(["h", "3,2,2.5,4,0.3,1.2,0.1,0.05"])", R"(["h", "3,2,fast,4,0.3,1.2,0.1,0.05,1"])"};
    for (const char* text : bad) {
        AIActionParaCfgData failing;
        EXPECT_THROW(failing.LoadConfig(std::string(text)), engine::FormatError) << text;
    }
}

class AIActionParaChoiceTest : public testing_support::ConfigFixture {};

TEST_F(AIActionParaChoiceTest, OfflineAndOfficerModesReadTheOfflineTable) {
    // Both files hold id 5 but with action levels 1 and 12, so the level of the returned row tells
    // which file it came from.
    WriteConfig("aiActionPara", R"(["h", "5,1,2,3,0.25,1.5,0.05,0,0"])");
    WriteConfig("aiFullAttrActionPara", R"(["h", "5,12,3,2,0.8,0.5,0.4,0.3,1"])");
    struct Case {
        GameMode mode;
        std::int32_t actionLev;
    };
    const Case cases[] = {{GameMode::Map_Survival, 1}, {GameMode::Tutorial, 1},  {GameMode::ColSato, 1},
                          {GameMode::LtGenVictor, 1},  {GameMode::PVP_1v1, 12},  {GameMode::League_Final, 12},
                          {GameMode::CLG_SC, 12},      {GameMode::Territory, 12}};
    for (const Case& c : cases) {
        const auto row = AIActionParaTable::ForBattle(5, static_cast<std::int32_t>(c.mode));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->actionLev, c.actionLev) << static_cast<int>(c.mode);
    }
}

TEST(EtcParamTest, TheFileOverridesSingleValuesByExactName) {
    EtcParamCfgData defaults;
    // An empty object overrides nothing, which makes the built-in values visible.
    defaults.LoadConfig(std::string("{}"));
    EXPECT_FLOAT_EQ(defaults.planeSpeedDisplayScale(), 7.2f);
    EXPECT_FLOAT_EQ(defaults.aiLimitY(), 3000.0f);
    EXPECT_FLOAT_EQ(defaults.aiLimitRangeXZ(), 6000.0f);
    EXPECT_FLOAT_EQ(defaults.BaseAerobaticDuration(), 4.0f);
    EXPECT_EQ(defaults.horizRollHorizSpeedEaseType(), "easeInQuad");

    engine::LogCapture log;
    EtcParamCfgData table;
    // Names are matched with their case, so the lower-case 9 does not replace 3.6. The whole
    // number 512.0 is accepted for an integer, and the unknown name "nothing" does no harm.
    table.LoadConfig(std::string(R"({"planeSpeedDisplayScale": 3.6, "planespeeddisplayscale": 9,
        "aiRhombusEdge": 512.0, "disFlipFlopDir": false, "horizRollHorizSpeedEaseType": "linear",
        "aiNearRange": [1, 2], "nothing": 1})"));
    EXPECT_FLOAT_EQ(table.planeSpeedDisplayScale(), 3.6f);
    EXPECT_EQ(table.aiRhombusEdge(), 512);
    EXPECT_FALSE(table.disFlipFlopDir());
    EXPECT_EQ(table.horizRollHorizSpeedEaseType(), "linear");
    // A list cannot serve as a range: the error is logged and the default of 700 stays.
    EXPECT_FLOAT_EQ(table.aiNearRange(), 700.0f);
    EXPECT_FLOAT_EQ(table.aiAwareRange(), 2400.0f);
    EXPECT_TRUE(LoggedError(log, " invalid type"));
}

TEST(RobotNameTest, ListsComeFromTheRegionsFileAndBadTextKeepsThem) {
    RobotNameCfgData names;
    RobotNameTBCfgData teamNames;
    // The file name follows the region at the time of the call: the same two objects give other
    // names once another region is loaded.
    ASSERT_TRUE(GameConfig::Load(R"({"Region": "China"})"));
    EXPECT_EQ(names.ConfigFileName(), "robotName_china");
    EXPECT_EQ(teamNames.ConfigFileName(), "robotNameTB_china");
    ASSERT_TRUE(GameConfig::Load(R"({"Region": "Global"})"));
    EXPECT_EQ(names.ConfigFileName(), "robotName_global");
    EXPECT_EQ(teamNames.ConfigFileName(), "robotNameTB_global");

    names.LoadConfig(std::string(R"(["Falcon", "Raven"])"));
    EXPECT_EQ(names.AllRobotNames, (std::vector<std::string>{"Falcon", "Raven"}));
    // An object is not a list of names, so the two loaded before are kept. The empty list below is
    // valid and does replace them.
    names.LoadConfig(std::string(R"({"Falcon": 1})"));
    EXPECT_EQ(names.AllRobotNames.size(), 2u);
    names.LoadConfig(std::string("[]"));
    EXPECT_TRUE(names.AllRobotNames.empty());
}

} // namespace

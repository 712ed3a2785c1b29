/*
 * Feeds small JSON texts to the attribute and technology tables and checks what their lookups
 * return for good rows, missing rows and malformed ones. Each text has to be written before the
 * getter that loads it, and a LogCapture has to exist before the call whose message is checked.
 * The first two tests write their own tables, while the technology tests share one small tree
 * written in SetUp. The two groups differ on bad input: the attribute tables log and keep what
 * they read, whereas the technology tables throw.
 */
#include "engine/base/log.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/plane_attr_ref_cfg_data.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/attributes/plane_spec_attr_cfg_data.h"
#include "game/planes/attributes/tech_cfg_data.h"
#include "game/planes/attributes/tech_property_cfg_data.h"
#include "tests/game/data/tables/config_fixture.h"

namespace {

using Zarn::CfgDataCollection;
using Zarn::PlaneNature;
using A = Zarn::PlaneAttrType;

using PlaneTablesTest = testing_support::ConfigFixture;

TEST_F(PlaneTablesTest, AttributeTables) {
    // A value may be a JSON number or a numeric string, so "200" reads as 200. Speed is left out
    // on purpose, to show that an absent attribute gives 0.
    WriteConfig("planeBasicAttr", R"({"Agility": 1.5, "Armor": "200"})");
    // The left side of '~' becomes Min and the right side Max. The pair is not sorted, so Min may
    // be the larger of the two, as it is here.
    WriteConfig("planeAttrRef", R"({"Speed": "300~100"})");
    WriteConfig("planeSpecAttr", R"({"A03": {"char": "X", "Speed": 10, "exchar": ""}, "B01": 5,
        "B02": {"exchar": "7,8"}})");
    auto basic = CfgDataCollection::GetPlaneBasicAttrCfgData();
    EXPECT_EQ(basic->GetBasicAttr(A::Agility), 1.5f);
    EXPECT_EQ(basic->GetBasicAttr(A::Armor), 200.0f);
    EXPECT_EQ(basic->GetBasicAttr(A::Speed), 0.0f);
    const auto range = CfgDataCollection::GetPlaneAttrRefCfgData()->GetAttrRef(A::Speed);
    EXPECT_EQ(range.Min, 300.0f);
    EXPECT_EQ(range.Max, 100.0f);

    auto special = CfgDataCollection::GetPlaneSpecAttrCfgData();
    EXPECT_EQ(special->GetSpecAttr("A03")->at(A::Speed), 10.0f);
    EXPECT_EQ(special->GetPlaneExclusiveChar("A03"), "X");
    EXPECT_EQ(special->GetPlaneRandomExchars("A03"), nullptr);
    EXPECT_EQ(*special->GetPlaneRandomExchars("B02"), (std::vector<std::string>{"7", "8"}));
    engine::LogCapture log;
    // B01 is no object and was skipped; with no C01 either, misses share one empty map.
    const auto missing = special->GetSpecAttr("B01");
    EXPECT_TRUE(missing->empty());
    EXPECT_EQ(special->GetSpecAttr("Z"), missing);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "B01 属性配置错误,尝试使用: C01"));
    EXPECT_FALSE(special->GetPlaneExclusiveChar("Z"));
}

TEST_F(PlaneTablesTest, BrokenAttributeTablesKeepWhatCameBefore) {
    // The unknown name Nimbleness ends the load: Agility before it keeps its 2, and Armor after it
    // stays at 0 although its own value is well formed.
    WriteConfig("planeBasicAttr", R"({"Agility": 2, "Nimbleness": 3, "Armor": 4})");
    // An array where an object is expected is logged and does not throw.
    WriteConfig("planeAttrRef", "[1]");
    engine::LogCapture log;
    auto basic = CfgDataCollection::GetPlaneBasicAttrCfgData();
    EXPECT_EQ(basic->GetBasicAttr(A::Agility), 2.0f);
    EXPECT_EQ(basic->GetBasicAttr(A::Armor), 0.0f);
    CfgDataCollection::GetPlaneAttrRefCfgData();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "数据错误"));
}

class TechTablesTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The "id" row names the columns. The two planes differ only in tps, 1.25 and 1.2501,
        // which scales the technology price and shows how it is rounded.
        WriteConfig("planeEtcInfo", R"({"id": "code|cat|nat|avl|ulkt|tps|cost|advCost|reCost|secBuyCost",
            "a": "P1|C|Attack|unlock|level|1.25|gold:0|gold:0|gold:0|gold:0",
            "b": "P2|C|Attack|unlock|level|1.2501|gold:0|gold:0|gold:0|gold:0"})");
        // Position 21 has a maximum level but no entry in techPath, and the total of 3 checked
        // below leaves it out.
        WriteConfig("techMaxLev", R"({"1": 5, "2": "5", "3": 2, "21": 1})");
        WriteConfig("techPath", R"({"1": "1", "2": "1", "3": "1,2"})");
        WriteConfig("techExp", R"({"Attack": {"1_1": 10}})");
        WriteConfig("techPrice", R"({"1": {"1_1": "gold:1000,T1:3"}})");
        WriteConfig("techEtc", R"({"Attack": {"icon": {"1": "I1"}, "name": {"1": "N1", "2": "N2"}}})");
        WriteConfig("techProperty", R"({"Attack": {"propType": {"7": "MDmg"},
            "propValue": {"7_2": 0.2, "7_1": 0.1, "7_3": 0.3}}})");
    }
};

TEST_F(TechTablesTest, TreePricesAndValues) {
    auto tech = CfgDataCollection::GetTechCfgData();
    EXPECT_EQ(tech->TotalTechNum(), 3);
    EXPECT_EQ(tech->GetTechMaxLev(2), 5);
    EXPECT_EQ(tech->GetPrePos(3), (std::vector<std::int32_t>{1, 2}));
    engine::LogCapture log;
    // A position without a path entry is returned as its own only predecessor, along with an
    // error.
    EXPECT_EQ(tech->GetPrePos(9), (std::vector<std::int32_t>{9}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "9 invalid"));

    const auto price = tech->GetTechPrice("P1", 1, 1);
    ASSERT_TRUE(price);
    // Costs are scaled by tps and rounded up: 1000 * 1.25 = 1250 gold and 3 * 1.25 = 3.75, so 4 of
    // T1. For P2, 1000 * 1.2501 = 1250.1 gives 1251.
    EXPECT_EQ(price->costList, (std::vector<Zarn::ResCost>{{"gold", 1250}, {"T1", 4}}));
    // Asking again must not scale the result a second time, which would give 1563 gold.
    EXPECT_EQ(tech->GetTechPrice("P1", 1, 1), price);
    EXPECT_EQ(tech->GetTechPrice("P2", 1, 1)->costList.front().CostValue, 1251);
    EXPECT_FALSE(tech->GetTechPrice("P1", 2, 1));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Data error"));
    EXPECT_EQ(tech->GetTechExp("P1", 1, 1), 10);
    EXPECT_EQ(tech->GetTechEtc(PlaneNature::Attack, 1).TechIcon, "I1");
    EXPECT_EQ(tech->GetTechEtc(PlaneNature::Attack, 2).TechName, "N2");
    EXPECT_EQ(tech->GetTechEtc(PlaneNature::Attack, 1).ToString(), "[TechEtc: techPos=1, techIcon=I1, techName=N1]");

    // Levels are the order of the file, not the numbers after '_'.
    const auto& property = CfgDataCollection::GetTechPropertyCfgData()->GetTechProperty(PlaneNature::Attack, 7);
    EXPECT_EQ(property.TpType, Zarn::TechPropertyType::MDmg);
    EXPECT_FLOAT_EQ(property.GetPropertyValue(1), 0.2f);
    EXPECT_FLOAT_EQ(property.GetPropertyValue(2), 0.1f);
    // Levels count from 1, so both 0 and 4 lie outside the three values and give 0. The total
    // instead stops at the last value: level 8 sums 0.2 + 0.1 + 0.3.
    EXPECT_EQ(property.GetPropertyValue(0), 0.0f);
    EXPECT_EQ(property.GetPropertyValue(4), 0.0f);
    EXPECT_FLOAT_EQ(property.GetTotalPropertyValue(8), 0.6f);
}

TEST_F(TechTablesTest, ABrokenFileFailsTheFirstAccess) {
    // The nature has icons but no "name" member, and that is enough to make the getter throw.
    WriteConfig("techEtc", R"({"Attack": {"icon": {}}})");
    EXPECT_ANY_THROW(CfgDataCollection::GetTechCfgData());
    WriteConfig("techProperty", R"({"Attack": {"propType": {"1": "Nimbleness"}, "propValue": {}}})");
    EXPECT_ANY_THROW(CfgDataCollection::GetTechPropertyCfgData());
}

} // namespace

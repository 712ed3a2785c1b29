#include "engine/base/log.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/equipment_attr_wrapper.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/attributes/tech_property_cfg_data.h"
#include "game/planes/attributes/tech_property_wrapper.h"
#include "tests/game/data/tables/config_fixture.h"

#include <cmath>
#include <memory>

namespace {

using Zarn::CfgDataCollection;
using Zarn::PlaneAttrCalc;
using Zarn::PlaneAttrValues;
using Zarn::PlaneScoreType;
using A = Zarn::PlaneAttrType;

// Every share is a power of two, so the values below are exact and worked out by hand from the
// rules; a changed bracketing or a missing share shows as a plain difference.
class PlaneAttrCalcTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        WriteConfig("planeEtcInfo",
                    R"({"id": "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|reCost|secBuyCost|scoreFix",
            "a": "C01|1|B|Attack|1|0|unlock|level|1|gold:0|gold:0|gold:0|gold:0|24"})");
        WriteConfig("planeBasicAttr", R"({"Agility": 10, "Armor": 100, "MDmg": 50, "MReloadSpd": 0.5,
            "CritProb": 0.125, "CFreq": 4, "MAcc": 7, "MPrecision": 0.75, "LowArmor_DmgRdc": 0.25,
            "SpeedScaleOnClimb": 0.5, "MTraceAbilityAddScaleByTeammate": 9})");
        WriteConfig("planeSpecAttr", R"({"C01": {"Agility": 2, "Armor": 20, "MDmg": 5, "CritProb": 0.0625,
            "LowArmor_DmgRdc": 1, "MAcc": 100}})");
        WriteConfig("techProperty", R"({"Attack": {
            "propType": {"1": "Agility", "2": "MDmg", "3": "CritProb", "4": "LowArmor_DmgRdc"},
            "propValue": {"1_1": 0.125, "1_2": 0.25, "2_1": 0.5, "3_1": 0.0625, "3_2": 0.125, "4_1": 0.25}}})");
        WriteConfig("planeScore", R"({
            "score": {"Missile": "0,100,0.5", "Cannon": "0,1,1", "Agility": "0,1,0", "Mobility": "0,1,1",
                      "Defense": "0,1,0.5", "Electron": "0,1,1"},
            "attr": {"Missile": {"MDmg": "21,0,0", "MReloadSpd": "0.125,0.25,1.5"},
                     "Cannon": {"CFreq": "2,4,1"}, "Agility": {"Agility": "2,0,0"}, "Mobility": {"Speed": "0,1,1"},
                     "Defense": {"Armor": "50,0,0"}, "Electron": {"CritProb": "0.15625,0.25,1"}},
            "characterLimit": {"B": 0.25}, "character": {"3": 0.5}})");
    }

    static std::shared_ptr<const PlaneAttrValues> Values(PlaneAttrValues values) {
        return std::make_shared<const PlaneAttrValues>(std::move(values));
    }

    // A plane with every input set.
    PlaneAttrCalc Loaded() {
        PlaneAttrCalc calc;
        calc.SetPlane("C01");
        calc.SetTech(&_tech);
        calc.SetEquipment2(std::make_shared<Zarn::EquipmentAttrWrapper>(
            PlaneAttrValues{{A::Agility, 0.25f}, {A::MDmg, 0.125f}, {A::CritProb, 0.03125f}, {A::MLockSpd, 5.0f}}));
        calc.SetPlaneChar(Values({{A::Agility, 0.5f},
                                  {A::MDmg, 0.25f},
                                  {A::CFreq, 0.5f},
                                  {A::CritProb, 0.0625f},
                                  {A::SpeedScaleOnClimb, 0.25f},
                                  {A::MTraceAbilityAddScaleByTeammate, 0.375f}}));
        calc.SetWeapon(Values({{A::MDmg, 10.0f}, {A::MAcc, 3.0f}, {A::Agility, 99.0f}, {A::MPrecision, 1.0f}}));
        calc.SetPremiumGameModeModulus(0.5f);
        calc.SetPremium(Values({{A::MDmg, 0.25f}, {A::MReloadSpd, 0.5f}, {A::ArmorRec, 0.5f}, {A::Agility, 1.0f}}));
        calc.SetPlaneLevel(7, Values({{A::Armor, 30.0f}, {A::MDmg, 6.0f}, {A::Agility, 100.0f}}));
        return calc;
    }

    PlaneAttrCalc::TechLevels _tech{{1, 2}, {2, 1}, {3, 2}, {4, 1}};
};

TEST_F(PlaneAttrCalcTest, EachRuleCombinesItsSharesInItsOrder) {
    const PlaneAttrCalc calc = Loaded();
    const struct {
        A type;
        float value;
    } cases[] = {
        {A::Agility, 22.0f},           // (10 + 2) + 10 × ((0.25 + 0.25) + 0.5); weapon, premium, level not its own
        {A::Armor, 150.0f},            // 30 + (100 + 20)
        {A::MDmg, 121.0f},             // 6 + (50 × 0.125 + (10 + (55 + 50 × ((0.5 + 0.125) + 0.25))))
        {A::MReloadSpd, 0.625f},       // 0 + (0.5 + 0.5 × (0.25 + 0))
        {A::CritProb, 0.40625f},       // 0.0625 + (0.03125 + (0.125 + (0.125 + 0.0625)))
        {A::CFreq, 6.0f},              // 4 + 4 × 0.5
        {A::MAcc, 10.0f},              // 7 + 3: no special value
        {A::MPrecision, 0.75f},        // the basic value alone
        {A::LowArmor_DmgRdc, 0.5f},    // 0.25 + 0.25: no special value
        {A::SpeedScaleOnClimb, 0.75f}, // 0.5 + 0.25
        {A::MTraceAbilityAddScaleByTeammate, 0.375f}, // the characters alone
        {A::ArmorRec, 0.25f},                         // the premium alone, at the mode's half
        {A::MLockSpd, 0.0f},                          // equipment does not feed it
        {A::Speed, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc.GetAttr(c.type), c.value) << static_cast<int>(c.type);
    EXPECT_EQ(calc.TechUpgradeCnt(), 6);
}

TEST_F(PlaneAttrCalcTest, UnsetInputsCountAsNothing) {
    PlaneAttrCalc calc;
    calc.SetPlane("C01");
    EXPECT_EQ(calc.GetAttr(A::Agility), 12.0f);
    EXPECT_EQ(calc.GetAttr(A::MDmg), 55.0f);
    EXPECT_EQ(calc.GetAttr(A::ArmorRec), 0.0f);

    // Without a snapshot the premium is nothing, whatever the modulus.
    calc.SetPremiumGameModeModulus(4.0f);
    calc.SetWeapon(Values({{A::MDmg, 0.0f}}));
    EXPECT_EQ(calc.GetPremiumVal(A::MDmg), 0.0f);

    PlaneAttrCalc reset = Loaded();
    reset.Reset();
    EXPECT_EQ(reset.PlaneLevel(), 1);
    EXPECT_EQ(reset.GetAttr(A::Armor), 120.0f);
    EXPECT_EQ(reset.TechUpgradeCnt(), 6); // the score's count stays with the last SetTech

    PlaneAttrCalc kept = Loaded();
    kept.SetTech2(std::make_shared<Zarn::TechPropertyWrapper>(Zarn::PlaneNature::Attack, nullptr,
                                                              *CfgDataCollection::GetTechPropertyCfgData()));
    EXPECT_EQ(kept.GetTechVal(A::Agility), 0.0f);
    EXPECT_EQ(kept.TechUpgradeCnt(), 6);
}

TEST_F(PlaneAttrCalcTest, AnUnknownPlaneFliesAsTheStarter) {
    engine::LogCapture log;
    PlaneAttrCalc calc;
    calc.SetPlane("Z99");
    EXPECT_EQ(calc.Category(), Zarn::PlaneCategory::None);
    EXPECT_EQ(calc.GetAttr(A::Agility), 12.0f);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Z99 属性配置错误,尝试使用: C01"));
}

// The calculator takes its tables at each call: a new configuration after a logout or a login
// shows at once in a calculator that was set up before.
TEST_F(PlaneAttrCalcTest, ANewConfigurationReachesALiveCalculator) {
    PlaneAttrCalc calc;
    calc.SetPlane("C01");
    EXPECT_EQ(calc.GetAttr(A::Agility), 12.0f);
    WriteConfig("planeBasicAttr", R"({"Agility": 20})");
    CfgDataCollection::UnloadAll();
    EXPECT_EQ(calc.GetAttr(A::Agility), 22.0f);
}

TEST_F(PlaneAttrCalcTest, PartialAndOverallScores) {
    PlaneAttrCalc calc = Loaded();
    const struct {
        PlaneScoreType type;
        float score;
    } partials[] = {
        {PlaneScoreType::Missile, 400.0f}, // (121 - 21) × (((0.625 - 0.125) / 0.25) × 1.5 + 1)
        {PlaneScoreType::Cannon, 2.0f},    // no core: 1 × ((6 - 2) / 4 + 1)
        {PlaneScoreType::Agility, 20.0f},  // 22 - 2
        {PlaneScoreType::Mobility, 1.0f},  // nothing above the limit
        {PlaneScoreType::Defense, 100.0f}, // 150 - 50
        {PlaneScoreType::Electron, 2.0f},  // (0.40625 - 0.15625) / 0.25 + 1
    };
    for (const auto& c : partials)
        EXPECT_EQ(calc.GetPlaneScore(c.type), c.score) << static_cast<int>(c.type);

    // 400^0.5 × 2 × 20^0 × 1 × 100^0.5 × 2 = 800; 24 × 800^0.52 + 6 levels = 781.92
    EXPECT_EQ(calc.GetPlaneScore(PlaneScoreType::All), 782.0f);

    // Three developed level-3 characters: ratio 1.5 and 9 levels; 24 × 800^(0.52 × 2.5) + 6 + 9.
    calc.SetCharacterScoreRatio(false, {{{3, true}, {3, true}, {3, true}, {5, false}}, 0});
    const double withCharacters = 24.0 * std::pow(800.0, 0.52 * 2.5) + 15.0;
    EXPECT_NEAR(calc.GetPlaneScore(PlaneScoreType::All), std::nearbyint(withCharacters), 1.0);

    // The maximum: the class's limit times four slots, and four slots at the top level.
    calc.SetCharacterScoreRatio(true, {{}, 10});
    calc.SetCharacterScoreRatio(std::nullopt);
    EXPECT_EQ(calc.GetPlaneScore(PlaneScoreType::All), 782.0f);

    std::vector<float> percentages;
    const PlaneScoreType axes[] = {PlaneScoreType::All, PlaneScoreType::Missile};
    const std::vector<float> normalised = calc.Get6DScoreArr(axes, percentages);
    EXPECT_EQ(normalised, (std::vector<float>{0.0f, 4.0f}));
    EXPECT_EQ(percentages, (std::vector<float>{0.0f, 400.0f}));
}

TEST_F(PlaneAttrCalcTest, AnAxisAtItsLowerLimitRestartsTheProduct) {
    WriteConfig("planeScore", R"({
        "score": {"Missile": "0,1,0.5", "Cannon": "0,1,1", "Agility": "0,1,0", "Mobility": "0,1,1",
                  "Defense": "0,1,0.5", "Electron": "0,1,1"},
        "attr": {"Missile": {"MDmg": "121,0,0"}, "Cannon": {"CFreq": "2,4,1"}, "Agility": {"Agility": "2,0,0"},
                 "Mobility": {"Speed": "0,1,1"}, "Defense": {"Armor": "50,0,0"},
                 "Electron": {"CritProb": "0.15625,0.25,1"}},
        "characterLimit": {}, "character": {}})");
    const PlaneAttrCalc calc = Loaded();
    EXPECT_EQ(calc.GetPlaneScore(PlaneScoreType::Missile), 0.0f);
    // 0, then 2 × 1 × 1 × 10 × 2 = 40; 24 × 40^0.52 + 6 = 169.41
    EXPECT_EQ(calc.GetPlaneScore(PlaneScoreType::All), 169.0f);
}

} // namespace

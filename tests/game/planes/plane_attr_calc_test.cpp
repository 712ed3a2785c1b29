/*
 * Checks how a plane's attributes and scores are built up from the configuration tables and from
 * the inputs set on a calculator. The fixture writes a small set of tables around the one plane
 * C01, and `Loaded()` returns a calculator with tech, equipment, characters, weapon, premium and
 * level all set. The attribute test pins each combining rule, and the score tests build on those
 * same results, so a changed table value moves the expected numbers in several tests. Other tests
 * leave inputs unset, reset them, name an unknown plane or swap a table under a live calculator.
 */
#include "engine/base/log.h"
#include "game/chests/reward_content_item.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/equipment_attr_wrapper.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/attributes/tech_property_cfg_data.h"
#include "game/planes/attributes/tech_property_wrapper.h"
#include "game/planes/progression/premium_cfg_data.h"
#include "game/planes/progression/premium_snapshot.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "tests/game/data/profile_fixture.h"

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
class PlaneAttrCalcTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The `id` row names the columns for the rows after it. C01's class B selects the `B`
        // entries of the upgrade and character limit tables below, its nature Attack selects the
        // `Attack` tech table, and the last cell, 24, is the factor in front of the overall score.
        WriteConfig("planeEtcInfo",
                    R"({"id": "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|reCost|secBuyCost|scoreFix",
            "a": "C01|1|B|Attack|1|0|unlock|level|1|gold:0|gold:0|gold:0|gold:0|24"})");
        WriteConfig("planeBasicAttr", R"({"Agility": 10, "Armor": 100, "MDmg": 50, "MReloadSpd": 0.5,
            "CritProb": 0.125, "CFreq": 4, "MAcc": 7, "MPrecision": 0.75, "LowArmor_DmgRdc": 0.25,
            "SpeedScaleOnClimb": 0.5, "MTraceAbilityAddScaleByTeammate": 9})");
        // The 100 for MAcc and the 1 for LowArmor_DmgRdc are there to be left out: neither
        // attribute takes a special value, so a rule that wrongly added one would miss by a wide
        // margin.
        WriteConfig("planeSpecAttr", R"({"C01": {"Agility": 2, "Armor": 20, "MDmg": 5, "CritProb": 0.0625,
            "LowArmor_DmgRdc": 1, "MAcc": 100}})");
        // A `propValue` key is the tech's number and its level: with tech 1 at level 2, `1_2`
        // gives Agility 0.25.
        WriteConfig("techProperty", R"({"Attack": {
            "propType": {"1": "Agility", "2": "MDmg", "3": "CritProb", "4": "LowArmor_DmgRdc"},
            "propValue": {"1_1": 0.125, "1_2": 0.25, "2_1": 0.5, "3_1": 0.0625, "3_2": 0.125, "4_1": 0.25}}})");
        // The third number of a `score` row is the axis's exponent in the overall product. In
        // `attr`, a row with a zero divisor, such as MDmg `21,0,0`, is the core, the value less
        // its limit. The other rows give factors of (value - first) / second × third + 1.
        WriteConfig("planeScore", R"({
            "score": {"Missile": "0,100,0.5", "Cannon": "0,1,1", "Agility": "0,1,0", "Mobility": "0,1,1",
                      "Defense": "0,1,0.5", "Electron": "0,1,1"},
            "attr": {"Missile": {"MDmg": "21,0,0", "MReloadSpd": "0.125,0.25,1.5"},
                     "Cannon": {"CFreq": "2,4,1"}, "Agility": {"Agility": "2,0,0"}, "Mobility": {"Speed": "0,1,1"},
                     "Defense": {"Armor": "50,0,0"}, "Electron": {"CritProb": "0.15625,0.25,1"}},
            "characterLimit": {"B": 0.25}, "character": {"3": 0.5}})");
        WriteConfig("equipmentAttr", R"({"attr": {"E": {"0": "Agility"}, "C": {"0": "MDmg", "1": "CritProb"}},
            "attrValue": {"E_1": {"1_0": 0.125}, "C_1": {"1_0": 0.125, "1_1": 0.015625}}})");
        WriteConfig("weaponProperty", R"({"M1": {"Type": "Missile", "id": 1, "MDmg": 10, "MAcc": 3},
            "C2": {"Type": "Cannon", "id": 2, "CDmg": 2, "CPierceDmg": "20|0.15"}})");
        // `affect` is scaled by the game mode's modulus: at 0.5, the 25% of premium 3 becomes a
        // share of 0.125.
        WriteConfig("premiumData", R"({"3": {"type": "Attack", "time": 60, "affect": "25%", "cost": "diamond:1"},
            "4": {"type": "Armor", "time": 60, "affect": "50%", "cost": "diamond:1"},
            "5": {"type": "MissileReload", "time": 60, "affect": "50%", "cost": "diamond:1"},
            "7": {"type": "DamageReduce", "time": 60, "affect": "50%", "cost": "diamond:1"}})");
        // The level's amounts stand in the order of `attrOrd`: at level 7, Armor gets 30 and MDmg
        // 6. The 100 for Agility must not show up, since that rule takes nothing from the level.
        WriteConfig("planeUpgradeAttr", R"({"B": {"attrOrd": "Armor,MDmg,Agility", "attrDic": {"7": "30,6,100"}}})");
        WriteConfig("planeCharacter", R"({"headLine": "type|planeNature|dispType|attrType|quality|useMode|attr1",
            "SUBTESTC1": "1|1|1|Agility|C|1|0.1,0.2,0.3", "SUBTESTS1": "1|1|1|Agility|S|1|0.1"})");
        WriteConfig("planeCharMisc",
                    R"({"planeMaxLevel": {"B": 10}, "qualityArea": {"C": 3, "B": 6, "A": 8, "S": 10}})");
    }

    static std::shared_ptr<const PlaneAttrValues> Values(PlaneAttrValues values) {
        return std::make_shared<const PlaneAttrValues>(std::move(values));
    }

    // Fills in the active premium ids alone; the rest of the snapshot keeps its defaults.
    static std::shared_ptr<Zarn::PremiumSnapshot> Active(std::vector<std::int32_t> premiums) {
        auto snapshot = std::make_shared<Zarn::PremiumSnapshot>();
        snapshot->ActivePremiums = std::move(premiums);
        return snapshot;
    }

    // A plane with every input set.
    PlaneAttrCalc Loaded() {
        PlaneAttrCalc calc;
        calc.SetPlane("C01");
        calc.SetTech(&_tech);
        // Two equal engines count twice; the crane's second effect is being strengthened, twice over.
        calc.SetEquipment(&_installed, &_strengthened, 2.0f);
        calc.SetPlaneChar(Values({{A::Agility, 0.5f},
                                  {A::MDmg, 0.25f},
                                  {A::CFreq, 0.5f},
                                  {A::CritProb, 0.0625f},
                                  {A::SpeedScaleOnClimb, 0.25f},
                                  {A::MTraceAbilityAddScaleByTeammate, 0.375f}}));
        calc.SetWeapon("M1");
        calc.SetPremiumGameModeModulus(0.5f);
        // Damage reduction is bought but not active.
        calc.SetPremium(Active({3, 4, 5}));
        calc.SetPlaneLevel(7);
        return calc;
    }

    // `Loaded()` passes on the addresses of these three, and the calculator it returns is read
    // after it has ended. As fixture members they live through the whole test, which locals of
    // that method would not.
    PlaneAttrCalc::TechLevels _tech{{1, 2}, {2, 1}, {3, 2}, {4, 1}};
    std::vector<std::string> _installed{"E_1_1_0_0", "E_1_1_0_0", "C_1_1_0_0", "C_1_1_1_0"};
    std::vector<std::string> _strengthened{"C_1_1_1_0"};
};

// Shares multiply the basic value, not the sum with the special one: Agility gains 10 × 1 and not
// 12 × 1. CritProb is different, as its shares are simply added.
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
        {A::MDmgRdc, 0.0f},                           // its premium is not active
        {A::Speed, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc.GetAttr(c.type), c.value) << static_cast<int>(c.type);
    // The levels of all techs added up: 2 + 1 + 2 + 1. The overall score adds this count at its
    // end.
    EXPECT_EQ(calc.TechUpgradeCnt(), 6);
}

TEST_F(PlaneAttrCalcTest, UnsetInputsCountAsNothing) {
    PlaneAttrCalc calc;
    calc.SetPlane("C01");
    // Basic and special value still count without any other input: 10 + 2 here, and 50 + 5 for
    // MDmg.
    EXPECT_EQ(calc.GetAttr(A::Agility), 12.0f);
    EXPECT_EQ(calc.GetAttr(A::MDmg), 55.0f);
    EXPECT_EQ(calc.GetAttr(A::ArmorRec), 0.0f);

    // Without a snapshot the premium is nothing, whatever the modulus.
    calc.SetPremiumGameModeModulus(4.0f);
    // No row has this id, so the calculator holds no weapon property instead of keeping an earlier
    // one.
    calc.SetWeapon("M9");
    EXPECT_EQ(calc.WeaponProp(), nullptr);
    EXPECT_EQ(calc.GetPremiumVal(A::MDmg, *CfgDataCollection::GetTextCfg<Zarn::PremiumCfgData>()), 0.0f);
    // A cannon's piercing damage is the value of its extra pair.
    calc.SetWeapon("C2");
    EXPECT_EQ(calc.GetAttr(A::CPierceDmg), 20.0f);
    EXPECT_EQ(calc.GetAttr(A::CDmg), 2.0f);
    EXPECT_EQ(PlaneAttrCalc::WeaponPropertyTypeToPlaneAttrType(Zarn::WeaponPropertyType::CPierceDmg), A::CPierceDmg);
    EXPECT_EQ(PlaneAttrCalc::WeaponPropertyTypeToPlaneAttrType(Zarn::WeaponPropertyType::MParamY), A::None);
    // The weapon's picture follows its row.
    EXPECT_EQ(Zarn::UIDataUtils::GetWeaponSprite("M1"), "RW_Missile_1");
    // The name joins the row's `Type` and `id`, so the reward for C2 ends in `Cannon_2`; an id
    // without a row has no picture at all.
    EXPECT_EQ(Zarn::UIDataUtils::GetRewardIcon({"DD", "C2", 1}), "RW_Cannon_2");
    EXPECT_EQ(Zarn::UIDataUtils::GetWeaponSprite("M9"), std::nullopt);

    PlaneAttrCalc reset = Loaded();
    reset.Reset();
    EXPECT_EQ(reset.PlaneLevel(), 1);
    // 100 + 20: the 30 that level 7 had added is gone.
    EXPECT_EQ(reset.GetAttr(A::Armor), 120.0f);
    EXPECT_EQ(reset.TechUpgradeCnt(), 6); // the score's count stays with the last SetTech

    PlaneAttrCalc kept = Loaded();
    // A wrapper without tech levels gives no tech value, yet the count stays at 6, because it is
    // not taken from a wrapper set this way.
    kept.SetTech2(std::make_shared<Zarn::TechPropertyWrapper>(Zarn::PlaneNature::Attack, nullptr,
                                                              *CfgDataCollection::GetTechPropertyCfgData()));
    EXPECT_EQ(kept.GetTechVal(A::Agility), 0.0f);
    EXPECT_EQ(kept.TechUpgradeCnt(), 6);
}

TEST_F(PlaneAttrCalcTest, AnUnknownPlaneFliesAsTheStarter) {
    engine::LogCapture log;
    PlaneAttrCalc calc;
    calc.SetPlane("Z99");
    // Only the attributes fall back to C01, giving its 10 + 2; the category still answers for the
    // unknown code.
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
    // The tables are cached once loaded, so the new text is not read until they are unloaded.
    // Agility is then 20 plus the unchanged special 2.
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
    // Scores are not capped by the `score` row's second number: Missile reaches 400 although its
    // row says 100.
    for (const auto& c : partials)
        EXPECT_EQ(calc.GetPlaneScore(c.type), c.score) << static_cast<int>(c.type);

    // 400^0.5 × 2 × 20^0 × 1 × 100^0.5 × 2 = 800; 24 × 800^0.52 + 6 levels = 781.92
    EXPECT_EQ(calc.GetPlaneScore(PlaneScoreType::All), 782.0f);

    // Three developed level-3 characters: ratio 1.5 and 9 levels; 24 × 800^(0.52 × 2.5) + 6 + 9.
    // The activated slot counts for nothing.
    Zarn::UserProfile::Inst().ImportKey("OwnerPlaneCharacter",
                                        engine::Value(R"({"C01": [{"id": "SUBTESTC1", "lv": 3}, {"id": "SUBTESTC1",
                                            "lv": 3}, {"id": "SUBTESTC1", "lv": 3}, {"id": "0", "lv": 5}]})"));
    // `false` counts the characters the player owns. Each level-3 one adds 0.5 from the
    // `character` table, and 1 + 1.5 makes the 2.5 by which the exponent grows.
    calc.SetCharacterScoreRatio(false);
    const double withCharacters = 24.0 * std::pow(800.0, 0.52 * 2.5) + 15.0;
    // The expected value is computed in double and rounded, so one point of difference is allowed.
    EXPECT_NEAR(calc.GetPlaneScore(PlaneScoreType::All), std::nearbyint(withCharacters), 1.0);

    // The maximum: the class's limit 0.25 × 4, and four slots at S's top level 10:
    // 24 × 800^(0.52 × 2) + 6 + 40.
    calc.SetCharacterScoreRatio(true);
    EXPECT_NEAR(calc.GetPlaneScore(PlaneScoreType::All), std::nearbyint(24.0 * std::pow(800.0, 1.04) + 46.0), 1.0);
    // Without a value the characters drop out altogether, both from the exponent and from the
    // added levels, and the first result returns.
    calc.SetCharacterScoreRatio(std::nullopt);
    EXPECT_EQ(calc.GetPlaneScore(PlaneScoreType::All), 782.0f);

    std::vector<float> percentages;
    const PlaneScoreType axes[] = {PlaneScoreType::All, PlaneScoreType::Missile};
    const std::vector<float> normalised = calc.Get6DScoreArr(axes, percentages);
    // The overall score has no row among the axes and reads 0. Missile's 400 over its range of 0
    // to 100 gives 4, so a normalised value may exceed 1.
    EXPECT_EQ(normalised, (std::vector<float>{0.0f, 4.0f}));
    EXPECT_EQ(percentages, (std::vector<float>{0.0f, 400.0f}));
}

TEST_F(PlaneAttrCalcTest, AnAxisAtItsLowerLimitRestartsTheProduct) {
    // MDmg's limit is now the very 121 that `Loaded()` reaches, so the Missile axis comes to
    // exactly 0. A plain product would wipe out the overall score; here it starts again with the
    // next axis. The table is written before anything reads it, so no unloading is needed.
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

/*
 * Checks how a plane's battle records are filled from three sources: a grade's row for the spy
 * plane, a grade's row for a computer plane, and the attribute calculator for the player's own
 * plane. Each path derives further values from the few it is given, such as speed limits from the
 * normal speed and intervals from rates, and the formulas differ between paths. Tables are cached
 * globally, so each test unloads them before and after its own work.
 */
#include "engine/device/paths.h"
#include "game/battle/modes/property_cfg.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_property.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace Zarn;

TEST(PropertyCfgTest, TheSpyPlaneTakesTheGradesStrengthAndKeepsTheRest) {
    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    CfgDataCollection::UnloadAll();
    ConfigDataHelper::ClearServerConfigData();
    // The first string names the attributes and the second holds the grade's row, starting with
    // the grade itself. The '|' values follow the order of the names: 50 is Agility, 1800 Armor,
    // 240 Speed.
    ConfigDataHelper::SetServerConfigData("aiPlaneAttr",
                                          std::string(R"(["Agility,Armor,Speed", "4,C03,1,1,0,50|1800|240"])"));
    PlaneProperty plane;
    // These values are set beforehand to tell what the grade overwrites from what it leaves: 900
    // must give way to 1800, while 333 and 100 must survive.
    plane.OriginalHP = 900;
    plane.baseMaxSpeed = 333;
    plane.MaxEnergy = 100;
    PropertyCfg::ConfigSpyPlane(4, plane);
    EXPECT_FLOAT_EQ(plane.RotateSpeed, 50.0f);
    EXPECT_FLOAT_EQ(plane.OriginalHP, 1800.0f);
    EXPECT_FLOAT_EQ(plane.NormalSpeed, 240.0f);
    EXPECT_FLOAT_EQ(plane.MaxSpeed, 480.0f);
    // 60 + 3600 / 240 = 75, so a faster plane gets a lower minimum speed.
    EXPECT_FLOAT_EQ(plane.MinSpeed, 60.0f + 3600.0f / 240.0f);
    EXPECT_FLOAT_EQ(plane.baseMaxSpeed, 333.0f) << "what the grade does not give stays";
    EXPECT_FLOAT_EQ(plane.MaxEnergy, 100.0f);
    CfgDataCollection::UnloadAll();
    ConfigDataHelper::ClearServerConfigData();
}

// A computer plane flies its grade's row as written: double speed at most, 60 % at least, endless
// ammunition, missiles that live 8 s, and rates turned into intervals; it carries no free weapon.
TEST(PropertyCfgTest, AComputerPlaneFliesItsGradesRow) {
    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    CfgDataCollection::UnloadAll();
    ConfigDataHelper::ClearServerConfigData();
    // Ten names are matched by position with ten values, so inserting a name without a value at
    // the same place would shift every attribute after it.
    ConfigDataHelper::SetServerConfigData(
        "aiPlaneAttr", std::string(R"(["Agility,Armor,Speed,CDmg,CFreq,CFireRng,MDmg,MLockSpd,MReloadSpd,MLockRng",)"
                                   R"( "7,C03,1,1,0,50|1800|300|12|8|1200|300|0.5|0.25|2000"])"));
    PropertyCfg::PlaneRecords records;
    // An assertion, because the records dereferenced below are filled only when the call succeeds.
    ASSERT_TRUE(PropertyCfg::ConfigAIPlaneWithSimpleAttr(7, "C03", records));
    EXPECT_FLOAT_EQ(records.plane->RotateSpeed, 50.0f);
    EXPECT_FLOAT_EQ(records.plane->OriginalHP, 1800.0f);
    EXPECT_FLOAT_EQ(records.plane->MaxSpeed, 600.0f);
    EXPECT_FLOAT_EQ(records.plane->baseMaxSpeed, 600.0f);
    // 60 % of 300. The spy plane's formula would give 60 + 3600 / 300 = 72, so the two must not be
    // merged.
    EXPECT_FLOAT_EQ(records.plane->MinSpeed, 180.0f);
    EXPECT_FLOAT_EQ(records.cannon->Damage, 12.0f);
    // 8 shots a second become 1 / 8 = 0.125 s between shots. Lock and reload are inverted in the
    // same way: 1 / 0.5 = 2 s and 1 / 0.25 = 4 s.
    EXPECT_FLOAT_EQ(records.cannon->SparkInterval, 0.125f);
    // The range is stored squared, so it has to be compared with a squared distance.
    EXPECT_FLOAT_EQ(records.cannon->DistanceSqr, 1200.0f * 1200.0f);
    EXPECT_EQ(records.cannon->Count, std::numeric_limits<std::int32_t>::max());
    EXPECT_FLOAT_EQ(records.missile->LockTime, 2.0f);
    EXPECT_FLOAT_EQ(records.missile->ReloadTime, 4.0f);
    EXPECT_FLOAT_EQ(records.missile->LockDistance, 2000.0f) << "no game-mode multiplier";
    EXPECT_FLOAT_EQ(records.missile->LiveTime, 8.0f);
    EXPECT_EQ(records.missile->Count, std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(records.freeCannon);
    EXPECT_FALSE(records.freeMissile);
    CfgDataCollection::UnloadAll();
    ConfigDataHelper::ClearServerConfigData();
}

// The player's plane takes the calculator's values; its speeds follow from the normal speed, the
// free weapons come along only when the plane carries others, and the versus modes lock from
// further away.
TEST(PropertyCfgTest, ThePlayersPlaneTakesTheCalculatorsValues) {
    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    CfgDataCollection::UnloadAll();
    ConfigDataHelper::ClearServerConfigData();
    const std::vector<std::string> none;
    const auto own = PropertyCfg::ConfigPlane("C01", 1, "M1", "C1", nullptr, none, none, nullptr, 301, nullptr);
    // A second calculator with the same plane and level supplies the expected values, so the test
    // follows the shipped tables when they are retuned.
    PlaneAttrCalc calc;
    calc.SetPlane("C01");
    calc.SetPlaneLevel(1);
    const float speed = calc.GetAttr(PlaneAttrType::Speed);
    // The minimum speed below divides by this value, so zero has to stop the test here.
    ASSERT_GT(speed, 0.0f);
    EXPECT_FLOAT_EQ(own.plane->NormalSpeed, speed);
    EXPECT_FLOAT_EQ(own.plane->MaxSpeed, 2.0f * speed);
    EXPECT_FLOAT_EQ(own.plane->MinSpeed, 60.0f + 3600.0f / speed);
    EXPECT_FLOAT_EQ(own.plane->OriginalHP, calc.GetAttr(PlaneAttrType::Armor));
    EXPECT_EQ(own.plane->PlaneLevel, 1);
    // The lock speed belongs to the missile, so the weapon must be set before it is asked for.
    calc.SetWeapon("M1");
    EXPECT_FLOAT_EQ(own.missile->LockTime, 1.0f / calc.GetAttr(PlaneAttrType::MLockSpd));
    // One second less than a computer plane's missile gets.
    EXPECT_FLOAT_EQ(own.missile->LiveTime, 7.0f);
    EXPECT_EQ(own.missile->MissileCode, "M1");
    EXPECT_EQ(own.missile->WeaponId, 1);
    EXPECT_FALSE(own.freeCannon) << "C1 is the free cannon itself";
    EXPECT_FALSE(own.freeMissile) << "M1 is the free missile itself";

    // M3 and C3 are not the free weapons, so both free ones must come along as well, with
    // ammunition that does not run out in practice.
    const auto bought = PropertyCfg::ConfigPlane("C01", 1, "M3", "C3", nullptr, none, none, nullptr, 301, nullptr);
    ASSERT_TRUE(bought.freeCannon);
    ASSERT_TRUE(bought.freeMissile);
    EXPECT_EQ(bought.freeCannon->CannonCode, "C1");
    EXPECT_EQ(bought.freeCannon->Count, 2147483647);
    EXPECT_EQ(bought.freeMissile->Count, 2147483647);
    EXPECT_EQ(bought.cannon->WeaponName, "C3");

    // The same plane and weapons in mode 1 in place of 301, so the factor of 1.2 can come only
    // from the mode.
    const auto versus = PropertyCfg::ConfigPlane("C01", 1, "M1", "C1", nullptr, none, none, nullptr, 1, nullptr);
    EXPECT_FLOAT_EQ(versus.missile->LockDistance, own.missile->LockDistance * 1.2f);
    EXPECT_FLOAT_EQ(PropertyCfg::ModifyMissileLockDisByGameMode(1000.0f, 101), 1000.0f) << "league modes are no versus";
    EXPECT_FLOAT_EQ(PropertyCfg::ModifyMissileLockDisByGameMode(1000.0f, 63), 1200.0f);
    CfgDataCollection::UnloadAll();
}

} // namespace

#include "engine/device/paths.h"
#include "game/battle/modes/property_cfg.h"
#include "game/battle/net/plane_property.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Zarn;

TEST(PropertyCfgTest, TheSpyPlaneTakesTheGradesStrengthAndKeepsTheRest) {
    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    CfgDataCollection::UnloadAll();
    ConfigDataHelper::ClearServerConfigData();
    ConfigDataHelper::SetServerConfigData("aiPlaneAttr",
                                          std::string(R"(["Agility,Armor,Speed", "4,C03,1,1,0,50|1800|240"])"));
    PlaneProperty plane;
    plane.OriginalHP = 900;
    plane.baseMaxSpeed = 333;
    plane.MaxEnergy = 100;
    PropertyCfg::ConfigSpyPlane(4, plane);
    EXPECT_FLOAT_EQ(plane.RotateSpeed, 50.0f);
    EXPECT_FLOAT_EQ(plane.OriginalHP, 1800.0f);
    EXPECT_FLOAT_EQ(plane.NormalSpeed, 240.0f);
    EXPECT_FLOAT_EQ(plane.MaxSpeed, 480.0f);
    EXPECT_FLOAT_EQ(plane.MinSpeed, 60.0f + 3600.0f / 240.0f);
    EXPECT_FLOAT_EQ(plane.baseMaxSpeed, 333.0f) << "what the grade does not give stays";
    EXPECT_FLOAT_EQ(plane.MaxEnergy, 100.0f);
    CfgDataCollection::UnloadAll();
    ConfigDataHelper::ClearServerConfigData();
}

} // namespace

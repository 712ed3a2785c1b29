/*
 * Checks the entries from which units are created and the cases where creation gives null.
 * Constructing a UnitPos looks its plane up in the configuration tables, so the fixture points the
 * content folder at the build's output and unloads the tables around each test.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/hash_code_mgr.h"
#include "game/battle/units/unit_pos.h"
#include "game/data/tables/cfg_data_collection.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace Zarn;

class UnitCreationTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        CfgDataCollection::UnloadAll();
        HashCodeMgr::Reset();
    }
    void TearDown() override {
        CfgDataCollection::UnloadAll();
        SceneTest::TearDown();
    }
    // As a member it is set before SetUp runs and restored after TearDown, so table loading within
    // a test sees this folder.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(UnitCreationTest, AUnitEntryTakesItsPlaneFromItsGradeAndDefaultsToTheEnemySide) {
    const UnitPos plane(SpecificType::Planes, 1);
    EXPECT_EQ(plane.grade, 1);
    EXPECT_FALSE(plane.unitCode.empty()) << "grade 1 of the computer plane table";
    EXPECT_EQ(plane.camp, Camp::Red);
    EXPECT_EQ(plane.lifeCount, 1);
}

TEST_F(UnitCreationTest, AKindWithoutAUnitOrATemplateMakesNothing) {
    UnitPos none;
    none.specificType = SpecificType::None;
    EXPECT_EQ(Game::Container().CreateUnit(none), nullptr);

    // Capturing starts here, so the error found below comes from the gun and not from the entry
    // without a kind.
    engine::LogCapture log;
    const UnitPos gun(SpecificType::AAGun, 1);
    EXPECT_EQ(Game::Container().CreateUnit(gun), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "AAGun not exit"));
}

} // namespace

#include "engine/assets/model_asset.h"
#include "engine/base/value.h"
#include "engine/device/paths.h"
#include "engine/render/render_fixture.h"
#include "game/battle/flight/plane_rudder_angle_data_mgr.h"
#include "game/battle/flight/player_plane_template_hierarchy_keeper.h"
#include "game/battle/flight/rudder_animation.h"
#include "game/battle/flight/tailpipe_control.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_file_loader.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ModelAsset;
using Zarn::CfgDataCollection;
using Zarn::RudderType;

constexpr const char* kEnginePoints[] = {"EL", "ER", "EM", "EM2", "ELS", "ERS", "ELX", "ERX"};

std::string Bundle(const char* name) {
    return std::string(CW_BUILD_CONTENT_DIR) + "/Linux/plane/" + name;
}

bool HasChild(const engine::Transform& root, const std::string& name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (root.GetChild(i).GetGameObject().GetName() == name)
            return true;
    }
    return false;
}

// The shipped models against the shipped tables: what the appearance, the keepers and the
// surface animation look up must be on every plane of the catalogue.
class ShippedModelsTest : public engine::testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        CfgDataCollection::UnloadAll();
    }
    void TearDown() override {
        CfgDataCollection::UnloadAll();
        RenderTest::TearDown();
    }
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(ShippedModelsTest, EveryCataloguePlaneHasAModelWithEveryMountAndSurface) {
    const auto catalogue = CfgDataCollection::GetTextCfg<Zarn::PlaneEtcInfoCfgData>();
    const auto codes = CfgDataCollection::GetTextCfg<Zarn::PlaneCodeMgr>();
    // Data assets load once a run; the shipped one is read afresh, whatever loaded before.
    const auto rudders = CfgDataCollection::GetScriptableCfg<Zarn::PlaneRudderAngleDataMgr>();
    rudders->LoadConfig(Zarn::ConfigFileLoader::ScriptableConfigLoader(rudders->ConfigFileName(), true));
    const std::vector<std::string> planes = catalogue->GetPlaneList();
    ASSERT_GE(planes.size(), 16u);
    for (const std::string& code : planes) {
        SCOPED_TRACE(code);
        const std::string templateName = codes->GetPlaneTemplateName(codes->GetPlaneName(code));
        const auto model = ModelAsset::FromBundle(Bundle("playerprefab.ab"), templateName);
        ASSERT_NE(model, nullptr);
        EXPECT_GE(model->TriangleCount(), 1500);
        EXPECT_LE(model->TriangleCount(), 4000);
        engine::GameObject& plane = model->Instantiate();
        const engine::Transform& root = plane.GetTransform();

        const auto* keeper = plane.GetComponent<Zarn::PlayerPlaneTemplateHierarchyKeeper>();
        ASSERT_NE(keeper, nullptr);
        for (const auto* anchor :
             {&keeper->CannonGun, &keeper->Wheel, &keeper->Pod, &keeper->TL, &keeper->TR, &keeper->LeftMissiles[0],
              &keeper->LeftMissiles[1], &keeper->RightMissiles[0], &keeper->RightMissiles[1]})
            EXPECT_TRUE(static_cast<bool>(*anchor));
        int engines = 0;
        for (const char* point : kEnginePoints)
            engines += HasChild(root, point) ? 1 : 0;
        EXPECT_GE(engines, 1);
        for (const char* light : {"DL", "DR", "DB"})
            EXPECT_TRUE(HasChild(root, light)) << light;

        // Every moving part is a surface the animation knows; each plane rolls with a pair of
        // wing surfaces and yaws with a rudder, and the deflection table has its template.
        int leftWings = 0, rightWings = 0, rudderParts = 0;
        for (Zarn::RudderAnimation* part : plane.GetComponentsInChildren<Zarn::RudderAnimation>()) {
            EXPECT_NE(part->RudderType, RudderType::None) << part->GetGameObject().GetName();
            if (part->RudderType == RudderType::Wing)
                (part->IsLeft ? leftWings : rightWings) += 1;
            rudderParts += part->RudderType == RudderType::VerticalTrail ? 1 : 0;
        }
        EXPECT_EQ(leftWings, 1);
        EXPECT_EQ(rightWings, 1);
        EXPECT_GE(rudderParts, 1);
        EXPECT_NE(rudders->GetRudderAngle(templateName), nullptr);
        const auto* nozzles = plane.GetComponent<Zarn::TailpipeControl>();
        ASSERT_NE(nozzles, nullptr);
        EXPECT_TRUE(static_cast<bool>(nozzles->l1));
        engine::Object::DestroyImmediate(&plane);
    }
}

TEST_F(ShippedModelsTest, EveryMissileAndGroundUnitHasAModelWithItsMovingParts) {
    const auto weapons = CfgDataCollection::GetTextCfg<Zarn::WeaponPropertyCfgData>();
    const auto codes = CfgDataCollection::GetTextCfg<Zarn::PlaneCodeMgr>();
    std::vector<std::string> missiles = weapons->GetWeaponCodeList(Zarn::WeaponType::Missile);
    ASSERT_FALSE(missiles.empty());
    missiles.push_back(codes->GetMissileTemplateNameWithPlaneCode("S03", "M3"));
    for (const std::string& missile : missiles) {
        SCOPED_TRACE(missile);
        const auto model = ModelAsset::FromBundle(Bundle("missiles.ab"), missile);
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->FindNode("Flame"), nullptr);
    }
    const std::pair<const char*, std::vector<const char*>> units[] = {
        {"AAGun", {"Turret", "Barrel", "Muzzle"}},
        {"AAMissileSite", {"Turret", "Barrel", "Muzzle"}},
        {"RadarUnit", {"Radar"}},
        {"Drone", {"Propeller"}},
        {"BalloonBomb", {}},
    };
    for (const auto& [unit, parts] : units) {
        SCOPED_TRACE(unit);
        const auto model = ModelAsset::FromBundle(Bundle("etcunits.ab"), unit);
        ASSERT_NE(model, nullptr);
        EXPECT_GT(model->TriangleCount(), 50);
        for (const char* part : parts)
            EXPECT_NE(model->FindNode(part), nullptr) << part;
    }
}

} // namespace

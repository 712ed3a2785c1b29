#include "engine/assets/bundle.h"
#include "engine/assets/model_asset.h"
#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/device/paths.h"
#include "engine/render/graphics.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "game/battle/flight/plane_rudder_angle_data_mgr.h"
#include "game/battle/flight/player_plane_template_hierarchy_keeper.h"
#include "game/battle/flight/rudder_animation.h"
#include "game/battle/flight/tailpipe_control.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_file_loader.h"
#include "game/planes/appearance/plane_material_loader.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/startup/ab_manager.h"
#include "game/startup/loaded_asset_bundle.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// How many distinct hues the drawn plane shows (chromaticity cells holding at least 1% of its
// pixels), and its mean brightness. Light and shade change a paint's brightness, not its hue.
struct PlanePicture {
    int hues = 0;
    float brightness = 0.0f;
};

PlanePicture Photograph(engine::Camera& camera) {
    constexpr int kCells = 12;
    engine::Graphics::RenderFrame();
    const engine::Image image = camera.targetTexture->ReadPixels();
    std::vector<int> cells(kCells * kCells, 0);
    int plane = 0;
    float brightness = 0.0f;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.Pixel(x, y);
            const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF),
                      b = static_cast<int>((p >> 8) & 0xFF);
            const int sum = r + g + b;
            if (sum == 0)
                continue; // the black backdrop
            ++plane;
            brightness += static_cast<float>(sum) / 3.0f;
            const int u = std::min(kCells - 1, r * kCells / sum), v = std::min(kCells - 1, g * kCells / sum);
            ++cells[static_cast<std::size_t>(u * kCells + v)];
        }
    }
    PlanePicture picture;
    if (plane == 0)
        return picture;
    for (int count : cells)
        picture.hues += count * 100 >= plane ? 1 : 0;
    picture.brightness = brightness / static_cast<float>(plane);
    return picture;
}

// Each plane is painted from its own material in the material bundle, glass apart; without its
// paint it would be its plain body colour, with none of its trim, lights or dark panels.
TEST_F(ShippedModelsTest, EveryCataloguePlaneIsPaintedFromItsMaterial) {
    const auto catalogue = CfgDataCollection::GetTextCfg<Zarn::PlaneEtcInfoCfgData>();
    const auto codes = CfgDataCollection::GetTextCfg<Zarn::PlaneCodeMgr>();
    const std::string materials = "plane/material.ab";
    Zarn::ABManager::AssetBundleExt = ".ab";
    Zarn::ABManager::LoadedAssetBundles[materials] =
        std::make_shared<Zarn::LoadedAssetBundle>(materials, engine::Bundle::Open(Bundle("material.ab")));
    engine::RenderSettings::Apply(); // the sun and the sky's light
    engine::Camera& camera = engine::testing::MakeCamera({15, 9, -14}, engine::Quaternion::Euler(22, -45, 0));
    camera.targetTexture = std::make_shared<engine::RenderTexture>(320, 180);
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0, 0, 0, 1};
    camera.fieldOfView = 60;
    engine::LogCapture log;
    for (const std::string& code : catalogue->GetPlaneList()) {
        SCOPED_TRACE(code);
        const std::string name = codes->GetPlaneName(code);
        const auto model = ModelAsset::FromBundle(Bundle("playerprefab.ab"), codes->GetPlaneTemplateName(name));
        ASSERT_NE(model, nullptr);
        engine::GameObject& plane = model->Instantiate();
        auto* paint = plane.GetComponent<Zarn::PlaneMaterialLoader>();
        ASSERT_NE(paint, nullptr);
        ASSERT_TRUE(paint->GlassRenderer);
        const auto glass = paint->GlassRenderer->SharedMaterial();
        const PlanePicture plain = Photograph(camera);

        paint->Load(name, true);
        const auto painted = paint->renderers.front()->SharedMaterial();
        ASSERT_NE(painted, nullptr);
        EXPECT_EQ(painted->name, name);
        EXPECT_TRUE(painted->MainTexture());
        for (const auto& renderer : paint->renderers)
            EXPECT_EQ(renderer->SharedMaterial(), painted) << renderer->GetGameObject().GetName();
        EXPECT_EQ(paint->GlassRenderer->SharedMaterial(), glass);
        const PlanePicture shown = Photograph(camera);
        // Untextured, a plane is one hue; painted, its trim, lights and dark panels show.
        EXPECT_GT(shown.hues, plain.hues);
        EXPECT_GE(shown.hues, 3);
        EXPECT_GT(shown.brightness, 40.0f) << "not black";
        engine::Object::DestroyImmediate(&plane);
    }
    EXPECT_EQ(log.Errors(), 0);
    Zarn::ABManager::LoadedAssetBundles.erase(materials);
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

/*
 * Checks the built content bundles against the config tables that refer to them. A plane code from
 * the catalogue is turned into a plane name and then a template name, which picks the model in the
 * prefab bundle; the instance is inspected or photographed and destroyed before the next plane.
 * The paint test compares two renders of the same plane, before and after its material is loaded.
 * Missiles, ground units and blueprint sheets are looked up in their bundles without being
 * instantiated. The tables are cached globally, so the fixture clears them around each test.
 */
#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/assets/model_asset.h"
#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/device/paths.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "game/battle/flight/plane_rudder_angle_data_mgr.h"
#include "game/battle/flight/player_plane_template_hierarchy_keeper.h"
#include "game/battle/flight/rudder_animation.h"
#include "game/battle/flight/tailpipe_control.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loaded_asset_bundle.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_file_loader.h"
#include "game/planes/appearance/plane_material_loader.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace {

using engine::ModelAsset;
using Zarn::CfgDataCollection;
using Zarn::RudderType;

// Possible engine mounts; a model needs at least one of them, not all.
constexpr const char* kEnginePoints[] = {"EL", "ER", "EM", "EM2", "ELS", "ERS", "ELX", "ERX"};

std::string Bundle(const char* name) {
    return std::string(CW_BUILD_CONTENT_DIR) + "/Linux/plane/" + name;
}

// Looks at direct children only and needs the exact name, so a mount nested deeper in the model
// counts as absent.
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
    // Clearing first makes the tables load from the folder set below and not from another test's
    // cache; clearing again in TearDown keeps them from leaking into later tests.
    void SetUp() override {
        RenderTest::SetUp();
        CfgDataCollection::UnloadAll();
    }
    void TearDown() override {
        CfgDataCollection::UnloadAll();
        RenderTest::TearDown();
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so the content
    // folder is set for the whole life of a test.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(ShippedModelsTest, EveryCataloguePlaneHasAModelWithEveryMountAndSurface) {
    const auto catalogue = CfgDataCollection::GetTextCfg<Zarn::PlaneEtcInfoCfgData>();
    const auto codes = CfgDataCollection::GetTextCfg<Zarn::PlaneCodeMgr>();
    // Data assets load once a run; the shipped one is read afresh, whatever loaded before.
    const auto rudders = CfgDataCollection::GetScriptableCfg<Zarn::PlaneRudderAngleDataMgr>();
    rudders->LoadConfig(Zarn::ConfigFileLoader::ScriptableConfigLoader(rudders->ConfigFileName(), true));
    const std::vector<std::string> planes = catalogue->GetPlaneList();
    // Without a minimum, an empty catalogue would skip the loop and pass with nothing checked.
    ASSERT_GE(planes.size(), 16u);
    for (const std::string& code : planes) {
        SCOPED_TRACE(code);
        // Two lookups: the code gives the plane's name, and the name gives the template. The model
        // and the deflection table are both keyed by the template name.
        const std::string templateName = codes->GetPlaneTemplateName(codes->GetPlaneName(code));
        const auto model = ModelAsset::FromBundle(Bundle("playerprefab.ab"), templateName);
        ASSERT_NE(model, nullptr);
        // Both bounds are inclusive, so 1500 and 4000 triangles still pass.
        EXPECT_GE(model->TriangleCount(), 1500);
        EXPECT_LE(model->TriangleCount(), 4000);
        engine::GameObject& plane = model->Instantiate();
        const engine::Transform& root = plane.GetTransform();

        const auto* keeper = plane.GetComponent<Zarn::PlayerPlaneTemplateHierarchyKeeper>();
        // An assert, because the anchors are read through this pointer just below.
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
            // The conditional picks which counter to increase. Exactly one wing surface a side is
            // required below, while a plane may have several rudder parts, as with twin fins.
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
        // Destroyed at once, so instances do not pile up in the scene as the loop goes through the
        // catalogue.
        engine::Object::DestroyImmediate(&plane);
    }
}

// Draws a whole frame and copies the camera's target back. The camera must already have a
// targetTexture, since it is dereferenced here.
engine::Image Photograph(engine::Camera& camera) {
    engine::Graphics::RenderFrame();
    return camera.targetTexture->ReadPixels();
}

// Extracts one byte of a packed pixel: for 0x80402010, a shift of 24 gives 0x80, which is 128.
// Callers use shifts 24, 16 and 8 for the colours and leave the lowest byte out.
int Channel(std::uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

// Of the plane's pixels (all but the black backdrop) in `painted`: the share whose colour differs
// clearly from `plain`, and their mean brightness.
std::pair<float, float> Repainted(const engine::Image& plain, const engine::Image& painted) {
    int plane = 0, changed = 0;
    float brightness = 0.0f;
    for (int y = 0; y < painted.height; ++y) {
        for (int x = 0; x < painted.width; ++x) {
            // Both images are read at the same coordinates, with bounds taken from the painted
            // one, so they must have the same size.
            const std::uint32_t p = painted.Pixel(x, y), q = plain.Pixel(x, y);
            const int sum = Channel(p, 24) + Channel(p, 16) + Channel(p, 8);
            // Backdrop is recognised by colour alone, so the camera must clear to pure black. A
            // fully black pixel in the painted image is left out of both the share and the mean.
            if (sum == 0)
                continue;
            ++plane;
            brightness += static_cast<float>(sum) / 3.0f;
            int most = 0;
            for (int shift : {24, 16, 8})
                most = std::max(most, std::abs(Channel(p, shift) - Channel(q, shift)));
            // The largest single channel difference decides. Going from (100, 55, 80) to (100, 90,
            // 80) differs by 35 and counts as changed; a difference of exactly 30 does not.
            changed += most > 30 ? 1 : 0;
        }
    }
    // Avoids dividing by zero when no plane was drawn. The zeros then fail the caller's lower
    // limits, so an empty picture cannot pass.
    if (plane == 0)
        return {0.0f, 0.0f};
    return {static_cast<float>(changed) / static_cast<float>(plane), brightness / static_cast<float>(plane)};
}

// Each plane is painted from its own material in the material bundle, glass apart; without its
// paint it would be its plain body colour, with none of its trim, lights or dark panels.
TEST_F(ShippedModelsTest, EveryCataloguePlaneIsPaintedFromItsMaterial) {
    const auto catalogue = CfgDataCollection::GetTextCfg<Zarn::PlaneEtcInfoCfgData>();
    const auto codes = CfgDataCollection::GetTextCfg<Zarn::PlaneCodeMgr>();
    const std::string materials = "plane/material.ab";
    Zarn::ABManager::AssetBundleExt = ".ab";
    // The opened bundle is entered in the shared table by hand before any paint is loaded, and
    // erased under the same key at the end of the test.
    Zarn::ABManager::LoadedAssetBundles[materials] =
        std::make_shared<Zarn::LoadedAssetBundle>(materials, engine::Bundle::Open(Bundle("material.ab")));
    // A clear day, whatever light another test left behind.
    engine::RenderSettings::sunDirection = {-0.4f, -0.8f, 0.45f};
    engine::RenderSettings::sunColor = {0.8f, 0.78f, 0.72f, 1.0f};
    engine::RenderSettings::ambientSky = {0.36f, 0.40f, 0.48f, 1.0f};
    engine::RenderSettings::fog = false;
    engine::RenderSettings::Apply();
    engine::Camera& camera = engine::testing::MakeCamera({15, 9, -14}, engine::Quaternion::Euler(22, -45, 0));
    camera.targetTexture = std::make_shared<engine::RenderTexture>(320, 180);
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    // Repainted depends on this black: any other backdrop would be counted as part of the plane.
    camera.backgroundColor = {0, 0, 0, 1};
    camera.fieldOfView = 60;
    const auto white = std::make_shared<engine::Texture2D>(1, 1);
    // Four bytes of 255 make the single pixel opaque white, which leaves a material's own colour
    // unaltered when multiplied with it.
    white->SetPixels(std::vector<std::uint8_t>(4, 255));
    white->Apply(false, false);
    // Starts before the loop and is checked after it, so an error logged while loading or drawing
    // any of the planes fails the test.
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
        // Kept so that the check after Load can show the glass still has the very same material
        // object.
        const auto glass = paint->GlassRenderer->SharedMaterial();
        // The model's own plain paint, drawn over an explicit white texture.
        paint->renderers.front()->SharedMaterial()->SetMainTexture(white);
        // Must be taken before Load, which replaces the material on the renderers. Camera, light
        // and plane stay as they are, so the two pictures differ by the paint alone.
        const engine::Image plain = Photograph(camera);

        paint->Load(name, true);
        // Fetched again because Load puts another material in place. The loop below compares
        // pointers: all body renderers must share this one object, not hold equal copies.
        const auto painted = paint->renderers.front()->SharedMaterial();
        ASSERT_NE(painted, nullptr);
        EXPECT_EQ(painted->name, name);
        EXPECT_TRUE(painted->MainTexture());
        for (const auto& renderer : paint->renderers)
            EXPECT_EQ(renderer->SharedMaterial(), painted) << renderer->GetGameObject().GetName();
        EXPECT_EQ(paint->GlassRenderer->SharedMaterial(), glass);
        // Unpainted, a plane is all its body colour; painted, its trim, metal, dark panels and
        // lights show, while most of it keeps the body colour.
        const auto [changed, brightness] = Repainted(plain, Photograph(camera));
        // For a plane covering 10000 pixels, more than 300 and fewer than 6000 must change: too
        // few means the paint had no visible effect, too many that the body colour was lost.
        EXPECT_GT(changed, 0.03f);
        EXPECT_LT(changed, 0.6f);
        EXPECT_GT(brightness, 40.0f) << "not black";
        // Has to go before the next pass, or the next photograph would show both planes.
        engine::Object::DestroyImmediate(&plane);
    }
    EXPECT_EQ(log.Errors(), 0);
    Zarn::ABManager::LoadedAssetBundles.erase(materials);
}

TEST_F(ShippedModelsTest, EveryMissileAndGroundUnitHasAModelWithItsMovingParts) {
    const auto weapons = CfgDataCollection::GetTextCfg<Zarn::WeaponPropertyCfgData>();
    const auto codes = CfgDataCollection::GetTextCfg<Zarn::PlaneCodeMgr>();
    std::vector<std::string> missiles = weapons->GetWeaponCodeList(Zarn::WeaponType::Missile);
    // Checked before the extra name is added, since the list could not be empty after that.
    ASSERT_FALSE(missiles.empty());
    // This template name is resolved through a plane code, so the lookup for a plane's own missile
    // is covered along with the plain weapon codes.
    missiles.push_back(codes->GetMissileTemplateNameWithPlaneCode("S03", "M3"));
    for (const std::string& missile : missiles) {
        SCOPED_TRACE(missile);
        const auto model = ModelAsset::FromBundle(Bundle("missiles.ab"), missile);
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->FindNode("Flame"), nullptr);
    }
    // Each unit with the nodes its model must contain. An empty list still requires the model to
    // exist and to have more than 50 triangles.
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

// A plane's blueprint, where the blueprint lists, the level-up and the rewards show it, is drawn
// from its own model: no two planes share a sheet, as they would with one drawing a class.
TEST_F(ShippedModelsTest, EveryCataloguePlaneHasABlueprintSheetOfItsOwn) {
    const auto catalogue = CfgDataCollection::GetTextCfg<Zarn::PlaneEtcInfoCfgData>();
    // The path is written out because Bundle() looks in the plane folder, and the sprites are
    // under ui.
    const auto sprites = engine::Bundle::Open(std::string(CW_BUILD_CONTENT_DIR) + "/Linux/ui/sprites.ab");
    ASSERT_NE(sprites, nullptr);
    // Holds the encoded bytes of the sheets seen so far, so sheets are compared as stored files
    // and not as decoded pixels.
    std::set<std::vector<std::uint8_t>> seen;
    for (const std::string& code : catalogue->GetPlaneList()) {
        SCOPED_TRACE(code);
        const auto sheet =
            engine::AssetReader::LoadText(*sprites, Zarn::UIDataUtils::GetBlueprintPlaneTexturePath(code));
        ASSERT_NE(sheet, nullptr);
        const engine::Image picture = engine::Image::Decode(sheet->bytes.data(), sheet->bytes.size());
        EXPECT_EQ(picture.width, 256);
        EXPECT_EQ(picture.height, 160);
        // insert reports false in second when the same bytes are already in the set, which catches
        // a sheet shared with any earlier plane, not just the previous one.
        EXPECT_TRUE(seen.insert(sheet->bytes).second) << "the same sheet as another plane";
    }
}

} // namespace

#include "engine/assets/model_asset.h"
#include "engine/device/paths.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/terrain/terrain_data.h"
#include "game/battle/terrain/terrain_scene.h"
#include "game/battle/world/cloud_manager.h"
#include "game/core/scene/layer_mgr.h"
#include "game/core/scene/project_layers.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "support/temp_folder.h"

#include "tests/game/battle/terrain/packed_terrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Zarn::TerrainName;

constexpr int kWidth = 480;
constexpr int kHeight = 270;
// Nothing in the world is this colour: where the plane alone leaves it, the plane is not.
constexpr engine::Color kBackdrop{1.0f, 0.0f, 1.0f, 1.0f};

int Difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {24, 16, 8})
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

// The shipped desert, with its inland lake, and the shipped Sparrow flying over it; the battle's
// chase camera looks down past the plane at whatever lies behind it.
class PlaneSilhouetteTest : public engine::testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Zarn::ProjectLayers::Apply();
        Zarn::CfgDataCollection::UnloadAll();
        data = testing_support::PackedTerrain(TerrainName::XS);
        ASSERT_TRUE(data);
        root = &engine::GameObject::Create("XS");
        root->SetActive(false);
        auto& scene = root->AddComponent<Zarn::TerrainScene>();
        scene.terrain = TerrainName::XS;
        scene.Build(data);
        root->SetActive(true);

        const auto codes = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneCodeMgr>();
        const auto model =
            engine::ModelAsset::FromBundle(std::string(CW_BUILD_CONTENT_DIR) + "/Linux/plane/playerprefab.ab",
                                           codes->GetPlaneTemplateName(codes->GetPlaneName("C01")));
        ASSERT_NE(model, nullptr);
        plane = &model->Instantiate();
        for (engine::MeshRenderer* r : plane->GetComponentsInChildren<engine::MeshRenderer>())
            r->GetGameObject().SetLayer(LayerMgr::Layer_FightUnit());

        camera = &engine::testing::MakeCamera();
        camera->GetGameObject().SetTag("MainCamera");
        camera->targetTexture = std::make_shared<engine::RenderTexture>(kWidth, kHeight);
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->nearClipPlane = 5.0f;
        camera->farClipPlane = 18000.0f;
        camera->fieldOfView = 60.0f;
    }
    void TearDown() override {
        Zarn::CfgDataCollection::UnloadAll();
        RenderTest::TearDown();
    }

    // The sample of the lake farthest from its shore, or of dry land farthest from any water.
    engine::Vector3 Spot(bool wet) const {
        const int n = data->Samples();
        const float cell = data->CellSize();
        const engine::Vector3 origin = data->Origin();
        std::optional<engine::Vector3> best;
        int bestReach = -1;
        // Inland only: the open sea beyond the shore is not the lake.
        for (int row = n / 8; row < n - n / 8; row += 2) {
            for (int column = n / 8; column < n - n / 8; column += 2) {
                const auto isWet = [&](int c, int r) { return data->HeightAt(c, r) < data->SeaLevel(); };
                if (isWet(column, row) != wet)
                    continue;
                int reach = 0;
                while (reach < 24 && isWet(std::min(n - 1, column + reach), row) == wet &&
                       isWet(std::max(0, column - reach), row) == wet &&
                       isWet(column, std::min(n - 1, row + reach)) == wet &&
                       isWet(column, std::max(0, row - reach)) == wet)
                    ++reach;
                if (reach > bestReach) {
                    bestReach = reach;
                    best =
                        engine::Vector3{origin.x + column * cell, data->HeightAt(column, row), origin.z + row * cell};
                }
            }
        }
        EXPECT_GE(bestReach, 4) << (wet ? "the desert has a lake" : "the desert has dry land");
        return best.value_or(engine::Vector3{});
    }

    // The plane a little above the spot, heading north; the camera behind and above it.
    void FlyOver(const engine::Vector3& spot) {
        const engine::Vector3 at{spot.x, std::max(spot.y, data->SeaLevel()) + 60.0f, spot.z};
        plane->GetTransform().SetPosition(at);
        plane->GetTransform().SetRotation(engine::Quaternion::Identity());
        camera->GetTransform().SetPosition(at + engine::Vector3{0.0f, 5.5f, -13.5f});
        camera->GetTransform().SetRotation(engine::Quaternion::Euler(24.0f, 0.0f, 0.0f));
        // The ground picks its detail and the sea follows the camera, as on a frame of the battle.
        Frame();
    }

    engine::Image Photograph(std::uint32_t mask) {
        camera->cullingMask = mask;
        engine::Graphics::RenderFrame();
        return camera->targetTexture->ReadPixels();
    }

    struct Seen {
        int silhouette = 0;  // pixels inside the plane's outline
        int overWater = 0;   // of them, those with the sea behind
        int overGround = 0;  // those with the ground behind
        int showThrough = 0; // those that show something other than the plane
    };

    // The plane's outline is where the plane alone differs from the bare backdrop, less its
    // rim, which blends with what is behind; inside it, the full picture must show the plane
    // alone, whatever the sea, the ground, the scenery and the clouds behind it are.
    Seen Look() {
        const std::uint32_t planeLayer = 1u << LayerMgr::Layer_FightUnit();
        const std::uint32_t ground = static_cast<std::uint32_t>(LayerMgr::LayerMask_Terrain());
        const std::uint32_t water = static_cast<std::uint32_t>(LayerMgr::LayerMask_Water());
        const std::uint32_t world = ~0u & ~planeLayer;
        camera->backgroundColor = kBackdrop;
        const engine::Image alone = Photograph(planeLayer);
        const engine::Image groundOnly = Photograph(ground);
        const engine::Image groundAndSea = Photograph(ground | water);
        camera->backgroundColor = {0.5f, 0.6f, 0.7f, 1.0f};
        const engine::Image full = Photograph(world | planeLayer);
        const auto inside = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (Difference(alone.Pixel(x + dx, y + dy), 0xFF00FFFF) < 8)
                        return false;
            return true;
        };
        Seen seen;
        for (int y = 1; y < kHeight - 1; ++y) {
            for (int x = 1; x < kWidth - 1; ++x) {
                if (!inside(x, y))
                    continue;
                ++seen.silhouette;
                if (Difference(groundAndSea.Pixel(x, y), groundOnly.Pixel(x, y)) > 8)
                    ++seen.overWater;
                else if (Difference(groundOnly.Pixel(x, y), 0xFF00FFFF) > 8)
                    ++seen.overGround;
                if (Difference(full.Pixel(x, y), alone.Pixel(x, y)) > 6)
                    ++seen.showThrough;
            }
        }
        return seen;
    }

    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    std::shared_ptr<engine::TerrainData> data;
    engine::GameObject* root = nullptr;
    engine::GameObject* plane = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(PlaneSilhouetteTest, NothingBehindThePlaneShowsThroughItOverTheLakeOrTheDunes) {
    for (const bool wet : {true, false}) {
        SCOPED_TRACE(wet ? "over the lake" : "over the dunes");
        FlyOver(Spot(wet));
        // A cloud between the plane and what is below it, as the battle's clouds drift past.
        engine::GameObject& cloud = engine::GameObject::Create("Cloud");
        cloud.GetTransform().SetPosition(plane->GetTransform().GetPosition() + engine::Vector3{0.0f, -12.0f, 40.0f});
        cloud.GetTransform().SetRotation(camera->GetTransform().GetRotation());
        auto& sprite = cloud.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = Zarn::CloudManager::CloudTexture();
        sprite.size = {80.0f, 50.0f};
        sprite.color = {1.0f, 1.0f, 1.0f, 0.9f};

        const Seen seen = Look();
        EXPECT_GT(seen.silhouette, 2000) << "the plane fills a fair part of the picture";
        if (wet)
            EXPECT_GT(seen.overWater, seen.silhouette / 2) << "the lake lies behind most of the plane";
        else
            EXPECT_GT(seen.overGround, seen.silhouette / 2) << "the dunes lie behind most of the plane";
        EXPECT_EQ(seen.showThrough, 0) << "of " << seen.silhouette << " pixels of the plane";
        engine::Object::DestroyImmediate(&cloud);
    }
}

// The same check finds a sea drawn in a later pass without testing the depth the plane left.
TEST_F(PlaneSilhouetteTest, ASeaDrawnOverThePlaneIsCaught) {
    FlyOver(Spot(true));
    engine::Transform* sea = root->GetTransform().Find("Sea");
    ASSERT_NE(sea, nullptr);
    const auto material = sea->GetGameObject().GetComponent<engine::MeshRenderer>()->SharedMaterial();
    material->renderQueue = engine::Material::kQueueTransparent;
    material->depthTest = false;
    const Seen seen = Look();
    EXPECT_GT(seen.showThrough, seen.silhouette / 4);
}

} // namespace

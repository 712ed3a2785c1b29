/*
 * Builds the ground and sea of packed terrains in a headless engine and checks them from three
 * sides. Rays cast from above must agree with the rendered mesh, whose height MeshHeight works out
 * independently of the physics. The height samples must keep each terrain within its own limits
 * for land share and peak. A last test moves the viewpoint to a corner and counts the triangles
 * that the chunks then show.
 */
#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/physics/height_field.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/scene_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_context.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/terrain/terrain_data.h"
#include "engine/terrain/terrain_lod.h"
#include "game/battle/terrain/terrain_scene.h"
#include "game/core/scene/layer_mgr.h"
#include "game/core/scene/project_layers.h"

#include "tests/game/battle/terrain/packed_terrain.h"
#include <cmath>

#include <gtest/gtest.h>
#include <optional>

namespace {

using Zarn::TerrainName;

using testing_support::PackedTerrain;

// The height of the full-detail mesh at (x, z): the triangle of the ground's chunks that lies
// under the point, found by its barycentric weights.
std::optional<float> MeshHeight(const engine::GameObject& ground, float x, float z) {
    // Reads the mesh each renderer holds at the moment, so the answer is the full-detail height
    // only while the chunks show full detail. The first triangle that contains the point gives the
    // result, and a point outside all of them gives nullopt.
    for (const engine::MeshRenderer* renderer : ground.GetComponentsInChildren<engine::MeshRenderer>()) {
        const auto& vertices = renderer->mesh->Vertices();
        // Skirts hang straight down and are never the surface.
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            const engine::Vector3 a = vertices[i], b = vertices[i + 1], c = vertices[i + 2];
            // This is twice the signed area of the triangle seen from above. A vertical triangle
            // shrinks to a line and gives about 0, so it is skipped before the divisions below.
            const float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            if (std::fabs(det) < 1e-3f)
                continue;
            // The weights tell how much each corner counts at the point, and add up to 1. With a,
            // b, c at (0, 0), (1, 0), (0, 1) in x and z, det is 1 and the point (0.25, 0.25) gives
            // u = 0.5, v = 0.25, w = 0.25.
            const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / det;
            const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / det;
            const float w = 1.0f - u - v;
            // The small negative margin keeps a point on a shared edge from being refused by both
            // neighbours through rounding.
            if (u >= -1e-4f && v >= -1e-4f && w >= -1e-4f)
                return u * a.y + v * b.y + w * c.y;
        }
    }
    return std::nullopt;
}

// Gives each test a fresh engine driven by a manual clock. Layers and the headless render context
// are set up before the engine, and so before any scene object exists.
class TerrainSceneTest : public ::testing::TestWithParam<TerrainName> {
protected:
    void SetUp() override {
        Zarn::ProjectLayers::Apply();
        engine::testing::HeadlessContext();
        engine = std::make_unique<engine::Engine>(&clock);
    }
    void TearDown() override { engine.reset(); }

    // Declared before the engine, which is given a pointer to it: members are destroyed in reverse
    // order, so the clock outlives its user.
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> engine;
};

// Rays from high above fall on the ground where the mesh is, on the terrain layer, or on the sea
// at sea level, on the water layer, wherever the ground lies below it.
TEST_P(TerrainSceneTest, RaysFromAboveMeetTheGroundAtTheMeshOrTheSeaAtSeaLevel) {
    const auto data = PackedTerrain(GetParam());
    ASSERT_TRUE(data);
    EXPECT_GE(data->Size(), 7200.0f);

    engine::GameObject& root = engine::GameObject::Create(Zarn::ToString(GetParam()));
    // The root stays inactive until the scene component has its terrain name and has built from
    // the data, so activation finds it complete.
    root.SetActive(false);
    auto& scene = root.AddComponent<Zarn::TerrainScene>();
    scene.terrain = GetParam();
    scene.Build(data);
    root.SetActive(true);
    engine->RunFrames(1, 0.02);
    const engine::Transform* ground = root.GetTransform().Find("Ground");
    ASSERT_NE(ground, nullptr);

    const int mask = LayerMgr::LayerMask_Terrain() | LayerMgr::LayerMask_Water();
    int land = 0, sea = 0;
    constexpr int kProbes = 13;
    // Keeps the probes off the outer rim. The fractions 0.37 and 0.61 put each probe inside its
    // cell of the 13 by 13 grid, at a different place along x than along z.
    const float span = data->Size() * 0.98f;
    for (int i = 0; i < kProbes; ++i) {
        for (int j = 0; j < kProbes; ++j) {
            const float x = -span / 2 + span * (i + 0.37f) / kProbes, z = -span / 2 + span * (j + 0.61f) / kProbes;
            engine::RaycastHit hit;
            // The ray starts at 5000 and is 10000 long, so it reaches down to -5000. The mask lets
            // it meet nothing but the terrain and water layers.
            ASSERT_TRUE(
                engine::PhysicsWorld::Main().Raycast({x, 5000.0f, z}, engine::Vector3::Down(), &hit, 10000.0f, mask))
                << "at " << x << ", " << z;
            const std::optional<float> meshHeight = MeshHeight(ground->GetGameObject(), x, z);
            ASSERT_TRUE(meshHeight) << "no ground mesh under " << x << ", " << z;
            // The higher surface is the one a ray from above meets first, so the mesh height
            // decides which collider to expect. Ground exactly at sea level counts as sea.
            if (*meshHeight > data->SeaLevel()) {
                ++land;
                EXPECT_NEAR(hit.point.y, *meshHeight, 0.05f) << "at " << x << ", " << z;
                EXPECT_EQ(hit.collider->Layer(), LayerMgr::Layer_Terrain());
            } else {
                ++sea;
                EXPECT_NEAR(hit.point.y, data->SeaLevel(), 0.05f) << "at " << x << ", " << z;
                EXPECT_EQ(hit.collider->Layer(), LayerMgr::Layer_Water());
            }
        }
    }
    EXPECT_GT(land, 0) << "every terrain has some ground to fly over";
    EXPECT_GT(sea, 0) << "every terrain has some water";
}

// The terrains differ at a glance: how much of each lies above the sea, and how high it rises.
TEST_P(TerrainSceneTest, EachTerrainKeepsItsOwnCharacter) {
    struct Character {
        TerrainName terrain;
        float landMin, landMax;
        float peakMin;
    };
    // Land limits are shares of all height samples, and the peak is measured from sea level. HY,
    // for instance, may have at most 8 percent of its samples above water, yet must rise to 200.
    constexpr Character kCharacters[] = {
        {TerrainName::HL, 0.25f, 0.6f, 500}, {TerrainName::HG, 0.75f, 1.0f, 600}, {TerrainName::HM, 0.6f, 1.0f, 1100},
        {TerrainName::XS, 0.75f, 1.0f, 250}, {TerrainName::HY, 0.0f, 0.08f, 200}, {TerrainName::DXG, 0.3f, 0.7f, 450},
        {TerrainName::PY, 0.75f, 1.0f, 200},
    };
    const auto data = PackedTerrain(GetParam());
    ASSERT_TRUE(data);
    int above = 0;
    // Starts far below any real height, so the first sample replaces it even where the ground lies
    // under the sea.
    float peak = -1e9f;
    for (int row = 0; row < data->Samples(); ++row) {
        for (int column = 0; column < data->Samples(); ++column) {
            const float h = data->HeightAt(column, row) - data->SeaLevel();
            above += h > 0 ? 1 : 0;
            peak = std::max(peak, h);
        }
    }
    const float share = static_cast<float>(above) / static_cast<float>(data->Samples() * data->Samples());
    // Only the row of the current terrain is applied, so a terrain added to the suite needs a row
    // of its own for these limits to hold it.
    for (const Character& c : kCharacters) {
        if (c.terrain != GetParam())
            continue;
        EXPECT_GE(share, c.landMin);
        EXPECT_LE(share, c.landMax);
        EXPECT_GE(peak, c.peakMin);
    }
}

INSTANTIATE_TEST_SUITE_P(AllTerrains, TerrainSceneTest,
                         ::testing::Values(TerrainName::HL, TerrainName::HG, TerrainName::HM, TerrainName::XS,
                                           TerrainName::HY, TerrainName::DXG, TerrainName::PY),
                         [](const auto& info) { return Zarn::ToString(info.param); });

// Near chunks show full detail, far ones coarser meshes, so the ground keeps to its triangle budget.
TEST(TerrainLod, FarChunksShowCoarserMeshes) {
    const auto data = PackedTerrain(TerrainName::HL);
    ASSERT_TRUE(data);
    Zarn::ProjectLayers::Apply();
    engine::testing::HeadlessContext();
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    engine::GameObject& root = engine::GameObject::Create("HL");
    root.SetActive(false);
    root.AddComponent<Zarn::TerrainScene>().Build(data);
    root.SetActive(true);
    auto* lod = root.GetComponentInChildren<engine::TerrainLod>();
    ASSERT_NE(lod, nullptr);
    // The viewpoint is beside the first chunk and diagonally across from the last one, so these
    // two must show the finest and the coarsest level.
    lod->ShowFrom({-5000.0f, 500.0f, -5000.0f});
    EXPECT_EQ(lod->ShownLevel(0), 0);
    EXPECT_EQ(lod->ShownLevel(lod->ChunkCount() - 1), engine::TerrainLod::kLevels - 1);
    std::size_t triangles = 0;
    // The name prefix keeps renderers that are not ground chunks out of the sum. Vertices are
    // stored three to a triangle without sharing, hence the division by 3.
    for (const engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->GetGameObject().GetName().starts_with("Chunk_"))
            triangles += renderer->mesh->Vertices().size() / 3;
    }
    EXPECT_LT(triangles, 25000u) << "the whole ground, seen from a corner";
}

} // namespace

/*
 * Checks how scenery is placed on seven packed terrains and how sunlight falls on the hills of one
 * of them. The scenery suite takes a terrain name, decodes that terrain through PackedTerrain,
 * builds the object kinds from it and holds each instance matrix against its cell's sphere and the
 * ground below. The sunlight test compares the light at grid points with what the bare slope would
 * receive. Both read the ground through TerrainLightmap::GroundHeight, so they judge by the same
 * heights.
 */
#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/terrain/terrain_data.h"
#include "engine/terrain/terrain_lightmap.h"
#include "game/battle/scenery/dynamic_instance.h"
#include "game/battle/scenery/instance_objs.h"
#include "game/battle/scenery/terrain_scenery.h"

#include "tests/game/battle/terrain/packed_terrain.h"

#include <gtest/gtest.h>

namespace {

using Zarn::TerrainName;

using testing_support::PackedTerrain;

class TerrainSceneryTest : public ::testing::TestWithParam<TerrainName> {};

// Every tree and rock stands on dry ground inside the sphere of its cell, and a kind's arrays
// hold all of it, so nothing placed is dropped.
TEST_P(TerrainSceneryTest, SceneryStandsOnDryGroundInsideItsSpheres) {
    const auto terrain = PackedTerrain(GetParam());
    ASSERT_TRUE(terrain);
    const auto list = Zarn::TerrainScenery::Make(*terrain, GetParam(), nullptr, 0, 11);
    ASSERT_EQ(list->Objs.size(), 2u);
    EXPECT_EQ(list->DistanceAndColor.size(), 3u);
    int total = 0;
    for (const auto& kind : list->Objs) {
        // The cast is unchecked, so it relies on Make filling Objs with lightmapped kinds; another
        // type here would be undefined behaviour.
        const auto& lightmapped = static_cast<const Zarn::LightmapInstanceObjs&>(*kind);
        // ObjDatas and Spheres run in parallel, entry i of both describing the same cell. This
        // stops the test before the loop could index past the spheres.
        ASSERT_EQ(lightmapped.ObjDatas.size(), kind->SphereBoundingData->Spheres.size());
        for (std::size_t i = 0; i < lightmapped.ObjDatas.size(); ++i) {
            const auto& data = lightmapped.ObjDatas[i];
            const Zarn::Sphere& sphere = kind->SphereBoundingData->Spheres[i];
            ASSERT_EQ(data.LightmapOffsets.size(), data.Matrix4X4s.size());
            for (const engine::Matrix4x4& m : data.Matrix4X4s) {
                const engine::Vector3 at = m.GetPosition();
                EXPECT_LT((at - sphere.Center).Magnitude(), sphere.Radius) << kind->Name;
                const float ground = engine::TerrainLightmap::GroundHeight(*terrain, at.x, at.z);
                EXPECT_GT(ground, terrain->SeaLevel()) << kind->Name << " in the sea";
                // Only the upper side is bounded: an object may be sunk into a slope, but may rise
                // at most 0.01 above the ground.
                EXPECT_LT(at.y, ground + 0.01f) << kind->Name << " floating";
            }
        }
        total += kind->Count();
        kind->OnEnable();
        Zarn::LightmapDynamicInstance drawing(std::static_pointer_cast<Zarn::LightmapInstanceObjs>(kind));
        EXPECT_EQ(drawing.MatricesAt(0).size(), static_cast<std::size_t>(kind->Count()));
    }
    // The open sea has only its islets.
    EXPECT_GT(total, GetParam() == TerrainName::HY ? 10 : 100) << "a terrain with hardly any scenery";
}

INSTANTIATE_TEST_SUITE_P(AllTerrains, TerrainSceneryTest,
                         ::testing::Values(TerrainName::HL, TerrainName::HG, TerrainName::HM, TerrainName::XS,
                                           TerrainName::HY, TerrainName::DXG, TerrainName::PY),
                         [](const auto& info) { return Zarn::ToString(info.param); });

// The sun low over the canyon: slopes that face it are lit, unless a wall stands between them and
// the sun, and such shadowed slopes exist.
TEST(TerrainLightmap, HillsCastShadowsOnSlopesFacingTheSun) {
    const auto terrain = PackedTerrain(TerrainName::HG);
    ASSERT_TRUE(terrain);
    // The vector points the way the light travels, so it is negated to look back at the sun, which
    // stands about 19 degrees above the horizon.
    const engine::Vector3 sun = engine::Vector3{1.0f, -0.35f, 0.2f}.Normalized();
    const engine::Vector3 toSun = sun * -1.0f;
    int facing = 0, shadowed = 0;
    const float cell = terrain->CellSize();
    for (float x = -4500.0f; x < 4500.0f; x += 90.0f) {
        for (float z = -4500.0f; z < 4500.0f; z += 90.0f) {
            using engine::TerrainLightmap;
            const float dx = TerrainLightmap::GroundHeight(*terrain, x + cell, z) -
                             TerrainLightmap::GroundHeight(*terrain, x - cell, z);
            const float dz = TerrainLightmap::GroundHeight(*terrain, x, z + cell) -
                             TerrainLightmap::GroundHeight(*terrain, x, z - cell);
            // The height differences span two cells, so scaling the normal (-dh/dx, 1, -dh/dz) by
            // 2 * cell gives this vector without a division. On flat ground dx and dz are 0 and
            // the dot product is 0.35 / 1.078, about 0.325, which just passes the 0.3 limit below.
            const float slope = engine::Vector3::Dot(engine::Vector3{-dx, 2.0f * cell, -dz}.Normalized(), toSun);
            const float light = TerrainLightmap::Sunlight(*terrain, x, z, sun);
            // Shadow may only take light away. A slope turned from the sun has a negative dot
            // product, hence the clamp to zero.
            EXPECT_LE(light, std::max(slope, 0.0f) + 1e-5f);
            if (slope > 0.3f) {
                ++facing;
                shadowed += light < 0.05f ? 1 : 0;
            }
        }
    }
    EXPECT_GT(shadowed, 0);
    EXPECT_LT(shadowed, facing / 2) << "most of the sunny slopes are lit";
}

} // namespace

/*
 * Checks the map data model from single shapes up to whole files: point-in-region tests, tag
 * lookups, parsing, refusals and the shipped maps. Parse returns null and fills the error text
 * when it refuses its input, so the tests look at both. The small map below is shared: one test
 * parses it as it stands and another breaks one spot of it per case, so a change to its text must
 * keep the snippets those cases search for.
 */
#include "game/world/territory/map/map_data.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using Meridane::MountPointType;
using Meridane::MPData;
using Meridane::RegionData;
using Meridane::WorldMapData;

TEST(WorldMapData, RegionContainsByTheEvenOddRule) {
    Meridane::Region square;
    square.UpdatePointsAndRect({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    EXPECT_EQ(square.Center, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(square.Contains({0.5f, 0.5f}));
    // Counting one side in and the other out lets two neighbours share a border without both
    // claiming the points on it.
    EXPECT_TRUE(square.Contains({0.0f, 0.5f}));  // the left edge is inside
    EXPECT_FALSE(square.Contains({1.0f, 0.5f})); // the right edge is not
    EXPECT_FALSE(square.Contains({2.0f, 0.5f}));
    // A notch: the hollow of a U is outside.
    Meridane::Region u;
    u.UpdatePointsAndRect({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}});
    // A ray from (1.5, 2) to the right crosses the lines x = 2 and x = 3, an even count, so the
    // point is outside although the bounding rectangle holds it. From (0.5, 2) it crosses x = 1, 2
    // and 3, an odd count, so that point is inside.
    EXPECT_FALSE(u.Contains({1.5f, 2.0f}));
    EXPECT_TRUE(u.Contains({0.5f, 2.0f}));
}

TEST(WorldMapData, MountPointTagsAndLookups) {
    // Tags are a flat list of keys and values in turn: tgt goes with 1011 and k with v. A third
    // tgt entry without a partner, as tested below, spoils the whole list and not just its own
    // pair.
    const MPData sign(1005, MountPointType::ATTACK_SIGN, {1, 2}, {"tgt", "1011", "k", "v"});
    EXPECT_EQ(sign.GetTags("k"), "v");
    EXPECT_FALSE(sign.GetTags("none"));
    EXPECT_TRUE(sign.IsAttackSpot(1011));
    EXPECT_FALSE(sign.IsAttackSpot(1012));
    // Odd-length tags read as none; a marker point is no attack sign whatever its tags.
    EXPECT_FALSE(MPData(1005, MountPointType::ATTACK_SIGN, {}, {"tgt", "1011", "x"}).IsAttackSpot(1011));
    EXPECT_FALSE(MPData(1005, MountPointType::REGION_MP, {}, {"tgt", "1011"}).IsAttackSpot(1011));

    RegionData region(1005);
    region.Add(MPData(1005, MountPointType::REGION_MP, {0, 0}, {}))
        .Add(sign)
        .Add(MPData(1005, MountPointType::AIRBORNE, {0, -1}, {}));
    ASSERT_NE(region.GetCityMP(), nullptr);
    EXPECT_EQ(region.GetAirborneMP()->engine2DLocation, (engine::Vector2{0, -1}));
    // The three points share one region, so the lookups must tell them apart by type, and attack
    // signs by target as well; a target without a sign gives null.
    EXPECT_EQ(region.GetAttackSignMP(1011)->engine2DLocation, (engine::Vector2{1, 2}));
    EXPECT_EQ(region.GetAttackSignMP(1099), nullptr);
}

// Two squares of side 2 that touch along x = 2. Region 1101's vertices begin with its centre, and
// its four triangles fan out from there. An edge key joins two region ids and a running number,
// with 9999 where no region lies beyond, and its values index the points list: 11011102_0 runs
// from (2, 0) to (2, 2), the shared border.
constexpr const char* kSmallMap = R"({"map":"WorldMap","size":[10,4],
 "regions":{"1101":{"outline":[[0,0],[2,0],[2,2],[0,2]],"vertices":[[1,1],[0,0],[2,0],[2,2],[0,2]],
                    "triangles":[0,1,2,0,2,3,0,3,4,0,4,1],"centre":[1,1]},
            "1102":{"outline":[[2,0],[4,0],[4,2],[2,2]],"vertices":[[3,1],[2,0],[4,0],[4,2]],
                    "triangles":[0,1,2,0,2,3],"centre":[3,1]}},
 "edges":{"neighborDic":{"1101":[1102],"1102":[1101]},"pointsIndex":{"11011102_0":[0,1],"11019999_0":[1,2]},
          "points":[[2,0],[2,2],[0,2]]},
 "countryMountPoint":{"mpDatas":[{"regionId":1101,"mpTyp":2,"engine2DLocation":[1,1],"customTags":[]}],
                      "warAreaMp":[[1,1],[2,2],[3,3]],"peripheryAreaMp":[[0,0],[0,0],[0,0]]},
 "atkMountPoint":{"mpDatas":[{"regionId":1101,"mpTyp":1,"engine2DLocation":[1.5,1],"customTags":["tgt","1102"]}],
                  "warAreaMp":[[1,1],[2,2],[3,3]],"peripheryAreaMp":[[0,0],[0,0],[0,0]]}})";

TEST(WorldMapData, ParsesShapesLinesAndMountPointsAndFindsTheRegionUnderAPoint) {
    std::string error;
    const auto map = WorldMapData::Parse(kSmallMap, error);
    ASSERT_NE(map, nullptr) << error;
    EXPECT_EQ(map->regions.size(), 2u);
    EXPECT_EQ(map->RegionAt({1.0f, 1.0f}), 1101);
    // This point is inside 1102's outline but in neither of its two triangles, so the outline
    // decides and not the mesh.
    EXPECT_EQ(map->RegionAt({3.0f, 1.5f}), 1102);
    EXPECT_EQ(map->RegionAt({5.0f, 1.0f}), 0);
    EXPECT_EQ(map->edges.pointsIndex.At("11011102_0"), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(map->edges.points.size(), 3u);
    EXPECT_EQ(map->atkMountPoint.mpDatas.at(0).GetTags("tgt"), "1102");
    EXPECT_EQ(map->countryMountPoint.warAreaMp[2], (engine::Vector2{3, 3}));
}

TEST(WorldMapData, MalformedDataIsRefusedWithItsReason) {
    struct Case {
        std::string from;
        std::string to;
        const char* reason;
    };
    // Each case swaps one snippet for a broken one. The triangle snippet ends in a bracket after
    // the 3, so it matches only 1102, whose four vertices make index 9 invalid; likewise the edges
    // have three points, so 7 is out of range.
    const Case cases[] = {
        {"\"1102\":{\"outline\"", "\"11020\":{\"outline\"", "no four-digit region id"},
        {"[0,1,2,0,2,3]", "[0,1,2,0,2,9]", "names vertex 9"},
        {"[0,1,2,0,2,3]", "[0,1,2,0]", "multiple of three"},
        {"\"11019999_0\":[1,2]", "\"11019999_0\":[1,7]", "names point 7"},
        {"\"mpTyp\":2,", "", "lacks regionId, mpTyp"},
        {"[[2,0],[4,0],[4,2],[2,2]]", "[[2,0],[4,0]]", "fewer than three"},
    };
    for (const Case& c : cases) {
        std::string text = kSmallMap;
        const std::size_t at = text.find(c.from);
        // A snippet that no longer occurs in the small map must stop the test here, since replace
        // throws when given npos.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        std::string error;
        EXPECT_EQ(WorldMapData::Parse(text, error), nullptr) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // Well-formed JSON is not enough: a list at the top level is refused too, and with a reason.
    EXPECT_EQ(WorldMapData::Parse("[1]", error), nullptr);
    EXPECT_FALSE(error.empty());
}

// The shipped maps: every region of both maps has a shape that holds its own marker point.
TEST(WorldMapData, ShippedMapsHoldEachRegionsMarkerInsideItsOutline) {
    for (const char* name : {"WorldMapData", "WorldMapOldData"}) {
        const std::filesystem::path path =
            std::filesystem::path(CW_BUILD_CONTENT_DIR) / "config" / (std::string(name) + ".json");
        std::ifstream file(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::string error;
        const auto map = WorldMapData::Parse(text, error);
        ASSERT_NE(map, nullptr) << name << ": " << error;
        // A floor on the count catches a file that parses but has lost most of its regions.
        EXPECT_GE(map->regions.size(), 200u) << name;
        for (const Meridane::MPData& point : map->countryMountPoint.mpDatas) {
            ASSERT_EQ(point.mpTyp, MountPointType::REGION_MP);
            // Asking for the region under the point is stricter than testing the region's own
            // outline, as it also fails when another region is found there first.
            EXPECT_EQ(map->RegionAt(point.engine2DLocation), point.regionId) << name << " " << point.ToString();
        }
    }
}

} // namespace

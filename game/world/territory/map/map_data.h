#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "game/core/collections/dictionaries.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored data of the world maps: region outlines and meshes, border lines and mount points,
// made by tools/worldmap from one seed with the region tables.
namespace Meridane {

/// Kinds of mount points; compared by equality.
enum class MountPointType : std::int32_t { None = 0, ATTACK_SIGN = 1, REGION_MP = 2, AIRBORNE = 4, CUSTOM = 8 };

/// One designer point of a region, in the map's local plane.
class MPData {
public:
    MPData() = default;
    MPData(std::int32_t regionId, MountPointType type, engine::Vector2 location, std::vector<std::string> tags);

    std::int32_t regionId = 0;
    MountPointType mpTyp = MountPointType::None;
    engine::Vector2 engine2DLocation;
    /// Key at an even index, its value at the next.
    std::vector<std::string> customTags;

    /// The value after the first key equal to `key`; none when the tags are empty, of odd length or
    /// lack the key.
    std::optional<std::string> GetTags(std::string_view key) const;
    /// An attack sign whose "tgt" names the neighbour.
    bool IsAttackSpot(std::int32_t neighbourId) const;
    std::string ToString() const;
};

/// The mount points of one region, in asset order.
class RegionData {
public:
    RegionData() = default;
    explicit RegionData(std::int32_t id) : regionId(id) {}

    std::int32_t regionId = 0;
    std::vector<MPData> mountPoint;

    RegionData& Add(const MPData& point);
    const MPData* GetCityMP() const;
    const MPData* GetAirborneMP() const;
    const MPData* GetAttackSignMP(std::int32_t neighbourId) const;
};

/// A set of mount points with the label points of the three war areas and their outer areas.
class MountPointDataAssets {
public:
    std::vector<MPData> mpDatas;
    std::array<engine::Vector2, 3> warAreaMp{};
    std::array<engine::Vector2, 3> peripheryAreaMp{};
};

/// Border lines: region id to the regions it touches, line id to indices into `points` in drawing
/// order. A line id is the lower and the higher region id (four digits each, 9999 for the coast),
/// an underscore and a digit.
class EdgeDataAsset {
public:
    Zarn::StringIntListDictionary neighborDic;
    Zarn::StringIntListDictionary pointsIndex;
    std::vector<engine::Vector3> points;
};

/// One polygon of the plane with its bounds.
class Region {
public:
    std::vector<engine::Vector3> Points;
    engine::Vector2 Center;
    engine::Rect Rect2D;
    std::int32_t RegionIndex = 0;

    /// Replaces the points and recomputes the bounds and the centre.
    void UpdatePointsAndRect(const std::vector<engine::Vector3>& points);
    /// Even-odd test: a point on a left or lower edge is inside, on a right or upper edge outside.
    bool Contains(engine::Vector2 point) const;
};

/// The drawn shape of one region: its outline (also its tap area) and its triangles.
class RegionShape {
public:
    std::int32_t regionId = 0;
    Region outline;
    std::vector<engine::Vector3> vertices;
    std::vector<std::int32_t> triangles;
    /// Where its marker stands.
    engine::Vector2 centre;
};

/// One world map's data as the generator writes it ("WorldMapData", "WorldMapOldData").
class WorldMapData {
public:
    std::string name;
    engine::Vector2 size;
    std::map<std::int32_t, RegionShape> regions;
    EdgeDataAsset edges;
    MountPointDataAssets countryMountPoint;
    MountPointDataAssets atkMountPoint;

    /// The data of a text; none, with the reason in `error`, when it is malformed.
    static std::shared_ptr<WorldMapData> Parse(std::string_view text, std::string& error);
    /// The region whose outline holds the point of the map's plane; 0 for the sea.
    std::int32_t RegionAt(engine::Vector2 point) const;
};

} // namespace Meridane

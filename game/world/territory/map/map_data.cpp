/*
 * Reads the world map from JSON and answers where points and mount points lie. Parse checks the
 * text piece by piece through small readers that throw Malformed, and turns a failure into an
 * error text and a null result, so a half-read map never leaves it. Each region's outline goes
 * through UpdatePointsAndRect, which prepares the rectangle that Contains tests first and RegionAt
 * thereby depends on. Mount points carry their extra facts as tags, and attack signs are found by
 * the neighbour named there.
 */
#include "game/world/territory/map/map_data.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Meridane {

MPData::MPData(std::int32_t id, MountPointType type, engine::Vector2 location, std::vector<std::string> tags)
    : regionId(id), mpTyp(type), engine2DLocation(location), customTags(std::move(tags)) {}

// Tags are a flat list of keys and values in turn: {"tgt", "1011"} answers "1011" for "tgt". An
// odd count cannot be paired up, so the whole list then counts as having no tags; of repeated keys
// the first wins.
std::optional<std::string> MPData::GetTags(std::string_view key) const {
    if (customTags.empty() || customTags.size() % 2 != 0)
        return std::nullopt;
    for (std::size_t i = 0; i + 1 < customTags.size(); i += 2) {
        if (customTags[i] == key)
            return customTags[i + 1];
    }
    return std::nullopt;
}

bool MPData::IsAttackSpot(std::int32_t neighbourId) const {
    // A missing tag is an empty optional, which equals no string, so a sign without "tgt" matches
    // no neighbour. The comparison is by text, so a tag of "01011" would not match 1011.
    return mpTyp == MountPointType::ATTACK_SIGN && GetTags("tgt") == std::to_string(neighbourId);
}

std::string MPData::ToString() const {
    static constexpr const char* kNames[] = {"None", "ATTACK_SIGN", "REGION_MP", "AIRBORNE", "CUSTOM"};
    const auto type = static_cast<std::int32_t>(mpTyp);
    // The type values are 0 and powers of two, so 4 and 8 are mapped to name slots 3 and 4; a
    // value without a name is printed as its number.
    const int index = type == 0 ? 0 : type == 1 ? 1 : type == 2 ? 2 : type == 4 ? 3 : type == 8 ? 4 : -1;
    std::string text = "regionId = " + std::to_string(regionId) +
                       ", mpTyp = " + (index < 0 ? std::to_string(type) : std::string(kNames[index])) +
                       ", x = " + std::to_string(engine2DLocation.x) + ", y = " + std::to_string(engine2DLocation.y) +
                       ", tags = [";
    for (std::size_t i = 0; i < customTags.size(); ++i)
        text += (i == 0 ? "" : ",") + customTags[i];
    return text + "]";
}

RegionData& RegionData::Add(const MPData& point) {
    mountPoint.push_back(point);
    return *this;
}

namespace {

// The pointer leads into the vector itself, so adding a point to the region may leave it dangling.
const MPData* FirstOf(const std::vector<MPData>& points, MountPointType type) {
    const auto it = std::find_if(points.begin(), points.end(), [type](const MPData& p) { return p.mpTyp == type; });
    return it == points.end() ? nullptr : &*it;
}

} // namespace

const MPData* RegionData::GetCityMP() const {
    return FirstOf(mountPoint, MountPointType::REGION_MP);
}

const MPData* RegionData::GetAirborneMP() const {
    return FirstOf(mountPoint, MountPointType::AIRBORNE);
}

const MPData* RegionData::GetAttackSignMP(std::int32_t neighbourId) const {
    const auto it = std::find_if(mountPoint.begin(), mountPoint.end(),
                                 [neighbourId](const MPData& p) { return p.IsAttackSpot(neighbourId); });
    return it == mountPoint.end() ? nullptr : &*it;
}

// Points and the values derived from them are replaced together; setting Points alone would leave
// Contains testing against an old rectangle.
void Region::UpdatePointsAndRect(const std::vector<engine::Vector3>& points) {
    Points = points;
    engine::Vector2 min{10.0f, 10.0f};
    engine::Vector2 max{-10.0f, -10.0f};
    for (const engine::Vector3& p : Points) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    }
    Rect2D = {min.x, min.y, std::abs(max.x - min.x), std::abs(max.y - min.y)};
    Center = {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
}

// Counts how many edges lie to the right of p at its height; an odd count means inside. In the
// square (0,0), (4,0), (4,4), (0,4), the point (1,2) has only the edge at x = 4 to its right, so
// it is inside.
bool Region::Contains(engine::Vector2 p) const {
    // A cheap test that spares most of the map's outlines the walk over their edges. The rectangle
    // covers every outline point, so nothing inside is lost.
    if (p.x < Rect2D.x || p.y < Rect2D.y || p.x > Rect2D.x + Rect2D.width || p.y > Rect2D.y + Rect2D.height)
        return false;
    bool inside = false;
    const std::size_t n = Points.size();
    // j trails i by one and starts at the last point, which closes the outline without repeating
    // its first point. With no points j wraps around, but the loop body never runs.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const engine::Vector3& a = Points[i];
        const engine::Vector3& b = Points[j];
        // The lower end of an edge counts and the upper does not, so a corner that the line passes
        // through at p's height is counted once, not twice. A level edge never spans, which also
        // keeps the division below from having a zero divisor.
        const bool spans = (p.y >= a.y && p.y < b.y) || (p.y >= b.y && p.y < a.y);
        if (spans && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

namespace {

using engine::Value;
using engine::ValueDict;
using engine::ValueList;

// Carries a message that names the faulty part of the map; Parse catches it, so it does not reach
// callers.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::shared_ptr<ValueDict> DictOf(const ValueDict& parent, const std::string& key) {
    const Value* value = parent.Find(key);
    auto dict = value != nullptr ? value->AsDict() : nullptr;
    if (!dict)
        throw Malformed("\"" + key + "\" is no object");
    return dict;
}

std::shared_ptr<ValueList> ListOf(const Value* value, const std::string& what) {
    auto list = value != nullptr ? value->AsList() : nullptr;
    if (!list)
        throw Malformed(what + " is no list");
    return list;
}

// Infinities and NaN are refused as well, since they would spoil the rectangles and every
// comparison made with them.
float FloatOf(const Value& value, const std::string& what) {
    const auto number = value.TryToDouble();
    if (!number || !std::isfinite(*number))
        throw Malformed(what + " is no number");
    return static_cast<float>(*number);
}

std::int32_t IntOf(const Value& value, const std::string& what) {
    const auto number = value.TryToInt32();
    if (!number)
        throw Malformed(what + " is no integer");
    return *number;
}

// Reads the first two entries as x and y; further entries are ignored.
engine::Vector2 PointOf(const Value& value, const std::string& what) {
    const auto list = ListOf(&value, what);
    if (list->Count() < 2)
        throw Malformed(what + " needs two numbers");
    return {FloatOf((*list)[0], what), FloatOf((*list)[1], what)};
}

std::vector<std::int32_t> IntsOf(const Value& value, const std::string& what) {
    std::vector<std::int32_t> out;
    for (const Value& item : *ListOf(&value, what))
        out.push_back(IntOf(item, what));
    return out;
}

MountPointDataAssets MountPointsOf(const ValueDict& root, const std::string& key) {
    const auto dict = DictOf(root, key);
    MountPointDataAssets asset;
    for (const Value& item : *ListOf(dict->Find("mpDatas"), key + ".mpDatas")) {
        const auto point = item.AsDict();
        if (!point)
            throw Malformed(key + ": a mount point is no object");
        const Value* id = point->Find("regionId");
        const Value* type = point->Find("mpTyp");
        const Value* where = point->Find("engine2DLocation");
        if (id == nullptr || type == nullptr || where == nullptr)
            throw Malformed(key + ": a mount point lacks regionId, mpTyp or engine2DLocation");
        std::vector<std::string> tags;
        // Tags may be left out, unlike the three values above; if present they must be a list, and
        // each entry is kept as text.
        if (const Value* list = point->Find("customTags")) {
            for (const Value& tag : *ListOf(list, key + ".customTags"))
                tags.push_back(tag.ToString());
        }
        asset.mpDatas.emplace_back(IntOf(*id, key + ".regionId"),
                                   static_cast<MountPointType>(IntOf(*type, key + ".mpTyp")),
                                   PointOf(*where, key + ".engine2DLocation"), std::move(tags));
    }
    for (const char* areaKey : {"warAreaMp", "peripheryAreaMp"}) {
        const auto list = ListOf(dict->Find(areaKey), key + "." + areaKey);
        // The key is wrapped in a view so that its text is compared, not the pointer.
        auto& target = std::string_view(areaKey) == "warAreaMp" ? asset.warAreaMp : asset.peripheryAreaMp;
        // The target's size is fixed, so extra points are ignored and a shorter list leaves the
        // remaining places at their defaults.
        for (std::size_t i = 0; i < target.size() && i < list->Count(); ++i)
            target[i] = PointOf((*list)[i], key + "." + areaKey);
    }
    return asset;
}

// Accepts a key only if the number uses up all four characters: "1005" gives 1005, while "10a5"
// stops after two and is refused.
std::int32_t RegionIdOf(const std::string& key) {
    std::size_t used = 0;
    int id = 0;
    try {
        id = std::stoi(key, &used);
    } catch (const std::exception&) {
        // A key without a readable number ends in the same error as one of the wrong length; an
        // empty key passes the first comparison (0 equals 0) and is caught by the second.
        used = 0;
    }
    if (used != key.size() || key.size() != 4)
        throw Malformed("\"" + key + "\" is no four-digit region id");
    return id;
}

} // namespace

// On success error is left untouched, so callers should judge by the returned pointer.
std::shared_ptr<WorldMapData> WorldMapData::Parse(std::string_view text, std::string& error) {
    const std::optional<Value> parsed = engine::Json::TryParse(text);
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (!root) {
        error = "the map data is no JSON object";
        return nullptr;
    }
    try {
        auto data = std::make_shared<WorldMapData>();
        if (const Value* name = root->Find("map"))
            data->name = name->ToString();
        data->size = PointOf(root->Find("size") != nullptr ? *root->Find("size") : Value(), "size");
        for (const auto& [key, value] : *DictOf(*root, "regions")) {
            const auto region = value.AsDict();
            if (!region)
                throw Malformed("region " + key + " is no object");
            RegionShape shape;
            shape.regionId = RegionIdOf(key);
            std::vector<engine::Vector3> outline;
            for (const Value& point : *ListOf(region->Find("outline"), key + ".outline")) {
                const engine::Vector2 p = PointOf(point, key + ".outline");
                outline.push_back({p.x, p.y, 0.0f});
            }
            // Checked before the outline is stored, as fewer than three points enclose no area.
            if (outline.size() < 3)
                throw Malformed("region " + key + " has fewer than three outline points");
            shape.outline.UpdatePointsAndRect(outline);
            shape.outline.RegionIndex = shape.regionId;
            for (const Value& point : *ListOf(region->Find("vertices"), key + ".vertices")) {
                const engine::Vector2 p = PointOf(point, key + ".vertices");
                shape.vertices.push_back({p.x, p.y, 0.0f});
            }
            shape.triangles =
                IntsOf(region->Find("triangles") != nullptr ? *region->Find("triangles") : Value(), key + ".triangles");
            if (shape.triangles.size() % 3 != 0)
                throw Malformed("region " + key + ": the triangle list is not a multiple of three");
            // Each index must name a vertex read above, so the vertices have to be read before the
            // triangles: with 4 vertices, 3 passes and 4 fails the whole map.
            for (std::int32_t index : shape.triangles) {
                if (index < 0 || static_cast<std::size_t>(index) >= shape.vertices.size())
                    throw Malformed("region " + key + ": a triangle names vertex " + std::to_string(index) + " of " +
                                    std::to_string(shape.vertices.size()));
            }
            shape.centre =
                PointOf(region->Find("centre") != nullptr ? *region->Find("centre") : Value(), key + ".centre");
            data->regions.emplace(shape.regionId, std::move(shape));
        }
        const auto edges = DictOf(*root, "edges");
        for (const Value& point : *ListOf(edges->Find("points"), "edges.points")) {
            const engine::Vector2 p = PointOf(point, "edges.points");
            data->edges.points.push_back({p.x, p.y, 0.0f});
        }
        for (const auto& [key, value] : *DictOf(*edges, "neighborDic"))
            data->edges.neighborDic.Set(key, IntsOf(value, "edges.neighborDic." + key));
        for (const auto& [key, value] : *DictOf(*edges, "pointsIndex")) {
            std::vector<std::int32_t> indices = IntsOf(value, "edges.pointsIndex." + key);
            // Border lines refer to the shared point list by index, which is why that list is
            // filled before this check.
            for (std::int32_t index : indices) {
                if (index < 0 || static_cast<std::size_t>(index) >= data->edges.points.size())
                    throw Malformed("line " + key + " names point " + std::to_string(index) + " of " +
                                    std::to_string(data->edges.points.size()));
            }
            data->edges.pointsIndex.Set(key, std::move(indices));
        }
        data->countryMountPoint = MountPointsOf(*root, "countryMountPoint");
        data->atkMountPoint = MountPointsOf(*root, "atkMountPoint");
        return data;
    } catch (const Malformed& fault) {
        // This handler stands first because Malformed is a std::exception too; its message already
        // names the place, so it goes out without the general prefix.
        error = fault.what();
    } catch (const std::exception& fault) {
        error = std::string("the map data is malformed: ") + fault.what();
    }
    return nullptr;
}

// Tries the outlines in the container's order and returns the first that holds the point, so where
// two overlap the earlier one wins; 0 means the point is in no region.
std::int32_t WorldMapData::RegionAt(engine::Vector2 point) const {
    for (const auto& [id, shape] : regions) {
        if (shape.outline.Contains(point))
            return id;
    }
    return 0;
}

} // namespace Meridane

/*
 * Holds each region table against its map data and throws at the first disagreement. For each pair
 * in kMaps it reads the table into rows keyed by region id, parses the map and gathers the mount
 * points by region. The comparisons start only after that, because a region's links are tested
 * against the rows of other regions. The two failure lambdas do not return, and the lines after
 * them rely on it when they dereference what was just tested.
 */
#include "territory_map_check.h"
#include "tools/pack/text_file.h"

#include "engine/assets/content_error.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/world/territory/map/map_data.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace pack {
namespace {

namespace fs = std::filesystem;

struct Pair {
    const char* table;
    const char* map;
    int capital; // the capital of area 1; the others are 2000 and 3000 further
};

// Capitals: x001 on the old map, x101 on the current one.
constexpr Pair kMaps[] = {{"territory", "WorldMapData", 1101}, {"territoryOld", "WorldMapOldData", 1001}};

// The zeros stand for unreadable values: both lie outside the accepted ranges, so the region check
// refuses such a row later.
struct Row {
    int area = 0;
    int level = 0;
    std::vector<int> links;
};

} // namespace

void TerritoryMapCheck::Check() const {
    for (const Pair& pair : kMaps) {
        const auto tableFile = _tables.find(std::string(pair.table) + ".json");
        const auto mapFile = _tables.find(std::string(pair.map) + ".json");
        // A pair that is absent as a whole is fine; one half without the other is an error,
        // reported on the half that exists.
        if (tableFile == _tables.end() && mapFile == _tables.end())
            continue;
        if (mapFile == _tables.end())
            throw engine::ContentError(tableFile->second.string(), 1,
                                       std::string(pair.table) + " has no map data " + pair.map);
        if (tableFile == _tables.end())
            throw engine::ContentError(mapFile->second.string(), 1,
                                       std::string(pair.map) + " has no region table " + pair.table);
        const std::string tableText = ReadText(tableFile->second);
        const std::string mapText = ReadText(mapFile->second);
        const fs::path& tablePath = tableFile->second;
        const fs::path& mapPath = mapFile->second;
        auto failTable = [&](const std::string& key, const std::string& reason) {
            throw engine::ContentError(tablePath.string(), JsonKeyLine(tableText, key), reason);
        };
        auto failMap = [&](const std::string& key, const std::string& reason) {
            throw engine::ContentError(mapPath.string(), key.empty() ? 1 : JsonKeyLine(mapText, key), reason);
        };

        const auto parsed = engine::Json::TryParse(tableText);
        const auto root = parsed ? parsed->AsDict() : nullptr;
        if (!root || root->Find("id") == nullptr)
            failTable("id", std::string(pair.table) + " is no object with a header \"id\"");
        const std::vector<std::string> header = Zarn::DataUtil::ParseStringList(root->Find("id")->ToString(), '/');
        // Turns a column name into its position, so the columns may stand in any order. A name
        // that is not found throws before the subtraction.
        auto column = [&](const char* name) {
            const auto it = std::find(header.begin(), header.end(), name);
            if (it == header.end())
                failTable("id", std::string("the header lacks the column ") + name);
            return static_cast<std::size_t>(it - header.begin());
        };
        const std::size_t tagAt = column("tag");
        const std::size_t levelAt = column("lv");
        const std::size_t linkAt = column("lnk");
        std::map<int, Row> rows;
        for (const auto& [key, value] : *root) {
            if (key == "id")
                continue;
            const auto id = engine::Value(key).TryToInt32();
            const std::vector<std::string> fields = Zarn::DataUtil::ParseStringList(value.ToString(), '/');
            // Equal counts of fields and columns make the indexing by tagAt, levelAt and linkAt
            // below valid, so this test has to come first.
            if (!id || key.size() != 4 || fields.size() != header.size())
                failTable(key, key + ": a region needs a four-digit id and one field per column");
            Row row;
            row.area = engine::Value(fields[tagAt]).TryToInt32().value_or(0);
            row.level = engine::Value(fields[levelAt]).TryToInt32().value_or(0);
            if (!fields[linkAt].empty())
                row.links = Zarn::DataUtil::ParseIntList(fields[linkAt], ',');
            rows.emplace(*id, std::move(row));
        }

        std::string error;
        const auto map = Meridane::WorldMapData::Parse(mapText, error);
        if (!map)
            failMap("", error);
        // Both mount point lists are merged by region. try_emplace creates the region's entry at
        // its first point and returns the existing one for later points, so Add collects them all
        // in one place.
        std::map<int, Meridane::RegionData> points;
        for (const auto* asset : {&map->countryMountPoint, &map->atkMountPoint}) {
            for (const Meridane::MPData& point : asset->mpDatas)
                points.try_emplace(point.regionId, point.regionId).first->second.Add(point);
        }
        // One half of the comparison: no shape without a row. The loop over the rows further down
        // covers the other half, no row without a shape.
        for (const auto& [id, shape] : map->regions) {
            if (!rows.contains(id))
                failMap(std::to_string(id),
                        "the map has region " + std::to_string(id) + ", which " + pair.table + " lacks");
        }
        for (int area = 1; area <= 3; ++area) {
            // For "territory" this gives 1101, 2101 and 3101; for "territoryOld" 1001, 2001 and
            // 3001.
            const int capital = pair.capital + (area - 1) * 1000;
            const auto it = rows.find(capital);
            if (it == rows.end() || it->second.level != 5 || it->second.area != area)
                failTable(std::to_string(capital), "the capital " + std::to_string(capital) + " of area " +
                                                       std::to_string(area) + " must be a level-5 region of that area");
        }
        for (const auto& [id, row] : rows) {
            const std::string name = std::to_string(id);
            const auto shape = map->regions.find(id);
            if (shape == map->regions.end())
                failTable(name, "region " + name + " has no shape in " + pair.map);
            if (shape->second.triangles.empty())
                failMap(name, "region " + name + " has no triangles");
            // The thousands digit of the id is the area: 2305 / 1000 is 2, so that row must have
            // area 2.
            if (row.level < 1 || row.level > 5 || row.area < 1 || row.area > 3 || id / 1000 != row.area)
                failTable(name, "region " + name + " needs a level 1 to 5 and the area of its first digit");
            const auto mine = points.find(id);
            // Must precede the loop over the links, which uses this entry to look for attack
            // signs.
            if (mine == points.end() || mine->second.GetCityMP() == nullptr || mine->second.GetAirborneMP() == nullptr)
                failMap(name, "region " + name + " lacks its marker or airborne point");
            for (const int other : row.links) {
                const auto back = rows.find(other);
                // A link needs a row at the other end whose own list names this region. If 1101
                // lists 1102 and 1102 does not list 1101, the fault is reported at 1101.
                if (back == rows.end() ||
                    std::find(back->second.links.begin(), back->second.links.end(), id) == back->second.links.end())
                    failTable(name,
                              "region " + name + " links to " + std::to_string(other) + ", which does not link back");
                if (mine->second.GetAttackSignMP(other) == nullptr)
                    failMap(name, "region " + name + " has no attack sign towards " + std::to_string(other));
            }
            std::vector<std::int32_t> touching;
            map->edges.neighborDic.TryGetValue(name, touching);
            for (const int other : touching) {
                // Only neighbours within one area must be linked: 1101 touching 1102 needs a link,
                // 1101 touching 2101 does not. A link between regions that do not touch is not
                // refused here.
                if (other / 1000 == id / 1000 &&
                    std::find(row.links.begin(), row.links.end(), other) == row.links.end())
                    failTable(name, "region " + name + " touches " + std::to_string(other) + " on " + pair.map +
                                        " but does not link to it");
            }
        }
        for (const auto& [line, indices] : map->edges.pointsIndex) {
            // A line's key has ten characters: two four-digit ids, '_' and one more character.
            // "11011102_0" gives 1101 and 1102. For any other length both values stay empty, and
            // the test below stops before it reads line[8].
            const auto a = line.size() == 10 ? engine::Value(line.substr(0, 4)).TryToInt32() : std::nullopt;
            const auto b = line.size() == 10 ? engine::Value(line.substr(4, 4)).TryToInt32() : std::nullopt;
            // 9999 is accepted as the second id only; the first must be a region of the table.
            if (!a || !b || line[8] != '_' || !rows.contains(*a) || (*b != 9999 && !rows.contains(*b)) ||
                indices.size() < 2)
                failMap(line, "the line " + line + " names no pair of regions (or a region and 9999) with two points");
        }
    }
}

} // namespace pack

/*
 * Turns the parsed cloud asset into a map from terrain to cloud layout. Each terrain entry is read
 * through small helpers that check the shape of lists and numbers and throw an error naming the
 * terrain and field. The map is returned only after every entry has been read, so a bad entry
 * yields no partial result.
 */
#include "game/battle/world/cloud_data.h"

#include "engine/base/errors.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"

#include <array>
#include <string>

namespace Zarn {

namespace {

// The count must match exactly: a position given as [1, 2] throws because three numbers are
// needed, and so does one with four.
template <std::size_t N>
std::array<float, N> Numbers(const engine::Value& value, const std::string& what) {
    const auto list = value.AsList();
    if (!list || list->Count() != N)
        throw engine::FormatError("TerrainCloudData: " + what + " needs " + std::to_string(N) + " numbers");
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i)
        numbers[i] = (*list)[i].ToSingle();
    return numbers;
}

// A missing field gives an empty list, which makes the cloud manager leave its children as the
// scene placed them. A field that is present but is not a list throws.
std::vector<engine::Vector3> Vectors(const engine::ValueDict& entry, const char* name, const std::string& terrain) {
    std::vector<engine::Vector3> vectors;
    const engine::Value* value = entry.Find(name);
    if (value == nullptr)
        return vectors;
    const auto list = value->AsList();
    if (!list)
        throw engine::FormatError("TerrainCloudData: " + terrain + "." + name + " is no list");
    for (const engine::Value& item : *list) {
        const auto xyz = Numbers<3>(item, terrain + "." + name);
        vectors.push_back({xyz[0], xyz[1], xyz[2]});
    }
    return vectors;
}

// Matching goes through ToString, so the asset's keys must be spelled exactly as that function
// writes them. A terrain left out of this list is rejected even if the enum has it.
TerrainName ParseTerrain(const std::string& name) {
    for (const TerrainName terrain : {TerrainName::HL, TerrainName::HG, TerrainName::HM, TerrainName::XS,
                                      TerrainName::HY, TerrainName::DXG, TerrainName::PY, TerrainName::MsoTest})
        if (ToString(terrain) == name)
            return terrain;
    throw engine::FormatError("TerrainCloudData: " + name + " names no terrain");
}

} // namespace

std::shared_ptr<TerrainCloudData> TerrainCloudData::FromAsset(const engine::Value& asset) {
    const auto terrains = asset.AsDict();
    if (!terrains)
        throw engine::FormatError("TerrainCloudData is no dictionary of terrains");
    auto data = std::make_shared<TerrainCloudData>();
    for (const auto& [name, value] : *terrains) {
        const auto entry = value.AsDict();
        if (!entry)
            throw engine::FormatError("TerrainCloudData: " + name + " is no cloud layout");
        CloudData clouds;
        clouds.Positions = Vectors(*entry, "Positions", name);
        clouds.Scales = Vectors(*entry, "Scales", name);
        // The colour is optional; without it the layout keeps its default opaque white.
        if (const engine::Value* colour = entry->Find("Color")) {
            const auto rgba = Numbers<4>(*colour, name + ".Color");
            clouds.Color = {rgba[0], rgba[1], rgba[2], rgba[3]};
        }
        data->Data[ParseTerrain(name)] = std::move(clouds);
    }
    return data;
}

} // namespace Zarn

/*
 * Turns a JSON descriptor and two PNG maps into one grid of heights and colours plus the
 * atmosphere, and hands the heights on as a collider surface. Decode checks the descriptor's grid
 * first, then the maps' sizes against it, and only then fills the arrays, so the copy loop can
 * index without checks. Heights and colours share one layout, row times samples plus column, which
 * both accessors rely on.
 */
#include "engine/terrain/terrain_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/physics/height_field.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// A missing key and a value that does not convert to a number are both refused, so a descriptor
// cannot fall back silently to a default.
float Number(const ValueDict& dict, const char* key) {
    const Value* value = dict.Find(key);
    if (value == nullptr || !value->TryToDouble())
        throw FormatError(std::string("the terrain descriptor has no number '") + key + "'");
    return static_cast<float>(*value->TryToDouble());
}

// Takes a list of exactly three numbers; alpha is not read but set to 1.
Color Rgb(const ValueDict& dict, const char* key) {
    const Value* value = dict.Find(key);
    const auto list = value != nullptr ? value->AsList() : nullptr;
    if (!list || list->Count() != 3)
        throw FormatError(std::string("the terrain descriptor has no colour '") + key + "'");
    return {(*list)[0].ToSingle(), (*list)[1].ToSingle(), (*list)[2].ToSingle(), 1.0f};
}

// Normalised here, so the descriptor may give a direction of any length but zero.
Vector3 Direction(const ValueDict& dict, const char* key) {
    const Color c = Rgb(dict, key);
    return Vector3{c.r, c.g, c.b}.Normalized();
}

} // namespace

std::shared_ptr<TerrainData> TerrainData::Decode(std::string_view descriptor, std::span<const std::uint8_t> heightPng,
                                                 std::span<const std::uint8_t> colourPng) {
    const auto parsed = Json::TryParse(descriptor);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (!dict)
        throw FormatError("the terrain descriptor is not a JSON object");
    auto data = std::make_shared<TerrainData>();
    // The name is optional: without a string here it stays empty, while the numbers below are
    // required.
    if (const Value* name = dict->Find("name"); name != nullptr && name->Is<std::string>())
        data->_name = name->Get<std::string>();
    data->_samples = static_cast<int>(Number(*dict, "samples"));
    data->_size = Number(*dict, "size");
    data->_seaLevel = Number(*dict, "seaLevel");
    const float minHeight = Number(*dict, "minHeight"), maxHeight = Number(*dict, "maxHeight");
    // Two samples are the least that make a cell, and CellSize divides by samples minus one. The
    // height range must be positive for the map's values to spread over it.
    if (data->_samples < 2 || data->_size <= 0 || maxHeight <= minHeight)
        throw FormatError("the terrain descriptor gives no usable grid");

    const Image::Grey16 heights = Image::DecodeGrey16(heightPng.data(), heightPng.size());
    const Image colours = Image::Decode(colourPng.data(), colourPng.size());
    const int n = data->_samples;
    if (heights.width != n || heights.height != n || colours.width != n || colours.height != n)
        throw FormatError("the terrain's maps are not " + std::to_string(n) + " samples square");

    // Images run from the far edge down; the grid runs from the low z edge up.
    data->_heights.resize(static_cast<std::size_t>(n) * n);
    data->_colours.resize(data->_heights.size());
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            // Flips the rows: with n = 4, grid row 0 reads image row 3 and grid row 3 reads image
            // row 0. Columns keep their order.
            const std::size_t image = static_cast<std::size_t>(n - 1 - row) * n + column;
            const std::size_t grid = static_cast<std::size_t>(row) * n + column;
            // Pixel 0 gives minHeight and 65535 gives maxHeight; between -100 and 300, a pixel of
            // 13107 (one fifth) gives -20.
            data->_heights[grid] =
                minHeight + static_cast<float>(heights.pixels[image]) / 65535.0f * (maxHeight - minHeight);
            const std::uint8_t* rgba = &colours.rgba[image * 4];
            data->_colours[grid] = {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, 1.0f};
        }
    }

    // Each field is read from the descriptor, so the defaults in TerrainAtmosphere do not stand in
    // for a missing key: Number and Rgb throw instead.
    TerrainAtmosphere& a = data->_atmosphere;
    a.skyZenith = Rgb(*dict, "skyZenith");
    a.skyHorizon = Rgb(*dict, "skyHorizon");
    a.clouds = Number(*dict, "clouds");
    a.fogColour = Rgb(*dict, "fogColour");
    a.fogStart = Number(*dict, "fogStart");
    a.fogEnd = Number(*dict, "fogEnd");
    a.sunColour = Rgb(*dict, "sunColour");
    a.sunDirection = Direction(*dict, "sunDirection");
    a.ambient = Rgb(*dict, "ambient");
    a.waterShallow = Rgb(*dict, "waterShallow");
    a.waterDeep = Rgb(*dict, "waterDeep");
    a.waterDepth = Number(*dict, "waterDepth");
    return data;
}

float TerrainData::HeightAt(int column, int row) const {
    // Keep column within 0 to _samples - 1. The bounds check sees the combined index alone, so a
    // column of _samples would give the next row's first sample.
    return _heights.at(static_cast<std::size_t>(row) * _samples + column);
}

Color TerrainData::ColourAt(int column, int row) const {
    return _colours.at(static_cast<std::size_t>(row) * _samples + column);
}

std::shared_ptr<HeightField> TerrainData::MakeHeightField() const {
    // Grid size, origin and cell are the ones the mesh builder reads, which keeps collider and
    // ground aligned.
    const float cell = CellSize();
    return std::make_shared<HeightField>(_samples, _samples, _heights, Origin(), Vector2{cell, cell});
}

} // namespace engine

#pragma once

#include "terrain_recipe.h"

#include <cstdint>
#include <vector>

namespace terrain {

/// A shaped terrain: heights and colours on the recipe's grid, rows along z from the low edge.
struct ShapedTerrain {
    int samples = 0;
    float cell = 0;
    std::vector<float> heights;
    /// Three bytes a sample.
    std::vector<std::uint8_t> colours;
};

/// Turns a recipe into heights and colours. Only integer hashing and fixed float arithmetic are
/// used, so the same recipe always gives the same grid.
ShapedTerrain Shape(const TerrainRecipe& recipe);

/// The files of a shaped terrain: a 16-bit height map, a colour map and the descriptor that says
/// how to read them and how the sky, fog, sun and water look over it.
struct TerrainFiles {
    std::vector<std::uint8_t> heightPng;
    std::vector<std::uint8_t> colourPng;
    std::string descriptor;
};
TerrainFiles Encode(const TerrainRecipe& recipe, const ShapedTerrain& shaped);

} // namespace terrain

#pragma once

#include "recipe_file.h"

#include <string>
#include <vector>

namespace terrain {

/// One shaping step, applied in recipe order to the whole height grid.
struct Feature {
    enum class Kind { Noise, Hill, Ridge, Carve, Plateau, Terrace, Dunes, Border, Warp };
    Kind kind = Kind::Noise;
    float amplitude = 0, scale = 1, octaves = 1, ridged = 0;
    float x = 0, z = 0, x2 = 0, z2 = 0, radius = 0, height = 0, width = 0, depth = 0;
    float sharpness = 2, softness = 0.15f, step = 0, direction = 0;
    std::vector<std::pair<float, float>> points;
};

/// A height band of the land's colour; colours blend between neighbouring bands.
struct Band {
    float height = 0;
    recipe::Rgb colour;
};

/// Everything a terrain recipe says: the grid, the shaping steps, the paint and the sky.
struct TerrainRecipe {
    std::string name;
    std::uint32_t seed = 1;
    float size = 10240;
    int samples = 161;
    float seaLevel = 0;
    float base = 0;
    std::vector<Feature> features;

    std::vector<Band> bands;
    recipe::Rgb beach{0.90f, 0.85f, 0.66f};
    float beachHeight = 20;
    recipe::Rgb rock{0.55f, 0.53f, 0.50f};
    float rockSlope = 0.45f;
    recipe::Rgb snow{0.95f, 0.97f, 1.0f};
    float snowHeight = 1e9f;
    float snowSlope = 0.5f;
    float vary = 0.05f;

    recipe::Rgb skyZenith{0.20f, 0.45f, 0.80f};
    recipe::Rgb skyHorizon{0.75f, 0.85f, 0.93f};
    recipe::Rgb fogColour{0.75f, 0.85f, 0.93f};
    float fogStart = 2500, fogEnd = 16000;
    recipe::Rgb sunColour{1.0f, 0.95f, 0.85f};
    float sunX = -0.4f, sunY = -0.6f, sunZ = 0.6f;
    recipe::Rgb ambient{0.42f, 0.50f, 0.62f};
    recipe::Rgb waterShallow{0.25f, 0.70f, 0.78f};
    recipe::Rgb waterDeep{0.08f, 0.30f, 0.55f};
    float waterDepth = 120;
    float cloudiness = 0.4f;

    /// Reads a recipe; throws recipe::RecipeError with file and line for any fault.
    static TerrainRecipe Read(const std::string& path);
};

} // namespace terrain

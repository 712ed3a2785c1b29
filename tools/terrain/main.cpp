// The terrain generator: cw_terrain RECIPE OUTDIR writes OUTDIR/<name>.height.png,
// <name>.colour.png and <name>.json, where <name> is the recipe's file name without extension.
// A fault in the recipe is printed as "file:line: reason" with exit code 1.

#include "recipe_file.h"
#include "terrain_recipe.h"
#include "terrain_shaper.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: cw_terrain RECIPE OUTDIR\n";
        return 2;
    }
    try {
        const terrain::TerrainRecipe recipe = terrain::TerrainRecipe::Read(argv[1]);
        const terrain::TerrainFiles files = terrain::Encode(recipe, terrain::Shape(recipe));
        const std::filesystem::path out(argv[2]);
        recipe::WriteIfChanged((out / (recipe.name + ".height.png")).string(), files.heightPng);
        recipe::WriteIfChanged((out / (recipe.name + ".colour.png")).string(), files.colourPng);
        recipe::WriteIfChanged((out / (recipe.name + ".json")).string(),
                               {files.descriptor.begin(), files.descriptor.end()});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}

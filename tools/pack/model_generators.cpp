#include "model_generators.h"

#include <algorithm>
#include <filesystem>

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecipeExtension = ".loft";

struct Group {
    const char* folder;
    const char* bundle;
    const char* prefix;
    const char* alsoBundle = "";
    bool painted = false;
};

// Plane models are the templates that the plane-code table names "F_" and the code; the
// navigation lights that dress them sit beside them. Animals are carried by the templates of
// their own bundle. The battle's pooled missile (gameetc.ab) carries every missile model; the
// engine flames' shells sit beside the flame templates there. The crane pods' models sit beside
// the pod templates that hang them under a plane.
constexpr Group kGroups[] = {
    {"planes", "plane/playerprefab.ab", "F_", "", true},
    {"missiles", "plane/missiles.ab", "", "gameetc.ab"},
    {"pods", "pod/prefab.ab", ""},
    {"units", "plane/etcunits.ab", ""},
    {"lights", "plane/playerprefab.ab", ""},
    {"animals", "scene/animal.ab", ""},
    {"effects", "gameetc.ab", ""},
};

} // namespace

std::vector<ModelSource> ModelGenerators::Find(const std::string& contentDir, const std::string& generatedDir) {
    std::vector<ModelSource> models;
    for (const Group& group : kGroups) {
        const fs::path folder = fs::path(contentDir) / "models" / group.folder;
        if (!fs::is_directory(folder))
            continue;
        std::vector<fs::path> recipes;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == kRecipeExtension)
                recipes.push_back(entry.path());
        }
        std::sort(recipes.begin(), recipes.end());
        for (const fs::path& recipe : recipes) {
            const std::string name = group.prefix + recipe.stem().string();
            models.push_back({recipe.string(),
                              (fs::path(generatedDir) / "models" / group.folder / (name + ".gltf")).string(),
                              group.bundle, name + ".gltf", group.alsoBundle,
                              group.painted ? recipe.stem().string() : std::string()});
        }
    }
    return models;
}

std::string ModelSource::MaterialFile() const {
    return material.empty() ? std::string() : (fs::path(output).parent_path() / (material + ".mat")).string();
}

std::string ModelSource::PaintFile() const {
    return material.empty() ? std::string() : (fs::path(output).parent_path() / (material + "_Paint.png")).string();
}

std::vector<std::string> ModelGenerators::ToolFiles(const std::string& tool) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(tool).parent_path())) {
        if (entry.is_regular_file() && entry.path().extension() == ".py")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void ModelGenerators::Register(GeneratorRegistry& registry, const std::vector<ModelSource>& models,
                               const std::string& python, const std::string& tool) {
    const std::vector<std::string> toolFiles = ToolFiles(tool);
    for (const ModelSource& model : models) {
        std::vector<std::string> inputs = toolFiles;
        inputs.push_back(model.recipe);
        std::vector<std::string> command{"env", "PYTHONDONTWRITEBYTECODE=1", python, tool, model.recipe, model.output};
        std::vector<std::string> outputs{model.output};
        if (!model.material.empty()) {
            command.push_back(model.material);
            outputs.push_back(model.MaterialFile());
            outputs.push_back(model.PaintFile());
        }
        registry.Add({"model " + fs::path(model.output).stem().string(), std::move(command), std::move(inputs),
                      std::move(outputs)});
    }
}

} // namespace pack

#pragma once

#include "generator_registry.h"

#include <string>
#include <vector>

namespace pack {

/// One model recipe and where its model goes: the generated glTF file and its bundle entry, in
/// its group's bundle and, for a group whose models a template of another bundle carries, in that
/// bundle too.
struct ModelSource {
    std::string recipe;
    std::string output;
    std::string bundle;
    std::string entry;
    std::string alsoBundle;
    /// A plane's paint: the material named after the plane ("C01") and its paint texture, made
    /// beside the model and packed into the material bundle. Empty for other models.
    std::string material;

    /// The generated material and paint texture files, when the model has a paint.
    std::string MaterialFile() const;
    std::string PaintFile() const;

    bool In(const std::string& name) const { return name == bundle || (!alsoBundle.empty() && name == alsoBundle); }
};

/// The model generator's part of the generator stage. Every recipe under content/models/ is
/// lofted into a glTF file by tools/models/loft.py: planes (content/models/planes/<code>.loft)
/// become the model templates "F_<code>" of the plane bundle; missiles, ground units and the
/// navigation lights (content/models/lights/) keep their recipe's name. Each plane's paint goes
/// into "plane/material.ab" as the material "<code>" with its texture "<code>_Paint". A recipe
/// that the generator refuses stops the pack; the generator names its file, line and reason.
class ModelGenerators {
public:
    static constexpr const char* kMaterialBundle = "plane/material.ab";

    /// The recipes in a fixed order, with their outputs under `generatedDir`.
    static std::vector<ModelSource> Find(const std::string& contentDir, const std::string& generatedDir);
    /// Adds one step per recipe; `tool` is the generator's script, whose folder holds its modules.
    static void Register(GeneratorRegistry& registry, const std::vector<ModelSource>& models, const std::string& python,
                         const std::string& tool);
    /// The generator's own files, which every model depends on.
    static std::vector<std::string> ToolFiles(const std::string& tool);
};

} // namespace pack

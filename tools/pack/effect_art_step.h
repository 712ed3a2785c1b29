#pragma once

#include "generator_registry.h"
#include "model_generators.h"
#include "world_content.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

/// The generator steps that draw the battle's and the hangar's effect pictures into the build
/// folder: the explosion sheets and flame glow that content/art/effect_art.txt lists (drawn by
/// tools/art/effect_art.py, for gameetc.ab), and each plane's ground shadow, drawn from its
/// generated model by tools/art/shadow_art.py (for shadow/textures.ab, as "Shadow_<code>"), and
/// each painted plane's picture for the lists that show planes, drawn from its model and paint by
/// tools/art/plane_art.py (for ui/textures.ab, named by the plane's code), and the plane's
/// blueprint sheet drawn by the same script (a sprite of ui/sprites.ab, "RW_BP_<code>").
class EffectArtStep {
public:
    struct Made {
        std::vector<BundledFile> files;
        /// The recipes and scripts read, for the depfile.
        std::vector<std::string> inputs;
    };

    static Made Register(GeneratorRegistry& registry, const std::filesystem::path& content,
                         const std::filesystem::path& generated, const std::string& python,
                         const std::vector<ModelSource>& models);

    static constexpr const char* kEffectBundle = "gameetc.ab";
    static constexpr const char* kShadowBundle = "shadow/textures.ab";
    static constexpr const char* kPictureBundle = "ui/textures.ab";
    static constexpr const char* kBlueprintBundle = "ui/sprites.ab";
};

} // namespace pack

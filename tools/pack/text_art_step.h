#pragma once

#include "generator_registry.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

/// The generator step that draws the pictures shown inside texts (the emoji atlas and the
/// sprites its recipe lists) from content/art/text_art.txt into the build folder.
class TextArtStep {
public:
    /// Adds the step when the recipe and its drawing script exist; returns the recipe and script
    /// (inputs to remember), empty when there is none.
    static std::vector<std::string> Register(GeneratorRegistry& registry, const std::filesystem::path& content,
                                             const std::filesystem::path& generated, const std::string& python);

    /// The atlas, for the texture bundle.
    static std::filesystem::path Atlas(const std::filesystem::path& generated);
    /// The sprites it drew, for the sprite bundle.
    static std::vector<std::filesystem::path> Sprites(const std::filesystem::path& generated,
                                                      const std::filesystem::path& content);
    /// The pictures built into the application that it drew ("picture Logo/LoadingIcon_EN ..."),
    /// as their path under the built-in resources ("Logo/LoadingIcon_EN.png").
    static std::vector<std::filesystem::path> Pictures(const std::filesystem::path& content);
    static std::filesystem::path PictureFile(const std::filesystem::path& generated,
                                             const std::filesystem::path& picture);
};

} // namespace pack

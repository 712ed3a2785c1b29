#pragma once

#include "generator_registry.h"

#include <set>
#include <string>
#include <vector>

namespace pack {

/// A generated or copied file and where it is bundled.
struct BundledFile {
    std::string bundle;
    std::string entry;
    std::string path;
};

/// The terrains and sounds of the game, generated from their recipes by cw_terrain and cw_sound:
/// one step per recipe, so that an edited recipe makes only its own files again.
///
/// - content/terrains/<NAME>.terrain gives <NAME>.json, <NAME>_height.png and <NAME>_colour.png
///   in "terrains.ab";
/// - content/audio/**/<clip path>.sound gives <clip path>.wav in "audio.ab", beside
///   content/audio/AudioConfig.json, whose clip paths must all be sounds that exist.
class WorldContent {
public:
    static constexpr const char* kTerrainBundle = "terrains.ab";
    static constexpr const char* kAudioBundle = "audio.ab";

    /// `generatedDir` is where the generated files go; the generators are found beside the packer.
    WorldContent(std::string contentDir, std::string generatedDir);

    /// Adds the steps; every recipe read goes into `inputs`.
    void Register(GeneratorRegistry& registry, std::set<std::string>& inputs);
    /// After the steps ran: checks the audio configuration and lists what is to be bundled.
    std::vector<BundledFile> Files(std::set<std::string>& inputs) const;

private:
    std::string _contentDir;
    std::string _generatedDir;
    std::vector<BundledFile> _files;
    std::set<std::string> _sounds;

    void CheckAudioConfig(const std::string& path) const;
};

/// The build's tools/ folder, which holds the packer and the generators beside it; empty when
/// the packer cannot tell where it runs from.
std::string ToolsFolder();

/// A generator program built beside the packer, by its folder and name under tools/.
std::string ToolBesidePacker(const std::string& folder, const std::string& program);

} // namespace pack

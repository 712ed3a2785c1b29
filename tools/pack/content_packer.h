#pragma once

#include "effect_art_step.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/theme.h"
#include "generator_registry.h"
#include "language_packer.h"
#include "model_generators.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pack {

struct PackOptions {
    std::string contentDir;
    std::string outDir;
    std::string platform = "Linux";
    std::string version = "1.0.0";
    std::int32_t versionCode = 1;
    std::string python = "python3";
    std::string recipesDir;
    /// The model generator's script; empty to make no models.
    std::string modelTool;
    std::string depfile;
    std::string stamp;
    /// Example features: folders laid out as the tree's root, whose content/config, content/ui
    /// and content/lang are packed with the game's, and whose game/ names their text folders.
    std::vector<std::string> featureRoots;
};

/// Turns content/ into the game's packed content folder, in stages: generators, tables and the
/// shipped database, templates (read, pieces expanded, nested templates copied in, checked
/// against reflection and the asset names), bundles, then the manifests. The first fault stops
/// it with file, line and reason. Files are written only when their bytes change, and the same
/// sources always give the same bytes.
class ContentPacker {
public:
    explicit ContentPacker(PackOptions options);

    /// Throws `engine::ContentError` or `std::runtime_error` for the first fault.
    void Run();

    /// Every source file read, for the build's depfile.
    const std::set<std::string>& Inputs() const { return _inputs; }

private:
    void RegisterGenerators();
    void PackTables();
    void PackDatabase();
    void PackResources();
    void CheckListedSprites();
    void PackLanguages();
    void ReadTheme();
    void ReadTemplates();
    void LinkTemplates();
    void CheckTemplates();
    void CheckAssetNames(const engine::SceneTemplate& source, const engine::ObjectSpec& object) const;
    void Inline(engine::ObjectSpec& object, const std::string& file, std::vector<std::string>& chain);
    void WriteBundles();
    void WriteDepfile() const;

    std::string BundleOf(const std::string& relative) const;
    /// Where the generated pictures are drawn.
    std::filesystem::path GeneratedArt() const;
    void Bundle(const std::string& bundle, const std::string& entry, std::vector<std::uint8_t> bytes);
    /// Writes only when the bytes differ, so later build steps see no change for no change.
    static bool WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes);

    PackOptions _options;
    GeneratorRegistry _generators;
    std::vector<ModelSource> _models;
    EffectArtStep::Made _effectArt;
    LanguagePacker _languages;
    engine::Theme _theme;
    std::set<std::string> _inputs;
    std::set<std::string> _sprites;
    std::map<std::string, engine::SceneTemplate> _templates;
    std::map<std::string, std::string> _templateBundle;
    std::map<std::string, std::map<std::string, std::vector<std::uint8_t>>> _bundles;
};

} // namespace pack

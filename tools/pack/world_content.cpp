/*
 * Turns terrain and sound recipes into generator steps and lists the files they will make for the
 * bundles. Register has to run before Files: it fills _files, which Files copies, and _sounds,
 * against which the audio configuration is checked. Both add to the caller's set of inputs,
 * Register the recipes and Files the configuration and the generated files.
 */
#include "world_content.h"
#include "tools/pack/text_file.h"

#include "engine/assets/content_error.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAudioConfig = "AudioConfig.json";
// Accepted as a clip although no recipe makes a sound for it.
constexpr const char* kSilentClip = "none";

// Directory iteration has no fixed order, so the result is sorted to register steps and bundle
// entries in the same order on each run. A missing folder counts as an empty one.
std::vector<fs::path> Sorted(const fs::path& folder, std::string_view extension, bool recursive) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    auto take = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    };
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            take(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(folder))
            take(entry);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The line of a JSON text where a member's name first appears, for messages.
// The key's line, or the first line when the key is not written.
int LineOf(const std::string& text, const std::string& key) {
    // JsonKeyLine gives 0 for a key it cannot find as written, for instance one that the file
    // spells with escapes.
    return std::max(1, JsonKeyLine(text, key));
}

} // namespace

// Goes up two levels from the running program: "/build/pack/packer" gives "/build". The result is
// empty when the link cannot be read.
std::string ToolsFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().parent_path().string();
}

std::string ToolBesidePacker(const std::string& folder, const std::string& program) {
    const fs::path tool = fs::path(ToolsFolder()) / folder / program;
    // The empty folder is tested as well, because the path would then be relative and might match
    // something in the working directory.
    if (ToolsFolder().empty() || !fs::exists(tool))
        throw std::runtime_error("the generator " + program + " is not built (looked for " + tool.string() + ")");
    return tool.string();
}

WorldContent::WorldContent(std::string contentDir, std::string generatedDir)
    : _contentDir(std::move(contentDir)), _generatedDir(std::move(generatedDir)) {}

void WorldContent::Register(GeneratorRegistry& registry, std::set<std::string>& inputs) {
    const std::vector<fs::path> terrains = Sorted(fs::path(_contentDir) / "terrains", ".terrain", false);
    const std::vector<fs::path> sounds = Sorted(fs::path(_contentDir) / "audio", ".sound", true);

    // The generator program is looked up only when there are recipes for it, so content without
    // terrains packs without that program.
    if (!terrains.empty()) {
        const std::string tool = ToolBesidePacker("terrain", "cw_terrain");
        const fs::path out = fs::path(_generatedDir) / "terrains";
        for (const fs::path& recipe : terrains) {
            const std::string name = recipe.stem().string();
            // Pairs each file on disk with its name in the bundle, which differs for the pictures:
            // "x.height.png" is packed as "x_height.png".
            const std::vector<std::pair<std::string, std::string>> made{
                {(out / (name + ".json")).string(), name + ".json"},
                {(out / (name + ".height.png")).string(), name + "_height.png"},
                {(out / (name + ".colour.png")).string(), name + "_colour.png"}};
            // The program itself is an input of the step too, beside the recipe.
            GeneratorStep step{"terrain " + name, {tool, recipe.string(), out.string()}, {recipe.string(), tool}, {}};
            for (const auto& [path, entry] : made) {
                step.outputs.push_back(path);
                _files.push_back({kTerrainBundle, entry, path});
            }
            registry.Add(std::move(step));
            inputs.insert(recipe.string());
        }
    }
    if (!sounds.empty()) {
        const std::string tool = ToolBesidePacker("sound", "cw_sound");
        const fs::path out = fs::path(_generatedDir) / "audio";
        for (const fs::path& recipe : sounds) {
            const std::string name = recipe.stem().string();
            // Subfolders are searched, but the bundle entry is the bare file name, so
            // "ui/click.sound" and "plane/click.sound" would both become "click.wav".
            if (!_sounds.insert(name).second)
                throw engine::ContentError(recipe.string(), 0, "a second sound named " + name);
            const std::string wav = (out / (name + ".wav")).string();
            registry.Add({"sound " + name, {tool, recipe.string(), wav}, {recipe.string(), tool}, {wav}});
            _files.push_back({kAudioBundle, name + ".wav", wav});
            inputs.insert(recipe.string());
        }
    }
}

std::vector<BundledFile> WorldContent::Files(std::set<std::string>& inputs) const {
    std::vector<BundledFile> files = _files;
    const fs::path config = fs::path(_contentDir) / "audio" / kAudioConfig;
    if (fs::exists(config)) {
        // Checked before it joins the list, so a faulty configuration throws instead of being
        // packed.
        CheckAudioConfig(config.string());
        inputs.insert(config.string());
        files.push_back({kAudioBundle, kAudioConfig, config.string()});
    }
    for (const BundledFile& file : files)
        inputs.insert(file.path);
    return files;
}

// Every clip id names a clip path, optionally followed by a comma and a volume; each path must be
// a sound that is generated (or "none", which plays nothing).
void WorldContent::CheckAudioConfig(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto parsed = engine::Json::TryParse(text);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (!dict)
        throw engine::ContentError(path, 1, "the audio configuration is not a JSON object");
    for (const auto& [id, value] : *dict) {
        if (!value.Is<std::string>())
            throw engine::ContentError(path, LineOf(text, id), "the clip '" + id + "' is not a text");
        const std::string entry = value.Get<std::string>();
        // Without a comma find() returns npos and substr takes the whole text.
        const std::string clip = entry.substr(0, entry.find(','));
        if (clip != kSilentClip && !_sounds.contains(clip))
            throw engine::ContentError(path, LineOf(text, id), "there is no sound '" + clip + "'");
        if (const auto comma = entry.find(','); comma != std::string::npos) {
            // Takes the text up to a second comma, if there is one: "click,0.5,x" has commas at 5
            // and 9, which leaves the three characters "0.5". Without a second comma the length
            // becomes huge and substr cuts it at the end of the text.
            const std::string volume = entry.substr(comma + 1, entry.find(',', comma + 1) - comma - 1);
            if (!engine::Json::TryParse(volume) || !engine::Json::TryParse(volume)->TryToDouble())
                throw engine::ContentError(path, LineOf(text, id), "the volume of '" + id + "' is not a number");
        }
    }
}

} // namespace pack

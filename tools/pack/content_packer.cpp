#include "content_packer.h"

#include "binding_check.h"
#include "table_references.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/assets/content_error.h"
#include "engine/assets/template_instantiator.h"
#include "engine/assets/xml_element.h"
#include "engine/base/digest.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/storage/database.h"
#include "engine/text/font.h"
#include "font_packer.h"
#include "game/data/assets/asset_bundle_manifest.h"
#include "game/data/assets/streaming_asset_manifest.h"
#include "map_table_check.h"
#include "step_cache.h"
#include "territory_map_check.h"
#include "text_art_step.h"
#include "world_content.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemplateBundleUi = "ui/prefabs.ab";
constexpr const char* kTemplateBundleScenes = "scenes.ab";
// Battle effects (flames, trails, smoke, debris, speed lines, bolts) and the pooled bullets,
// tracers, missiles and missile smoke are loaded from this bundle.
constexpr const char* kTemplateBundleEffects = "gameetc.ab";
constexpr const char* kSpriteBundle = "ui/sprites.ab";
constexpr const char* kTextureBundle = "ui/textures.ab";
constexpr const char* kConfigBundle = "encrypted/configfile.ab";
constexpr const char* kLuaBundle = "encrypted/luascripts.ab";
constexpr const char* kSettingsBundle = "encrypted/scriptableconfig.ab";
constexpr const char* kBuilder = "tools/pack";

// Fields named like these hold the name of an asset that must exist when packed.
struct AssetField {
    std::string_view suffix;
    bool sprite;
};
constexpr AssetField kAssetFields[] = {
    {"sprite", true}, {"Sprite", true}, {"template", false}, {"Template", false}, {"TemplatePath", false}};

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path.string() + " cannot be read");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Files under a folder, in a fixed order, so that the same tree always packs the same way.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const std::string extension = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    return engine::Digest::ToHex(bytes, false);
}

} // namespace

ContentPacker::ContentPacker(PackOptions options) : _options(std::move(options)) {}

void ContentPacker::Run() {
    RegisterGenerators();
    WorldContent world(_options.contentDir, (fs::path(_options.outDir).parent_path() / "generated").string());
    world.Register(_generators, _inputs);
    // A second checkout of the same sources, or CTest's own pack, copies what a step made before.
    _generators.AddPlace(fs::path(_options.contentDir).parent_path().string(), "@source");
    _generators.AddPlace((fs::path(_options.outDir).parent_path() / "generated").string(), "@generated");
    _generators.AddPlace(ToolsFolder(), "@tools");
    const std::optional<step_cache::StepCache> cache = step_cache::StepCache::FromEnvironment();
    _generators.Run(cache ? &*cache : nullptr);
    for (const BundledFile& file : world.Files(_inputs))
        Bundle(file.bundle, file.entry, ReadBytes(file.path));
    PackTables();
    PackDatabase();
    PackResources();
    PackLanguages();
    ReadTheme();
    ReadTemplates();
    LinkTemplates();
    CheckTemplates();
    WriteBundles();
    WriteDepfile();
}

void ContentPacker::RegisterGenerators() {
    if (!_options.modelTool.empty()) {
        _models = ModelGenerators::Find(_options.contentDir,
                                        (fs::path(_options.outDir).parent_path() / "generated").string());
        ModelGenerators::Register(_generators, _models, _options.python, _options.modelTool);
        for (const std::string& file : ModelGenerators::ToolFiles(_options.modelTool))
            _inputs.insert(file);
    }
    for (const std::string& input :
         TextArtStep::Register(_generators, _options.contentDir, GeneratedArt(), _options.python))
        _inputs.insert(input);
    _effectArt = EffectArtStep::Register(_generators, _options.contentDir, GeneratedArt(), _options.python, _models);
    _inputs.insert(_effectArt.inputs.begin(), _effectArt.inputs.end());
    if (_options.recipesDir.empty())
        return;
    const fs::path generated = fs::path(_options.outDir).parent_path() / "generated" / "config";
    const std::vector<fs::path> recipes = FilesUnder(_options.recipesDir, {".py"});
    for (const fs::path& recipe : recipes) {
        const std::string output = (generated / (recipe.stem().string() + ".json")).string();
        // A recipe may take shared rules from its neighbours, so they are its inputs too.
        std::vector<std::string> inputs;
        for (const fs::path& other : recipes) {
            if (other.parent_path() == recipe.parent_path())
                inputs.push_back(other.string());
        }
        _generators.Add({"table " + recipe.stem().string(),
                         {"env", "PYTHONDONTWRITEBYTECODE=1", _options.python, recipe.string(), output},
                         std::move(inputs),
                         {output}});
        _inputs.insert(recipe.string());
    }
}

void ContentPacker::PackTables() {
    // Tables are found by file name alone, so the flat folder must not hold two of one name.
    std::map<std::string, fs::path> tables;
    std::vector<fs::path> sources = FilesUnder(fs::path(_options.contentDir) / "config", {".json", ".txt"});
    for (const std::string& root : _options.featureRoots) {
        for (const fs::path& source : FilesUnder(fs::path(root) / "content" / "config", {".json", ".txt"}))
            sources.push_back(source);
    }
    // Generated tables are the table steps' outputs; other steps make art, models, terrains and sounds.
    for (const GeneratorStep& step : _generators.Steps()) {
        if (!step.name.starts_with("table "))
            continue;
        for (const std::string& output : step.outputs)
            sources.push_back(output);
    }
    for (const fs::path& source : sources) {
        const std::string stem = source.stem().string();
        for (const auto& [name, other] : tables) {
            if (fs::path(name).stem() == stem)
                throw engine::ContentError(source.string(), 0,
                                           "a second table named " + stem + " (also " + other.string() + ")");
        }
        tables.emplace(source.filename().string(), source);
        _inputs.insert(source.string());
    }
    TableReferences(tables, _options.contentDir).Check();
    MapTableCheck(tables).Check();
    TerritoryMapCheck(tables).Check();
    for (const auto& [name, source] : tables) {
        std::vector<std::uint8_t> bytes = ReadBytes(source);
        WriteIfChanged((fs::path(_options.outDir) / "config" / name).string(), bytes);
        Bundle(kConfigBundle, name, std::move(bytes));
    }
    // A script in a folder goes to that folder's bundle, as the game's loader looks for it:
    // lua/core/Runtime.lua is "core.Runtime", entry Runtime.lua of encrypted/luascripts.core.ab.
    for (const fs::path& script : FilesUnder(fs::path(_options.contentDir) / "lua", {".lua"})) {
        _inputs.insert(script.string());
        const fs::path relative = fs::relative(script, fs::path(_options.contentDir) / "lua");
        std::string bundle = kLuaBundle;
        if (relative.has_parent_path()) {
            std::string prefix = relative.parent_path().generic_string();
            std::replace(prefix.begin(), prefix.end(), '/', '.');
            std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            bundle = "encrypted/luascripts." + prefix + ".ab";
        }
        std::vector<std::uint8_t> bytes = ReadBytes(script);
        // The game server runs some of the scripts too (the battle result), from the plain copy.
        WriteIfChanged((fs::path(_options.outDir) / "lua" / relative).string(), bytes);
        Bundle(bundle, relative.filename().generic_string(), std::move(bytes));
    }
}

void ContentPacker::PackDatabase() {
    const fs::path script = fs::path(_options.contentDir) / "database" / "database.sql";
    if (!fs::exists(script))
        return;
    _inputs.insert(script.string());
    const std::vector<std::uint8_t> text = ReadBytes(script);
    const fs::path output = fs::path(_options.outDir) / "database.db";
    const fs::path partial = output.string() + ".partial";
    fs::create_directories(output.parent_path());
    fs::remove(partial);
    {
        engine::Database database(partial.string());
        database.ExecuteScript(std::string(text.begin(), text.end()));
    }
    WriteIfChanged(output.string(), ReadBytes(partial));
    fs::remove(partial);
}

void ContentPacker::PackResources() {
    const fs::path content(_options.contentDir);
    for (const ModelSource& model : _models) {
        _inputs.insert(model.recipe);
        Bundle(model.bundle, model.entry, ReadBytes(model.output));
        if (!model.alsoBundle.empty())
            Bundle(model.alsoBundle, model.entry, ReadBytes(model.output));
        if (!model.material.empty()) {
            const fs::path material(model.MaterialFile()), paint(model.PaintFile());
            Bundle(ModelGenerators::kMaterialBundle, material.filename().string(), ReadBytes(material));
            Bundle(ModelGenerators::kMaterialBundle, paint.filename().string(), ReadBytes(paint));
        }
    }
    for (FontEntry& font : FontPacker::Pack(_options.contentDir, _inputs))
        Bundle(FontPacker::kFontBundle, font.entry, std::move(font.bytes));
    // Settings files, and the pictures built into the application that the image bindings show.
    for (const fs::path& file : FilesUnder(content / "resources", {".json", ".png"})) {
        _inputs.insert(file.string());
        WriteIfChanged((fs::path(_options.outDir) / "resources" / file.filename()).string(), ReadBytes(file));
    }
    // Settings assets, which the game asks the settings bundle for by name ("CompanyInfos").
    for (const fs::path& file : FilesUnder(content / "settings", {".json"})) {
        _inputs.insert(file.string());
        std::vector<std::uint8_t> bytes = ReadBytes(file);
        const auto parsed =
            engine::Json::TryParse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!parsed || !parsed->AsDict())
            throw engine::ContentError(file.string(), 1, "a settings asset is a JSON object");
        Bundle(kSettingsBundle, file.filename().string(), std::move(bytes));
    }
    for (const fs::path& file : FilesUnder(content / "input", {".json"})) {
        _inputs.insert(file.string());
        WriteIfChanged((fs::path(_options.outDir) / "input" / file.filename()).string(), ReadBytes(file));
    }
    for (const fs::path& sprite : FilesUnder(content / "art" / "sprites", {".png", ".svg"})) {
        _inputs.insert(sprite.string());
        _sprites.insert(sprite.stem().string());
        Bundle(kSpriteBundle, sprite.filename().string(), ReadBytes(sprite));
    }
    if (const fs::path atlas = TextArtStep::Atlas(GeneratedArt()); fs::exists(atlas)) {
        Bundle(kTextureBundle, atlas.filename().string(), ReadBytes(atlas));
        for (const fs::path& sprite : TextArtStep::Sprites(GeneratedArt(), content)) {
            _sprites.insert(sprite.stem().string());
            Bundle(kSpriteBundle, sprite.filename().string(), ReadBytes(sprite));
            // The speakers' figures ("Figure_...") are also textures: the story dialogs draw
            // their portraits as raw pictures.
            if (sprite.stem().string().starts_with("Figure_"))
                Bundle(kTextureBundle, sprite.filename().string(), ReadBytes(sprite));
        }
        // Drawn pictures built into the application keep their folder ("Logo/LoadingIcon_EN.png").
        for (const fs::path& picture : TextArtStep::Pictures(content))
            WriteIfChanged((fs::path(_options.outDir) / "resources" / picture).string(),
                           ReadBytes(TextArtStep::PictureFile(GeneratedArt(), picture)));
    }
    for (const BundledFile& picture : _effectArt.files)
        Bundle(picture.bundle, picture.entry, ReadBytes(picture.path));
    CheckListedSprites();
}

// The display lookups hand out the names content/art/sprites.txt lists; one that nothing draws
// would load as a blank square, so the build stops at its line instead.
void ContentPacker::CheckListedSprites() {
    const fs::path list = fs::path(_options.contentDir) / "art" / "sprites.txt";
    if (!fs::exists(list))
        return;
    _inputs.insert(list.string());
    std::ifstream file(list);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.empty() || line.front() == '#' || _sprites.contains(line))
            continue;
        throw engine::ContentError(list.string(), number,
                                   "the sprite " + line +
                                       " is drawn by no line of art/text_art.txt and is no file in art/sprites");
    }
}

std::filesystem::path ContentPacker::GeneratedArt() const {
    return fs::path(_options.outDir).parent_path() / "generated" / "art";
}

void ContentPacker::PackLanguages() {
    // Texts follow the client's folders, which stand beside content/ in the source tree.
    const fs::path code = fs::path(_options.contentDir).parent_path() / "game";
    _languages.Read((fs::path(_options.contentDir) / "lang").string(),
                    fs::is_directory(code) ? code.string() : std::string());
    for (const std::string& root : _options.featureRoots)
        _languages.Read((fs::path(root) / "content" / "lang").string(), (fs::path(root) / "game").string());
    // One thing has one word in each language, on every page.
    _languages.CheckGlossaries((fs::path(_options.contentDir) / "lang").string());
    _inputs.insert(_languages.Inputs().begin(), _languages.Inputs().end());
    // Every text is drawn in the interface's type and the faces behind it, whatever its script.
    if (!_languages.Inputs().empty())
        _languages.CheckGlyphs(*engine::Font::Default());
    // A language not yet written in full is packed with English in its gaps, and said so.
    for (const auto& [language, missing] : _languages.Gaps())
        std::cout << "languages: " << language << " has no text for " << missing << " of " << _languages.KeyCount()
                  << " keys; English stands in\n";
    for (auto& [entry, bytes] : _languages.LanguageAssets())
        Bundle(LanguagePacker::kLanguageBundle, entry, std::move(bytes));
    for (const auto& [file, bytes] : _languages.BuiltInFiles())
        WriteIfChanged((fs::path(_options.outDir) / "resources" / file).string(), bytes);
    if (std::vector<std::uint8_t> words = _languages.FilterWordsAsset(); !words.empty())
        Bundle(LanguagePacker::kFilterBundle, "FilterWords.json", std::move(words));
}

void ContentPacker::ReadTheme() {
    for (const fs::path& file : FilesUnder(fs::path(_options.contentDir) / "ui" / "theme", {".xml"})) {
        _inputs.insert(file.string());
        _theme.Add(engine::XmlElement::Load(file.string(), file.string()));
    }
}

std::string ContentPacker::BundleOf(const std::string& relative) const {
    // content/prefabs/<bundle path>/<name>.xml goes to "<bundle path>.ab" (units and their frames).
    if (relative.starts_with("prefabs/"))
        return fs::path(relative).parent_path().lexically_relative("prefabs").generic_string() + ".ab";
    if (relative.starts_with("effects/"))
        return kTemplateBundleEffects;
    return relative.starts_with("ui/") ? kTemplateBundleUi : kTemplateBundleScenes;
}

void ContentPacker::ReadTemplates() {
    const fs::path content(_options.contentDir);
    // Each file with the content folder it stands in: an example feature's pages are packed as
    // if they stood in the game's.
    std::vector<std::pair<fs::path, fs::path>> files;
    for (const fs::path& file : FilesUnder(content / "ui", {".xml"})) {
        if (!fs::relative(file, content / "ui").generic_string().starts_with("theme/"))
            files.emplace_back(file, content);
    }
    for (const std::string& root : _options.featureRoots) {
        for (const fs::path& file : FilesUnder(fs::path(root) / "content" / "ui", {".xml"}))
            files.emplace_back(file, fs::path(root) / "content");
    }
    for (const char* folder : {"scenes", "effects", "prefabs"}) {
        for (const fs::path& file : FilesUnder(content / folder, {".xml"}))
            files.emplace_back(file, content);
    }
    for (const auto& [file, folder] : files) {
        _inputs.insert(file.string());
        engine::XmlElement root = engine::XmlElement::Load(file.string(), file.string());
        const std::string relative = fs::relative(file, folder).generic_string();
        // Pages take every colour from the theme's palette; scenes and effects keep their own.
        if (relative.starts_with("ui/"))
            engine::Theme::RefuseLiteralColours(root);
        _theme.Expand(root);
        const std::string name = file.stem().string();
        if (_templates.contains(name))
            throw engine::ContentError(file.string(), root.line,
                                       "a second template named " + name + " (also " + _templates.at(name).file + ")");
        _templates.emplace(name, engine::SceneTemplate::FromXml(root, name));
        _templateBundle.emplace(name, BundleOf(relative));
    }
}

void ContentPacker::LinkTemplates() {
    for (auto& [name, source] : _templates) {
        std::vector<std::string> chain{name};
        Inline(source.root, source.file, chain);
    }
}

void ContentPacker::Inline(engine::ObjectSpec& object, const std::string& file, std::vector<std::string>& chain) {
    if (!object.templateName.empty()) {
        const auto found = _templates.find(object.templateName);
        if (found == _templates.end())
            throw engine::ContentError(file, object.line, "there is no template '" + object.templateName + "'");
        if (std::find(chain.begin(), chain.end(), object.templateName) != chain.end())
            throw engine::ContentError(file, object.line, "template " + object.templateName + " contains itself");
        chain.push_back(object.templateName);
        engine::ObjectSpec copy = found->second.root;
        Inline(copy, found->second.file, chain);
        chain.pop_back();
        // What the use writes adds to the copy: its name, layer, tag, state, components and children.
        if (!object.name.empty())
            copy.name = object.name;
        if (!object.layer.empty())
            copy.layer = object.layer;
        if (!object.tag.empty())
            copy.tag = object.tag;
        if (!object.model.empty())
            copy.model = object.model;
        copy.active = copy.active && object.active;
        copy.line = object.line;
        copy.components.insert(copy.components.end(), object.components.begin(), object.components.end());
        copy.children.insert(copy.children.end(), object.children.begin(), object.children.end());
        object = std::move(copy);
    }
    for (engine::ObjectSpec& child : object.children)
        Inline(child, file, chain);
}

void ContentPacker::CheckAssetNames(const engine::SceneTemplate& source, const engine::ObjectSpec& object) const {
    if (!object.model.empty()) {
        // The loader takes a template's models from the template's own bundle.
        const std::string& bundle = _templateBundle.at(source.name);
        const bool packed = std::any_of(_models.begin(), _models.end(), [&](const ModelSource& model) {
            return model.In(bundle) && engine::AssetReader::AssetName(model.entry) == object.model;
        });
        if (!packed)
            throw engine::ContentError(source.file, object.line,
                                       "there is no model '" + object.model + "' in " + bundle);
    }
    for (const engine::ComponentSpec& component : object.components) {
        for (const engine::FieldSpec& field : component.fields) {
            if (field.text.empty())
                continue;
            for (const AssetField& kind : kAssetFields) {
                if (!field.name.ends_with(kind.suffix))
                    continue;
                const bool known = kind.sprite ? _sprites.contains(field.text) : _templates.contains(field.text);
                if (!known)
                    throw engine::ContentError(source.file, field.line,
                                               std::string("there is no ") + (kind.sprite ? "sprite" : "template") +
                                                   " '" + field.text + "'");
                break;
            }
        }
    }
    for (const engine::ObjectSpec& child : object.children)
        CheckAssetNames(source, child);
}

void ContentPacker::CheckTemplates() {
    for (const auto& [name, source] : _templates) {
        CheckAssetNames(source, source.root);
        _languages.CheckTemplate(source);
        const std::vector<engine::ContentError> problems = engine::TemplateInstantiator::Check(source);
        if (!problems.empty())
            throw problems.front();
        BindingCheck::Check(source);
        Bundle(_templateBundle.at(name), name + std::string(engine::AssetReader::kTemplateExtension), source.Encode());
    }
}

void ContentPacker::Bundle(const std::string& bundle, const std::string& entry, std::vector<std::uint8_t> bytes) {
    _bundles[bundle][entry] = std::move(bytes);
}

void ContentPacker::WriteBundles() {
    const fs::path platformDir = fs::path(_options.outDir) / _options.platform;
    Zarn::AssetBundleManifest manifest;
    manifest.Builder = kBuilder;
    manifest.Platform = _options.platform;
    manifest.Version = _options.version;
    manifest.VersionCode = _options.versionCode;
    Zarn::StreamingAssetManifest builtIn;
    for (const auto& [name, entries] : _bundles) {
        engine::BundleWriter writer;
        for (const auto& [entry, bytes] : entries)
            writer.Add(entry, bytes);
        const std::vector<std::uint8_t> bytes = writer.Write();
        WriteIfChanged((platformDir / name).string(), bytes);
        manifest.Builds.push_back({.AssetBundleName = name,
                                   .Dependency = {},
                                   .FileSize = static_cast<std::int64_t>(bytes.size()),
                                   .Sha1 = Hex(engine::Digest::Of(engine::Digest::Kind::Sha1, bytes)),
                                   .Crc = engine::Bundle::PeekCrc(bytes).value_or(0)});
        Zarn::AssetManifest file;
        file.Paths.push_back(_options.platform);
        for (const auto& part : fs::path(name))
            file.Paths.push_back(part.string());
        builtIn.Manifests.push_back(std::move(file));
    }
    const std::string manifestName = _options.platform + ".json";
    const std::string json = manifest.ToJson();
    WriteIfChanged((platformDir / manifestName).string(), {json.begin(), json.end()});
    builtIn.Manifests.push_back({});
    builtIn.Manifests.back().Paths = {_options.platform, manifestName};
    builtIn.Manifests.back().NeedSync = true;
    const std::string list = builtIn.ToJson();
    WriteIfChanged(
        (fs::path(_options.outDir) / "resources" / (std::string(Zarn::StreamingAssetManifest::kResourceName) + ".json"))
            .string(),
        {list.begin(), list.end()});
    // The build record: the start-up tells one installed version from the next by its code.
    auto about = std::make_shared<engine::ValueDict>();
    about->Set("Builder", engine::Value(std::string(kBuilder)));
    about->Set("BuildTime", engine::Value(manifest.BuildTime));
    about->Set("CommitId", engine::Value(std::string()));
    about->Set("EngineVersion", engine::Value(manifest.EngineVersion));
    about->Set("VersionCode", engine::Value(_options.versionCode));
    const std::string record = engine::Json::Write(engine::Value(std::move(about)), true);
    WriteIfChanged((fs::path(_options.outDir) / "resources" / "About.json").string(), {record.begin(), record.end()});
}

void ContentPacker::WriteDepfile() const {
    if (_options.stamp.empty())
        return;
    std::ofstream(_options.stamp, std::ios::binary) << "packed\n";
    if (_options.depfile.empty())
        return;
    std::string text = _options.stamp + ":";
    for (const std::string& input : _inputs) {
        std::string escaped;
        for (char c : input)
            escaped += c == ' ' ? std::string("\\ ") : std::string(1, c);
        text += " \\\n  " + escaped;
    }
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back('\n');
    WriteIfChanged(_options.depfile, bytes);
}

bool ContentPacker::WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && ReadBytes(path) == bytes)
        return false;
    fs::create_directories(fs::path(path).parent_path());
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file)
            throw std::runtime_error(path + " cannot be written");
    }
    fs::rename(partial, path);
    return true;
}

} // namespace pack

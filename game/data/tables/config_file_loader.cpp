/*
 * Finds a configuration text by bare name in one of two places, the opened bundle or a folder on
 * disk, and parses it as JSON on request. `ConfigLoader` checks the name, then picks the source
 * once per call through `ReadsBundle`; a name missing from the bundle is not looked for in the
 * folder. `ScriptableConfigLoader` takes its text from there, so the same name rules and source
 * apply to both.
 */
#include "game/data/tables/config_file_loader.h"

#include "engine/assets/text_asset.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/scene/main_thread.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Zarn {

namespace {

constexpr std::array<const char*, 2> kTextExtensions{".json", ".txt"};

// The name becomes part of a folder path, so this runs before either source is asked: "../x" fails
// on its first character, "a/b" on the slash, and an embedded NUL would cut the path short.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<std::string> ReadAsset(std::string_view name) {
    const std::filesystem::path folder = ConfigFileLoader::ConfigFolder();
    // The order matters when both files exist: the ".json" text wins and the ".txt" is not opened.
    for (const char* extension : kTextExtensions) {
        // Binary mode keeps the bytes as stored, without line-end translation.
        std::ifstream file(folder / (std::string(name) + extension), std::ios::binary);
        if (file)
            return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return std::nullopt;
}

} // namespace

bool ConfigFileLoader::ReadsBundle() {
    // The bundle manager belongs to the main thread; a game server's thread reads the folder.
    return engine::MainThread::IsMainThread() && ABManager::IsAssetbundleLoaded(kConfigBundle);
}

std::string ConfigFileLoader::ConfigFolder() {
    return (std::filesystem::path(engine::Paths::StreamingAssetsFolder()) / kConfigFolderName).string();
}

std::optional<std::string> ConfigFileLoader::ConfigLoader(std::string_view name, bool logError) {
    if (name.empty())
        return std::nullopt;
    if (!IsPlainName(name)) {
        engine::Log::Error("Refused configuration name " + std::string(name));
        return std::nullopt;
    }
    if (ReadsBundle()) {
        if (const auto asset = Loader::ConfigLoader(std::string(name), false))
            return asset->Text();
        if (logError)
            engine::Log::Error("No configuration file " + std::string(name) + " in " + kConfigBundle);
        return std::nullopt;
    }
    std::optional<std::string> text = ReadAsset(name);
    if (!text && logError)
        engine::Log::Error("No configuration file " + std::string(name) + " in " + ConfigFolder());
    return text;
}

engine::Value ConfigFileLoader::ScriptableConfigLoader(std::string_view name, bool logError) {
    const std::optional<std::string> text = ConfigLoader(name, logError);
    if (!text)
        return {};
    if (std::optional<engine::Value> asset = engine::Json::TryParse(*text))
        return *asset;
    engine::Log::Error("Unreadable data asset " + std::string(name));
    return {};
}

} // namespace Zarn

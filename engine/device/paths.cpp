/*
 * Works out the game's folders from environment variables with fallbacks, keeping no state between
 * calls. Asking for either writable folder also creates it; its path is returned even when that
 * fails, so a caller learns of the failure from the log or from its own write. The content and
 * application folders are only computed.
 */
#include "engine/device/paths.h"

#include "engine/base/log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads the same as an empty one; a null pointer must not reach the string
    // constructor.
    return value != nullptr ? value : "";
}

} // namespace

std::string Paths::PersistentDataFolder() {
    std::filesystem::path folder = Variable(kDataDirVariable);
    if (folder.empty()) {
        std::filesystem::path base = Variable("XDG_DATA_HOME");
        // The XDG rules ignore a relative setting.
        if (base.empty() || base.is_relative())
            base = std::filesystem::path(Variable("HOME")) / ".local" / "share";
        // With HOME=/home/u and no XDG_DATA_HOME this gives /home/u/.local/share/cloudwing-arena.
        folder = base / kAppFolderName;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Log::Error("Cannot create the data folder " + folder.string() + ": " + error.message());
    return folder.string();
}

std::string Paths::TemporaryCacheFolder() {
    std::filesystem::path folder = Variable(kDataDirVariable);
    if (!folder.empty()) {
        folder /= "cache";
    } else {
        std::filesystem::path base = Variable("XDG_CACHE_HOME");
        if (base.empty() || base.is_relative())
            base = std::filesystem::path(Variable("HOME")) / ".cache";
        folder = base / kAppFolderName;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Log::Error("Cannot create the cache folder " + folder.string() + ": " + error.message());
    return folder.string();
}

std::string Paths::StreamingAssetsFolder() {
    const std::string overridden = Variable(kContentDirVariable);
    if (!overridden.empty())
        return overridden;
    return (std::filesystem::path(ApplicationFolder()) / kContentFolderName).string();
}

std::string Paths::ApplicationFolder() {
    std::error_code error;
    // Linux keeps this link pointing at the running binary, so the answer does not depend on the
    // working directory, which serves only as the fallback.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path(error).string();
    return executable.parent_path().string();
}

} // namespace engine

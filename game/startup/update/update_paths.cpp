#include "game/startup/update/update_paths.h"

#include "game/startup/update/app_update.h"

#include "game/core/device/utility.h"

#include <filesystem>

namespace Zarn {

namespace fs = std::filesystem;

bool UpdatePaths::IsSafeFileName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos)
        return false;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string UpdatePaths::Platform() {
    return Common::Utility::GetPlatformName().value_or("Linux");
}

std::string UpdatePaths::InstalledFolder() {
    return (fs::path(AppUpdate::PersistentDataPath()) / Platform()).string();
}

std::string UpdatePaths::ManifestPath() {
    return (fs::path(InstalledFolder()) / (Platform() + ".json")).string();
}

std::string UpdatePaths::InstalledPath(const std::string& fileName) {
    return (fs::path(InstalledFolder()) / fileName).string();
}

std::string UpdatePaths::DownloadPath(const std::string& fileName) {
    return (fs::path(AppUpdate::TemporaryCachePath()) / fileName).string();
}

std::string UpdatePaths::PatchOutputPath(const std::string& fileName) {
    return (fs::path(AppUpdate::TemporaryCachePath()) / kPatchOutputFolder / fileName).string();
}

} // namespace Zarn

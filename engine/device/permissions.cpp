/*
 * Answers a phone-style permission query from the state of the data folder; only the storage
 * permission can be granted.
 */
#include "engine/device/permissions.h"

#include "engine/device/paths.h"

#include <filesystem>
#include <unistd.h>

namespace engine {

namespace {

constexpr std::string_view kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

} // namespace

bool Permissions::IsGranted(std::string_view permission) {
    if (permission != kWriteStorage)
        return false;
    // This call creates a missing folder, so a first run is not refused merely for lacking one.
    const std::string folder = Paths::PersistentDataFolder();
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK) == 0;
}

bool Permissions::OpenAppSettings() {
    return false;
}

} // namespace engine

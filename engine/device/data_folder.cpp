/*
 * Picks a folder from the environment, creates it and returns its path, reading the variables
 * again on each call.
 */
#include "engine/device/data_folder.h"

#include "engine/base/errors.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kFolderName = "cloudwing-arena";

// Unset and empty variables both come back as "", so callers need one check.
std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

std::string DataFolder::Path() {
    // This override is used as it stands, without `kFolderName` appended.
    std::filesystem::path folder = FromEnvironment("CLOUDWING_DATA_DIR");
    if (folder.empty()) {
        std::filesystem::path base = FromEnvironment("XDG_DATA_HOME");
        if (base.empty()) {
            const std::string home = FromEnvironment("HOME");
            if (home.empty())
                throw InvalidOperationError("Neither CLOUDWING_DATA_DIR, XDG_DATA_HOME nor HOME is set.");
            base = std::filesystem::path(home) / ".local" / "share";
        }
        folder = base / kFolderName;
    }
    std::error_code error;
    // A folder that already exists sets no error, so repeated calls succeed.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw InvalidOperationError("Cannot create the data folder " + folder.string() + ": " + error.message());
    return folder.string();
}

} // namespace engine

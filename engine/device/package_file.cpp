/*
 * Loads a whole shipped file into memory as raw bytes, turning a failed open or a failed read into
 * a logged error and an empty optional.
 */
#include "engine/device/package_file.h"

#include "engine/base/log.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::vector<std::uint8_t>> PackageFile::Read(const std::string& pathOrUri) {
    constexpr std::string_view kFileScheme = "file://";
    const std::string path = pathOrUri.starts_with(kFileScheme) ? pathOrUri.substr(kFileScheme.size()) : pathOrUri;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Cannot read " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        Log::Error("Cannot read " + path + ": input/output error");
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine

/*
 * Turns a resource name into a JSON path under the streaming assets folder and reads that file
 * whole.
 */
#include "engine/assets/resources.h"

#include "engine/device/paths.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

std::string Resources::PathOf(std::string_view name) {
    return (std::filesystem::path(Paths::StreamingAssetsFolder()) / kFolderName / (std::string(name) + ".json"))
        .string();
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file)
        return std::nullopt;
    // An empty file gives an empty string; only one that cannot be opened gives nullopt.
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace engine

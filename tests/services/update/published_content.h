/*
 * Builds small content sets for the update tests: Pack writes the bundles and the text from
 * Manifest into a folder whose path can be handed to the publisher, and the tests reuse Manifest
 * to state what a client has installed.
 */
#pragma once

#include "services/core/crypto.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace published {

/// The bundle manifest of a content set: each file's name, size and SHA-1.
inline std::string Manifest(const std::string& version, int code,
                            const std::vector<std::pair<std::string, std::string>>& files) {
    std::string builds;
    for (const auto& [name, bytes] : files) {
        // The comma goes before each entry but the first. Names are inserted without escaping, so
        // they must not contain quotes or backslashes.
        builds += std::string(builds.empty() ? "" : ",") + R"({"AssetBundleName":")" + name +
                  R"(","Dependency":[],"FileSize":)" + std::to_string(bytes.size()) + R"(,"Sha1":")" +
                  Zarn::Services::Crypto::Sha1Hex(bytes) + R"(","Crc":0})";
    }
    return R"({"Builds":[)" + builds + R"(],"Extras":[],"Platform":"Linux","Version":")" + version +
           R"(","VersionCode":)" + std::to_string(code) + "}";
}

/// A packed content folder: Linux/Linux.json and its bundles.
inline std::string Pack(const testing_support::TempFolder& folder, const std::string& version, int code,
                        const std::vector<std::pair<std::string, std::string>>& files) {
    // The version is part of the folder name, so packs of several versions can lie side by side in
    // one folder.
    const auto root = folder.Path() / ("content-" + version);
    for (const auto& [name, bytes] : files) {
        std::filesystem::create_directories((root / "Linux" / name).parent_path());
        std::ofstream(root / "Linux" / name, std::ios::binary) << bytes;
    }
    const std::string manifest = Manifest(version, code, files);
    std::ofstream(root / "Linux" / "Linux.json") << manifest;
    return root.string();
}

} // namespace published

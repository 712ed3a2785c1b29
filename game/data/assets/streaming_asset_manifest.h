#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// One file of the built-in content: its path parts (platform, folders, file), where it lies in
/// the package, and how the start-up sync treats it.
class AssetManifest {
public:
    std::vector<std::string> Paths;
    bool SyncOnce = false;
    bool Enctypt = false;
    std::string EncryptKey;
    bool NeedSync = false;
    bool UseOffset = false;
    bool Synced = false;

    std::string JoinedPath() const;
    const std::string& BasePath() const { return _basePath; }
    void SetBasePath(std::string path) { _basePath = std::move(path); }
    std::uint64_t Offset() const { return _offset; }
    void SetOffset(std::uint64_t offset) {
        _offset = offset;
        UseOffset = true;
    }
    std::string ToString() const;

private:
    std::string _basePath;
    std::uint64_t _offset = 0;
};

/// The list of files shipped with the build, an engine resource named "StreamingAssetManifest".
class StreamingAssetManifest {
public:
    static constexpr const char* kResourceName = "StreamingAssetManifest";

    std::vector<AssetManifest> Manifests;

    /// The first entry whose path ends with the file name, both read without "/" and "\".
    const AssetManifest* GetAssetManifest(std::string_view fileName) const;
    std::string ToString() const;

    static std::optional<StreamingAssetManifest> FromJson(std::string_view text);
    std::string ToJson() const;
};

} // namespace Zarn

#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// One bundle of a content set: its name ("ui/prefabs.ab"), the bundles it needs directly, and
/// the size, SHA-1 and checksum of its file. Two builds are the same bundle when their names are.
struct AssetBundleBuild {
    std::string AssetBundleName;
    std::vector<std::string> Dependency;
    std::int64_t FileSize = 0;
    std::string Sha1;
    std::uint32_t Crc = 0;

    friend bool operator==(const AssetBundleBuild& a, const AssetBundleBuild& b) {
        return a.AssetBundleName == b.AssetBundleName;
    }
};

/// The bundle manifest of a content set, one JSON file per platform: the bundles opened at
/// start-up (`Builds`), those opened on request (`Extras`), and the version that the update
/// service compares. The packer writes it; the update flow replaces it.
class AssetBundleManifest {
public:
    std::string Builder;
    std::vector<AssetBundleBuild> Builds;
    std::vector<AssetBundleBuild> Extras;
    std::string ExtraDownloadUrl;
    std::string BuildTime;
    std::string Platform;
    std::string EngineVersion;
    std::string Version;
    std::int32_t VersionCode = 0;
    std::string AppName;

    /// Unknown keys are ignored; a text that is not a manifest gives nothing.
    static std::optional<AssetBundleManifest> FromJson(std::string_view text);
    /// Indented JSON with the keys in the order above.
    std::string ToJson() const;

    std::vector<std::string> GetAllAssetBundleNames() const;
    std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
    /// Every bundle it needs, directly or through others, once each, in ascending order.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;
    const AssetBundleBuild* GetAssetBundleBuild(std::string_view bundle, bool includeExtras) const;
};

} // namespace Zarn

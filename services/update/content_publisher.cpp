#include "services/update/content_publisher.h"

#include "services/core/crypto.h"

#include "game/startup/asset_bundle_manifest.h"

#include <stdexcept>

namespace Zarn::Services {

std::vector<std::string> ContentPublisher::Publish(const std::filesystem::path& contentFolder) {
    std::vector<std::string> platforms;
    for (const auto& entry : std::filesystem::directory_iterator(contentFolder)) {
        const std::string platform = entry.path().filename().string();
        const auto manifestPath = entry.path() / (platform + ".json");
        if (!entry.is_directory() || !std::filesystem::is_regular_file(manifestPath))
            continue;
        const std::string manifestText = UpdateStore::ReadFile(manifestPath);
        const auto manifest = Zarn::AssetBundleManifest::FromJson(manifestText);
        if (!manifest)
            throw std::runtime_error(manifestPath.string() + " is not a bundle manifest");
        auto builds = manifest->Builds;
        builds.insert(builds.end(), manifest->Extras.begin(), manifest->Extras.end());
        for (const auto& build : builds) {
            if (!UpdateStore::IsSafeName(build.AssetBundleName))
                throw std::runtime_error("the bundle name " + build.AssetBundleName + " leaves its folder");
            const auto file = entry.path() / build.AssetBundleName;
            const std::string bytes = UpdateStore::ReadFile(file);
            const std::string sha1 = Crypto::Sha1Hex(bytes);
            std::string named = build.Sha1;
            for (char& c : named)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            if (sha1 != named)
                throw std::runtime_error(file.string() + " differs from its manifest");
            if (!_store.HasObject(sha1))
                UpdateStore::WriteFile(_store.ObjectPath(sha1), bytes);
        }
        UpdateStore::WriteFile(_store.ManifestPath(platform), manifestText);
        platforms.push_back(platform);
    }
    if (platforms.empty())
        throw std::runtime_error(contentFolder.string() + " holds no platform folder with a manifest");
    return platforms;
}

} // namespace Zarn::Services

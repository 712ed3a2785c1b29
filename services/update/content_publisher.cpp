/*
 * Turns a packed content folder into the current version in the update store. Publish walks the
 * platform folders, checks bundles against their manifest, files their bytes under their SHA-1 and
 * writes the platform's manifest last, so a published manifest names only objects already stored.
 * Plain bundles marked as encrypted take a second path: BundleKey unseals the key, the enciphered
 * bytes are stored too, and the in-memory manifest entry is rewritten to name them.
 */
#include "services/update/content_publisher.h"

#include "services/core/crypto.h"

#include "engine/assets/bundle.h"
#include "game/core/io/des_encryption.h"
#include "game/data/assets/asset_bundle_manifest.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Zarn::Services {
namespace {

constexpr std::string_view kEncrypted = "encrypted";

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// The size test comes first because the comparison walks the whole magic and would run past the
// end of a shorter file. A file too short for the magic counts as not plain.
bool IsPlainBundle(const std::string& bytes) {
    return bytes.size() >= sizeof engine::Bundle::kMagic &&
           std::equal(std::begin(engine::Bundle::kMagic), std::end(engine::Bundle::kMagic), bytes.begin());
}

} // namespace

// The failures are rethrown with the sealed file's path in front, since the inner error may not
// say which file it concerns. An empty key is refused as well, so the caller gets a usable key or
// an exception.
std::string ContentPublisher::BundleKey(const std::filesystem::path& contentFolder) const {
    const auto sealed = contentFolder / "resources" / (std::string(SealedSettings::kAssetName) + ".json");
    if (!std::filesystem::is_regular_file(sealed))
        throw std::runtime_error(sealed.string() + " is missing: the enciphered bundles need its key");
    std::string key;
    try {
        key = SealedSettings::AssetBundleOf(UpdateStore::ReadFile(sealed), _sealingKey);
    } catch (const std::exception& error) {
        throw std::runtime_error(sealed.string() + " cannot be opened with the sealing key: " + error.what());
    }
    if (key.empty())
        throw std::runtime_error(sealed.string() + " holds no bundle key");
    return key;
}

std::vector<std::string> ContentPublisher::Publish(const std::filesystem::path& contentFolder) {
    std::vector<std::string> platforms;
    // Filled by the first plain bundle that needs it and then reused across platforms, so a
    // content set without such bundles publishes without sealed settings.
    std::optional<std::string> bundleKey;
    for (const auto& entry : std::filesystem::directory_iterator(contentFolder)) {
        const std::string platform = entry.path().filename().string();
        const auto manifestPath = entry.path() / (platform + ".json");
        // "Linux" counts as a platform because it holds "Linux.json"; loose files and folders
        // without a manifest of their own name are passed over.
        if (!entry.is_directory() || !std::filesystem::is_regular_file(manifestPath))
            continue;
        const std::string manifestText = UpdateStore::ReadFile(manifestPath);
        auto manifest = Zarn::AssetBundleManifest::FromJson(manifestText);
        if (!manifest)
            throw std::runtime_error(manifestPath.string() + " is not a bundle manifest");
        bool enciphered = false;
        for (auto* builds : {&manifest->Builds, &manifest->Extras}) {
            for (auto& build : *builds) {
                if (!UpdateStore::IsSafeName(build.AssetBundleName))
                    throw std::runtime_error("the bundle name " + build.AssetBundleName + " leaves its folder");
                const auto file = entry.path() / build.AssetBundleName;
                const std::string bytes = UpdateStore::ReadFile(file);
                const std::string sha1 = Crypto::Sha1Hex(bytes);
                if (sha1 != Lower(build.Sha1))
                    throw std::runtime_error(file.string() + " differs from its manifest");
                // The plain bytes are stored even when an enciphered form follows, because
                // UpdateStore::Patch needs the old file as an object to make a patch from a
                // client's plain copy.
                if (!_store.HasObject(sha1))
                    UpdateStore::WriteFile(_store.ObjectPath(sha1), bytes);
                if (build.AssetBundleName.find(kEncrypted) == std::string::npos || !IsPlainBundle(bytes))
                    continue;
                if (!bundleKey)
                    bundleKey = BundleKey(contentFolder);
                const std::vector<std::uint8_t> cipher = DESEncryption::Encrypt(
                    std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), *bundleKey);
                const std::string cipherBytes(cipher.begin(), cipher.end());
                const std::string cipherSha1 = Crypto::Sha1Hex(cipherBytes);
                if (!_store.HasObject(cipherSha1))
                    UpdateStore::WriteFile(_store.ObjectPath(cipherSha1), cipherBytes);
                _store.RecordPlainForm(sha1, cipherSha1);
                // The entry is a reference into the manifest, so hash and size change there
                // together and ToJson writes them out.
                build.Sha1 = cipherSha1;
                build.FileSize = static_cast<std::int64_t>(cipherBytes.size());
                enciphered = true;
            }
        }
        // With nothing enciphered, the original text is published byte for byte instead of being
        // serialized again.
        UpdateStore::WriteFile(_store.ManifestPath(platform), enciphered ? manifest->ToJson() : manifestText);
        platforms.push_back(platform);
    }
    if (platforms.empty())
        throw std::runtime_error(contentFolder.string() + " holds no platform folder with a manifest");
    return platforms;
}

} // namespace Zarn::Services

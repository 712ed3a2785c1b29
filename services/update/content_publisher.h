#pragma once

#include "services/update/update_store.h"

#include "game/data/config/sealed_settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Zarn::Services {

/// Publishes a packed content set as the update service's current version: for every platform
/// folder of the content folder ("Linux/Linux.json" with its bundles), each bundle is checked
/// against the SHA-1 its manifest names and stored once under that hash, and then the manifest
/// becomes the platform's current one. Earlier versions' files stay, so that clients holding them
/// get patches. A bundle whose name leaves its folder, or whose file is missing or differs from
/// the manifest, stops the publication before the manifest changes.
///
/// A client keeps a downloaded bundle whose name holds "encrypted" enciphered and deciphers it
/// as it opens it, while its built-in copy is plain. Such a bundle that comes plain (as the packer
/// writes it) is therefore also stored enciphered under the bundle key of the content folder's
/// sealed settings ("resources/PlumVest.json", opened with the sealing key), and the published
/// manifest names the enciphered file. The store remembers the pair, so that the plain copy a
/// client was built with counts as that content and is patched from. A bundle already enciphered
/// is stored as it is.
class ContentPublisher {
public:
    explicit ContentPublisher(std::filesystem::path updateRoot, std::string sealingKey = SealedSettings::Key())
        : _store(std::move(updateRoot)), _sealingKey(std::move(sealingKey)) {}

    /// The platforms published; throws std::runtime_error naming what is wrong.
    std::vector<std::string> Publish(const std::filesystem::path& contentFolder);

private:
    /// The key the content folder's bundles are enciphered under; throws when it has none.
    std::string BundleKey(const std::filesystem::path& contentFolder) const;

    UpdateStore _store;
    std::string _sealingKey;
};

} // namespace Zarn::Services

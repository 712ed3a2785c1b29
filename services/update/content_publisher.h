#pragma once

#include "services/update/update_store.h"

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
class ContentPublisher {
public:
    explicit ContentPublisher(std::filesystem::path updateRoot) : _store(std::move(updateRoot)) {}

    /// The platforms published; throws std::runtime_error naming what is wrong.
    std::vector<std::string> Publish(const std::filesystem::path& contentFolder);

private:
    UpdateStore _store;
};

} // namespace Zarn::Services

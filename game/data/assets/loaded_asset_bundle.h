#pragma once

// The whole bundle type, so that scripts reach the open bundle through this record too.
#include "engine/assets/bundle.h"

#include <functional>
#include <memory>
#include <string>

namespace Zarn {

/// An open bundle with its reference count. The bundle may be null: a bundle that failed to open
/// is still recorded, so that start-up does not wait for it, and loads from it give nothing.
class LoadedAssetBundle {
public:
    LoadedAssetBundle(std::string name, std::shared_ptr<engine::Bundle> bundle);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<engine::Bundle>& AssetBundle() const { return _bundle; }
    int ReferencedCount = 1;
    /// Runs after the bundle has been unloaded.
    std::function<void()> Unload;

    std::string ToString() const { return _name + ":" + std::to_string(ReferencedCount); }

private:
    std::string _name;
    std::shared_ptr<engine::Bundle> _bundle;
};

} // namespace Zarn

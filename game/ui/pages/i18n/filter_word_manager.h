#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace Zarn {

class KeyWordFilterNode;

/// Masks forbidden words in what players type for others to see. The word list ships as the
/// asset "FilterWords" of the bundle "filterwords.ab"; its tree is built once, on a worker thread,
/// while the login scene runs, and kept for the rest of the run. The login flow waits for
/// `Inited`; until then, and without a list, texts pass unchanged.
class FilterWordManager {
public:
    static constexpr const char* kBundleName = "filterwords.ab";
    static constexpr const char* kAssetName = "FilterWords";

    /// The filter is used at all.
    static inline bool KeyWordFilterEnable = true;

    /// Loads the list and starts the build. A missing list is logged and counts as built, with
    /// no tree, so that the login flow does not wait for ever.
    static void Init();
    static bool Inited();
    /// Whether the worker thread is building the tree now.
    static bool Building();
    /// The text with every forbidden word masked, and whether any was found.
    static std::string Filter(std::string_view text, bool& containFilterWorld);

    /// Builds the tree from the asset's text on the calling thread and publishes it.
    static void Build(const std::string& assetText);

private:
    static void Publish(const KeyWordFilterNode* root);

    static inline std::atomic<const KeyWordFilterNode*> _root{nullptr};
    static inline std::atomic<bool> _inited{false};
    static inline std::atomic<bool> _building{false};
};

} // namespace Zarn

#pragma once

#include "game/data/assets/ab_manager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>

namespace testing_support {

/// Opens bundles of the build's packed content in the bundle manager, as the launch opens them,
/// and leaves the test's own content folder (its tables) alone: the battle's pools and effects copy
/// their templates from these. `frame` steps the engine by one frame; the manager retires one
/// opened bundle a frame.
class ShippedBundles {
public:
    static void Open(std::initializer_list<const char*> bundles, const std::function<void()>& frame) {
        namespace fs = std::filesystem;
        const fs::path content(CW_BUILD_CONTENT_DIR);
        Zarn::ABManager::AssetBundleExt = ".ab";
        Zarn::ABManager::Initialize("Linux");
        Zarn::ABManager::StreamingAssetsPath = content.string();
        Zarn::ABManager::AssetBundleManifest =
            Zarn::AssetBundleManifest::FromJson(Read(content / "Linux" / "Linux.json"));
        Zarn::ABManager::StreamingAssetManifest = Zarn::StreamingAssetManifest::FromJson(
            Read(content / "resources" / (std::string(Zarn::StreamingAssetManifest::kResourceName) + ".json")));
        for (const char* bundle : bundles)
            Zarn::ABManager::LoadAssetBundle(bundle);
        for (int i = 0; i < 4 * static_cast<int>(bundles.size()) + 2; ++i)
            frame();
    }
    /// Closes them again, so that the next test starts without bundles.
    static void Close(const std::function<void()>& frame) {
        if (Zarn::ABManager* manager = Zarn::ABManager::Inst()) {
            manager->Unload();
            frame();
            frame();
        }
    }

private:
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

} // namespace testing_support

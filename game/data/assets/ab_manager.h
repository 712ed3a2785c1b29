#pragma once

#include "engine/base/delegate.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/data/assets/asset_bundle_manifest.h"
#include "game/data/assets/cache_option.h"
#include "game/data/assets/load_operation.h"
#include "game/data/assets/loaded_asset_bundle.h"
#include "game/data/assets/streaming_asset_manifest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class Bundle;
struct TextAsset;
struct SceneTemplate;
} // namespace engine

namespace Zarn {

/// Owns the game's content bundles. At start-up it reads the bundle manifest of the installed
/// content and opens every bundle the manifest lists (a downloaded copy in persistent storage
/// when there is one, else the copy shipped with the game), with their dependencies and
/// reference counts; afterwards it hands out assets by bundle and asset name, through a cache
/// when asked. After a content update `Unload` closes everything for the launch to load anew.
///
/// Opens finish in the per-frame step, one a frame. A bundle that cannot be opened is logged as
/// an error and still recorded as finished (with no bundle), so that start-up never waits for it.
/// State belongs to the type: there is one set per process.
class ABManager : public engine::Component {
public:
    using DecryptFunction = std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t>, const std::string&)>;

    static inline std::string StreamingAssetsPath;
    static inline std::string PersistentDataPath;
    static inline std::string TemporaryCachePath;
    static inline std::string AssetBundleExt;
    static inline std::optional<Zarn::AssetBundleManifest> AssetBundleManifest;
    static inline std::optional<Zarn::StreamingAssetManifest> StreamingAssetManifest;
    static inline std::map<std::string, std::shared_ptr<LoadedAssetBundle>> LoadedAssetBundles;
    static inline std::vector<std::shared_ptr<LoadOperation>> AssetBundleLoadersInProgress;
    /// An open that has been asked for and not yet retired by the per-frame step; the bundle is
    /// null when the file could not be opened.
    struct OpenRequest {
        std::string name;
        std::shared_ptr<engine::Bundle> bundle;
    };
    static inline std::vector<OpenRequest> AssetBundleCreatesInProgress;
    static inline std::map<std::string, std::vector<std::string>> Dependencies;
    static inline bool Loaded = false;
    /// The last open failure, or empty.
    static inline std::string Error;
    static inline std::string PlatformName;
    static inline bool UseCache = false;

    static ABManager* Inst() { return _instance.Get(); }

    /// Set-up with the running platform's name; a second call before `Unload` does nothing.
    static void Initialize();
    static void Initialize(const std::string& platformName);
    static void LoadManifest(const std::string& manifestName);
    static void InitializeEncryption(std::string secretKey, DecryptFunction decrypt);

    /// Opens every bundle of the manifest's `Builds`, then sets `Loaded` and calls `done`.
    void LoadAllAssetbundles(engine::Delegate<void()> done);
    engine::Routine LoadAllAssetbundles_Routine(engine::Delegate<void()> done);
    void Unload();
    engine::Routine Unload_Routine();

    static std::shared_ptr<AssetBundleLoadOperation> LoadAssetBundle(std::string bundle);
    static void UnloadAssetBundle(std::string bundle);
    /// Null while the bundle or any of its recorded dependencies is not open.
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(std::string bundle);
    static bool IsAssetbundleLoaded(std::string bundle);

    /// The asset, or null when the bundle is not open or lacks it; never throws for those.
    template <typename T>
    static std::shared_ptr<T> LoadAsset(std::string bundle, const std::string& asset, bool logErrorIfNotExist = true,
                                        CacheOption cacheOption = CacheOption::None) {
        return std::static_pointer_cast<T>(
            LoadAssetOfType(std::move(bundle), asset, typeid(T), logErrorIfNotExist, cacheOption, true));
    }
    /// Untyped: `type` is `engine::TextAsset`, `engine::SceneTemplate` or `engine::ModelAsset`.
    static std::shared_ptr<void> LoadAsset(std::string bundle, const std::string& asset, std::type_index type,
                                           bool logErrorIfNotExist, CacheOption cacheOption = CacheOption::None);
    /// Opens the bundle when needed and loads the asset once it is open.
    template <typename T>
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(std::string bundle, std::string asset) {
        return LoadAssetAsync(std::move(bundle), std::move(asset), typeid(T));
    }
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(std::string bundle, std::string asset,
                                                                         std::type_index type);
    template <typename T>
    static std::optional<std::vector<std::shared_ptr<T>>> LoadAllAssets(std::string bundle) {
        std::optional<std::vector<std::shared_ptr<T>>> result;
        const auto names = AllAssetNames(bundle);
        if (!names)
            return result;
        result.emplace();
        for (const std::string& name : *names) {
            if (auto asset = LoadAsset<T>(bundle, name, false, CacheOption::DontUseCache))
                result->push_back(std::move(asset));
        }
        return result;
    }

    /// Writes the manifest back to where it was read from, as indented JSON.
    static void SaveManifest();
    /// The name with `AssetBundleExt` when it does not already end with it.
    static std::string Normalize(std::string bundle);

protected:
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    static bool LoadAssetBundleInternal(const std::string& bundle);
    static void ReleaseOne(const std::string& bundle);
    static std::shared_ptr<void> LoadAssetOfType(std::string bundle, const std::string& asset, std::type_index type,
                                                 bool logErrorIfNotExist, CacheOption cacheOption, bool typed);
    static std::shared_ptr<void> ReadAsset(const engine::Bundle& bundle, const std::string& asset,
                                           std::type_index type);
    static std::optional<std::vector<std::string>> AllAssetNames(const std::string& bundle);
    static std::shared_ptr<void> ReadPicture(const engine::Bundle& bundle, const std::string& asset, bool sprite);
    static engine::Vector4 PictureBorder(const engine::Bundle& bundle, const std::string& asset);
    static bool CacheUsed(CacheOption option);

    static inline bool _inited = false;
    static inline std::string _manifestPath;
    static inline std::string _secretKey;
    static inline DecryptFunction _decrypt;
    static inline engine::Ref<ABManager> _instance;
};

} // namespace Zarn

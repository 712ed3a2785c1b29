#pragma once

#include "engine/device/device_info.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Transform;
}

namespace ZarnGUI {
class LoadingPage;
}

namespace Zarn {

/// The launch scene "Level0": turns a fresh or updated installation into a client that can log
/// in. It installs the global loaders, brings the packaged content up to date in the data
/// folder, opens the bundles, shows the loading page, prepares the local database, has the
/// player accept the user agreement, waits for a network, runs the content update, and then
/// loads the login scene.
class UpdateMgr;

class Level0 : public ComponentSingleton<Level0> {
public:
    engine::Ref<engine::Transform> UIParent;

    /// The asset-bundle manager's settings: the bundle suffix, the cache, and the deciphering of
    /// downloaded "encrypted" bundles under the sealed bundle key.
    static void InitializeAssetBundles();
    static engine::Routine LoadAssetbundle();
    static engine::Routine UnloadAssetbundle();
    /// The language texts (and, once there is one, the main script) of the opened bundles.
    static void Load();
    static void Unload();
    static int AssetUpdatePromptLimitForWifi();
    static int AssetUpdatePromptLimitForMobile();
    /// The message key of the question asked before a content update of `total` bytes, or none
    /// when the update starts without one: below the limit of the network it would come over
    /// (mobile data has the lower one); always without a network, or when the size is unknown.
    static std::optional<std::string> AssetUpdateQuestion(engine::DeviceInfo::NetworkReachability network,
                                                          std::int64_t total);
    /// What the streaming-asset sync does when a copy fails: the message, then quit.
    static void OnSyncAssetFailed();
    /// The no-network dialog, shown once while the device has no network; true once it has one.
    static bool NetworkCheck();

    ZarnGUI::LoadingPage* LoadingPageShown() const;

protected:
    void Construct() override;
    void Release() override {}
    void OnFirstFrame() override;

private:
    engine::Routine Launch();
    /// The launch's answers to the update manager's questions and reports.
    void InstallUpdateCallbacks(UpdateMgr& updates);

    engine::Ref<ZarnGUI::LoadingPage> _loadingPage;
    bool needReloadAssetBundle = false;
};

} // namespace Zarn

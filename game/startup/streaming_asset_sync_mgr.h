#pragma once

#include "engine/scene/routine.h"
#include "game/core/base/component_singleton_ac.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Zarn {

class StreamingAssetManifest;

/// Copies the content files that ship with the game (bundles, the bundle manifest) out of the
/// package into persistent storage, where the content update and the bundle manager expect
/// them: on the first start of each installed version, whenever one of them has gone missing, and
/// when the package ships other files to copy than the last sync copied. It also notices that the
/// installed version changed at all.
///
/// The launch runs `CheckVersion` first and then waits for `SyncAssetManifest`. Each copy runs on
/// a worker thread of its own; the main thread polls their count once a frame. When a copy fails
/// the failure action runs once and the sync never ends: the action decides what the player sees
/// and ends the game (`ReportFailureAndQuit` is the one every platform uses).
class StreamingAssetSyncMgr : public ComponentSingletonAC<StreamingAssetSyncMgr> {
public:
    static constexpr const char* VersionCodeKey = "VersionCode";
    static constexpr const char* StreamingAssetsSyncedKey = "StreamingAssetsSynced";
    static constexpr const char* AboutKey = "About";
    /// The digests of the shipped files that the last sync copied.
    static constexpr const char* ShippedDigestKey = "StreamingAssetsShipped";
    /// The text key of the message shown when the copy fails.
    static constexpr const char* kFailedMessageKey = "SyncAssetFailedMsg";

    static inline bool IsFirstLaunchApp = false;
    /// The first five characters of the previous run's version record, or none.
    static inline std::optional<std::string> OldVersion;
    static inline int OldVersionCode = -1;

    /// Compares the build record's version code with the one that ran last, and on a change
    /// forgets the finished sync and records the new version.
    static void CheckVersion();
    /// Runs the sync on the manager and ends when it has; `failureAction` runs once if a copy
    /// fails, and the routine then waits for ever.
    static engine::Routine SyncAssetManifest(std::function<void()> failureAction);
    /// Starts the same sync on the manager without waiting for it; `IsSyncing` tells when it
    /// has ended. Without an action, a failure is reported and the game quits.
    static void StartSync(std::function<void()> failureAction);
    static void StartSync();
    static bool NeedSyncStreamingAsset();
    /// False when the persistent copy of an entry that must be synced is missing.
    static bool CheckAssetIntegrity();
    static void DeleteStreamingAssetsSyncedKey();
    /// The failure action: reports the failure in the log and quits; a build with a system
    /// dialog shows the message there first.
    static void ReportFailureAndQuit();

    /// Whether a sync has been started and not yet ended (one that failed never ends).
    static bool IsSyncing() { return Exist() && Inst()->_syncing; }

protected:
    void Construct() override;
    void Release() override {}

private:
    /// What the copy threads and the main thread share; the threads hold it alive themselves.
    struct Progress {
        std::atomic<int> open{0};
        std::atomic<bool> failed{false};
    };

    engine::Routine Sync(std::function<void()> failureAction);
    static void MarkSynced();
    static void CopyOnWorker(std::shared_ptr<Progress> progress, std::string source, std::string target, bool encrypted,
                             std::string key);

    bool _syncing = false;
};

} // namespace Zarn

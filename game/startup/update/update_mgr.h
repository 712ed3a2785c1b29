#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "game/data/config/about.h"
#include "game/startup/update/update_setting.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

class AssetDownloader;

/// Runs the start-up content check against the update service: the version check, then the asset
/// check that downloads, patches and installs changed content. The launch adds it to its own
/// object, gives it the settings, subscribes to the events and waits for `Check_Routine`.
///
/// Every point where the player decides waits on one latch, `Hangup`: the launch's dialogs open it
/// with `Continue`, and the waits that go on with more work close it again as they pass.
class UpdateMgr : public engine::Component {
public:
    /// The launch's way in: it makes the manager on `object` with the region's settings (and the
    /// console's replacement address, when given) and returns it for the launch to subscribe to.
    static UpdateMgr& AddTo(engine::GameObject& object, const std::string& replaceUrl);

    bool Hangup = true;
    UpdateSetting Setting;
    bool CheckCompleted = false;

    // The events (delegates, so that scripts and walks can subscribe as the launch does).
    engine::Delegate<void(VersionInfo)> OnAppVersionUpdate;
    /// The bytes to download; `AssetUpdate::kUnknownSize` when any size is unknown.
    engine::Delegate<void(std::int64_t)> OnAssetUpdate;
    engine::Delegate<void()> OnDownloadFailed;
    engine::Delegate<void()> OnDownloadCompleted;
    engine::Delegate<void()> OnPatchFailed;
    engine::Delegate<void()> OnProcessAssetCompleted;
    /// The downloader, the address of the file that moved, the received bytes and the sum of
    /// sizes of the whole download, and its speed in bytes per second.
    engine::Delegate<void(AssetDownloader*, std::string, std::int64_t, std::int64_t, float)> OnDownloadProgress;

    void Check();
    engine::Routine Check_Routine();
    void Continue() { Hangup = false; }

    /// The build record, read on first use.
    const std::optional<Zarn::About>& About() const;

private:
    mutable bool _aboutRead = false;
    mutable std::optional<Zarn::About> _about;
};

} // namespace Zarn

#pragma once

#include "engine/net/http_request.h"
#include "engine/scene/routine.h"
#include "engine/scene/task.h"
#include "game/data/assets/streaming_asset_manifest.h"
#include "game/startup/update/update_setting.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

class UpdateMgr;

/// The application version check, and what the whole update library shares: the three content
/// folders and the built-in content list, captured when a check starts, and the client form that
/// both service requests send.
class AppUpdate {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static const std::string& StreamingAssetsPath() { return _streamingAssetsPath; }
    static const std::string& PersistentDataPath() { return _persistentDataPath; }
    static const std::string& TemporaryCachePath() { return _temporaryCachePath; }
    static const std::optional<Zarn::StreamingAssetManifest>& StreamingAssetManifest() { return _manifest; }
    /// Takes the engine's folders and the built-in content list.
    static void CaptureFolders();

    /// "app", "version", "versionCode", "platform", "os", "channel", "deviceId".
    static Form ClientForm(const UpdateMgr& manager);
    /// A form POST with the time limit in seconds. The transport refuses plain HTTP except to a
    /// loopback host (or in a debug build), so the reply comes from a checked certificate.
    static engine::Task<engine::HttpResponse> Post(const std::string& url, const Form& form, int timeoutSeconds);

    /// The version check: asks the service, raises `onVersion` for a newer version and then
    /// waits for the player: for ever when it is mandatory, else until `Continue`.
    static engine::Routine Check(UpdateMgr& manager, std::function<void(const VersionInfo&)> onVersion);

private:
    static inline std::string _streamingAssetsPath;
    static inline std::string _persistentDataPath;
    static inline std::string _temporaryCachePath;
    static inline std::optional<Zarn::StreamingAssetManifest> _manifest;
};

} // namespace Zarn

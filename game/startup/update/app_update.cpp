#include "game/startup/update/app_update.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/net/http_transport.h"
#include "game/core/device/utility.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config.h"
#include "game/net/account/identifys.h"
#include "game/startup/update/update_mgr.h"

namespace Zarn {

void AppUpdate::CaptureFolders() {
    _streamingAssetsPath = engine::Paths::StreamingAssetsFolder();
    _persistentDataPath = engine::Paths::PersistentDataFolder();
    _temporaryCachePath = engine::Paths::TemporaryCacheFolder();
    if (const auto text = engine::Resources::LoadText(Zarn::StreamingAssetManifest::kResourceName))
        _manifest = Zarn::StreamingAssetManifest::FromJson(*text);
}

AppUpdate::Form AppUpdate::ClientForm(const UpdateMgr& manager) {
    const auto& about = manager.About();
    return {
        {"app", GameConfig::GameSymbol()},
        {"version", GameConfig::Version()},
        {"versionCode", std::to_string(about ? about->VersionCode : 0)},
        {"platform", GameConfig::PlatformName()},
        {"os", Common::Utility::GetPlatformName().value_or("")},
        {"channel", GameConfig::ChannelId()},
        {"deviceId", Identifys::DeviceId().value_or("")},
    };
}

engine::Task<engine::HttpResponse> AppUpdate::Post(const std::string& url, const Form& form, int timeoutSeconds) {
    engine::HttpRequest request;
    request.url = url;
    request.method = "POST";
    request.contentType = "application/x-www-form-urlencoded";
    for (const auto& [name, value] : form)
        request.body += (request.body.empty() ? "" : "&") + Utils::UrlEncode(name) + "=" + Utils::UrlEncode(value);
    request.timeoutSeconds = timeoutSeconds;
    return engine::HttpTransport::Default().Send(std::move(request));
}

engine::Routine AppUpdate::Check(UpdateMgr& manager, std::function<void(const VersionInfo&)> onVersion) {
    engine::Log::Info("CheckVersionUpdate");
    CaptureFolders();
    const engine::HttpResponse response =
        co_await Post(manager.Setting.VersionUpdate(), ClientForm(manager), manager.Setting.Timeout);
    if (!response.Ok()) {
        engine::Log::Info(response.error);
        co_return;
    }
    engine::Log::Info("CheckAppResult:" + response.body);
    const auto info = VersionInfo::FromJson(response.body);
    if (!info || !info->Upgrade)
        co_return;
    if (onVersion)
        onVersion(*info);
    if (info->Mandatory)
        co_await engine::WaitUntil{[] { return false; }};
    co_await engine::WaitUntil{[&manager] { return !manager.Hangup; }};
    manager.Hangup = true;
}

} // namespace Zarn

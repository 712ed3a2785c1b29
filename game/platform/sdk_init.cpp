#include "game/platform/sdk_init.h"

#include "engine/base/log.h"
#include "engine/device/app_meta_data.h"
#include "game/platform/sdk/channel_sdk_binding.h"
#include "game/platform/social/google_play_social_manager.h"
#include "game/platform/social/social_manager.h"
#include "game/startup/game_config.h"

namespace Zarn {

std::optional<std::string> SDKInit::CrashReporterAppId(const std::optional<std::string>& metaData) {
    if (!metaData || metaData->empty())
        return std::nullopt;
    const std::size_t first = metaData->find('_');
    if (first == std::string::npos)
        return std::nullopt;
    const std::size_t second = metaData->find('_', first + 1);
    std::string id = metaData->substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (id.empty())
        return std::nullopt;
    return id;
}

void SDKInit::InitCrashReporter() {
    if (!CrashReporterAppId(engine::AppMetaData::Get("CrashReporter-AppId")))
        return;
    // PENDING(platform): the crash-reporter package; a desktop package carries no app id for it
}

void SDKInit::OnFirstFrame() {
    if (Inited)
        return;
    engine::Log::Info("SDKInit");
    InitCrashReporter();
    SocialManager::Inst().InitSocial();
    if (GameConfig::GetPlatform() == Platform::GooglePlay)
        GooglePlaySocialManager::Inst()->Kit().SignIn(true);
    const Platform platform = GameConfig::GetPlatform();
    if (platform == Platform::China || platform == Platform::Official)
        ChannelSdkBinding::Init();
    // PENDING(platform): the share kit's ShareMgr set-up with its privacy grant
    Inited = true;
}

} // namespace Zarn

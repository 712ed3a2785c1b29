/*
 * Brings up the device services in a fixed order at the first frame: crash reporting, the social
 * layer, then what the build's platform needs. A static flag is raised last, so code that waits
 * for it sees the whole sequence done. The crash-reporter part works out its settings and the
 * report extras as plain data; without an app id the settings are none and that step ends at once.
 */
#include "game/platform/sdk_init.h"

#include "engine/base/log.h"
#include "engine/device/app_meta_data.h"
#include "engine/device/device_info.h"
#include "engine/render/render_context.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "game/core/io/encrypt_utils.h"
#include "game/data/config/about.h"
#include "game/data/config/game_config.h"
#include "game/net/account/identifys.h"
#include "game/platform/debug/rich_debug.h"
#include "game/platform/sdk/channel_sdk_binding.h"
#include "game/platform/social/google_play_social_manager.h"
#include "game/platform/social/social_manager.h"

#include <fmt/format.h>

namespace Zarn {

// Cuts out the text between the first two underscores, or after the first when there is no second.
// With "app_12345_x" the underscores are at 3 and 9, so 5 characters are taken from position 4,
// giving "12345"; "app_12345" gives the same. "app" and "app__x" give none.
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

std::optional<SDKInit::CrashReporterConfig> SDKInit::CrashReporterSettings() {
    // The app id decides everything: without one, none of the other settings are gathered.
    const std::optional<std::string> appId = CrashReporterAppId(engine::AppMetaData::Get("CrashReporter-AppId"));
    if (!appId)
        return std::nullopt;
    CrashReporterConfig config;
    config.appId = *appId;
    config.debugMode = RichDebug::Debug::isDebugBuild();
    config.channel = GameConfig::ChannelId();
    // Build kind is part of the version text, so a version 1.2.0 reads "(1.2.0_Debug)" or
    // "(1.2.0_Release)".
    config.version = fmt::format("({}_{})", GameConfig::Version(), config.debugMode ? "Debug" : "Release");
    config.user = EncryptUtils::Md5(Identifys::DeviceId().value_or(std::string()));
    return config;
}

// Gathers the extras afresh at each call, so screen size, reachability and running time are those
// of the moment. All values are text, numbers included.
std::vector<std::pair<std::string, std::string>> SDKInit::CrashReporterLogCallbackExtrasHandler() {
    // There may be no render context, and the about data may fail to load; the entries that depend
    // on them are then empty, but their keys stay in the list.
    const engine::RenderContext* graphics = engine::RenderContext::Current();
    const std::optional<About> about = About::Load();
    return {
        {"screenSolution", fmt::format("{}x{}", engine::Screen::width, engine::Screen::height)},
        {"deviceModel", engine::DeviceInfo::SystemProperty("deviceModel")},
        {"deviceName", engine::DeviceInfo::SystemProperty("deviceName")},
        {"deviceType", "Desktop"},
        // A desktop reports no battery.
        {"batteryLevel", "-1"},
        {"batteryStatus", "Unknown"},
        {"deviceUId", EncryptUtils::Md5(Identifys::DeviceId().value_or(std::string()))},
        {"gDId", "0"},
        {"gDName", graphics != nullptr ? graphics->DeviceName() : std::string()},
        {"gDVdr", graphics != nullptr ? graphics->DeviceVendor() : std::string()},
        {"gDVer", graphics != nullptr ? graphics->DeviceVersion() : std::string()},
        {"gDVdrID", "0"},
        {"internetReachability",
         engine::DeviceInfo::InternetReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable"},
        {"graphicsMemorySize", "0"},
        {"systemMemorySize", engine::DeviceInfo::SystemProperty("systemMemorySize")},
        {"EngineVersion", about ? about->EngineVersion : std::string()},
        {"GameTime", fmt::format("{:.0f}", engine::Time::RealTimeSinceStartup())},
    };
}

void SDKInit::InitCrashReporter() {
    if (!CrashReporterSettings())
        return;
    // A phone package hands the settings and the extras above to its reporter; a desktop has none.
    engine::Log::Info("CrashReporter: this device carries no crash-reporter package");
}

// Runs the start-up steps once per run; the static flag outlives this component, so a later
// instance returns at the guard.
void SDKInit::OnFirstFrame() {
    if (Inited)
        return;
    engine::Log::Info("SDKInit");
    InitCrashReporter();
    SocialManager::Inst().InitSocial();
    // Goes to the kit directly instead of through Authenticate, so no sign-in callback is stored
    // for this attempt.
    if (GameConfig::GetPlatform() == Platform::GooglePlay)
        GooglePlaySocialManager::Inst()->Kit().SignIn(true);
    // Only China and Official builds start the channel service here; the channel sign-in waits
    // until that service reports itself started.
    const Platform platform = GameConfig::GetPlatform();
    if (platform == Platform::China || platform == Platform::Official)
        ChannelSdkBinding::Init();
    // A desktop has no share kit to set up or grant privacy to: its Facebook, WeChat and QQ
    // sign-ins fall back on the account page (LoginHelper).
    Inited = true;
}

} // namespace Zarn

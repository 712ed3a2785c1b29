#include "game/core/device/utility.h"

#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/net/http_transport.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_context.h"
#include "engine/render/screen.h"
#include "engine/scene/ref.h"
#include "game/core/time/yielders.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <vector>

namespace Common {

using Platform = engine::DeviceInfo::RuntimePlatform;

bool Utility::InternetReachabe() {
    return engine::DeviceInfo::InternetReachable();
}

std::optional<std::string> Utility::GetPlatformName() {
    return GetPlatform(engine::DeviceInfo::Platform());
}

std::optional<std::string> Utility::GetPlatform(Platform platform) {
    switch (platform) {
    case Platform::OSXPlayer:
        return "OSX";
    case Platform::WindowsPlayer:
        return "Windows";
    case Platform::IPhonePlayer:
        return "iOS";
    case Platform::Android:
        return "Android";
    case Platform::WebGLPlayer:
        return "WebGL";
    case Platform::LinuxPlayer:
        // The desktop build fetches its own content folders.
        return "Linux";
    }
    return std::nullopt;
}

std::string Utility::GetSystemInfo() {
    std::string text;
    for (const auto& [name, value] : engine::DeviceInfo::SystemProperties())
        text += fmt::format("{0:<50}\t{1:<50}\n", name, value);
    return text;
}

void Utility::ResetAllData() {
    // Downloaded bundles and patches wait in the cache folder: it goes first.
    std::error_code ignored;
    std::filesystem::remove_all(engine::Paths::TemporaryCacheFolder(), ignored);
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
    std::filesystem::remove_all(engine::Paths::PersistentDataFolder(), ignored);
}

engine::Routine Utility::SetResolution(int width, int height, bool fullscreen) {
    co_await Zarn::Yielders::EndOfFrame();
    std::vector<engine::Ref<engine::Camera>> cameras;
    // A copy: switching a camera off takes it out of the list of enabled ones.
    const std::vector<engine::Camera*> enabled = engine::Camera::AllCameras();
    for (engine::Camera* camera : enabled) {
        cameras.emplace_back(camera);
        camera->SetEnabled(false);
    }
    // On the desktop the window is the screen. A full-screen resolution is the picture drawn at
    // `width` x `height` and stretched over the whole window, which keeps the size the player gave
    // it; any other resolution is the window itself at that size, drawn at full scale.
    engine::RenderContext* context = engine::RenderContext::Current();
    const int screenWidth = context ? context->Width() : engine::Screen::width;
    if (fullscreen && screenWidth > 0) {
        engine::QualitySettings::resolutionScale =
            std::clamp(static_cast<float>(width) / static_cast<float>(screenWidth), 0.1f, 1.0f);
    } else if (context) {
        engine::QualitySettings::resolutionScale = 1.0f;
        context->SetSize(width, height);
    } else {
        engine::QualitySettings::resolutionScale = 1.0f;
        engine::Screen::width = width;
        engine::Screen::height = height;
    }
    co_await Zarn::Yielders::EndOfFrame();
    for (const engine::Ref<engine::Camera>& camera : cameras) {
        if (engine::Camera* live = camera.Get())
            live->SetEnabled(true);
    }
}

engine::Task<engine::HttpResponse> Utility::PostJson(const std::string& url, const std::string& json,
                                                     std::vector<std::pair<std::string, std::string>> headers,
                                                     int timeoutSeconds) {
    engine::HttpRequest request;
    request.url = url;
    request.method = "POST";
    request.body = json;
    request.contentType = "application/json";
    request.headers = std::move(headers);
    request.timeoutSeconds = timeoutSeconds;
    return engine::HttpTransport::Default().Send(std::move(request));
}

} // namespace Common

/*
 * Applies the device settings when the singleton is constructed and then measures the frame rate
 * frame by frame. Construct corrects the configuration first, then records the build and screen
 * size and sets up quality, sleep and rotation. Release undoes the low-memory subscription made
 * there.
 */
#include "game/startup/scenes/app_settings.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/device/device_info.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "game/battle/effects/quality_controller.h"
#include "game/core/device/utility.h"
#include "game/startup/runtime_game_config_mgr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zarn {

namespace {

constexpr int kQualityLevel = 6;

// A plain function, so Release can remove the very pointer that Construct added.
void OnLowMemory() {
    engine::Log::Warning("ApplicationOnLowMemory");
}

bool IsIPhone() {
    return engine::DeviceInfo::Platform() == engine::DeviceInfo::RuntimePlatform::IPhonePlayer;
}

} // namespace

void AppSettings::Construct() {
    engine::Log::Info(std::string(80, '-'));
    // Channel, platform and region are corrected before anything else reads them.
    RuntimeGameConfigMgr::UpdateGameConfig();
    About = Zarn::About::Load();
    if (About)
        engine::Log::Info(About->ToString());
    engine::QualitySettings::SelectLevel(kQualityLevel);
    engine::Log::Info(engine::Format("Quality : {0}", std::string(engine::QualitySettings::LevelName())));
    // Captured once, so scaling does not compound: asking for 0.5 twice gives half the size, not a
    // quarter.
    _screenWidth = engine::Screen::width;
    _screenHeight = engine::Screen::height;
    SetSleepTimeout(-2);
    AutoRotateScreen();
    if (engine::Engine* engine = engine::Engine::Current())
        engine->LowMemory().Add(&OnLowMemory);
    FPSController::SetUp();
    // A level chosen on another device, or before the driver changed, may be beyond this one.
    QualityController::LimitToDevice();
    _timeleft = UpdateInterval;
}

void AppSettings::Release() {
    if (engine::Engine* engine = engine::Engine::Current())
        engine->LowMemory().Remove(&OnLowMemory);
}

void AppSettings::AutoRotateScreen() {
    // On an iPhone AutoRotation keeps whatever it held; locking does the same.
    if (IsIPhone())
        return;
    AutoRotation = {false, false, true, true};
}

void AppSettings::LockRotateScreen() {
    if (IsIPhone())
        return;
    AutoRotation = {false, false, false, false};
}

void AppSettings::SetSleepTimeout(int timeout) {
    SleepTimeout = timeout;
}

void AppSettings::SetResolution(float scale) {
    // A scale of 0.3 is treated as 0.5. At 0.75 a width of 1334 gives 1000.5, which rounds to
    // 1000.
    scale = std::clamp(scale, 0.5f, 1.0f);
    const int width = static_cast<int>(std::nearbyint(scale * _screenWidth));
    const int height = static_cast<int>(std::nearbyint(scale * _screenHeight));
    SetResolution(width, height, true);
}

void AppSettings::SetResolution(int width, int height, bool fullscreen) {
    // The change runs as a routine on the instance, so without one the call does nothing.
    if (Exist())
        Inst()->StartRoutine(Common::Utility::SetResolution(width, height, fullscreen));
}

// Delta is scaled game time, so dividing the time scale by it gives the real rate: at half speed a
// 0.02 s frame reports 0.01, and 0.5 / 0.01 is 50. The update interval is game time too and lasts
// twice as long then.
void AppSettings::OnFrame() {
    const float delta = engine::Time::DeltaTime();
    _timeleft -= delta;
    // While time stands still the interval does not run down and the last figure stays.
    if (delta > 0.0f)
        _accum += engine::Time::TimeScale() / delta;
    ++_frames;
    if (_timeleft <= 0.0f) {
        // This is the mean of the per-frame rates, not frames over time: frames of 0.01 s and 0.03
        // s give about 67, not 50.
        _fps = _frames > 0 ? _accum / static_cast<float>(_frames) : 0.0f;
        _timeleft = UpdateInterval;
        _accum = 0.0f;
        _frames = 0;
    }
}

} // namespace Zarn

#include "game/ui/widgets/layout/canvas_padding_helper.h"

#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "game/platform/sdk/android.h"
#include "game/startup/scenes/app_settings.h"

// Whether the screen has a notch: the known notched phone sizes, or the Android notch query.
namespace Zarn {

bool CanvasPaddingHelper::ComputeFringeScreen(engine::DeviceInfo::RuntimePlatform platform, int width, int height) {
    using Platform = engine::DeviceInfo::RuntimePlatform;
    if (platform == Platform::IPhonePlayer) {
        const auto& sizes = BangScreenSizes();
        return std::find(sizes.begin(), sizes.end(), std::pair{width, height}) != sizes.end();
    }
    return platform == Platform::Android && Zarn::AndroidNotchTool::IsNotchScreen();
}

bool CanvasPaddingHelper::IsFringeScreen() {
    if (!firstFringeScreen)
        return isFringeScreen;
    firstFringeScreen = false;
    // The screen size the device settings recorded at start-up, when they have.
    const bool recorded = AppSettings::ScreenWidth() > 0 && AppSettings::ScreenHeight() > 0;
    isFringeScreen = ComputeFringeScreen(engine::DeviceInfo::Platform(),
                                         recorded ? AppSettings::ScreenWidth() : engine::Screen::width,
                                         recorded ? AppSettings::ScreenHeight() : engine::Screen::height);
    engine::Log::Info(isFringeScreen ? "isFringeScreen:True" : "isFringeScreen:False");
    return isFringeScreen;
}

} // namespace Zarn

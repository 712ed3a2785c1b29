#pragma once

#include "game/core/base/component_singleton.h"
#include "game/data/config/about.h"

#include <cstdint>
#include <optional>

namespace Zarn {

/// Which orientations the screen may turn to by itself (a desktop window never turns).
struct ScreenRotation {
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};

/// The device-level settings, applied once when the launch scene starts and kept for the whole
/// run: it corrects the build configuration before anything reads it, keeps the build record and
/// the screen size that resolution scaling starts from, and measures the frame rate. It lives on
/// the launch scene's lasting object, so every later scene finds it.
class AppSettings : public ComponentSingleton<AppSettings> {
public:
    /// Set when the application is quitting: the singleton base's quit hook marks it.
    static bool AppQuit() { return !Exist(); }
    static inline std::optional<Zarn::About> About;
    static inline ScreenRotation AutoRotation;
    static inline int SleepTimeout = -2;

    float UpdateInterval = 0.5f;
    float FPS() const { return _fps; }

    static void AutoRotateScreen();
    static void LockRotateScreen();
    static void SetSleepTimeout(int timeout);
    /// The screen size captured at start times `scale` (0.5..1), halves rounded to even.
    static void SetResolution(float scale);
    static void SetResolution(int width, int height, bool fullscreen);
    static int ScreenWidth() { return _screenWidth; }
    static int ScreenHeight() { return _screenHeight; }

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    static inline int _screenWidth = 0;
    static inline int _screenHeight = 0;
    float _fps = 0.0f;
    float _timeleft = 0.5f;
    float _accum = 0.0f;
    std::int32_t _frames = 0;
};

} // namespace Zarn

#pragma once

#include <cstdint>

namespace engine {

/// Which way up the device is held. Landscape left has the device's top on the left, as a
/// phone turned anticlockwise; a desktop window is always landscape left.
enum class ScreenOrientation : std::uint8_t { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The size of the screen in pixels. The render context keeps it current; projections read it
/// on frames that are not drawn too, and before any context is open (tests of the camera's math).
/// The orientation is what the device layer last reported.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

} // namespace engine

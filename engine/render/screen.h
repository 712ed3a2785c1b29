#pragma once

namespace engine {

/// The size of the screen in pixels. The render context keeps it current; projections read it
/// on frames that are not drawn too, and before any context is open (tests of the camera's math).
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
};

} // namespace engine

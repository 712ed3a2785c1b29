#pragma once

#include <vector>

namespace Zarn {

/// How the hangar's orbit camera turns and zooms under the player's finger. The three lists hold
/// two values each: the first for screens wider than 1.5 : 1, the second for the rest.
struct CameraOrbitParams {
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    float xSpeedScale = 0.5f;
    float ySpeedScale = 0.25f;
    float zoomMinLimit = 16.0f;
    float zoomMaxLimit = 21.0f;
    float zoomSpeed = 10.0f;
    std::vector<float> equipExtraXOffset{0.0f, 0.0f};
    std::vector<float> extraXOffset{0.0f, 0.0f};
    std::vector<float> extraDistance{0.0f, 0.0f};
};

} // namespace Zarn

/*
 * Once, on the first frame, moves a background to the distance where it fills the camera's view.
 */
#include "game/ui/widgets/layout/background_position.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zarn {

void BackgroundPosition::OnFirstFrame() {
    RepositionBackground();
}

void BackgroundPosition::RepositionBackground() {
    const engine::Camera* camera = camera3d.Get();
    if (camera == nullptr)
        return;
    const float screenShape = static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
    // Takes the tighter side: a 20 by 10 background on 1920 by 1080 gives min(10, 11.25) = 10, so
    // 60 degrees puts it at 8.66.
    const float h = std::min(backgroundSize.y, backgroundSize.x * screenShape);
    const float halfFov = camera->fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f;
    GetTransform().SetLocalPosition({0.0f, 0.0f, h * 0.5f / std::tan(halfFov)});
}

} // namespace Zarn

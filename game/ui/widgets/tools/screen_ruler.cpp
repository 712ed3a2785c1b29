/*
 * Draws guide lines by scaling reference positions to screen pixels and queuing them through
 * GLHelper. OnObjectCreated prepares the material and camera that OnLateFrame requires before it
 * calls Draw with the current screen size.
 */
#include "game/ui/widgets/tools/screen_ruler.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "game/core/device/gl_helper.h"

#include <algorithm>

namespace Zarn {

void ScreenRuler::OnObjectCreated() {
    if (!_mat) {
        // If the shader isn't found, the material stays empty and nothing is drawn.
        if (auto shader = engine::Shader::Find("Particles/Alpha Blended")) {
            _mat = std::make_shared<engine::Material>(std::move(shader));
            _mat->MakeTransparent();
        }
    }
    if (!_cam)
        _cam = GetComponent<engine::Camera>();
}

// Guides outside the reference range stick to the nearest screen edge. With UIHeight 1080, a y of
// 540 on a 720 pixel screen gives 360, and 1200 gives 720. A UIHeight of 0 or less gives 0 instead
// of dividing by it.
float ScreenRuler::PixelY(float y, float screenHeight) const {
    return UIHeight > 0 ? std::clamp(y, 0.0f, UIHeight) / UIHeight * screenHeight : 0.0f;
}

float ScreenRuler::PixelX(float x, float screenWidth) const {
    return UIWidth > 0 ? std::clamp(x, 0.0f, UIWidth) * screenWidth / UIWidth : 0.0f;
}

// The debug lines are drawn once the cameras and the interface have drawn, so queuing them in
// the late frame puts them over the camera's picture.
void ScreenRuler::OnLateFrame() {
    if (_cam && _mat)
        Draw(static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height));
}

void ScreenRuler::Draw(float width, float height) {
    // Checked again because Draw is public and can be called without OnLateFrame.
    if (!_mat)
        return;
    if (ShowCross) {
        const engine::Color white{1, 1, 1, 1};
        GLHelper::DrawLine({0, height / 2, 0}, {width, height / 2, 0}, _mat, white);
        GLHelper::DrawLine({width / 2, height, 0}, {width / 2, 0, 0}, _mat, white);
    }
    for (const HorizontalLine& line : HorizontalLines) {
        const float y = PixelY(line.y, height);
        GLHelper::DrawLine({0, y, 0}, {width, y, 0}, _mat, HorizontalColor);
    }
    for (const VerticalLine& line : VerticalLines) {
        const float x = PixelX(line.x, width);
        GLHelper::DrawLine({x, 0, 0}, {x, height, 0}, _mat, VerticalColor);
    }
}

} // namespace Zarn

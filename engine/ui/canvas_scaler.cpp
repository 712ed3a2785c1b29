/*
 * Turns the screen size into a scale factor and writes it to the Canvas on the same object. Handle
 * does so only for a root canvas outside world space, while ScaleFactorFor is a pure calculation
 * from the settings and the size passed in.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/math/mathf.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor;
    // Keeps zero sizes out of the divisions and logarithms below.
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    // Ratios 2 and 0.5 at match 0.5 give (1 - 1) / 2 = 0, so factor 1; a plain average would give
    // 1.25.
    const float logScale = std::log2(byWidth) * (1.0f - match) + std::log2(byHeight) * match;
    return std::exp2(logScale);
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetGameObject().GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->IsRootCanvas() || canvas->renderMode == RenderMode::WorldSpace)
        return;
    canvas->SetScaleFactor(ScaleFactorFor({static_cast<float>(Screen::width), static_cast<float>(Screen::height)}));
}

} // namespace engine

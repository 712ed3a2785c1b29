#include "game/ui/widgets/layout/view_background_size_adapter.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/ui/widgets/layout/canvas_scaler_controller.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

float ViewBackgroundSizeAdapter::CalcAdaptScale(engine::Vector2 screenActiveSize, engine::Vector2 itemOriginalSize) {
    return std::max(screenActiveSize.x / itemOriginalSize.x, screenActiveSize.y / itemOriginalSize.y);
}

namespace {

/// How much the objects between the root canvas and this one shrink it: a page wider than a
/// squarer screen is shrunk as a whole, and the canvas is then larger in its units.
float ShrinkAbove(const engine::Transform& transform) {
    float shrink = 1.0f;
    for (const engine::Transform* up = transform.GetParent(); up != nullptr; up = up->GetParent()) {
        const auto* canvas = up->GetGameObject().GetComponent<engine::Canvas>();
        if (canvas != nullptr && canvas->IsRootCanvas())
            break;
        shrink *= up->GetLocalScale().x;
    }
    return shrink > 0.0f ? shrink : 1.0f;
}

} // namespace

void ViewBackgroundSizeAdapter::AdapteSize() {
    const float shrink = rect ? ShrinkAbove(rect->GetTransform()) : 1.0f;
    const engine::Vector2 cover =
        useFixedSize ? fixedSize
                     : engine::Vector2{static_cast<float>(CanvasScalerController::ActiveWidth()) / shrink,
                                       static_cast<float>(CanvasScalerController::ActiveHeight()) / shrink};
    const float scale = CalcAdaptScale(cover, originalSize);
    if (rect)
        rect->SetSizeDelta({std::ceil(originalSize.x * scale), std::ceil(originalSize.y * scale)});
}

void ViewBackgroundSizeAdapter::OnEnabled() {
    AdapteSize();
}

void ViewBackgroundSizeAdapter::OnFirstFrame() {
    AdapteSize();
}

} // namespace Zarn

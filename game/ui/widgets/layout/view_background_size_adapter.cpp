#include "game/ui/widgets/layout/view_background_size_adapter.h"

#include "game/ui/widgets/layout/canvas_scaler_controller.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

float ViewBackgroundSizeAdapter::CalcAdaptScale(engine::Vector2 screenActiveSize, engine::Vector2 itemOriginalSize) {
    return std::max(screenActiveSize.x / itemOriginalSize.x, screenActiveSize.y / itemOriginalSize.y);
}

void ViewBackgroundSizeAdapter::AdapteSize() {
    const engine::Vector2 cover = useFixedSize
                                      ? fixedSize
                                      : engine::Vector2{static_cast<float>(CanvasScalerController::ActiveWidth()),
                                                        static_cast<float>(CanvasScalerController::ActiveHeight())};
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

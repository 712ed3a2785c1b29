#include "game/ui/widgets/layout/canvas_scaler_controller.h"

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_scaler.h"

#include <cmath>

namespace Zarn {

float CanvasScalerController::Aspect() {
    return static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
}

bool CanvasScalerController::IsMatchWidth() {
    return Aspect() <= kWidestMatchingWidth;
}

int CanvasScalerController::ActiveWidth() {
    if (IsMatchWidth())
        return ReferenceWidth;
    return static_cast<int>(std::ceil(static_cast<float>(ReferenceHeight) * Aspect()));
}

int CanvasScalerController::ActiveHeight() {
    if (!IsMatchWidth())
        return ReferenceHeight;
    return static_cast<int>(std::ceil(static_cast<float>(ReferenceWidth) * static_cast<float>(engine::Screen::height) /
                                      static_cast<float>(engine::Screen::width)));
}

void CanvasScalerController::OnObjectCreated() {
    if (auto* scaler = GetGameObject().GetComponent<engine::CanvasScaler>())
        scaler->matchWidthOrHeight = IsMatchWidth() ? 0.0f : 1.0f;
}

} // namespace Zarn

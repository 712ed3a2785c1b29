/*
 * Derives the canvas size from the screen's shape and sets the scaler to the same rule at
 * creation. IsMatchWidth decides which side is fixed, and the other follows from the screen's
 * proportions.
 */
#include "game/ui/widgets/layout/canvas_scaler_controller.h"

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_scaler.h"

namespace Zarn {

bool CanvasScalerController::IsMatchWidth() {
    // Cross-multiplying compares the ratios without rounding, and the wide type prevents overflow.
    // Exactly 4:3 is not below the limit, so it keeps the height.
    return static_cast<long long>(engine::Screen::width) * ReferenceHeight <
           static_cast<long long>(engine::Screen::height) * NarrowestWidth;
}

namespace {

/// a * b / c, rounded up, in whole numbers so that 4:3 gives exactly 1440.
int MulDivUp(int a, int b, int c) {
    // A 2436 by 1125 screen gives 1080 * 2436 / 1125 = 2338.56, so 2339. A zero divisor returns a
    // unchanged.
    return c > 0 ? static_cast<int>((static_cast<long long>(a) * b + c - 1) / c) : a;
}

} // namespace

int CanvasScalerController::ActiveWidth() {
    if (IsMatchWidth())
        return NarrowestWidth;
    return MulDivUp(ReferenceHeight, engine::Screen::width, engine::Screen::height);
}

int CanvasScalerController::ActiveHeight() {
    if (!IsMatchWidth())
        return ReferenceHeight;
    return MulDivUp(NarrowestWidth, engine::Screen::height, engine::Screen::width);
}

void CanvasScalerController::OnObjectCreated() {
    if (auto* scaler = GetGameObject().GetComponent<engine::CanvasScaler>()) {
        scaler->referenceResolution = {static_cast<float>(NarrowestWidth), static_cast<float>(ReferenceHeight)};
        // Zero makes the scaler follow the width, one the height.
        scaler->matchWidthOrHeight = IsMatchWidth() ? 0.0f : 1.0f;
    }
}

} // namespace Zarn

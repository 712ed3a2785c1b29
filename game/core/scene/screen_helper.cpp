/*
 * Converts positions using two sizes that `Measure` stores: the screen in pixels and the UI root
 * in its own units. `Construct` takes the first measurement and `OnFrame` renews it, so
 * conversions between two measurements use the stored sizes. Both heights must be non-zero before
 * a scale is asked for.
 */
#include "game/core/scene/screen_helper.h"

#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

engine::Canvas* ScreenHelper::RootCanvas() {
    if (rootCanvas.Get() == nullptr)
        rootCanvas = GetComponent<engine::Canvas>();
    return rootCanvas.Get();
}

float ScreenHelper::ScreenToUIScale() const {
    return UISize.y / ScreenSize.y;
}

float ScreenHelper::UIToScreenScale() const {
    return 1.0f / ScreenToUIScale();
}

// Screen positions count from a corner and UI positions from the centre, hence the half-size
// shift. With a 2560 by 1440 screen and a 1280 by 720 UI the scale is 0.5, so pixel (2560, 1440)
// becomes (640, 360).
engine::Vector2 ScreenHelper::ScreenToUISpace(engine::Vector2 screenPos) const {
    return screenPos * ScreenToUIScale() - UISize / 2.0f;
}

engine::Vector2 ScreenHelper::UIToScreenSpace(engine::Vector2 uiPos) const {
    return uiPos / ScreenToUIScale() + ScreenSize / 2.0f;
}

engine::Vector2 ScreenHelper::ViewToUISpace(engine::Vector2 viewPos) const {
    return engine::Vector2{viewPos.x * UISize.x, viewPos.y * UISize.y} - UISize / 2.0f;
}

void ScreenHelper::Construct() {
    Measure();
}

void ScreenHelper::Release() {}

void ScreenHelper::OnFrame() {
    const auto now = static_cast<float>(engine::Time::GameTime());
    if (now - _lastUpdateTime <= UpdateInterval)
        return;
    _lastUpdateTime = now;
    Measure();
}

void ScreenHelper::Measure() {
    ScreenSize = {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    // Without a rectangle on the root, `UISize` keeps its earlier value.
    if (const auto* root = GetTransform().GetRoot().GetComponent<engine::RectTransform>())
        UISize = root->GetRect().Size();
}

#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

namespace engine {
class Canvas;
}

/// Converts between screen pixels, viewport fractions and UI units, for the UI's root canvas.
/// It sits on the root canvas's object and measures the screen and the root's rectangle when it
/// comes to life and again once a second of game time, so a change of screen size or orientation
/// reaches the scales within about a second. The UI root is scaled by the screen's height, so one
/// vertical scale serves both axes. Users that can run without it test `Exist()` first.
class ScreenHelper : public Zarn::ComponentSingleton<ScreenHelper> {
public:
    /// Seconds of game time between two measurements.
    static constexpr float UpdateInterval = 1.0f;

    /// The size of the UI root in UI units.
    engine::Vector2 UISize;
    /// The screen's size in pixels.
    engine::Vector2 ScreenSize;

    /// The canvas on this object, looked up on first use; null when it sits elsewhere.
    engine::Canvas* RootCanvas();
    /// UI units per screen pixel.
    float ScreenToUIScale() const;
    float UIToScreenScale() const;

    /// A screen position in pixels as a UI position relative to the UI's centre.
    engine::Vector2 ScreenToUISpace(engine::Vector2 screenPos) const;
    /// A UI position relative to the centre as a screen position in pixels.
    engine::Vector2 UIToScreenSpace(engine::Vector2 uiPos) const;
    /// A viewport position (0 to 1 across the screen) as a UI position relative to the centre.
    engine::Vector2 ViewToUISpace(engine::Vector2 viewPos) const;

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    void Measure();

    engine::Ref<engine::Canvas> rootCanvas;
    float _lastUpdateTime = 0.0f;
};

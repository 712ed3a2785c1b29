#pragma once

#include "engine/math/vector.h"
#include "engine/ui/ui_behaviour.h"

#include <cstdint>

namespace engine {

/// Sets its canvas' scale factor from the screen size. With `ScaleWithScreenSize` the canvas
/// keeps `referenceResolution` units across, blending (in log space) between matching the
/// screen's width (`matchWidthOrHeight` 0) and its height (1); `Expand` never crops the
/// reference area and `Shrink` always fills the screen with it. `ConstantPixelSize` keeps
/// `scaleFactor` pixels per unit.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode : std::uint8_t { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;

    /// The factor for a screen of this size.
    float ScaleFactorFor(Vector2 screen) const;
    /// Applies the factor for the current screen to the canvas; canvases call it each update.
    void Handle();

protected:
    void OnEnabled() override { Handle(); }
};

} // namespace engine

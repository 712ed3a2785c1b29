#pragma once

#include "engine/scene/ref.h"

namespace engine {
class CanvasGroup;
class Component;
} // namespace engine

namespace ZarnGUI {

/// Keeps a page's content transparent for its first frames on screen, so that the player never
/// sees its lists while they are still being laid out. The delay only matters while the frame
/// rate is still settling: once the page has been on screen for two seconds in all, its content
/// shows at once on every later visit.
///
/// The page calls `Hide` when it is created, `BringIn` when it comes in and `Dismiss` when it goes.
class ContentReveal {
public:
    static constexpr float kSettledSeconds = 2.0f;
    static constexpr int kHiddenFrames = 3;

    /// Makes the content transparent, unless the page has already been shown long enough.
    void Hide(engine::CanvasGroup* content);
    /// Starts the clock of this visit and, when the content is transparent, shows it after the
    /// end of three frames (a routine of `page`).
    void BringIn(engine::Component& page, engine::CanvasGroup* content);
    /// Counts this visit's time and hides the content again for the next one when still needed.
    void Dismiss(engine::CanvasGroup* content);

    float TotalDisplayTime() const { return pageTotalDisplayTime; }

private:
    float enterPageTime = 0.0f;
    float pageTotalDisplayTime = 0.0f;
};

} // namespace ZarnGUI

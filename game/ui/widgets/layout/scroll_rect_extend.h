#pragma once

#include "engine/math/vector.h"
#include "engine/tween/ease.h"

#include <functional>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace Zarn {

/// Brings an entry of a scroll view into view, at once or by a tween of the normalised
/// position: what feature pages call to focus the entry a player came for.
class ScrollRectExtend {
public:
    /// Seconds and ease of `MoveTo`'s animation.
    static constexpr float kMoveToSeconds = 0.3f;

    /// Centres `target` in the viewport, shifted by `offset`, over `SmoothTime` seconds.
    static engine::ScrollRect& Move2TargetPosition(engine::ScrollRect& scroll, engine::RectTransform& target,
                                                   float SmoothTime, engine::Vector2 offset, engine::Ease ease);
    /// Brings `target`'s top `margin` below the viewport's top, over `SmoothTime` seconds: a section
    /// taller than the view, centred, would hide its own heading.
    static engine::ScrollRect& Move2TargetTop(engine::ScrollRect& scroll, engine::RectTransform& target,
                                              float SmoothTime, float margin, engine::Ease ease);
    /// Grid form: puts the line of item `targetIndex` at the start of the view.
    static engine::ScrollRect& MoveTargetToStartPosition(engine::ScrollRect& scroll, int targetIndex, int totalCount,
                                                         int colCount, engine::Vector2 itemSize,
                                                         engine::Vector2 spacing, engine::Vector2 paddingToStart,
                                                         engine::Vector2 contentSize, float smoothTime,
                                                         std::function<void()> complete = {});
    /// One-axis form, for a view that scrolls one way only.
    static engine::ScrollRect& MoveTargetToStartPosition(engine::ScrollRect& scroll, int targetIndex, float itemSize,
                                                         float spacing, float paddingToStart, float contentSize,
                                                         float smoothTime, std::function<void()> complete = {});
    /// Scrolls a one-way view to the start edge of child `childIndex` of the content (past the
    /// last child: to the end).
    static void MoveTo(engine::ScrollRect& scroll, int childIndex, int offset, bool useAnim);

private:
    static void TweenTo(engine::ScrollRect& scroll, engine::Vector2 target, float seconds, engine::Ease ease,
                        std::function<void()> complete, bool kept);
};

} // namespace Zarn

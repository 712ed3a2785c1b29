/*
 * Scrolls a view to bring a chosen item to its centre, its top or its start edge. Some methods
 * measure the item's rectangle where it stands; the MoveTargetToStartPosition pair computes the
 * place from an index and item sizes, so it needs no item object. Both ways end in a normalized
 * position, where 0 is left or bottom and 1 is right or top. A distance becomes a share of that
 * range when divided by the spare length, which is the content's length less the view's.
 */
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <cmath>

namespace Zarn {

namespace {

/// Lengths closer than this count as the content fitting the view.
constexpr float kFitsEpsilon = 0.1f;

/// The centre of a rectangle, whatever its pivot, in `space`'s local coordinates.
engine::Vector2 CentreIn(const engine::RectTransform& rect, const engine::RectTransform& space) {
    // The path through world space lets rectangles with different parents, scales or pivots be
    // compared in one space.
    const engine::Vector2 centre = rect.GetRect().Center();
    const engine::Vector3 world = rect.LocalToWorld().MultiplyPoint3x4({centre.x, centre.y, 0.0f});
    const engine::Vector3 local = space.WorldToLocal().MultiplyPoint3x4(world);
    return {local.x, local.y};
}

} // namespace

void ScrollRectExtend::TweenTo(engine::ScrollRect& scroll, engine::Vector2 target, float seconds, engine::Ease ease,
                               std::function<void()> complete, bool kept) {
    engine::Ref<engine::ScrollRect> ref = scroll;
    auto tween = engine::Tweens::To<engine::Vector2>([ref] { return ref->GetNormalizedPosition(); },
                                                     [ref](engine::Vector2 v) { ref->SetNormalizedPosition(v); },
                                                     target, seconds);
    tween->SetTarget(scroll).SetEase(ease).SetKept(kept);
    // An empty function is not attached, since calling one would throw.
    if (complete)
        tween->OnComplete(std::move(complete));
}

engine::ScrollRect& ScrollRectExtend::Move2TargetPosition(engine::ScrollRect& scroll, engine::RectTransform& target,
                                                          float SmoothTime, engine::Vector2 offset, engine::Ease ease) {
    // Ends leftover scrolling speed, which would otherwise work against the tween.
    scroll.StopMovement();
    engine::RectTransform& self = scroll.GetRectTransform();
    engine::RectTransform& view = scroll.ViewRect();
    const engine::Vector2 d = CentreIn(view, self) - CentreIn(target, self);
    engine::Vector2 position = scroll.GetNormalizedPosition();
    if (scroll.content) {
        const engine::Rect content = scroll.content->GetRect();
        const engine::Rect viewport = view.GetRect();
        const float spareX = content.width - viewport.width;
        const float spareY = content.height - viewport.height;
        // An axis whose content fits the view keeps its position, which also avoids dividing by
        // zero.
        if (spareX > 0)
            position.x = engine::Mathf::Clamp01(position.x - (offset.x + d.x) / spareX);
        if (spareY > 0)
            position.y = engine::Mathf::Clamp01(position.y - (offset.y + d.y) / spareY);
    }
    // Kept, so that a page may restart the same focus.
    TweenTo(scroll, position, SmoothTime, ease, {}, true);
    return scroll;
}

engine::ScrollRect& ScrollRectExtend::Move2TargetTop(engine::ScrollRect& scroll, engine::RectTransform& target,
                                                     float SmoothTime, float margin, engine::Ease ease) {
    // Centring moves the target's middle to the view's; its top then stands half the difference
    // of their heights off the view's top, which this shift takes back, less the margin.
    const float shift = (scroll.ViewRect().GetRect().height - target.GetRect().height) / 2.0f - margin;
    // A view of 400, a target of 100 and a margin of 10 give a shift of 140: the target's centre
    // ends 140 above the view's, its top at 190, which is 10 below the view's top at 200.
    return Move2TargetPosition(scroll, target, SmoothTime, {0.0f, shift}, ease);
}

// Brings a grid cell to the view's top left corner, with cells counted row by row from 0. An index
// outside the grid or a column count below 1 only stops the movement.
engine::ScrollRect& ScrollRectExtend::MoveTargetToStartPosition(engine::ScrollRect& scroll, int targetIndex,
                                                                int totalCount, int colCount, engine::Vector2 itemSize,
                                                                engine::Vector2 spacing, engine::Vector2 paddingToStart,
                                                                engine::Vector2 contentSize, float smoothTime,
                                                                std::function<void()> complete) {
    scroll.StopMovement();
    if (targetIndex < 0 || targetIndex >= totalCount || colCount <= 0)
        return scroll;
    if (totalCount == 1) {
        // A single item needs no calculation: the view jumps to the top left without a tween.
        scroll.SetNormalizedPosition({0.0f, 1.0f});
        return scroll;
    }
    // Index 7 in 3 columns is row 2, column 1.
    const int row = targetIndex / colCount;
    const int column = targetIndex % colCount;
    engine::Vector2 position = scroll.GetNormalizedPosition();
    const engine::Rect view = scroll.ViewRect().GetRect();
    if (scroll.horizontal && contentSize.x - view.width > kFitsEpsilon)
        position.x = engine::Mathf::Clamp01((paddingToStart.x + (itemSize.x + spacing.x) * static_cast<float>(column)) /
                                            (contentSize.x - view.width));
    if (contentSize.y - view.height > kFitsEpsilon && scroll.vertical)
        position.y =
            1.0f - engine::Mathf::Clamp01((paddingToStart.y + (itemSize.y + spacing.y) * static_cast<float>(row)) /
                                          (contentSize.y - view.height));
    TweenTo(scroll, position, smoothTime, engine::Ease::Linear, std::move(complete), false);
    return scroll;
}

// The form for a single row or column. The sizes are plain lengths along one axis, so a view that
// scrolls both ways is left alone.
engine::ScrollRect& ScrollRectExtend::MoveTargetToStartPosition(engine::ScrollRect& scroll, int targetIndex,
                                                                float itemSize, float spacing, float paddingToStart,
                                                                float contentSize, float smoothTime,
                                                                std::function<void()> complete) {
    if (scroll.horizontal && scroll.vertical)
        return scroll;
    scroll.StopMovement();
    // Where the item starts: index 5 with size 50, spacing 10 and padding 20 gives 320. The index
    // is not checked here; the clamp below holds the result within the content's ends.
    const float s = (itemSize + spacing) * static_cast<float>(targetIndex) + paddingToStart;
    engine::Vector2 position = scroll.GetNormalizedPosition();
    const engine::Rect view = scroll.ViewRect().GetRect();
    if (scroll.horizontal) {
        if (contentSize - view.width > kFitsEpsilon)
            position.x = engine::Mathf::Clamp01(s / (contentSize - view.width));
    } else if (contentSize - view.height > kFitsEpsilon) {
        position.y = 1.0f - engine::Mathf::Clamp01(s / (contentSize - view.height));
    }
    TweenTo(scroll, position, smoothTime, engine::Ease::Linear, std::move(complete), false);
    return scroll;
}

// Scrolls to a child by its place among the content's children, reading the child's real
// rectangle, so items may differ in size.
void ScrollRectExtend::MoveTo(engine::ScrollRect& scroll, int childIndex, int offset, bool useAnim) {
    if (scroll.horizontal && scroll.vertical)
        return;
    engine::RectTransform* content = scroll.content.Get();
    if (content == nullptr)
        return;
    const bool vertical = scroll.vertical;
    // The share of the way from the start, 1 being the end. It stays 1 when the index is past the
    // last child, so such a call scrolls to the bottom or the far right.
    float t = 1.0f;
    if (childIndex < static_cast<int>(content->GetTransform().ChildCount())) {
        engine::GameObject& childObject =
            content->GetTransform().GetChild(static_cast<std::size_t>(childIndex)).GetGameObject();
        const auto* child = childObject.GetComponent<engine::RectTransform>();
        if (child == nullptr)
            return;
        const engine::Vector2 anchored = child->GetAnchoredPosition();
        const engine::Vector2 pivot = child->GetPivot();
        const engine::Rect rect = child->GetRect();
        // The child's top or left edge, worked back from its pivot: a y of -300 with pivot 0.5 and
        // height 100 gives -250.
        const float edge = vertical ? anchored.y + (1.0f - pivot.y) * rect.height : anchored.x - pivot.x * rect.width;
        const engine::Rect contentRect = content->GetRect();
        const engine::Rect view = scroll.ViewRect().GetRect();
        const float spare = vertical ? contentRect.height - view.height : contentRect.width - view.width;
        // Distances down from the top are negative, so the size alone is used: -250 over a spare
        // of 500 gives 0.5. A positive offset therefore shortens a vertical move and lengthens a
        // horizontal one. Content that fits stays at its start.
        t = spare > 0 ? engine::Mathf::Clamp01(std::abs((edge + static_cast<float>(offset)) / spare)) : 0.0f;
    }
    const float target = vertical ? 1.0f - t : t;
    if (!useAnim) {
        if (vertical)
            scroll.SetVerticalNormalizedPosition(target);
        else
            scroll.SetHorizontalNormalizedPosition(target);
        return;
    }
    engine::Ref<engine::ScrollRect> ref = scroll;
    auto tween = engine::Tweens::To<float>(
        [ref, vertical] {
            return vertical ? ref->GetVerticalNormalizedPosition() : ref->GetHorizontalNormalizedPosition();
        },
        [ref, vertical](float v) {
            if (vertical)
                ref->SetVerticalNormalizedPosition(v);
            else
                ref->SetHorizontalNormalizedPosition(v);
        },
        target, kMoveToSeconds);
    tween->SetTarget(scroll).SetEase(engine::Ease::OutCubic);
}

} // namespace Zarn

/*
 * Moves a content rectangle inside a view in answer to drags, the wheel, scrollbars and leftover
 * speed. The input handlers set the content's anchored position at once, while OnLateFrame adds
 * gliding and springing back, measures the drag speed, and then updates the bars and raises the
 * value event if something changed. Both rely on _viewBounds and _contentBounds, which
 * UpdateBounds measures in the view's local space and which must be fresh before CalculateOffset
 * is asked how far the content lies past an end. The _prev fields hold what was last reported, so
 * several moves within a frame give one report.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Returns a reference so that the per-axis loops can write through it; axis 0 is x and any other
// value is y.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get())
        return *view;
    return GetRectTransform();
}

void ScrollRect::UpdateBounds() {
    const RectTransform& view = ViewRect();
    const Rect viewRect = view.GetRect();
    _viewBounds = {{viewRect.XMin(), viewRect.YMin()}, {viewRect.XMax(), viewRect.YMax()}};
    RectTransform* target = content.Get();
    if (target == nullptr) {
        // Without content both boxes are equal, so nothing is hidden and no offset arises.
        _contentBounds = _viewBounds;
        return;
    }
    const Matrix4x4 toView = view.WorldToLocal();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // The box starts inside out, so the first corner replaces both ends.
    Vector2 max{-min.x, -min.y};
    // Going through world corners takes the content's own scale and rotation into account; a
    // rotated content is measured by the upright box around it.
    for (const Vector3& corner : target->GetWorldCorners()) {
        const Vector3 local = toView.MultiplyPoint3x4(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // Content shorter than the view counts as filling it, around its pivot, so that it stays
    // where its pivot puts it rather than being pushed to an end.
    const Vector2 pivot = target->GetPivot();
    // With a view 100 high, content 60 high and a pivot y of 1, the excess is 40: min drops by 40
    // and max stays, so the content keeps to the top. Afterwards the content box is at least as
    // large as the view on both axes, which CalculateOffset and the normalised positions build on.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(_viewBounds.Size(), axis) - (At(max, axis) - At(min, axis));
        if (excess > 0) {
            At(min, axis) -= excess * At(pivot, axis);
            At(max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    _contentBounds = {min, max};
}

// Works on the last measured bounds, so `delta` must be counted from the position the content had
// at that measurement. A negative x means the content's left edge has come inside the view and
// must go back left; a positive x means its right edge falls short. As the content box is never
// smaller than the view, just one end can be open per axis. Gaps up to 0.001 are ignored, so
// rounding does not start a spring.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    const Vector2 min = _contentBounds.min + delta;
    const Vector2 max = _contentBounds.max + delta;
    if (horizontal) {
        const float minOffset = _viewBounds.min.x - min.x;
        const float maxOffset = _viewBounds.max.x - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = _viewBounds.min.y - min.y;
        const float maxOffset = _viewBounds.max.y - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Turns the distance pulled past an end into the distance shown, keeping its sign. It grows ever
// more slowly and stays below viewSize: in a view of 200, a pull of 100 gives (1 - 1 / 1.275) *
// 200, about 43.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// An axis that is switched off keeps its current coordinate, whatever the caller worked out for
// it. The bounds are measured again after a move, so that later offset calculations in the same
// frame start from the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* target = content.Get();
    if (target == nullptr)
        return;
    const Vector2 current = target->GetAnchoredPosition();
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position != current) {
        target->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    // A press stops gliding content at once, before it is known whether a drag will follow.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !content)
        return;
    UpdateBounds();
    const auto cursor = RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position,
                                                                                 eventData.PressEventCamera());
    if (!cursor)
        return;
    // The cursor and the content position are stored as a pair; OnDrag derives each new position
    // from them.
    _pointerStartLocalCursor = *cursor;
    _contentStartPosition = content->GetAnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != InputButton::Left || !IsActive() || !content)
        return;
    const auto cursor = RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position,
                                                                                 eventData.PressEventCamera());
    if (!cursor)
        return;
    UpdateBounds();
    // Counted from the start of the drag rather than from the last event, so rounding does not add
    // up and the rubber effect is not applied to its own earlier result.
    Vector2 position = _contentStartPosition + (*cursor - _pointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    // This puts the content exactly at the end it was pulled past. Clamped movement stops there;
    // elastic movement then gives back a damped part of the pull. With a view 200 wide and a pull
    // 100 too far right, offset.x is -100 and RubberDelta about -43, so the content ends up 43
    // past the end.
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, _viewBounds.Size().x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, _viewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content)
        return;
    UpdateBounds();
    // Rolling the wheel away from the player shows what lies above.
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;
    // A view that scrolls along one axis takes the stronger of the two wheel directions, so a
    // plain wheel also moves a horizontal list: a scroll of y = 1 becomes x = -1 and shifts the
    // content left.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    // Makes the spring in OnLateFrame three times slower for this frame, so that it pulls less
    // hard against the wheel.
    if (eventData.IsScrolling())
        _scrolling = true;
    Vector2 position = content->GetAnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be wheeled past its end here; OnLateFrame brings it back.
    if (movementType == MovementType::Clamped)
        position = position + CalculateOffset(position - content->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnLateFrame() {
    RectTransform* target = content.Get();
    if (target == nullptr)
        return;
    // Pending canvas updates run before the measurement, so the bounds include any size they give
    // the content.
    if (CanvasUpdateRegistry::HasPendingWork())
        CanvasUpdateRegistry::PerformUpdate();
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    // A drag holds off both gliding and springing, since OnDrag places the content itself. Nothing
    // moves when no time has passed.
    if (dt > 0 && !_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = target->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(_velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                const float smoothTime = _scrolling ? elasticity * 3 : elasticity;
                float& value = At(position, axis);
                // The target is the nearest position inside the ends. SmoothDamp also updates
                // `speed`, which carries the motion on into the next frame.
                value = Mathf::SmoothDamp(value, value + At(offset, axis), speed, smoothTime,
                                          std::numeric_limits<float>::infinity(), dt);
                // Speeds below one unit per second are cut to zero, so the movement comes to an
                // end instead of creeping on.
                if (std::fabs(speed) < 1)
                    speed = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to about 367 after half a second, in however many
                // frames.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1)
                    speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position = position + CalculateOffset(position - target->GetAnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        // _prevPosition still holds the place from the previous late frame, so this must come
        // before UpdatePrevData below. Blending by dt * 10, or 0.16 for a frame of 0.016 s,
        // smooths out jerky pointer movement, and the result is the speed the content glides on
        // with after release.
        const Vector2 measured = (target->GetAnchoredPosition() - _prevPosition) * (1 / dt);
        _velocity = Vector2::Lerp(_velocity, measured, dt * 10);
    }
    if (!_hasPrevData || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        target->GetAnchoredPosition() != _prevPosition) {
        UpdateScrollbars();
        _onValueChanged.Invoke(GetNormalizedPosition());
        // Stored after the listeners have run, so a move made by a listener counts as already seen
        // and does not raise the event again next frame.
        UpdatePrevData();
    }
    _scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    _prevPosition = content ? content->GetAnchoredPosition() : Vector2{};
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrevData = true;
}

Vector2 ScrollRect::GetNormalizedPosition() {
    return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// The hidden length to the left of the view over the whole hidden length: with the view starting
// at 0, the content at -50 and 200 hidden, the result is 0.25. While the content is stretched past
// an end the result lies outside 0 to 1.
float ScrollRect::GetHorizontalNormalizedPosition() {
    UpdateBounds();
    const float hidden = _contentBounds.Size().x - _viewBounds.Size().x;
    // Guards the division when the content just fills the view; the answer is then one of the two
    // ends.
    if (hidden <= 0.001f)
        return _viewBounds.min.x > _contentBounds.min.x ? 1.0f : 0.0f;
    return (_viewBounds.min.x - _contentBounds.min.x) / hidden;
}

float ScrollRect::GetVerticalNormalizedPosition() {
    UpdateBounds();
    const float hidden = _contentBounds.Size().y - _viewBounds.Size().y;
    if (hidden <= 0.001f)
        return _viewBounds.min.y > _contentBounds.min.y ? 1.0f : 0.0f;
    return (_viewBounds.min.y - _contentBounds.min.y) / hidden;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(value, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(value, 1);
}

// The inverse of the normalised getters. With the view starting at 0 and 200 hidden, a value of
// 0.25 wants the content's lower edge at -50; if it is at -80, the shift is 30. The value is not
// clamped here.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* target = content.Get();
    if (target == nullptr)
        return;
    UpdateBounds();
    const float hidden = At(_contentBounds.Size(), axis) - At(_viewBounds.Size(), axis);
    const float wantedMin = At(_viewBounds.min, axis) - value * hidden;
    const float shift = wantedMin - At(_contentBounds.min, axis);
    if (std::fabs(shift) <= 0.01f)
        return;
    Vector2 position = target->GetAnchoredPosition();
    At(position, axis) += shift;
    target->SetAnchoredPosition(position);
    // Otherwise leftover speed would carry the content away from the place just set.
    At(_velocity, axis) = 0;
    UpdateBounds();
}

void ScrollRect::UpdateScrollbars() {
    // While the flag is set, the bar handlers ignore value changes, so bringing a bar up to date
    // cannot scroll the content in turn.
    _updatingScrollbars = true;
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        const float size = _contentBounds.Size().x > 0 ? _viewBounds.Size().x / _contentBounds.Size().x : 1.0f;
        bar->SetSize(std::clamp(size, 0.0f, 1.0f));
        bar->SetValueWithoutNotify(GetHorizontalNormalizedPosition());
        ShowScrollbar(*bar, size);
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        const float size = _contentBounds.Size().y > 0 ? _viewBounds.Size().y / _contentBounds.Size().y : 1.0f;
        bar->SetSize(std::clamp(size, 0.0f, 1.0f));
        bar->SetValueWithoutNotify(GetVerticalNormalizedPosition());
        ShowScrollbar(*bar, size);
    }
    _updatingScrollbars = false;
}

void ScrollRect::ShowScrollbar(Scrollbar& bar, float size) const {
    // Within a thousandth of the view the content counts as fitting: layouts round to fractions.
    constexpr float kFits = 0.999f;
    if (autoHideScrollbars)
        bar.GetGameObject().SetActive(size < kFits);
}

void ScrollRect::OnHorizontalScrollbar(float value) {
    if (!_updatingScrollbars)
        SetNormalizedPosition(value, 0);
}

void ScrollRect::OnVerticalScrollbar(float value) {
    if (!_updatingScrollbars)
        SetNormalizedPosition(value, 1);
}

void ScrollRect::OnEnabled() {
    // Makes the next late frame refresh the bars and raise the event even if nothing has moved.
    _hasPrevData = false;
    // The bars are connected here, so they must be set before the view is enabled.
    if (Scrollbar* bar = horizontalScrollbar.Get())
        bar->OnValueChanged().Add({this, &ScrollRect::OnHorizontalScrollbar});
    if (Scrollbar* bar = verticalScrollbar.Get())
        bar->OnValueChanged().Add({this, &ScrollRect::OnVerticalScrollbar});
}

void ScrollRect::OnDisabled() {
    if (Scrollbar* bar = horizontalScrollbar.Get())
        bar->OnValueChanged().Remove({this, &ScrollRect::OnHorizontalScrollbar});
    if (Scrollbar* bar = verticalScrollbar.Get())
        bar->OnValueChanged().Remove({this, &ScrollRect::OnVerticalScrollbar});
    _velocity = {};
    // Later drag events are ignored until a new drag begins.
    _dragging = false;
}

} // namespace engine

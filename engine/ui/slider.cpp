/*
 * Turns pointer positions and direction keys into a value in a range, and draws that value by
 * moving anchors. A press or drag runs through UpdateDrag and SetNormalizedValue, a key through
 * OnMove, and both end in Set. Changing the range or the rounding sends the current value through
 * Set again, while a new direction only redraws.
 */
#include "engine/ui/slider.h"

#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // The event fires only if the new limit moves the value: with 5 in a range of 0 to 10, a
    // minimum of 8 stores and reports 8, while a minimum of 3 just redraws.
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

float Slider::ClampValue(float value) const {
    // std::clamp needs its lower bound first, so the ends are sorted here and may be set in either
    // order.
    value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    // In the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    if (_wholeNumbers)
        value = std::nearbyint(value);
    return value;
}

void Slider::Set(float value, bool sendCallback) {
    value = ClampValue(value);
    if (_value == value) {
        // An unchanged value still needs a redraw, since the range around it may be new and the
        // same value then sits elsewhere.
        UpdateVisuals();
        return;
    }
    // Stored before the event is raised, so a listener that calls GetValue reads the new value.
    _value = value;
    UpdateVisuals();
    if (sendCallback)
        _onValueChanged.Invoke(value);
}

float Slider::GetNormalizedValue() const {
    // Equal ends would divide by zero. Swapped ends work, as both differences turn negative: 7.5
    // between 10 and 0 gives -2.5 / -10 = 0.25.
    if (_maxValue == _minValue)
        return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_minValue + (_maxValue - _minValue) * value);
}

int Slider::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

float Slider::StepSize() const {
    // A tenth of a small whole-number range would be rounded away: from 1 in a range of 0 to 3,
    // adding 0.3 gives 1.3 and then 1 again.
    return _wholeNumbers ? 1.0f : (_maxValue - _minValue) * 0.1f;
}

void Slider::UpdateVisuals() {
    // The position along the axis from the left or bottom edge. At a quarter of the range,
    // RightToLeft gives t = 0.75, so the fill spans 0.75 to 1 and both handle anchors sit at 0.75.
    const float t = ReverseValue() ? 1 - GetNormalizedValue() : GetNormalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        // The fill grows from the slider's start, which is the far end when reversed.
        if (ReverseValue())
            (axis == 0 ? min.x : min.y) = t;
        else
            (axis == 0 ? max.x : max.y) = t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        (axis == 0 ? min.x : min.y) = t;
        (axis == 0 ? max.x : max.y) = t;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the handle's parent, or the fill's, or the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* handle = handleRect.Get())
        track = handle->GetParentRect();
    if (track == nullptr && fillRect)
        track = fillRect->GetParentRect();
    if (track == nullptr)
        track = &GetRectTransform();
    const Rect rect = track->GetRect();
    const float length = Axis() == 0 ? rect.width : rect.height;
    // A track without length has no position to measure and would divide by zero, so the value
    // stays.
    if (length <= 0)
        return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                                eventData.PressEventCamera());
    if (!local)
        return;
    // Subtracting the rectangle's own edge makes the distance independent of the pivot: with x =
    // -100 and width 200, a local x of -50 lies 50 along, so t = 0.25.
    const float along = Axis() == 0 ? local->x - rect.x : local->y - rect.y;
    const float t = std::clamp(along / length, 0.0f, 1.0f);
    SetNormalizedValue(ReverseValue() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base class sees the press for any button and in any state; only the value change is
    // guarded.
    Selectable::OnPointerDown(eventData);
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractableInHierarchy())
        return;
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractableInHierarchy())
        return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The value follows the pointer from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractableInHierarchy()) {
        Selectable::OnMove(eventData);
        return;
    }
    const bool horizontal = Axis() == 0;
    float step = 0;
    switch (eventData.moveDir) {
    case MoveDirection::Left:
    case MoveDirection::Right:
        if (horizontal)
            step = eventData.moveDir == MoveDirection::Right ? StepSize() : -StepSize();
        break;
    case MoveDirection::Up:
    case MoveDirection::Down:
        if (!horizontal)
            step = eventData.moveDir == MoveDirection::Up ? StepSize() : -StepSize();
        break;
    case MoveDirection::None:
        break;
    }
    // Zero means the key runs across the slider's axis, so the base class gets the move instead.
    if (step == 0) {
        Selectable::OnMove(eventData);
        return;
    }
    if (ReverseValue())
        step = -step;
    Set(_value + step, true);
    // The move is used up even at an end of the range, where clamping leaves the value as it was.
    eventData.Use();
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // Brings the value into range and places the fill and handle without raising the event.
    Set(_value, false);
}

} // namespace engine

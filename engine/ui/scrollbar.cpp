/*
 * Turns presses and drags on a track into a value from 0 to 1 and places the handle to match.
 * Pointer events pass through UpdateDrag to Set, which stores the value, moves the handle by its
 * anchors and then tells listeners. A scroll view goes the other way with SetSize and
 * SetValueWithoutNotify, which move the handle silently.
 */
#include "engine/ui/scrollbar.h"

#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Scrollbar::GetValue() const {
    if (_numberOfSteps > 1)
        return std::round(_value * static_cast<float>(_numberOfSteps - 1)) / static_cast<float>(_numberOfSteps - 1);
    return _value;
}

void Scrollbar::SetSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool sendCallback) {
    const float before = GetValue();
    _value = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
    // Compares snapped values, so a drag between two stops raises no event: with 5 steps, 0.4 and
    // 0.45 both read as 0.5.
    if (sendCallback && before != GetValue())
        _onValueChanged.Invoke(GetValue());
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (handle == nullptr)
        return;
    // The handle can travel over what its size leaves free. Size 0.2 and value 0.5 give anchors
    // 0.4 to 0.6; reversed, value 0.25 gives 0.6 to 0.8.
    const float movement = std::clamp(GetValue(), 0.0f, 1.0f) * (1 - _size);
    float start = movement;
    float end = movement + _size;
    if (Reversed()) {
        start = 1 - movement - _size;
        end = 1 - movement;
    }
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    (Axis() == 0 ? min.x : min.y) = start;
    (Axis() == 0 ? max.x : max.y) = end;
    handle->SetAnchors(min, max);
}

RectTransform* Scrollbar::Track() const {
    // The handle's anchors are fractions of its parent, so pointer positions must be measured in
    // that same rectangle.
    if (RectTransform* handle = handleRect.Get())
        return handle->GetParentRect();
    return &GetRectTransform();
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* track = Track();
    if (track == nullptr)
        return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                                eventData.PressEventCamera());
    if (!local)
        return;
    const Rect rect = track->GetRect();
    const float length = (Axis() == 0 ? rect.width : rect.height) * (1 - _size);
    // A handle as long as its track has nowhere to go, and the division below needs a positive
    // length.
    if (length <= 0)
        return;
    const float handleLength = (Axis() == 0 ? rect.width : rect.height) * _size;
    // On a track of 200 with size 0.2, a pointer 120 along and no grab offset gives 120 - 20 = 100
    // of 160, so 0.625; the handle then spans 100 to 140, centred on the pointer.
    const float along = (Axis() == 0 ? local->x - rect.x : local->y - rect.y) - _grabOffset - handleLength / 2;
    const float t = std::clamp(along / length, 0.0f, 1.0f);
    Set(Reversed() ? 1 - t : t, true);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    _grabOffset = 0;
    RectTransform* handle = handleRect.Get();
    if (handle == nullptr || eventData.button != InputButton::Left || !IsInteractableInHierarchy())
        return;
    // A press on the handle keeps the handle where it was grabbed; a press beside it jumps.
    const auto onHandle = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                                   eventData.PressEventCamera());
    const Rect handleArea = handle->GetRect();
    if (onHandle && handleArea.Contains(*onHandle)) {
        const Vector2 centre{handleArea.x + handleArea.width / 2, handleArea.y + handleArea.height / 2};
        _grabOffset = Axis() == 0 ? onHandle->x - centre.x : onHandle->y - centre.y;
        return;
    }
    UpdateDrag(eventData);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractableInHierarchy())
        return;
    UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The handle follows the pointer from the first movement.
    eventData.useDragThreshold = false;
}

void Scrollbar::OnEnabled() {
    Selectable::OnEnabled();
    UpdateVisuals();
}

} // namespace engine

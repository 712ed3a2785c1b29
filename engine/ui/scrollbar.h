#pragma once

#include "engine/base/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/selectable.h"

#include <cstdint>

namespace engine {

class RectTransform;

/// A bar whose handle shows which part of a scroll view's content is in view: `size` is the
/// visible share, `value` the position from 0 to 1. Dragging the handle or pressing the track
/// moves the value; with `numberOfSteps` above 1 the value snaps to that many stops.
class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    float GetValue() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float GetSize() const { return _size; }
    void SetSize(float size);
    int GetNumberOfSteps() const { return _numberOfSteps; }

    Event<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    virtual void Set(float value, bool sendCallback);
    void UpdateVisuals();
    /// Sets the value so that the handle's centre lies under the pointer, less the grab offset.
    void UpdateDrag(const PointerEventData& eventData);
    void OnEnabled() override;

private:
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    RectTransform* Track() const;

    Event<float> _onValueChanged;
    float _value = 0;
    float _size = 0.2f;
    int _numberOfSteps = 0;
    float _grabOffset = 0;
};

} // namespace engine

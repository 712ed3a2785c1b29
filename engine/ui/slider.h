#pragma once

#include "engine/base/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/selectable.h"

#include <cstdint>

namespace engine {

class RectTransform;

/// A value between `minValue` and `maxValue` that the player sets by pressing or dragging
/// along the slider, or with the arrow keys while it is selected. The fill rectangle spans
/// from the start to the value and the handle sits at the value, both by their anchors
/// inside their parents. Every change of value, dragging and keys included, goes through
/// `Set`, which subclasses override to round or step the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    float GetMinValue() const { return _minValue; }
    void SetMinValue(float value);
    float GetMaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool GetWholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);

    float GetValue() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as a fraction of the range, 0 at the minimum.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float value);

    Event<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    /// Clamps (and with whole numbers rounds) the value, stores it, redraws and, when asked,
    /// raises the value-changed event.
    virtual void Set(float value, bool sendCallback);
    virtual float ClampValue(float value) const;
    void UpdateVisuals();
    /// Moves the value to where the pointer is along the slider's track.
    void UpdateDrag(const PointerEventData& eventData);

    void OnEnabled() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

    int Axis() const;
    bool ReverseValue() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    float StepSize() const;

    Direction _direction = Direction::LeftToRight;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;

private:
    Event<float> _onValueChanged;
};

} // namespace engine

#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/binding_direction.h"
#include "game/ui/binding/color_binding.h"
#include "game/ui/binding/numeric_binding.h"

namespace Zarn {

// Bindings to view values that raise no change event (a transform, a rectangle's size, a
// scroll position, a slider): the view is read every frame and a move is written into the
// model; model changes are written into the view, which is read back at once so that the
// binding's own write is not taken for the player's. `Direction` says which ways run;
// `InitialValue` says whether the model or the view wins at the start.

/// A polled number.
class PollingNumericBinding : public NumericBinding {
public:
    BindingDirection Direction = BindingDirection::ModelToViewOnly;
    BindingInitialValue InitialValue = BindingInitialValue::TakeFromModel;

protected:
    /// The view's value now.
    virtual double GetValue() = 0;
    virtual void ApplyNewPollingValue(double value) = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    void ApplyNewValue(double value) override;

private:
    bool _initialised = false;
    double _previous = 0.0;
};

/// A polled fraction of [`Min`, `Max`]: the view holds the fraction, the model the number.
class PollingCustomBoundsNumericBinding : public CustomBoundsNumericBinding {
public:
    BindingDirection Direction = BindingDirection::ModelToViewOnly;
    BindingInitialValue InitialValue = BindingInitialValue::TakeFromModel;

protected:
    virtual double GetValue() = 0;
    virtual void ApplyNewPollingCustomBoundsValue(double fraction) = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    void ApplyNewCustomBoundsValue(double fraction) override;

private:
    bool _initialised = false;
    double _previous = 0.0;
};

/// A polled 2D vector.
class PollingVector2Binding : public Vector2Binding {
public:
    BindingDirection Direction = BindingDirection::ModelToViewOnly;
    BindingInitialValue InitialValue = BindingInitialValue::TakeFromModel;

protected:
    virtual engine::Vector2 GetValue() = 0;
    virtual void ApplyNewPollingValue(engine::Vector2 value) = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    void ApplyNewValue(engine::Vector2 value) override;

private:
    bool _initialised = false;
    engine::Vector2 _previous;
};

/// A polled 3D vector.
class PollingVector3Binding : public Vector3Binding {
public:
    BindingDirection Direction = BindingDirection::ModelToViewOnly;
    BindingInitialValue InitialValue = BindingInitialValue::TakeFromModel;

protected:
    virtual engine::Vector3 GetValue() = 0;
    virtual void ApplyNewPollingValue(engine::Vector3 value) = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    void ApplyNewValue(engine::Vector3 value) override;

private:
    bool _initialised = false;
    engine::Vector3 _previous;
};

} // namespace Zarn

/*
 * Implements the polling cycle once, in `Polling`, and applies it to numbers, bounded fractions
 * and vectors. Each binding builds a short-lived `Polling` whose references point at its own
 * `_initialised` and `_previous`, so the state outlives the helper. `FirstFrame` and `Frame` carry
 * view values into the model, and `ModelChanged` carries model values into the view. All three
 * compare with or update the same previous view value, which is how a binding tells an outside
 * move from its own write.
 */
#include "game/ui/binding/polling_bindings.h"

#include <cmath>

namespace Zarn {
namespace {

// The caller replaces the previous value only after a move, so slow drift adds up: steps of 4e-8
// are ignored twice, and the third makes 1.2e-7 and is reported.
bool Moved(double a, double b) {
    return std::abs(a - b) > 1e-7;
}
bool Moved(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    // Compares squared length and so needs no root: 1e-10 stands for a distance of 1e-5. A shift
    // of 5e-6 along x gives 2.5e-11 and is ignored.
    return dx * dx + dy * dy >= 1e-10f;
}
bool Moved(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz >= 1e-10f;
}

// The three steps every polling binding shares. `read` reads the view, `toModel` writes a view
// value into the model (with the echo suppressed), `toView` writes a model value into the view.
template <typename T>
struct Polling {
    BindingDirection direction;
    BindingInitialValue initialValue;
    bool& initialised;
    T& previous;

    template <typename Read, typename ToModel>
    void FirstFrame(Read read, ToModel toModel) {
        if (initialValue != BindingInitialValue::TakeFromView)
            return;
        // From here on `ModelChanged` lets model values through, as the view's starting value has
        // been taken.
        initialised = true;
        previous = read();
        toModel(previous);
    }
    template <typename Read, typename ToModel>
    void Frame(Read read, ToModel toModel) {
        if (!BindingDirectionExtensions::NeedsViewTracking(direction))
            return;
        const T now = read();
        if (!Moved(now, previous))
            return;
        // Stored before the model is written. A model change set off by that write may store its
        // own read-back, which a later assignment would overwrite with the older value.
        previous = now;
        toModel(now);
    }
    template <typename Read, typename ToView>
    void ModelChanged(const T& value, Read read, ToView toView) {
        // Until the first frame has read the view, a model value must not reach it, or the
        // starting value to be taken would be lost.
        if (!initialised && initialValue == BindingInitialValue::TakeFromView)
            return;
        initialised = true;
        if (!BindingDirectionExtensions::NeedsViewUpdate(direction))
            return;
        toView(value);
        // The view may clamp or round what it was given, so the reference is what it now holds. If
        // 1.5 is clamped to 1, keeping 1.5 would look like a move next frame and write 1 into the
        // model.
        previous = read();
    }
};

} // namespace

void PollingNumericBinding::OnFirstFrame() {
    NumericBinding::OnFirstFrame();
    // `GetValue` here is the virtual one that reads the view; it hides the base's `GetValue`,
    // which reads the model. `SetValue` is the base's and writes the model.
    Polling<double>{Direction, InitialValue, _initialised, _previous}.FirstFrame([this] { return GetValue(); },
                                                                                 [this](double v) { SetValue(v); });
}

void PollingNumericBinding::OnFrame() {
    Polling<double>{Direction, InitialValue, _initialised, _previous}.Frame([this] { return GetValue(); },
                                                                            [this](double v) { SetValue(v); });
}

void PollingNumericBinding::ApplyNewValue(double value) {
    Polling<double>{Direction, InitialValue, _initialised, _previous}.ModelChanged(
        value, [this] { return GetValue(); }, [this](double v) { ApplyNewPollingValue(v); });
}

void PollingCustomBoundsNumericBinding::OnFirstFrame() {
    CustomBoundsNumericBinding::OnFirstFrame();
    // The compared value is the fraction, and only the write to the model converts it: with bounds
    // 0 and 200, a view at 0.25 writes 50.
    Polling<double>{Direction, InitialValue, _initialised, _previous}.FirstFrame(
        [this] { return GetValue(); }, [this](double v) { SetCustomBoundsNumericValue(v); });
}

void PollingCustomBoundsNumericBinding::OnFrame() {
    Polling<double>{Direction, InitialValue, _initialised, _previous}.Frame(
        [this] { return GetValue(); }, [this](double v) { SetCustomBoundsNumericValue(v); });
}

// Also reached when only a bound changes. If `Max` goes from 200 to 400 while the model stays at
// 100, the fraction drops from 0.5 to 0.25 and the read-back keeps that from returning as a move.
void PollingCustomBoundsNumericBinding::ApplyNewCustomBoundsValue(double fraction) {
    Polling<double>{Direction, InitialValue, _initialised, _previous}.ModelChanged(
        fraction, [this] { return GetValue(); }, [this](double v) { ApplyNewPollingCustomBoundsValue(v); });
}

void PollingVector2Binding::OnFirstFrame() {
    Vector2Binding::OnFirstFrame();
    Polling<engine::Vector2>{Direction, InitialValue, _initialised, _previous}.FirstFrame(
        [this] { return GetValue(); }, [this](engine::Vector2 v) { SetValue(v); });
}

void PollingVector2Binding::OnFrame() {
    Polling<engine::Vector2>{Direction, InitialValue, _initialised, _previous}.Frame(
        [this] { return GetValue(); }, [this](engine::Vector2 v) { SetValue(v); });
}

void PollingVector2Binding::ApplyNewValue(engine::Vector2 value) {
    Polling<engine::Vector2>{Direction, InitialValue, _initialised, _previous}.ModelChanged(
        value, [this] { return GetValue(); }, [this](engine::Vector2 v) { ApplyNewPollingValue(v); });
}

void PollingVector3Binding::OnFirstFrame() {
    Vector3Binding::OnFirstFrame();
    Polling<engine::Vector3>{Direction, InitialValue, _initialised, _previous}.FirstFrame(
        [this] { return GetValue(); }, [this](engine::Vector3 v) { SetValue(v); });
}

void PollingVector3Binding::OnFrame() {
    Polling<engine::Vector3>{Direction, InitialValue, _initialised, _previous}.Frame(
        [this] { return GetValue(); }, [this](engine::Vector3 v) { SetValue(v); });
}

// The view's write may drop a component, as a rectangle's size does with z; the read-back then
// stores the vector without it.
void PollingVector3Binding::ApplyNewValue(engine::Vector3 value) {
    Polling<engine::Vector3>{Direction, InitialValue, _initialised, _previous}.ModelChanged(
        value, [this] { return GetValue(); }, [this](engine::Vector3 v) { ApplyNewPollingValue(v); });
}

} // namespace Zarn

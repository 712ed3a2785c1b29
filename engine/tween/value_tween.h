#pragma once

#include "engine/math/vector.h"
#include "engine/tween/tween.h"

#include <functional>
#include <utility>

namespace engine {

/// A tween of one value read and written through a getter and a setter: a float, a vector, a
/// colour or a rotation (rotations are interpolated on the sphere). The start is read from the
/// getter when the tween first starts, unless `From` gave one; a restart replays from that same
/// start. Incremental loops move both ends on by the change of one loop.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    /// Adjusts the two ends once the start is known (a rotation's shortest way round).
    using Prepare = std::function<void(T& start, T& end)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _duration(std::max(0.0f, duration)) {}

    /// Starts from `start` instead of the value the getter gives.
    ValueTween& From(T start) {
        _start = start;
        _hasStart = true;
        return *this;
    }
    /// The end is an offset from the start.
    ValueTween& SetRelative(bool relative = true) {
        _relative = relative;
        return *this;
    }
    ValueTween& SetPrepare(Prepare prepare) {
        _prepare = std::move(prepare);
        return *this;
    }

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

    static T Interpolate(const T& a, const T& b, float t) {
        if constexpr (std::is_same_v<T, Quaternion>)
            return Quaternion::SlerpUnclamped(a, b, t);
        else
            return a + (b - a) * t;
    }

protected:
    float LoopDuration() const override { return _duration; }

    void Begin() override {
        if (!_hasStart && _getter)
            _start = _getter();
        if (_relative) {
            if constexpr (std::is_same_v<T, Quaternion>)
                _end = _start * _end;
            else
                _end = _start + _end;
        }
        if (_prepare)
            _prepare(_start, _end);
    }

    void Render(float position, int loop) override {
        T a = _start;
        T b = _end;
        if constexpr (!std::is_same_v<T, Quaternion>) {
            if (GetLoopMode() == LoopMode::Incremental && loop > 0) {
                const T change = (_end - _start) * float(loop);
                a = a + change;
                b = b + change;
            }
        }
        _setter(Interpolate(a, b, Progress(position)));
    }

private:
    Getter _getter;
    Setter _setter;
    Prepare _prepare;
    T _start{};
    T _end{};
    float _duration = 0.0f;
    bool _hasStart = false;
    bool _relative = false;
};

} // namespace engine

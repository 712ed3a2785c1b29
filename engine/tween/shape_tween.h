#pragma once

#include "engine/math/vector.h"
#include "engine/tween/tween.h"

#include <functional>

namespace engine {

/// A tween of a three-component value along a shape drawn around where it started: shakes,
/// punches and jumps. The shape gives the value at eased progress 0 ... 1 from the start value.
class ShapeTween : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;
    using Shape = std::function<Vector3(Vector3 start, float progress)>;

    ShapeTween(Getter getter, Setter setter, Shape shape, float duration);

    Vector3 StartValue() const { return _start; }

protected:
    float LoopDuration() const override { return _duration; }
    void Begin() override;
    void Render(float position, int loop) override;

private:
    Getter _getter;
    Setter _setter;
    Shape _shape;
    Vector3 _start;
    float _duration = 0.0f;
};

} // namespace engine

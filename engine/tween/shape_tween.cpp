/*
 * Moves a value along a shape: Begin reads the start value once, and Render passes that fixed
 * start to the shape with the eased progress.
 */
#include "engine/tween/shape_tween.h"

namespace engine {

ShapeTween::ShapeTween(Getter getter, Setter setter, Shape shape, float duration)
    : _getter(std::move(getter)), _setter(std::move(setter)), _shape(std::move(shape)),
      _duration(std::max(0.0f, duration)) {
    SetEase(Ease::Linear);
}

void ShapeTween::Begin() {
    _start = _getter();
}

void ShapeTween::Render(float position, int) {
    _setter(_shape(_start, Progress(position)));
}

} // namespace engine

/*
 * Keeps keyframes in strict time order and evaluates a curve through them. Keys enter through
 * AddKey, also from the constructor and MoveKey, and it refuses a second key at the same time.
 * Evaluate depends on both rules: the order for its binary search, the distinct times for a span
 * that is not zero.
 */
#include "engine/math/animation_curve.h"

#include "engine/base/errors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& key, float time) {
    return key.time < time;
}

} // namespace

// The keys may come in any order. Of two at the same time the first one stays, as AddKey's -1 is
// ignored here.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would make the slope divide by zero, so a single key with v0 remains and v1 is
    // dropped.
    if (t0 == t1)
        return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time, EarlierThan);
    if (at != _keys.end() && at->time == key.time)
        return -1;
    return static_cast<int>(_keys.insert(at, key) - _keys.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= Length())
        throw IndexError("key " + std::to_string(index) + " of a curve of " + std::to_string(Length()));
    const Keyframe old = _keys[static_cast<std::size_t>(index)];
    // The old key goes first so that it cannot clash with its own replacement when the time is
    // unchanged; it is put back if another key holds the new time.
    RemoveKey(index);
    const int moved = AddKey(key);
    if (moved < 0)
        AddKey(old);
    return moved;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length())
        throw IndexError("key " + std::to_string(index) + " of a curve of " + std::to_string(Length()));
    _keys.erase(_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0.0f;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;

    // For a time strictly between the ends this finds a key after the first, so next - 1 exists.
    const auto next = std::lower_bound(_keys.begin(), _keys.end(), time, EarlierThan);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;

    const float span = k1.time - k0.time;
    // s runs from 0 to 1 across the span, so the tangents, which are slopes per unit of time, are
    // multiplied by span below. With flat keys (0, 0) and (2, 10), time 1 gives s = 0.5, h00 = h01
    // = 0.5 and the value 5.
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

} // namespace engine

#pragma once

#include <vector>

namespace engine {

/// One key of an animation curve: the value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A curve of values over time through its keys, kept in time order. Between two keys it is the
/// cubic Hermite spline of their values and tangents (the slope leaving the earlier key and the
/// slope entering the later one); an infinite tangent holds the earlier value up to the next key.
/// Before the first key and after the last the curve holds their values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    /// Inserts the key in time order and returns its index; −1, leaving the curve as it was,
    /// when a key at that time exists already.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    /// Replaces the key at `index` and returns its new index (−1 if the time clashes with
    /// another key, which leaves the curve as it was).
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

    /// The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine

/*
 * Holds a clip's curves and events, and maps playback time into the clip. Its length is never set
 * directly: each curve or event added can only extend it, through Grow.
 */
#include "engine/animation/animation_clip.h"

#include "engine/math/mathf.h"

#include <algorithm>

namespace engine {

void AnimationClip::SetCurve(std::string path, ClipProperty property, AnimationCurve curve) {
    // An empty curve has no last key to read and leaves the length alone.
    if (!curve.Keys().empty())
        Grow(curve.Keys().back().time);
    _curves.push_back({std::move(path), property, {}, {}, std::move(curve)});
}

void AnimationClip::SetFieldCurve(std::string path, std::string component, std::string field, AnimationCurve curve) {
    if (!curve.Keys().empty())
        Grow(curve.Keys().back().time);
    _curves.push_back({std::move(path), ClipProperty::Field, std::move(component), std::move(field), std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string method, Value argument) {
    Grow(time);
    // Keeps events sorted by time; those at equal times stay in the order they were added.
    const auto at =
        std::upper_bound(_events.begin(), _events.end(), time, [](float t, const ClipEvent& e) { return t < e.time; });
    _events.insert(at, {time, std::move(method), std::move(argument)});
}

void AnimationClip::Grow(float time) {
    _length = std::max(_length, time);
}

float AnimationClip::WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0.0f)
        return 0.0f;
    // For length 2 and time 2.5, Loop gives 0.5, PingPong 1.5, and the other two 2.
    switch (mode) {
    case WrapMode::Loop:
        return Mathf::Repeat(time, length);
    case WrapMode::PingPong:
        return Mathf::PingPong(time, length);
    case WrapMode::Once:
    case WrapMode::ClampForever:
        return std::clamp(time, 0.0f, length);
    }
    return time;
}

} // namespace engine

#pragma once

#include "engine/base/value.h"
#include "engine/math/animation_curve.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// What a clip does past its end.
enum class WrapMode : std::uint8_t { Once, Loop, PingPong, ClampForever };

/// What one curve of a clip drives on the object at its path.
enum class ClipProperty : std::uint8_t {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    /// Active above one half.
    Active,
    /// A float field of a component, by class name and dotted path ("tint.a" for a colour's alpha).
    Field,
};

/// One curve of a clip and where it goes: the child at `path` below the animated object (empty
/// for the object itself).
struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::LocalPositionX;
    std::string component;
    std::string field;
    AnimationCurve curve;
};

/// A call made when playback passes `time`: the method of that name on the animated object's
/// components (found through reflection), with `argument` when it is set.
struct ClipEvent {
    float time = 0.0f;
    std::string method;
    Value argument;
};

/// Keyframed curves over named parts of an object, with events at times. A clip is shared data:
/// many objects can play it.
class AnimationClip {
public:
    std::string name;
    WrapMode wrapMode = WrapMode::Once;

    void SetCurve(std::string path, ClipProperty property, AnimationCurve curve);
    void SetFieldCurve(std::string path, std::string component, std::string field, AnimationCurve curve);
    void AddEvent(float time, std::string method, Value argument = {});

    const std::vector<ClipCurve>& Curves() const { return _curves; }
    const std::vector<ClipEvent>& Events() const { return _events; }
    /// The time of the last key or event.
    float Length() const { return _length; }

    /// The time within the clip that `time` of playback shows under `mode`.
    static float WrapTime(float time, float length, WrapMode mode);

private:
    void Grow(float time);

    std::vector<ClipCurve> _curves;
    std::vector<ClipEvent> _events;
    float _length = 0.0f;
};

} // namespace engine

#pragma once

#include "engine/math/vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the desktop's keys stand for on a phone: tilt, quick swipes and fingers held on named
/// controls, read from a small JSON file in content/input/:
///
///     { "swipeDistanceCm": 1.5, "swipeFrames": 4, "swipeOrigin": [0.5, 0.5],
///       "keys": { "A": {"tilt": "x", "amount": -0.5}, "Up": {"swipe": "up"},
///                 "Space": {"finger": "Fire"} } }
///
/// Tilt amounts add to the device's acceleration reading (in g) while the key is held. A tilt key
/// that also names a `"stick"` control steers that on-screen stick too, so the same keys work
/// whichever of the two the player chose: while any such key is held one finger rests on the
/// control, pushed `stickReach` pixels along each held key's axis (x to the right, the
/// tilt's y turned around, as pulling back on a phone is up on its stick), and it is the first
/// finger of the frame, so the stick sees it before any other. A swipe
/// key draws a one-finger swipe from `swipeOrigin` (a fraction of the screen) over `swipeFrames`
/// frames; a finger key holds a finger on the control's screen position while it is down. Keys
/// the map takes are not reported as keys, except while a text field takes typing.
class KeyMap {
public:
    enum class Axis { X, Y, Z };

    struct TiltKey {
        int key = 0;
        Axis axis = Axis::X;
        float amount = 0.0f;
        /// The stick control the key also pushes; empty for tilt alone.
        std::string stick;
    };
    struct SwipeKey {
        int key = 0;
        /// Unit direction on the screen, y up.
        Vector2 direction;
    };
    struct FingerKey {
        int key = 0;
        std::string control;
    };

    /// Reads the map; throws FormatError naming the source and what is wrong.
    static KeyMap Parse(std::string_view json, std::string_view sourceName);
    /// Reads a map file; throws Error when it cannot be read.
    static KeyMap Load(const std::string& path);

    const std::vector<TiltKey>& TiltKeys() const { return _tilt; }
    const std::vector<SwipeKey>& SwipeKeys() const { return _swipes; }
    const std::vector<FingerKey>& FingerKeys() const { return _fingers; }
    float SwipeDistanceCm() const { return _swipeDistanceCm; }
    int SwipeFrames() const { return _swipeFrames; }
    Vector2 SwipeOrigin() const { return _swipeOrigin; }
    float StickReach() const { return _stickReach; }

    /// True when the map gives the key a meaning of its own.
    bool Takes(int key) const;

private:
    std::vector<TiltKey> _tilt;
    std::vector<SwipeKey> _swipes;
    std::vector<FingerKey> _fingers;
    float _swipeDistanceCm = 1.5f;
    int _swipeFrames = 4;
    Vector2 _swipeOrigin{0.5f, 0.5f};
    float _stickReach = 200.0f;
};

} // namespace engine

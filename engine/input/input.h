#pragma once

#include "engine/input/key_map.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text being composed by an input method, not yet committed.
struct TextComposition {
    std::string text;
    int cursor = 0;
    int selectionLength = 0;
};

/// What the player does this frame, as the game reads it: touches, tilt, the back key, and the
/// keys, mouse buttons and typed text that a few classes read.
///
/// On a desktop the mouse's left button is finger 0, the wheel is a two-finger pinch around the
/// pointer, Escape is the back key, and the key map turns keys into tilt, swipes and fingers
/// held on named controls. Real touch screens give their fingers as they are.
///
/// Everything arrives as events, from the window system (EventPump) or injected by tests and
/// the walk driver, and takes effect at the next Update, once per frame, so that a frame sees
/// one consistent state. A finger that goes down and up between two frames is still seen down
/// for one frame.
class Input {
public:
    /// Screen position of a named control, or nothing when it is not on screen.
    using ControlResolver = std::function<std::optional<Vector2>(std::string_view control)>;

    static constexpr int kMouseFingerId = 0;
    /// Pixel radius at which a wheel pinch starts, and the gap factor of one wheel step.
    static constexpr float kWheelPinchRadius = 120.0f;
    static constexpr float kWheelStepFactor = 1.35f;
    /// Share of the way to a wheel step's spread that the fingers go each frame, so that one
    /// notch reads as a pinch that moves over several frames rather than a single jump.
    static constexpr float kWheelGlide = 0.5f;
    /// Seconds without a wheel step after which the wheel's pinch ends.
    static constexpr float kWheelPinchIdle = 0.2f;
    /// A touch that begins this soon and this near where the last one ended counts one tap more.
    static constexpr float kMultiTapInterval = 0.3f;
    static constexpr float kMultiTapRadius = 40.0f;

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The game's input, which EventPump feeds.
    static Input& Main();

    // -- Events. Positions are screen pixels, origin bottom-left, y up. --------------------

    void InjectPointerMove(Vector2 position);
    void InjectPointerDown(Vector2 position, int button = 0);
    void InjectPointerUp(Vector2 position, int button = 0);
    /// Wheel steps; positive rolls away from the player (zooms in).
    void InjectWheel(float steps);
    void InjectKeyDown(int key);
    void InjectKeyUp(int key);
    void InjectKeyDown(std::string_view keyName);
    void InjectKeyUp(std::string_view keyName);
    /// A finger of a real touch screen, named by the window system's id for it.
    void InjectTouchDown(std::int64_t sourceId, Vector2 position);
    void InjectTouchMove(std::int64_t sourceId, Vector2 position);
    void InjectTouchUp(std::int64_t sourceId, Vector2 position);
    void InjectText(std::string utf8);
    void InjectComposition(TextComposition composition);
    /// The window lost focus: fingers are cancelled and keys released.
    void InjectFocusLost();
    /// The device's acceleration sensor, in g; a desktop has none and keeps (0, 0, -1), the
    /// reading of a phone lying face up.
    void SetAccelerationReading(Vector3 reading);

    /// Starts the next frame at this input time (seconds): applies the events since the last.
    void Update(float time);

    // -- Reading. ------------------------------------------------------------------------

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    /// Throws IndexError outside 0..TouchCount()-1.
    const Touch& GetTouch(int index) const;
    std::span<const Touch> Touches() const { return _touches; }

    bool GetKey(int key) const { return _keysHeld.contains(key); }
    bool GetKeyDown(int key) const { return _keysDown.contains(key); }
    bool GetKeyUp(int key) const { return _keysUp.contains(key); }
    bool GetKey(std::string_view keyName) const;
    bool GetKeyDown(std::string_view keyName) const;
    bool GetKeyUp(std::string_view keyName) const;
    /// The back key went down this frame.
    bool BackKeyDown() const;
    /// True while any key or mouse button is held.
    bool AnyKey() const { return !_keysHeld.empty() || _buttonsHeld != 0; }

    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 MousePosition() const { return _mousePosition; }
    /// Wheel steps this frame.
    float MouseScrollDelta() const { return _scrollDelta; }

    /// The acceleration reading with the key map's tilt keys applied, in g.
    Vector3 Acceleration() const;

    /// Input fields ask for text while they are focused; the window system is told so.
    void StartTextInput() { _textInputActive = true; }
    void StopTextInput();
    bool TextInputActive() const { return _textInputActive; }
    /// Text committed this frame.
    const std::string& InputString() const { return _text; }
    const TextComposition& Composition() const { return _composition; }

    void SetKeyMap(KeyMap map);
    void SetControlResolver(ControlResolver resolver) { _resolver = std::move(resolver); }

    /// Dots per inch of the screen, for distances given in centimetres.
    void SetScreenDpi(float dpi) { _dpi = dpi; }
    float ScreenDpi() const { return _dpi; }
    /// Screen size in pixels: the window system's y runs top-down and is turned around, and the
    /// key map's swipes start at a fraction of the screen.
    void SetScreenSize(int width, int height) {
        _screenWidth = width;
        _screenHeight = height;
    }
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }

    float Time() const { return _time; }

private:
    struct PointerMove {
        Vector2 position;
    };
    struct PointerButton {
        Vector2 position;
        int button;
        bool down;
    };
    struct Wheel {
        float steps;
    };
    struct KeyEvent {
        int key;
        bool down;
    };
    struct TouchEvent {
        std::int64_t source;
        Vector2 position;
        TouchPhase phase;
    };
    struct TextEvent {
        std::string text;
    };
    struct CompositionEvent {
        TextComposition composition;
    };
    struct FocusLost {};
    using Event =
        std::variant<PointerMove, PointerButton, Wheel, KeyEvent, TouchEvent, TextEvent, CompositionEvent, FocusLost>;

    // A touch the input makes itself: the mouse, the wheel's two fingers, key map fingers.
    enum class Source : std::int64_t { Mouse = -1, WheelA = -2, WheelB = -3, StickKeys = -4 };
    struct Owned {
        std::int64_t source;
        int fingerId;
    };
    struct KeySwipe {
        int fingerId;
        Vector2 step;
        int stepsLeft;
    };

    std::vector<Event> _events;
    std::vector<Event> _deferred;
    std::vector<Touch> _touches;
    std::vector<Owned> _owners;
    std::vector<KeySwipe> _keySwipes;
    std::set<int> _keysHeld, _keysDown, _keysUp;
    // Keys the key map takes, held now.
    std::set<int> _mappedHeld;
    int _buttonsHeld = 0, _buttonsDown = 0, _buttonsUp = 0;
    Vector2 _mousePosition;
    float _scrollDelta = 0.0f;
    Vector3 _reading{0.0f, 0.0f, -1.0f};
    std::string _text;
    TextComposition _composition;
    bool _textInputActive = false;
    KeyMap _keyMap;
    ControlResolver _resolver;
    float _dpi = 160.0f;
    int _screenWidth = 1280;
    int _screenHeight = 720;
    float _time = 0.0f;
    std::int64_t _nextKeySource = -100;
    // The wheel's pinch.
    bool _wheelPinch = false;
    float _wheelRadius = kWheelPinchRadius;
    float _wheelTargetRadius = kWheelPinchRadius;
    float _wheelPending = 0.0f;
    float _wheelLastTime = 0.0f;
    Vector2 _wheelCentre;
    // The last touch that ended, for tap counts.
    Vector2 _lastTapPosition;
    float _lastTapTime = -1.0f;
    int _lastTapCount = 0;

    void Apply(Event& event);
    void ApplyKey(const KeyEvent& event);
    void ApplyButton(const PointerButton& event);
    void StepWheel();
    void StepKeySwipes();
    void FollowHeldControls();
    void StepStickKeys();

    Touch* FindTouch(int fingerId);
    Touch* FindBySource(std::int64_t source);
    bool BeganThisFrame(std::int64_t source);
    void BeginTouch(std::int64_t source, Vector2 position);
    void MoveTouch(std::int64_t source, Vector2 position);
    void EndTouch(std::int64_t source, Vector2 position, TouchPhase phase);
    int FreeFingerId() const;
    std::int64_t KeySource(int key) const;
};

} // namespace engine

/*
 * Collects injected events in a queue and turns them, once per Update, into the touches, keys,
 * buttons and text that the getters report. Update first drops what ended in the last frame and
 * clears the one-frame state, then applies deferred and new events in order, and last lets mapped
 * keys and the wheel move their made-up fingers. Every finger, real or made up, goes through
 * BeginTouch, MoveTouch and EndTouch under a source number, which _owners ties to its finger id. A
 * release that would hide a finger's first frame waits in _deferred for the next Update.
 */
#include "engine/input/input.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/input/keys.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

namespace {

constexpr float kCentimetresPerInch = 2.54f;
constexpr float kMinWheelRadius = 8.0f;
constexpr float kMaxWheelRadius = 4000.0f;
// Sources below this one belong to key map fingers; the key code is added below it.
constexpr std::int64_t kHeldKeySourceBase = -(std::int64_t{1} << 40);

// Each button has one bit, so button 2 gives 4. Numbers outside 0 to 7 give 0, which sets nothing
// and never reads as pressed.
int ButtonBit(int button) {
    return button >= 0 && button < 8 ? 1 << button : 0;
}

} // namespace

Input::Input() = default;
Input::~Input() = default;

Input& Input::Main() {
    static Input input;
    return input;
}

// The Inject methods only queue; touches, keys and positions stay as they are until Update.
void Input::InjectPointerMove(Vector2 position) {
    _events.emplace_back(PointerMove{position});
}
void Input::InjectPointerDown(Vector2 position, int button) {
    _events.emplace_back(PointerButton{position, button, true});
}
void Input::InjectPointerUp(Vector2 position, int button) {
    _events.emplace_back(PointerButton{position, button, false});
}
void Input::InjectWheel(float steps) {
    _events.emplace_back(Wheel{steps});
}
void Input::InjectKeyDown(int key) {
    _events.emplace_back(KeyEvent{key, true});
}
void Input::InjectKeyUp(int key) {
    _events.emplace_back(KeyEvent{key, false});
}
void Input::InjectKeyDown(std::string_view keyName) {
    InjectKeyDown(KeyFromName(keyName));
}
void Input::InjectKeyUp(std::string_view keyName) {
    InjectKeyUp(KeyFromName(keyName));
}
void Input::InjectTouchDown(std::int64_t sourceId, Vector2 position) {
    _events.emplace_back(TouchEvent{sourceId, position, TouchPhase::Began});
}
void Input::InjectTouchMove(std::int64_t sourceId, Vector2 position) {
    _events.emplace_back(TouchEvent{sourceId, position, TouchPhase::Moved});
}
void Input::InjectTouchUp(std::int64_t sourceId, Vector2 position) {
    _events.emplace_back(TouchEvent{sourceId, position, TouchPhase::Ended});
}
void Input::InjectText(std::string utf8) {
    _events.emplace_back(TextEvent{std::move(utf8)});
}
void Input::InjectComposition(TextComposition composition) {
    _events.emplace_back(CompositionEvent{std::move(composition)});
}
void Input::InjectFocusLost() {
    _events.emplace_back(FocusLost{});
}
// Unlike the injected events, the reading is replaced at once, without waiting for Update.
void Input::SetAccelerationReading(Vector3 reading) {
    _reading = reading;
}

void Input::StopTextInput() {
    _textInputActive = false;
    // Composition events are ignored while text input is off, so an unfinished composition would
    // otherwise stay.
    _composition = {};
}

void Input::SetKeyMap(KeyMap map) {
    _keyMap = std::move(map);
}

void Input::Update(float time) {
    const float previousTime = _time;
    _time = time;

    // Fingers that ended last frame are gone; the others stand still until an event moves them.
    std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
    // Touches must go first, because an owner is dropped once its finger can no longer be found.
    std::erase_if(_owners, [this](const Owned& owner) { return FindTouch(owner.fingerId) == nullptr; });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = time - previousTime;
    }
    _keysDown.clear();
    _keysUp.clear();
    _buttonsDown = 0;
    _buttonsUp = 0;
    _scrollDelta = 0.0f;
    _text.clear();

    // Taking the list out leaves _deferred empty for releases that Apply postpones in this pass.
    // The older events are applied ahead of the new ones.
    std::vector<Event> events = std::move(_deferred);
    _deferred.clear();
    events.insert(events.end(), std::make_move_iterator(_events.begin()), std::make_move_iterator(_events.end()));
    _events.clear();
    for (Event& event : events) {
        Apply(event);
    }

    StepKeySwipes();
    FollowHeldControls();
    StepStickKeys();
    StepWheel();
}

// Holds one finger on an on-screen stick for the tilt keys that name one. The finger lands on the
// stick's centre and is pulled to the pushed point from the next frame, so the drag starts at the
// centre.
void Input::StepStickKeys() {
    const std::int64_t source = static_cast<std::int64_t>(Source::StickKeys);
    std::string control;
    Vector2 push;
    for (const KeyMap::TiltKey& tilt : _keyMap.TiltKeys()) {
        if (tilt.stick.empty() || !_mappedHeld.contains(tilt.key)) {
            continue;
        }
        // One finger serves all these keys, so the last held one in the list decides the control.
        control = tilt.stick;
        // Only the sign of the amount counts, and Y is turned round: held keys with X 0.4 and Y
        // -0.2 push (1, 1). Opposite keys cancel out, which rests the finger on the centre.
        const float sign = tilt.amount > 0.0f ? 1.0f : (tilt.amount < 0.0f ? -1.0f : 0.0f);
        if (tilt.axis == KeyMap::Axis::X) {
            push.x += sign;
        } else if (tilt.axis == KeyMap::Axis::Y) {
            push.y -= sign;
        }
    }
    Touch* touch = FindBySource(source);
    if (control.empty() || !_resolver) {
        if (touch != nullptr && touch->phase != TouchPhase::Began) {
            EndTouch(source, touch->position, TouchPhase::Ended);
        }
        return;
    }
    const std::optional<Vector2> centre = _resolver(control);
    if (!centre) {
        return;
    }
    const Vector2 at = *centre + push * _keyMap.StickReach();
    if (touch == nullptr || !touch->IsDown()) {
        BeginTouch(source, *centre);
        // The stick's finger comes first, so that the stick takes it before any other finger.
        std::rotate(_touches.begin(), _touches.end() - 1, _touches.end());
        return;
    }
    if (touch->phase != TouchPhase::Began) {
        MoveTouch(source, at);
    }
}

void Input::Apply(Event& event) {
    if (auto* move = std::get_if<PointerMove>(&event)) {
        _mousePosition = move->position;
        if (FindBySource(static_cast<std::int64_t>(Source::Mouse)) != nullptr) {
            MoveTouch(static_cast<std::int64_t>(Source::Mouse), move->position);
        }
    } else if (auto* button = std::get_if<PointerButton>(&event)) {
        ApplyButton(*button);
    } else if (auto* wheel = std::get_if<Wheel>(&event)) {
        _scrollDelta += wheel->steps;
        // _scrollDelta lasts one frame for the getters, while _wheelPending is kept until
        // StepWheel uses it.
        _wheelPending += wheel->steps;
    } else if (auto* key = std::get_if<KeyEvent>(&event)) {
        ApplyKey(*key);
    } else if (auto* touch = std::get_if<TouchEvent>(&event)) {
        switch (touch->phase) {
        case TouchPhase::Began:
            BeginTouch(touch->source, touch->position);
            break;
        case TouchPhase::Moved:
            MoveTouch(touch->source, touch->position);
            break;
        default:
            // A finger that touched down since the last frame is seen down once before it lifts.
            if (BeganThisFrame(touch->source)) {
                _deferred.push_back(std::move(event));
            } else {
                EndTouch(touch->source, touch->position, touch->phase);
            }
            break;
        }
    } else if (auto* text = std::get_if<TextEvent>(&event)) {
        if (_textInputActive) {
            // Several commits in one frame add up, and each clears the composition.
            _text += text->text;
            _composition = {};
        }
    } else if (auto* composition = std::get_if<CompositionEvent>(&event)) {
        if (_textInputActive) {
            _composition = std::move(composition->composition);
        }
    } else if (std::holds_alternative<FocusLost>(event)) {
        for (const Owned& owner : std::vector<Owned>(_owners)) {
            // FindTouch finds every owner's finger here, since both lists grow together in
            // BeginTouch and are pruned together in Update.
            EndTouch(owner.source, FindTouch(owner.fingerId)->position, TouchPhase::Canceled);
        }
        // Held keys read as released this frame; mapped keys and running swipes are simply
        // forgotten.
        for (int key : _keysHeld) {
            _keysUp.insert(key);
        }
        _keysHeld.clear();
        _mappedHeld.clear();
        _keySwipes.clear();
        _buttonsUp |= _buttonsHeld;
        _buttonsHeld = 0;
    }
}

void Input::ApplyButton(const PointerButton& event) {
    const int bit = ButtonBit(event.button);
    _mousePosition = event.position;
    const auto mouse = static_cast<std::int64_t>(Source::Mouse);
    if (event.down) {
        _buttonsHeld |= bit;
        _buttonsDown |= bit;
        if (event.button == 0 && FindBySource(mouse) == nullptr) {
            BeginTouch(mouse, event.position);
        }
        return;
    }
    // The whole release waits, masks included, so a click within one frame shows the button held
    // in that frame and up in the next.
    if (event.button == 0 && BeganThisFrame(mouse)) {
        _deferred.emplace_back(event);
        return;
    }
    _buttonsHeld &= ~bit;
    _buttonsUp |= bit;
    if (event.button == 0 && FindBySource(mouse) != nullptr) {
        EndTouch(mouse, event.position, TouchPhase::Ended);
    }
}

// An ordinary key changes the held, down and up sets. A key the map takes stays out of them and
// becomes tilt, a finger or a swipe.
void Input::ApplyKey(const KeyEvent& event) {
    // While the player types, keys are keys: a chat line must not steer the plane or swipe.
    const bool typing = _textInputActive && !_mappedHeld.contains(event.key);
    // A mapped key already held when typing starts still takes the mapped path, so that its
    // release lets go of its finger.
    if (!_keyMap.Takes(event.key) || typing) {
        if (event.down) {
            // insert reports false for a key already held, so a repeated down is not a new press.
            if (_keysHeld.insert(event.key).second) {
                _keysDown.insert(event.key);
            }
        } else if (_keysHeld.erase(event.key) > 0) {
            _keysUp.insert(event.key);
        }
        return;
    }
    // Tilt keys are read from the held set; only fingers and swipes need more.
    const bool wasHeld = _mappedHeld.contains(event.key);
    if (event.down) {
        _mappedHeld.insert(event.key);
    } else {
        _mappedHeld.erase(event.key);
    }
    // This also drops a release whose press was not recorded as mapped.
    if (event.down == wasHeld) {
        return; // key repeat
    }
    for (const KeyMap::FingerKey& finger : _keyMap.FingerKeys()) {
        if (finger.key != event.key) {
            continue;
        }
        const std::int64_t source = KeySource(event.key);
        if (!event.down) {
            if (Touch* touch = FindBySource(source)) {
                if (BeganThisFrame(source)) {
                    _deferred.emplace_back(KeyEvent{event.key, false});
                    // The key goes back in as held, or the postponed release would be dropped as a
                    // stray one next frame.
                    _mappedHeld.insert(event.key);
                } else {
                    EndTouch(source, touch->position, TouchPhase::Ended);
                }
            }
            return;
        }
        const std::optional<Vector2> where = _resolver ? _resolver(finger.control) : std::nullopt;
        if (!where) {
            Log::Warning(
                fmt::format("Key {} holds control \"{}\", which is not on screen", KeyName(event.key), finger.control));
            return;
        }
        BeginTouch(source, *where);
        return;
    }
    if (!event.down) {
        return;
    }
    for (const KeyMap::SwipeKey& swipe : _keyMap.SwipeKeys()) {
        if (swipe.key != event.key) {
            continue;
        }
        const Vector2 origin{_keyMap.SwipeOrigin().x * static_cast<float>(_screenWidth),
                             _keyMap.SwipeOrigin().y * static_cast<float>(_screenHeight)};
        // Centimetres become pixels through the dpi: 2.54 cm at 160 dpi is 160 pixels, which over
        // 8 frames makes 20 per step.
        const float pixels = _keyMap.SwipeDistanceCm() * _dpi / kCentimetresPerInch;
        const int steps = _keyMap.SwipeFrames();
        // Each swipe gets a source of its own, so pressing the key again during a swipe starts
        // another finger.
        const std::int64_t source = _nextKeySource--;
        BeginTouch(source, origin);
        _keySwipes.push_back(
            {FindBySource(source)->fingerId, swipe.direction * (pixels / static_cast<float>(steps)), steps});
        return;
    }
}

// Moves each swipe finger one step per frame and lifts it in the frame after the last step. With 3
// steps, a finger that lands in frame 0 moves in frames 1 to 3 and ends in frame 4.
void Input::StepKeySwipes() {
    for (KeySwipe& swipe : _keySwipes) {
        Touch* touch = FindTouch(swipe.fingerId);
        if (touch == nullptr || touch->phase == TouchPhase::Began) {
            continue;
        }
        // A swipe keeps only its finger id, while MoveTouch and EndTouch need the source. A listed
        // touch has an owner, so the search succeeds.
        const auto owner =
            std::find_if(_owners.begin(), _owners.end(), [&](const Owned& o) { return o.fingerId == swipe.fingerId; });
        if (swipe.stepsLeft > 0) {
            MoveTouch(owner->source, touch->position + swipe.step);
            --swipe.stepsLeft;
        } else {
            EndTouch(owner->source, touch->position, TouchPhase::Ended);
        }
    }
    std::erase_if(_keySwipes, [this](const KeySwipe& swipe) {
        const Touch* touch = FindTouch(swipe.fingerId);
        return touch == nullptr || !touch->IsDown();
    });
}

void Input::FollowHeldControls() {
    if (!_resolver) {
        return;
    }
    for (const KeyMap::FingerKey& finger : _keyMap.FingerKeys()) {
        const std::int64_t source = KeySource(finger.key);
        const Touch* touch = FindBySource(source);
        // A finger that has just landed stays put for its first frame.
        if (touch == nullptr || !touch->IsDown() || touch->phase == TouchPhase::Began) {
            continue;
        }
        // A control that moves (the layout editor, an animation) takes its finger along.
        if (const std::optional<Vector2> where = _resolver(finger.control); where && *where != touch->position) {
            MoveTouch(source, *where);
        }
    }
}

// Plays the wheel as two fingers left and right of the pointer, whose distance from the centre
// glides toward a target; the pair lifts after a quiet spell.
void Input::StepWheel() {
    const auto a = static_cast<std::int64_t>(Source::WheelA);
    const auto b = static_cast<std::int64_t>(Source::WheelB);
    if (!_wheelPinch) {
        if (_wheelPending == 0.0f) {
            return;
        }
        // The pinch starts still; the steps that started it spread the fingers next frame.
        _wheelPinch = true;
        _wheelRadius = kWheelPinchRadius;
        _wheelTargetRadius = kWheelPinchRadius;
        // The centre is fixed for the whole pinch, so pointer moves do not drag the fingers along.
        _wheelCentre = _mousePosition;
        _wheelLastTime = _time;
        BeginTouch(a, _wheelCentre - Vector2{_wheelRadius, 0.0f});
        BeginTouch(b, _wheelCentre + Vector2{_wheelRadius, 0.0f});
        return;
    }
    if (_wheelPending != 0.0f) {
        // A turn back reverses at once, from where the fingers are, rather than finishing the glide.
        const bool reverses = (_wheelTargetRadius - _wheelRadius) * _wheelPending < 0.0f;
        // Mid-glide at 141 with a target of 162, a step of -1 works from 141 and aims at about
        // 104, while a step of +1 works from 162 and aims at about 219.
        const float from = reverses ? _wheelRadius : _wheelTargetRadius;
        // The step count is an exponent, so negative steps shrink the radius and fractions work
        // too. The lower limit keeps the fingers from meeting.
        _wheelTargetRadius =
            std::clamp(from * std::pow(kWheelStepFactor, _wheelPending), kMinWheelRadius, kMaxWheelRadius);
        _wheelPending = 0.0f;
    }
    if (_wheelRadius != _wheelTargetRadius) {
        const float left = _wheelTargetRadius - _wheelRadius;
        // Halving what is left would take many tiny moves to arrive, so less than a pixel is
        // jumped: from 120 to 162 the radius goes 141, 151.5 and on, and lands on 162 exactly.
        _wheelRadius = std::abs(left) < 1.0f ? _wheelTargetRadius : _wheelRadius + left * kWheelGlide;
        _wheelLastTime = _time;
        MoveTouch(a, _wheelCentre - Vector2{_wheelRadius, 0.0f});
        MoveTouch(b, _wheelCentre + Vector2{_wheelRadius, 0.0f});
        return;
    }
    // The quiet time runs from the last frame that moved the fingers.
    if (_time - _wheelLastTime >= kWheelPinchIdle) {
        _wheelPinch = false;
        // A loss of focus may have removed these fingers already, so each is looked up first.
        if (const Touch* touch = FindBySource(a)) {
            EndTouch(a, touch->position, TouchPhase::Ended);
        }
        if (const Touch* touch = FindBySource(b)) {
            EndTouch(b, touch->position, TouchPhase::Ended);
        }
    }
}

// Adds the held tilt keys to a copy, so the stored reading stays untouched and repeated calls do
// not build up.
Vector3 Input::Acceleration() const {
    Vector3 reading = _reading;
    for (const KeyMap::TiltKey& tilt : _keyMap.TiltKeys()) {
        if (!_mappedHeld.contains(tilt.key)) {
            continue;
        }
        switch (tilt.axis) {
        case KeyMap::Axis::X:
            reading.x += tilt.amount;
            break;
        case KeyMap::Axis::Y:
            reading.y += tilt.amount;
            break;
        case KeyMap::Axis::Z:
            reading.z += tilt.amount;
            break;
        }
    }
    return reading;
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw IndexError(fmt::format("Touch index {} is out of range (touch count {})", index, TouchCount()));
    }
    return _touches[static_cast<std::size_t>(index)];
}

bool Input::GetKey(std::string_view keyName) const {
    return GetKey(KeyFromName(keyName));
}
bool Input::GetKeyDown(std::string_view keyName) const {
    return GetKeyDown(KeyFromName(keyName));
}
bool Input::GetKeyUp(std::string_view keyName) const {
    return GetKeyUp(KeyFromName(keyName));
}

bool Input::BackKeyDown() const {
    // The name is looked up on the first call only.
    static const int kBackKey = KeyFromName(kBackKeyName);
    return GetKeyDown(kBackKey);
}

bool Input::GetMouseButtonDown(int button) const {
    return (_buttonsDown & ButtonBit(button)) != 0;
}
bool Input::GetMouseButtonUp(int button) const {
    return (_buttonsUp & ButtonBit(button)) != 0;
}

// The pointer leads into _touches and holds only until touches are added, removed or reordered.
Touch* Input::FindTouch(int fingerId) {
    const auto it = std::find_if(_touches.begin(), _touches.end(),
                                 [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return it == _touches.end() ? nullptr : &*it;
}

// A finger that has ended is still found until the next Update, so callers that need it down must
// check IsDown.
Touch* Input::FindBySource(std::int64_t source) {
    const auto it =
        std::find_if(_owners.begin(), _owners.end(), [source](const Owned& owner) { return owner.source == source; });
    return it == _owners.end() ? nullptr : FindTouch(it->fingerId);
}

bool Input::BeganThisFrame(std::int64_t source) {
    const Touch* touch = FindBySource(source);
    return touch != nullptr && touch->phase == TouchPhase::Began;
}

// Takes the lowest free id from 1 up, as 0 is the mouse: with 1 and 3 in use it gives 2. Fingers
// that ended this frame still block their ids.
int Input::FreeFingerId() const {
    for (int id = 1;; ++id) {
        if (std::none_of(_touches.begin(), _touches.end(), [id](const Touch& touch) { return touch.fingerId == id; })) {
            return id;
        }
    }
}

// A key always gives the same source, which is how its release finds the finger its press began.
std::int64_t Input::KeySource(int key) const {
    return kHeldKeySourceBase - key;
}

void Input::BeginTouch(std::int64_t source, Vector2 position) {
    if (Touch* existing = FindBySource(source); existing != nullptr && existing->IsDown()) {
        return;
    }
    Touch touch;
    touch.fingerId = source == static_cast<std::int64_t>(Source::Mouse) ? kMouseFingerId : FreeFingerId();
    touch.position = position;
    touch.startPosition = position;
    touch.phase = TouchPhase::Began;
    touch.startTime = _time;
    // _lastTapTime is negative until a touch has ended, so the very first touch counts as 1.
    const bool quick = _lastTapTime >= 0.0f && _time - _lastTapTime <= kMultiTapInterval;
    const bool near = Vector2::Distance(position, _lastTapPosition) <= kMultiTapRadius;
    // A touch at 2.2 seconds, 20 pixels from one that ended at 2.0 with count 1, gets count 2.
    touch.tapCount = quick && near ? _lastTapCount + 1 : 1;
    _touches.push_back(touch);
    _owners.push_back({source, touch.fingerId});
}

void Input::MoveTouch(std::int64_t source, Vector2 position) {
    Touch* touch = FindBySource(source);
    if (touch == nullptr || !touch->IsDown()) {
        return;
    }
    // Several moves in one frame add up, so deltaPosition spans the whole frame.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // A touch that began this frame keeps Began even when it moves, or its start would go unseen.
    if (touch->phase != TouchPhase::Began && touch->deltaPosition != Vector2{}) {
        touch->phase = TouchPhase::Moved;
    }
}

// Marks the finger as ended but leaves it listed, so that readers can see the end; the next Update
// removes it.
void Input::EndTouch(std::int64_t source, Vector2 position, TouchPhase phase) {
    Touch* touch = FindBySource(source);
    if (touch == nullptr || !touch->IsDown()) {
        return;
    }
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = phase;
    // A cancelled touch leaves the tap record alone, so it does not count toward a multiple tap.
    if (phase == TouchPhase::Ended) {
        _lastTapPosition = position;
        _lastTapTime = _time;
        _lastTapCount = touch->tapCount;
    }
}

} // namespace engine

/*
 * Connects the process-wide gesture hub to the static event lists. On creation it installs the
 * touch filter, adds the recognisers and routes each event name to a member handler; a gesture
 * then goes from the hub through that handler and Publish to the subscribers of its list.
 * Destruction undoes the registrations through the ids and pointers kept at creation.
 */
#include "game/battle/input/ext_gestures.h"

#include "engine/input/gestures/drag_recognizer.h"
#include "engine/input/gestures/gesture_hub.h"
#include "engine/input/gestures/long_press_recognizer.h"
#include "engine/input/gestures/pinch_recognizer.h"
#include "engine/input/gestures/swipe_recognizer.h"
#include "engine/input/gestures/tap_recognizer.h"
#include "engine/input/gestures/twist_recognizer.h"
#include "engine/input/input.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "game/battle/input/present_swipe_recognizer.h"
#include "game/battle/input/update_swip_gesture_param.h"

#include <memory>

namespace Zarn {

namespace {

// Casts the gesture to the type that the list carries; one of another type is dropped without a
// call.
template <class G>
void Publish(engine::Event<G&>& list, engine::Gesture& gesture) {
    if (G* typed = gesture.As<G>())
        list.Invoke(*typed);
}

} // namespace

bool ExtGestures::IsTouchedGUI(int fingerId, engine::Vector2 position) {
    const engine::Input& input = engine::Input::Main();
    // A mouse press in this frame skips the touch check. Otherwise the finger must be among the
    // current touches and in its Began phase, so an unknown id or a finger already resting is
    // refused.
    if (!input.GetMouseButtonDown(0)) {
        const engine::Touch* touch = nullptr;
        for (int i = 0; i < input.TouchCount(); ++i)
            if (input.GetTouch(i).fingerId == fingerId)
                touch = &input.GetTouch(i);
        if (touch == nullptr || touch->phase != engine::TouchPhase::Began)
            return false;
    }
    engine::EventSystem* system = engine::EventSystem::Current();
    if (system == nullptr)
        return true;
    engine::PointerEventData pointer;
    pointer.eventSystem = system;
    pointer.pointerId = fingerId;
    pointer.position = position;
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(pointer, hits);
    // A single raycast hit of whatever kind refuses the touch, so a purely decorative graphic that
    // takes raycasts also blocks gestures over it.
    return hits.empty();
}

// The launch scene carries this hub on its lasting object, so every page finds it.
void ExtGestures::OnObjectCreated() {
    engine::GestureHub& hub = engine::GestureHub::Main();
    hub.SetGlobalTouchFilter(&ExtGestures::IsTouchedGUI);

    // The hub takes ownership of each recogniser; the plain pointers kept here serve to remove
    // them later.
    _recognizers.push_back(&hub.Add(std::make_unique<engine::TapRecognizer>()));
    auto& doubleTap = hub.Add(std::make_unique<engine::TapRecognizer>());
    // Single and double taps come from the same recogniser class, so this one needs its own event
    // name to reach its own handler.
    doubleTap.eventName = "OnDoubleTap";
    doubleTap.requiredTaps = 2;
    _recognizers.push_back(&doubleTap);
    _recognizers.push_back(&hub.Add(std::make_unique<engine::SwipeRecognizer>()));
    _recognizers.push_back(&hub.Add(std::make_unique<engine::DragRecognizer>()));
    _recognizers.push_back(&hub.Add(std::make_unique<engine::LongPressRecognizer>()));
    _recognizers.push_back(&hub.Add(std::make_unique<engine::PinchRecognizer>()));
    _recognizers.push_back(&hub.Add(std::make_unique<engine::TwistRecognizer>()));
    _presentSwipe = &hub.Add(std::make_unique<PresentSwipeRecognizer>());
    _recognizers.push_back(_presentSwipe);

    auto& settings = GetGameObject().AddComponent<UpdateSwipGestureParam>();
    settings.recognizer = _presentSwipe;
    // The component also applies its settings when it is created, but its recogniser pointer is
    // set only after AddComponent returns, so they are applied again here.
    settings.Apply();

    // The stored callbacks capture this object, so their ids are kept and OnObjectDestroyed must
    // remove them before it goes. The hub reference is used only while routing.
    const auto route = [this, &hub](const char* name, void (ExtGestures::*handler)(engine::Gesture&)) {
        _handlerIds.push_back(
            hub.AddHandler(name, [this, handler](engine::Gesture& gesture) { (this->*handler)(gesture); }));
    };
    route("OnTap", &ExtGestures::OnTap);
    route("OnDoubleTap", &ExtGestures::OnDoubleTap);
    route("OnSwipe", &ExtGestures::OnSwipe);
    route("OnDrag", &ExtGestures::OnDrag);
    route("OnLongPress", &ExtGestures::OnLongPress);
    route("OnPinch", &ExtGestures::OnPinch);
    route("OnTwist", &ExtGestures::OnTwist);
    route(PresentSwipeRecognizer::kEventName, &ExtGestures::OnPresentSwipe);
}

// Leaves the static event lists as they are: subscribers have to take themselves off.
void ExtGestures::OnObjectDestroyed() {
    engine::GestureHub& hub = engine::GestureHub::Main();
    for (int id : _handlerIds)
        hub.RemoveHandler(id);
    for (const engine::GestureRecognizer* recognizer : _recognizers)
        hub.Remove(*recognizer);
    hub.SetGlobalTouchFilter(nullptr);
    _handlerIds.clear();
    _recognizers.clear();
    // Cleared with the rest so that PresentSwipe() gives null once the recogniser is out of the
    // hub.
    _presentSwipe = nullptr;
}

void ExtGestures::OnTap(engine::Gesture& gesture) {
    Publish(OnTapEvt, gesture);
}
void ExtGestures::OnDoubleTap(engine::Gesture& gesture) {
    Publish(OnDoubleTapEvt, gesture);
}
void ExtGestures::OnSwipe(engine::Gesture& gesture) {
    Publish(OnSwipeEvt, gesture);
}
void ExtGestures::OnDrag(engine::Gesture& gesture) {
    Publish(OnDragEvt, gesture);
}
void ExtGestures::OnLongPress(engine::Gesture& gesture) {
    Publish(OnLongPressEvt, gesture);
}
void ExtGestures::OnPinch(engine::Gesture& gesture) {
    Publish(OnPinchEvt, gesture);
}
void ExtGestures::OnTwist(engine::Gesture& gesture) {
    Publish(OnTwistEvt, gesture);
}
void ExtGestures::OnPresentSwipe(engine::Gesture& gesture) {
    Publish(OnPresentSwipeEvt, gesture);
}

} // namespace Zarn

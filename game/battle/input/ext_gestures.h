#pragma once

#include "engine/base/event.h"
#include "engine/input/gestures/gesture.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/battle/input/present_swipe_gesture.h"

#include <vector>

namespace Zarn {

class PresentSwipeRecognizer;

/// The gesture hub of the game: one component that owns the recognisers (tap, double tap, swipe,
/// drag, long press, pinch, twist and the present swipe), receives every gesture they recognise
/// and passes it on to the static lists that pages and the battle HUD subscribe to while they are
/// shown. It also keeps touches that begin on a UI control away from every recogniser.
class ExtGestures : public engine::Component {
public:
    using OnTapDelegate = engine::Event<engine::TapGesture&>;
    using OnSwipeDelegate = engine::Event<engine::SwipeGesture&>;
    using OnDragDelegate = engine::Event<engine::DragGesture&>;
    using OnLongPressDelegate = engine::Event<engine::LongPressGesture&>;
    using OnPinchDelegate = engine::Event<engine::PinchGesture&>;
    using OnTwistDelegate = engine::Event<engine::TwistGesture&>;
    using OnPresentSwipeDelegate = engine::Event<PresentSwipeGesture&>;

    static inline OnTapDelegate OnTapEvt;
    static inline OnTapDelegate OnDoubleTapEvt;
    static inline OnSwipeDelegate OnSwipeEvt;
    static inline OnDragDelegate OnDragEvt;
    static inline OnLongPressDelegate OnLongPressEvt;
    static inline OnPinchDelegate OnPinchEvt;
    static inline OnTwistDelegate OnTwistEvt;
    static inline OnPresentSwipeDelegate OnPresentSwipeEvt;

    /// Whether a finger that just touched down may reach the recognisers: a fresh touch that is
    /// not over a UI control (any touch while no event system runs), or the mouse's press.
    static bool IsTouchedGUI(int fingerId, engine::Vector2 position);

    PresentSwipeRecognizer* PresentSwipe() const { return _presentSwipe; }

    void OnTap(engine::Gesture& gesture);
    void OnDoubleTap(engine::Gesture& gesture);
    void OnSwipe(engine::Gesture& gesture);
    void OnDrag(engine::Gesture& gesture);
    void OnLongPress(engine::Gesture& gesture);
    void OnPinch(engine::Gesture& gesture);
    void OnTwist(engine::Gesture& gesture);
    void OnPresentSwipe(engine::Gesture& gesture);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    std::vector<int> _handlerIds;
    std::vector<const engine::GestureRecognizer*> _recognizers;
    PresentSwipeRecognizer* _presentSwipe = nullptr;
};

} // namespace Zarn

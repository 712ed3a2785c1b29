/*
 * Drives the life of a recogniser's gestures. Step first advances the gestures under way,
 * delivering and removing those that finish, and then tries to begin new ones on clusters that are
 * neither busy nor waiting. Subclasses decide through the virtual hooks when a gesture begins and
 * how it ends.
 */
#include "engine/input/gestures/gesture_recognizer.h"

#include "engine/input/gestures/gesture_hub.h"

namespace engine {

GestureRecognizer::~GestureRecognizer() = default;

float GestureRecognizer::ToPixels(float distance) const {
    // Without a hub there is no screen density, and the distance comes back unconverted.
    return _hub != nullptr ? _hub->ToPixels(distance, distanceUnit) : distance;
}

void GestureRecognizer::Reset() {
    _gestures.clear();
    _waiting.clear();
}

void GestureRecognizer::Step(const std::vector<std::pair<int, TouchList>>& clusters, float time) {
    const auto touchesOf = [&clusters](int clusterId) -> TouchList {
        for (const auto& [id, touches] : clusters) {
            if (id == clusterId) {
                return touches;
            }
        }
        return {};
    };

    // Gestures under way first, so that a cluster let go this frame can begin again next frame.
    for (std::size_t i = 0; i < _gestures.size();) {
        Gesture& gesture = *_gestures[i];
        const TouchList touches = touchesOf(gesture.clusterId);
        if (!touches.Empty()) {
            // When all fingers have lifted, the last known ones are kept, so that handlers of the
            // final delivery still see them.
            gesture.fingers = touches;
        }
        gesture.elapsedTime = time - gesture.startTime;
        gesture.changed = false;
        gesture.state = OnRecognizeGesture(gesture, touches);
        bool done = gesture.state != GestureState::InProgress;
        if (IsContinuous()) {
            if (gesture.state == GestureState::InProgress && gesture.changed) {
                Deliver(gesture, GesturePhase::Updated);
            } else if (done) {
                Deliver(gesture, GesturePhase::Ended);
            }
        } else if (gesture.state == GestureState::Recognized && ShouldDeliver(gesture)) {
            Deliver(gesture, GesturePhase::None);
        }
        if (!done) {
            ++i;
            continue;
        }
        if (gesture.state == GestureState::Failed || !RestartsWhileDown()) {
            _waiting.insert(gesture.clusterId);
        }
        // The next gesture moves into this slot, so the index stays where it is.
        _gestures.erase(_gestures.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Disabling stops new gestures only; those under way have already been stepped above.
    if (!enabled) {
        return;
    }
    for (const auto& [clusterId, touches] : clusters) {
        if (static_cast<int>(_gestures.size()) >= maxSimultaneousGestures) {
            break;
        }
        const bool busy = std::any_of(_gestures.begin(), _gestures.end(),
                                      [id = clusterId](const auto& gesture) { return gesture->clusterId == id; });
        if (busy || _waiting.contains(clusterId)) {
            continue;
        }
        std::unique_ptr<Gesture> gesture = CreateGesture();
        gesture->recognizer = this;
        gesture->clusterId = clusterId;
        gesture->fingers = touches;
        // Time counts from this step, not from touch-down. A candidate that is refused is
        // discarded and built anew on the next step, with a later start.
        gesture->startTime = time;
        gesture->startPosition = touches.AverageStartPosition();
        gesture->position = touches.AveragePosition();
        if (!CanBeginGesture(*gesture, touches)) {
            continue;
        }
        gesture->state = GestureState::InProgress;
        // The hook fills in the gesture before handlers receive it as started.
        OnBeginGesture(*gesture, touches);
        if (IsContinuous()) {
            Deliver(*gesture, GesturePhase::Started);
        }
        // Added after the started delivery, so during that call Gestures() does not list it yet.
        _gestures.push_back(std::move(gesture));
    }
}

void GestureRecognizer::Deliver(Gesture& gesture, GesturePhase phase) {
    gesture.phase = phase;
    if (_hub != nullptr) {
        _hub->Deliver(gesture);
    }
}

} // namespace engine

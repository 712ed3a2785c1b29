/*
 * Groups touches into clusters, steps the recognisers over them and passes recognised gestures to
 * handlers. Update admits new fingers first, then collects the fingers still down in each cluster,
 * and only then steps the recognisers, which call back into Deliver from inside their Step.
 * Clusters left without fingers are dropped at the very end, after the recognisers have seen them
 * empty.
 */
#include "engine/input/gestures/gesture_hub.h"

#include "engine/base/log.h"
#include "engine/input/gestures/gesture_recognizer.h"
#include "engine/input/input.h"

namespace engine {

GestureHub::GestureHub() = default;
// Defined here, where GestureRecognizer is a complete type, because destroying the owned
// recognisers needs its definition.
GestureHub::~GestureHub() = default;

GestureHub& GestureHub::Main() {
    static GestureHub hub;
    return hub;
}

void GestureHub::AddRecognizer(std::unique_ptr<GestureRecognizer> recognizer) {
    // The back pointer is what lets a recogniser convert distances and deliver gestures.
    recognizer->_hub = this;
    _recognizers.push_back(std::move(recognizer));
}

void GestureHub::Remove(const GestureRecognizer& recognizer) {
    // The hub owns its recognisers, so this destroys the one passed in; the reference is dangling
    // afterwards.
    std::erase_if(_recognizers, [&](const auto& entry) { return entry.get() == &recognizer; });
}

// The id counters keep running, so a handler id from before the call does not match a handler
// added later.
void GestureHub::Clear() {
    _recognizers.clear();
    _clusters.clear();
    _handlers.clear();
    _filter = nullptr;
}

int GestureHub::AddHandler(std::string eventName, Handler handler) {
    _handlers.push_back({_nextHandlerId, std::move(eventName), false, std::move(handler)});
    return _nextHandlerId++;
}

int GestureHub::AddListener(Handler handler) {
    _handlers.push_back({_nextHandlerId, {}, true, std::move(handler)});
    return _nextHandlerId++;
}

void GestureHub::RemoveHandler(int id) {
    std::erase_if(_handlers, [id](const Entry& entry) { return entry.id == id; });
}

float GestureHub::ToPixels(float distance, DistanceUnit unit) const {
    switch (unit) {
    case DistanceUnit::Inches:
        return distance * _dpi;
    case DistanceUnit::Centimeters:
        // At 160 dots per inch, 4 cm is 4 * 160 / 2.54, about 252 pixels.
        return distance * _dpi / kCentimetresPerInch;
    case DistanceUnit::Pixels:
        break;
    }
    return distance;
}

void GestureHub::Deliver(Gesture& gesture) {
    // A snapshot, so that handlers may add or remove handlers.
    const std::vector<Entry> handlers = _handlers;
    // The first pass calls handlers registered under this event name, the second the listeners of
    // every event.
    for (bool everyEvent : {false, true}) {
        for (const Entry& entry : handlers) {
            if (entry.everyEvent != everyEvent || (!everyEvent && entry.eventName != gesture.EventName())) {
                continue;
            }
            // An exception is logged and goes no further, so the remaining handlers still run and
            // the recogniser's step is not cut short.
            try {
                entry.handler(gesture);
            } catch (...) {
                Log::CurrentException("gesture handler " + gesture.EventName());
            }
        }
    }
}

// The first cluster in list order whose centre is near enough takes the finger, even if a later
// one is nearer. The centre is the average of its fingers' current positions, not of where they
// touched down.
void GestureHub::JoinCluster(const Touch& touch, const Input& input) {
    const float radius = ToPixels(clusterRadiusCm, DistanceUnit::Centimeters);
    for (Cluster& cluster : _clusters) {
        Vector2 centre;
        int count = 0;
        for (const Touch& other : input.Touches()) {
            if (std::find(cluster.fingerIds.begin(), cluster.fingerIds.end(), other.fingerId) !=
                cluster.fingerIds.end()) {
                centre += other.position;
                ++count;
            }
        }
        // The count is tested first, which keeps a cluster with no current touches from dividing
        // by zero.
        if (count > 0 && Vector2::Distance(centre / static_cast<float>(count), touch.position) <= radius) {
            cluster.fingerIds.push_back(touch.fingerId);
            return;
        }
    }
    _clusters.push_back({_nextClusterId++, {touch.fingerId}});
}

void GestureHub::Update(const Input& input) {
    // Refreshed on each update, so a value given to SetScreenDpi lasts only until the next one.
    _dpi = input.ScreenDpi();
    // The first update has no earlier time to subtract and reports 0.
    _deltaTime = _started ? input.Time() - _time : 0.0f;
    _time = input.Time();
    _started = true;

    for (const Touch& touch : input.Touches()) {
        if (touch.phase != TouchPhase::Began) {
            continue;
        }
        // A finger the filter turns away never joins a cluster, so no recogniser sees it.
        if (_filter && !_filter(touch.fingerId, touch.position)) {
            continue;
        }
        JoinCluster(touch, input);
    }

    // Each cluster's fingers that are still down; fingers that lifted leave it now.
    std::vector<std::pair<int, TouchList>> clusters;
    for (Cluster& cluster : _clusters) {
        std::vector<Touch> down;
        for (const Touch& touch : input.Touches()) {
            const bool member = std::find(cluster.fingerIds.begin(), cluster.fingerIds.end(), touch.fingerId) !=
                                cluster.fingerIds.end();
            if (member && touch.IsDown()) {
                down.push_back(touch);
            }
        }
        // This must come before the move below, which empties the list it searches.
        std::erase_if(cluster.fingerIds, [&down](int id) {
            return std::none_of(down.begin(), down.end(), [id](const Touch& touch) { return touch.fingerId == id; });
        });
        // A cluster that has just lost its last finger is still passed on, with an empty list, so
        // that gestures on it can end.
        clusters.emplace_back(cluster.id, TouchList(std::move(down)));
    }
    // Recognisers may be removed by the handlers they call. The list's room is kept between
    // frames, so that a frame allocates nothing for it.
    std::vector<GestureRecognizer*> recognizers = std::move(_stepping);
    recognizers.clear();
    for (const auto& recognizer : _recognizers) {
        recognizers.push_back(recognizer.get());
    }
    for (GestureRecognizer* recognizer : recognizers) {
        // An earlier recogniser's handler may have destroyed this one, so its address is looked up
        // before it is used. Recognisers added during the loop are first stepped in the next
        // update.
        if (std::any_of(_recognizers.begin(), _recognizers.end(),
                        [&](const auto& r) { return r.get() == recognizer; })) {
            recognizer->Step(clusters, _time);
        }
    }
    _stepping = std::move(recognizers);

    for (const Cluster& cluster : _clusters) {
        if (cluster.fingerIds.empty()) {
            for (const auto& recognizer : _recognizers) {
                // Only after stepping: a gesture that ends because the fingers lifted puts its
                // cluster on the waiting list during Step, and this takes it off again.
                recognizer->ForgetCluster(cluster.id);
            }
        }
    }
    std::erase_if(_clusters, [](const Cluster& cluster) { return cluster.fingerIds.empty(); });
}

} // namespace engine

#pragma once

#include "engine/input/gestures/gesture.h"
#include "engine/math/vector.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GestureRecognizer;
class Input;

/// Turns the frame's touches into gestures. Fingers that touch down near each other form a
/// cluster; every recogniser watches the clusters, and what it recognises goes to the handlers
/// registered under its event name ("OnTap", "OnSwipe", ...) and to the listeners of every
/// gesture. A global touch filter, asked once when a finger touches down, keeps fingers away
/// from all recognisers (touches on UI controls, for instance).
class GestureHub {
public:
    using Handler = std::function<void(Gesture&)>;
    /// Answers whether a finger that just touched down (finger id, screen position) may take
    /// part in gestures.
    using TouchFilter = std::function<bool(int fingerId, Vector2 position)>;

    static constexpr float kCentimetresPerInch = 2.54f;
    /// Fingers that touch down within this distance of a cluster's centre join it.
    static constexpr float kDefaultClusterRadiusCm = 4.0f;

    GestureHub();
    ~GestureHub();
    GestureHub(const GestureHub&) = delete;
    GestureHub& operator=(const GestureHub&) = delete;

    /// The game's hub, stepped by the frame loop after the input.
    static GestureHub& Main();

    /// Takes a recogniser and returns it for configuring.
    template <class R>
    R& Add(std::unique_ptr<R> recognizer) {
        R& result = *recognizer;
        AddRecognizer(std::move(recognizer));
        return result;
    }
    void Remove(const GestureRecognizer& recognizer);
    void Clear();

    /// Handlers of one event name, in the order added; the id removes one.
    int AddHandler(std::string eventName, Handler handler);
    /// Listeners of every gesture event, after its named handlers.
    int AddListener(Handler handler);
    void RemoveHandler(int id);

    void SetGlobalTouchFilter(TouchFilter filter) { _filter = std::move(filter); }

    void SetScreenDpi(float dpi) { _dpi = dpi; }
    float ScreenDpi() const { return _dpi; }
    float ToPixels(float distance, DistanceUnit unit) const;
    float clusterRadiusCm = kDefaultClusterRadiusCm;

    /// One frame: reads the touches of the input (and its screen density) and steps every
    /// recogniser.
    void Update(const Input& input);
    /// Seconds since the previous update.
    float DeltaTime() const { return _deltaTime; }

    /// Called by recognisers.
    void Deliver(Gesture& gesture);

private:
    struct Cluster {
        int id = 0;
        std::vector<int> fingerIds;
    };
    struct Entry {
        int id = 0;
        std::string eventName;
        bool everyEvent = false;
        Handler handler;
    };

    std::vector<std::unique_ptr<GestureRecognizer>> _recognizers;
    std::vector<Cluster> _clusters;
    std::vector<GestureRecognizer*> _stepping;
    std::vector<Entry> _handlers;
    TouchFilter _filter;
    float _dpi = 160.0f;
    float _time = 0.0f;
    float _deltaTime = 0.0f;
    bool _started = false;
    int _nextClusterId = 1;
    int _nextHandlerId = 1;

    void AddRecognizer(std::unique_ptr<GestureRecognizer> recognizer);
    void JoinCluster(const Touch& touch, const Input& input);
};

} // namespace engine

#pragma once

#include "engine/input/gestures/gesture.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class GestureHub;

/// Watches the finger clusters for one kind of gesture and hands what it recognises to the
/// handler named `eventName`. A gesture begins on a cluster with the required number of fingers
/// once `CanBegin` agrees, is stepped every frame by `OnRecognize` until it is recognised or
/// fails, and then lets the cluster go: a cluster whose gesture failed, or was recognised,
/// waits until its fingers lift, unless the recogniser restarts while they stay down.
///
/// Discrete gestures (tap, swipe, long press) are delivered once, when recognised; continuous
/// ones (drag, pinch, twist) when they start, on each frame that changes them, and when they end.
class GestureRecognizer {
public:
    virtual ~GestureRecognizer();

    std::string eventName;
    int requiredFingerCount = 1;
    /// Gestures of this recogniser that may run at once, each on its own cluster.
    int maxSimultaneousGestures = 1;
    DistanceUnit distanceUnit = DistanceUnit::Centimeters;
    bool enabled = true;

    virtual bool IsContinuous() const { return false; }
    /// A distance in this recogniser's unit, in pixels, at the hub's screen density.
    float ToPixels(float distance) const;
    GestureHub* Hub() const { return _hub; }
    /// Gestures under way.
    const std::vector<std::unique_ptr<Gesture>>& Gestures() const { return _gestures; }

    /// One frame: the hub passes every cluster's id with its fingers that are still down.
    void Step(const std::vector<std::pair<int, TouchList>>& clusters, float time);
    /// The hub forgets a cluster once all its fingers are up.
    void ForgetCluster(int clusterId) { _waiting.erase(clusterId); }
    void Reset();

protected:
    /// The check every recogniser starts from: the cluster has the required finger count.
    bool DefaultCanBegin(const TouchList& touches) const { return touches.Count() == requiredFingerCount; }
    /// Restart on the same fingers after a recognition while they stay down.
    virtual bool RestartsWhileDown() const { return false; }

    virtual std::unique_ptr<Gesture> CreateGesture() const = 0;
    virtual bool CanBeginGesture(Gesture& gesture, const TouchList& touches) = 0;
    virtual void OnBeginGesture(Gesture& gesture, const TouchList& touches) = 0;
    virtual GestureState OnRecognizeGesture(Gesture& gesture, const TouchList& touches) = 0;
    /// A discrete recogniser may hold back a recognised gesture (a tap waiting for its double).
    virtual bool ShouldDeliver(Gesture&) { return true; }

private:
    friend class GestureHub;
    GestureHub* _hub = nullptr;
    std::vector<std::unique_ptr<Gesture>> _gestures;
    std::set<int> _waiting;

    void Deliver(Gesture& gesture, GesturePhase phase);
};

/// The base of a recogniser of gesture type G: the steps take a G.
template <class G>
class GestureRecognizerOf : public GestureRecognizer {
protected:
    virtual bool CanBegin(G& gesture, const TouchList& touches) {
        (void)gesture;
        return DefaultCanBegin(touches);
    }
    virtual void OnBegin(G& gesture, const TouchList& touches) = 0;
    virtual GestureState OnRecognize(G& gesture, const TouchList& touches) = 0;

private:
    std::unique_ptr<Gesture> CreateGesture() const final { return std::make_unique<G>(); }
    bool CanBeginGesture(Gesture& gesture, const TouchList& touches) final {
        return CanBegin(static_cast<G&>(gesture), touches);
    }
    void OnBeginGesture(Gesture& gesture, const TouchList& touches) final {
        OnBegin(static_cast<G&>(gesture), touches);
    }
    GestureState OnRecognizeGesture(Gesture& gesture, const TouchList& touches) final {
        return OnRecognize(static_cast<G&>(gesture), touches);
    }
};

} // namespace engine

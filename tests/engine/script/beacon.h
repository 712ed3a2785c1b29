#pragma once

#include "engine/base/delegate.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine::test {

/// A component scripts reach into: a field, a method and a reference to another scene object.
class Beacon : public Component {
public:
    int power = 3;
    Ref<GameObject> partner;

    int Boost(int amount);
    GameObject* Partner() const;
};

/// A C++ event source scripts subscribe to with their own functions.
class Signal {
public:
    void Listen(Delegate<void(int)> listener);
    bool Unlisten(Delegate<void(int)> listener);
    int ListenerCount() const;
    void Fire(int amount);
    /// A rule with a result, set by a script.
    int Apply(int value) const;

    Delegate<int(int)> rule;
    Event<int> changed;
};

} // namespace engine::test

/*
 * Small native targets for the script tests: a component whose state scripts change, and an event
 * source that forwards to its public event and delegate.
 */
#include "tests/engine/script/beacon.h"

namespace engine::test {

int Beacon::Boost(int amount) {
    power += amount;
    return power;
}

GameObject* Beacon::Partner() const {
    return partner.Get();
}

void Signal::Listen(Delegate<void(int)> listener) {
    changed.Add(std::move(listener));
}

bool Signal::Unlisten(Delegate<void(int)> listener) {
    return changed.Remove(listener);
}

int Signal::ListenerCount() const {
    return static_cast<int>(changed.Count());
}

void Signal::Fire(int amount) {
    changed.Invoke(amount);
}

int Signal::Apply(int value) const {
    // With no rule set, the value comes back unchanged.
    return rule ? rule(value) : value;
}

} // namespace engine::test

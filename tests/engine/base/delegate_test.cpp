/*
 * Checks how Delegate and Event compare, call and lose their targets, which may be component
 * methods, plain object methods, free functions, lambdas or shared callables. Equality matters
 * because an event finds the listener to remove by it. Components can be destroyed while a
 * delegate still points at them, so those tests run on the scene fixture, whose Frame call
 * completes the destruction.
 */
#include "engine/base/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"

#include <memory>

using namespace engine;

namespace {

// A free function has no object to count in, so the count is global and the test that reads it
// resets it first.
int gFreeCalls = 0;
void FreeListener(int amount) {
    gFreeCalls += amount;
}

class Listener : public Component {
public:
    int received = 0;
    void OnScore(int amount) { received += amount; }
    int Doubled(int value) const { return value * 2; }
};

struct Plain {
    int received = 0;
    void OnScore(int amount) { received += amount; }
};

/// Stands for a script function: two wrappers over one identity are the same listener.
class ScriptFunction : public DelegateCallable<void, int> {
public:
    // Neither pointer is owned, so both targets must outlive the wrapper. The identity is handed
    // out as an address and not read through here.
    ScriptFunction(const void* identity, int* calls) : _identity(identity), _calls(calls) {}
    void Invoke(int amount) override { *_calls += amount; }
    const void* Identity() const override { return _identity; }

private:
    const void* _identity;
    int* _calls;
};

} // namespace

class DelegateTest : public SceneTest {};

TEST_F(DelegateTest, ComparesByTargetAndMethod) {
    auto& a = GameObject::Create("A").AddComponent<Listener>();
    auto& b = GameObject::Create("B").AddComponent<Listener>();
    Plain plain;
    using D = Delegate<void(int)>;
    EXPECT_EQ(D(&a, &Listener::OnScore), D(&a, &Listener::OnScore));
    EXPECT_NE(D(&a, &Listener::OnScore), D(&b, &Listener::OnScore));
    EXPECT_EQ(D(&plain, &Plain::OnScore), D(&plain, &Plain::OnScore));
    EXPECT_EQ(D(&FreeListener), D(&FreeListener));
    EXPECT_NE(D(&FreeListener), D(&a, &Listener::OnScore));
    auto lambda = [](int) {};
    D first(lambda);
    D copy = first;
    EXPECT_EQ(first, copy);
    // Wrapping the same lambda twice gives two listeners; only a copy of the delegate equals the
    // first.
    EXPECT_NE(first, D(lambda)); // lambdas compare by identity
    int calls = 0;
    int identity = 0;
    // Two separate objects compare equal because their Identity calls return the same address.
    EXPECT_EQ(D(std::make_shared<ScriptFunction>(&identity, &calls)),
              D(std::make_shared<ScriptFunction>(&identity, &calls)));
}

TEST_F(DelegateTest, DestroyedTargetMakesItEmptyAndHarmless) {
    GameObject& object = GameObject::Create("Listener");
    auto& listener = object.AddComponent<Listener>();
    Delegate<int(int)> doubled(&listener, &Listener::Doubled);
    EXPECT_EQ(doubled(4), 8);
    Event<int> scored;
    scored += Delegate<void(int)>(&listener, &Listener::OnScore);
    scored += &FreeListener;
    gFreeCalls = 0;
    scored(3);
    EXPECT_EQ(listener.received, 3);
    Object::DestroyImmediate(&object);
    Frame(); // the memory is gone now
    EXPECT_FALSE(doubled);
    // A delegate whose target died returns a default value, here 0. One that never had a target
    // throws, as the last check shows.
    EXPECT_EQ(doubled(4), 0);
    scored(2);
    // The free function heard both calls, 3 + 2, while the dead listener was passed over and no
    // longer counts.
    EXPECT_EQ(gFreeCalls, 5);
    EXPECT_EQ(scored.Count(), 1u);
    EXPECT_THROW(Delegate<void()>()(), NullReferenceError);
}

TEST_F(DelegateTest, EventCallsASnapshotAndRemovesByEquality) {
    Event<int> event;
    int calls = 0;
    // Declared ahead of first, whose lambda captures it by reference in order to remove it.
    Delegate<void(int)> second([&](int) { ++calls; });
    Delegate<void(int)> first([&](int) {
        ++calls;
        event -= second; // removed for later calls, not this one
    });
    event += first;
    event += second;
    event(1);
    // Both listeners ran although the first removed the second midway. The next call reaches only
    // first, making 3, and its repeated removal finds nothing and does no harm.
    EXPECT_EQ(calls, 2);
    event(1);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    EXPECT_TRUE(event.IsEmpty());
}

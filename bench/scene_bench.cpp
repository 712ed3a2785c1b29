/*
 * Measures what the scene engine itself costs: idle frames, Ref access, routines, destruction and
 * creation. Each figure sets up a fresh manual clock and engine, so no scene carries over to the
 * next, and starts its stopwatch only once the setup is done. The clock is declared before the
 * engine, which holds a pointer to it and must be destroyed first.
 */
#include "bench/figure.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

#include <chrono>
#include <vector>

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kComponents = 10000;
constexpr int kBusyComponents = 100;
constexpr int kIdleFrames = 2000;
constexpr int kRefLookups = 10000000;
constexpr int kObjects = 1000;
constexpr int kRoutineFrames = 100;
constexpr double kFrameSeconds = 0.016;

class Busy : public engine::Component {
public:
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
};

class Quiet : public engine::Component {};

class Waiter : public engine::Component {
public:
    // Never finishes: it suspends at each NextFrame, so every frame has one resumption per waiter
    // to pay for.
    engine::Routine Loop() {
        for (;;)
            co_await engine::NextFrame{};
    }
};

double Micros(Stopwatch::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

/// A scene of 10,000 components of which 100 have a frame hook.
std::vector<engine::GameObject*> Populate() {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < kComponents; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Object");
        // 10,000 / 100 gives a step of 100, so objects 0, 100, 200 and so on get the frame hook.
        if (i % (kComponents / kBusyComponents) == 0)
            object.AddComponent<Busy>();
        else
            object.AddComponent<Quiet>();
        objects.push_back(&object);
    }
    return objects;
}

// A frame over 10,000 components of which 100 do something each frame.
double IdleFrameUs() {
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    Populate();
    // Ten untimed frames first, so that the work of a component's first frames is not averaged in.
    engine.RunFrames(10, kFrameSeconds);
    const auto start = Stopwatch::now();
    engine.RunFrames(kIdleFrames, kFrameSeconds);
    return Micros(Stopwatch::now() - start) / kIdleFrames;
}

// Going through a Ref: the table lookup and the generation check.
double RefLookupNs() {
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    engine::Ref<Busy> ref(engine::GameObject::Create("Object").AddComponent<Busy>());
    long long sum = 0;
    const auto start = Stopwatch::now();
    for (int i = 0; i < kRefLookups; ++i) {
        sum += ref->frames;
        // The empty assembly claims to read and change the sum, so the compiler cannot drop the
        // loop or fold the additions into one.
        asm volatile("" : "+r"(sum));
    }
    // Microseconds times 1000 are nanoseconds: 20,000 us over 10,000,000 lookups is 2 ns each.
    return Micros(Stopwatch::now() - start) * 1000.0 / kRefLookups;
}

// A frame in which 1,000 routines each wait one frame, in the 10,000-component scene.
double Frame1000RoutinesUs() {
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    std::vector<engine::GameObject*> objects = Populate();
    for (int i = 0; i < kObjects; ++i) {
        // The waiters go on the first 1,000 objects, ten of which also carry a Busy.
        auto& waiter = objects[i]->AddComponent<Waiter>();
        waiter.StartRoutine(waiter.Loop());
    }
    engine.RunFrames(10, kFrameSeconds);
    const auto start = Stopwatch::now();
    engine.RunFrames(kRoutineFrames, kFrameSeconds);
    return Micros(Stopwatch::now() - start) / kRoutineFrames;
}

// Destroying 1,000 of the 10,000 objects and the frame that carries it out and frees them.
double DestroyCollect1000Us() {
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    std::vector<engine::GameObject*> objects = Populate();
    engine.RunFrames(2, kFrameSeconds);
    const auto start = Stopwatch::now();
    // Takes every tenth object, 0 to 9990, so the destroyed ones are spread over the scene and
    // include all 100 Busy ones.
    for (int i = 0; i < kObjects; ++i)
        engine::Object::Destroy(objects[i * (kComponents / kObjects)]);
    // This frame belongs to the timing, because Destroy alone leaves the removal to it.
    engine.RunFrames(1, kFrameSeconds);
    return Micros(Stopwatch::now() - start);
}

// Creating 1,000 objects with one component each.
double Create1000Us() {
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    const auto start = Stopwatch::now();
    for (int i = 0; i < kObjects; ++i)
        engine::GameObject::Create("Fresh").AddComponent<Quiet>();
    // The result is computed before the engine goes out of scope, so tearing the scene down is not
    // counted.
    return Micros(Stopwatch::now() - start);
}

const bench::Figure kIdleFrame("idle_frame_us", IdleFrameUs);
const bench::Figure kRefLookup("ref_lookup_ns", RefLookupNs);
const bench::Figure kRoutines("frame_1000_routines_us", Frame1000RoutinesUs);
const bench::Figure kDestroy("destroy_collect_1000_objects_us", DestroyCollect1000Us);
const bench::Figure kCreate("create_1000_objects_us", Create1000Us);

} // namespace

// Figures of the scene runtime, one "name value" line each.

#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kComponents = 10000;
constexpr int kBusyComponents = 100;
constexpr int kIdleFrames = 2000;
constexpr int kRefLookups = 10000000;
constexpr int kDestroyed = 1000;

class Busy : public engine::Component {
public:
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
};

class Quiet : public engine::Component {};

class Waiter : public engine::Component {
public:
    engine::Routine Loop() {
        for (;;)
            co_await engine::NextFrame{};
    }
};

double Micros(Clock::duration duration) { return std::chrono::duration<double, std::micro>(duration).count(); }

void Print(const char* name, double value) { std::printf("%s %.3f\n", name, value); }

} // namespace

int main() {
    engine::ManualClock clock;
    engine::Engine engine(&clock);

    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < kComponents; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Object");
        if (i % (kComponents / kBusyComponents) == 0)
            object.AddComponent<Busy>();
        else
            object.AddComponent<Quiet>();
        objects.push_back(&object);
    }
    engine.RunFrames(10, 0.016);
    auto start = Clock::now();
    engine.RunFrames(kIdleFrames, 0.016);
    Print("idle_frame_us", Micros(Clock::now() - start) / kIdleFrames);

    engine::Ref<Busy> ref(objects.front()->GetComponent<Busy>());
    long long sum = 0;
    start = Clock::now();
    for (int i = 0; i < kRefLookups; ++i) {
        sum += ref->frames;
        asm volatile("" : "+r"(sum));
    }
    Print("ref_lookup_ns", Micros(Clock::now() - start) * 1000.0 / kRefLookups);

    for (int i = 0; i < 1000; ++i) {
        auto& waiter = objects[i]->AddComponent<Waiter>();
        waiter.StartRoutine(waiter.Loop());
    }
    engine.RunFrames(10, 0.016);
    start = Clock::now();
    engine.RunFrames(100, 0.016);
    Print("frame_1000_routines_us", Micros(Clock::now() - start) / 100);

    start = Clock::now();
    for (int i = 0; i < kDestroyed; ++i)
        engine::Object::Destroy(objects[i]);
    engine.RunFrames(1, 0.016);
    Print("destroy_collect_1000_objects_us", Micros(Clock::now() - start));

    start = Clock::now();
    for (int i = 0; i < kDestroyed; ++i)
        engine::GameObject::Create("Fresh").AddComponent<Quiet>();
    Print("create_1000_objects_us", Micros(Clock::now() - start));
    return sum == -1 ? 1 : 0;
}

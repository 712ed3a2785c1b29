/*
 * Turns each value a routine awaits into a `RoutineWait` stored in its promise, which the frame
 * loop reads later to decide when to resume it. Each overload resets `wait` first, so no
 * condition, deadline or child of an earlier wait lingers. Game time, real time, fixed steps and
 * new children are taken from the running `Runtime`, so those waits need one to exist.
 */
#include "engine/scene/routine.h"

#include "engine/scene/runtime.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(const WaitForSeconds& seconds) {
    wait = {};
    wait.kind = RoutineWait::Kind::GameTime;
    wait.until = Runtime::Get().Time().gameTime + seconds.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitForSecondsRealtime& seconds) {
    Runtime& runtime = Runtime::Get();
    wait = {};
    wait.kind = RoutineWait::Kind::RealTime;
    // The clock is read at the moment of the await, not at the start of the frame: awaiting 2
    // seconds when 5.5 have passed since `startReal` gives 7.5.
    wait.until = runtime.GetClock().Now() - runtime.Time().startReal + seconds.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedStep) {
    wait = {};
    wait.kind = RoutineWait::Kind::FixedStep;
    wait.fixedStep = Runtime::Get().Time().fixedStepCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil until) {
    wait = {};
    wait.kind = RoutineWait::Kind::Until;
    wait.condition = std::move(until.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile whileTrue) {
    wait = {};
    wait.kind = RoutineWait::Kind::While;
    wait.condition = std::move(whileTrue.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(CustomYieldInstruction& instruction) {
    wait = {};
    wait.kind = RoutineWait::Kind::Custom;
    wait.custom = &instruction;
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    wait = {};
    wait.kind = RoutineWait::Kind::Routine;
    wait.child = Runtime::Get().StartChild(*record, std::move(child));
    if (wait.child)
        wait.child->waiter = record->self;
    // Without a child record to wait for, the awaiter is ready and the parent goes on without
    // suspending.
    return {wait.child == nullptr};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(const RoutineHandle& running) {
    wait = {};
    wait.kind = RoutineWait::Kind::Routine;
    wait.child = running.Record();
    if (wait.child)
        wait.child->waiter = record->self;
    return {!running.IsRunning()};
}

} // namespace engine

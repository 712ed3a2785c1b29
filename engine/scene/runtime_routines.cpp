/*
 * Advances two lists each time it is stepped: coroutine records and timed calls. A routine runs
 * its first part inside StartRoutine; after that StepRoutines asks WaitIsOver about each record
 * and ResumeRoutine carries it to its next suspension. Stopping and cancelling only set flags, so
 * routines and calls may do either while the lists are being walked. The erasing comes later, in
 * ReapRoutines for routines and at the end of RunTimedCalls for calls.
 */
#include "engine/scene/runtime.h"

#include "engine/base/log.h"

#include <algorithm>

// The runtime's routines and timed calls: started, stepped after the frame hook, reaped with their owner.
namespace engine {

RoutineRecord::~RoutineRecord() {
    // Destroying the frame also runs the destructors of the coroutine's locals, and it is only
    // allowed while the coroutine is suspended.
    if (handle)
        handle.destroy();
}

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!routine.IsValid())
        throw ArgumentError("StartRoutine needs a routine.");
    if (!Object::IsLive(&owner) || !owner._gameObject->_activeInHierarchy)
        throw InvalidOperationError("A routine cannot start on " + owner.GetName() +
                                    ": its object is inactive or destroyed.");
    auto record = std::make_shared<RoutineRecord>();
    // From here on the record owns the coroutine frame and destroys it with itself. The promise
    // gets a plain pointer back, as it cannot outlive the record.
    record->handle = routine.Release();
    record->owner = &owner;
    record->self = record;
    record->handle.promise().record = record.get();
    // Both lists hold the record before its first step, so a StopRoutines call made inside that
    // step already reaches it.
    owner._routines.push_back(record);
    _routines.push_back(record);
    ResumeRoutine(record);
    return RoutineHandle(record);
}

std::shared_ptr<RoutineRecord> Runtime::StartChild(RoutineRecord& parent, Routine routine) {
    RoutineHandle child = StartRoutine(*parent.owner, std::move(routine));
    auto record = child.Record();
    // A child that is already over would never wake its parent, so null is returned, which
    // WaitIsOver counts as a finished wait.
    return record && !record->finished && !record->stopped ? record : nullptr;
}

bool Runtime::ResumeRoutine(const std::shared_ptr<RoutineRecord>& record) {
    // While this is set, a nested StepRoutines skips the record and ReapRoutines keeps its frame.
    record->running = true;
    try {
        record->handle.resume();
    } catch (...) {
        // The routine may have destroyed its own component, so the owner is named in the log only
        // while it is live.
        if (Object::IsLive(record->owner))
            LogHookException(*record->owner, "routine");
        else
            Log::CurrentException("a routine of a destroyed component");
        record->finished = true;
    }
    record->running = false;
    if (record->handle.done())
        record->finished = true;
    return record->finished;
}

void Runtime::StopRoutine(Component& owner, const std::shared_ptr<RoutineRecord>& record) {
    if (record->owner != &owner)
        return;
    // The frame stays until ReapRoutines, since a routine may be stopping itself here.
    record->stopped = true;
}

void Runtime::StopRoutines(Component& owner) {
    for (const auto& record : owner._routines)
        record->stopped = true;
}

bool Runtime::WaitIsOver(RoutineRecord& record, RoutineWait::Kind phase) {
    const RoutineWait& wait = record.handle.promise().wait;
    using Kind = RoutineWait::Kind;
    // These two phases release only waits of their own kind. A wait that noted fixed step 7 holds
    // while the count is 7 and ends at 8. In other phases both kinds reach the default case and go
    // on waiting.
    if (phase == Kind::EndOfFrame || phase == Kind::FixedStep)
        return wait.kind == phase && (phase != Kind::FixedStep || _time.fixedStepCount > wait.fixedStep);
    switch (wait.kind) {
    case Kind::Frame:
        return true;
    case Kind::GameTime:
        return _time.gameTime >= wait.until;
    case Kind::RealTime:
        // Real-time waits count seconds since startReal, not the clock's raw reading.
        return _clock.Now() - _time.startReal >= wait.until;
    case Kind::Until:
        return wait.condition();
    case Kind::While:
        return !wait.condition();
    case Kind::Custom:
        return !wait.custom->KeepWaiting();
    case Kind::Routine:
        return !wait.child || wait.child->finished || wait.child->stopped;
    case Kind::Task:
        return wait.condition();
    default:
        return false;
    }
}

void Runtime::StepRoutines(RoutineWait::Kind phase) {
    if (_routines.empty())
        return;
    // Routines started during the step run their first part at once and wait for the next step.
    // The snapshot's room is kept from step to step (a step inside a step makes its own).
    std::vector<std::shared_ptr<RoutineRecord>> snapshot = std::move(_routineSnapshot);
    // The copied pointers keep each record alive and the loop valid even if a resumed routine
    // changes _routines.
    snapshot.assign(_routines.begin(), _routines.end());
    for (const auto& record : snapshot) {
        if (record->finished || record->stopped || record->running)
            continue;
        Component* owner = record->owner;
        if (!Object::IsLive(owner) || !owner->_gameObject->_activeInHierarchy) {
            // Deactivating the object ends the routine for good; activating it again does not
            // bring it back.
            record->stopped = true;
            continue;
        }
        bool over = false;
        try {
            over = WaitIsOver(*record, phase);
        } catch (...) {
            LogHookException(*owner, "routine wait");
            // A condition that throws ends only its own routine, and the rest of the step goes on.
            record->finished = true;
            continue;
        }
        if (!over)
            continue;
        // A parent waiting on a routine that just ended goes on in the same step.
        std::shared_ptr<RoutineRecord> current = record;
        // If A waits on B and B on C, the end of C resumes B, and if B ends too, A follows. The
        // climb stops at a waiter that is over, is running, or now waits on something else.
        while (ResumeRoutine(current)) {
            auto waiter = current->waiter.lock();
            if (!waiter || waiter->finished || waiter->stopped || waiter->running ||
                waiter->handle.promise().wait.child != current)
                break;
            current = waiter;
        }
    }
    snapshot.clear();
    _routineSnapshot = std::move(snapshot);
}

void Runtime::ReapRoutines() {
    auto isOver = [](const std::shared_ptr<RoutineRecord>& record) {
        // A running record is kept even when stopped, because its frame is still executing.
        return (record->finished || record->stopped) && !record->running;
    };
    if (std::none_of(_routines.begin(), _routines.end(), isOver))
        return;
    for (const auto& record : _routines) {
        if (isOver(record) && Object::IsLive(record->owner))
            std::erase(record->owner->_routines, record);
    }
    std::erase_if(_routines, isOver);
}

void Runtime::AddTimedCall(Component& owner, std::string name, float delay, float rate, bool repeating,
                           std::function<void()> call) {
    if (!Object::IsLive(&owner))
        throw NullReferenceError("Cannot schedule a call on a destroyed component.");
    // Due times are in game time, and a negative delay counts as zero. The owner is stored by id,
    // so its destruction is noticed when the call comes due.
    _timedCalls.push_back(
        {owner.Id(), std::move(name), _time.gameTime + std::max(0.0f, delay), rate, repeating, false, std::move(call)});
}

void Runtime::CancelTimedCalls(const Component& owner, std::string_view name, bool all) {
    for (TimedCall& call : _timedCalls) {
        // Only marked, because RunTimedCalls may be walking this vector by index.
        if (call.owner == owner.Id() && (all || call.name == name))
            call.cancelled = true;
    }
}

bool Runtime::HasTimedCall(const Component& owner, std::string_view name, bool any) const {
    return std::any_of(_timedCalls.begin(), _timedCalls.end(), [&](const TimedCall& call) {
        return !call.cancelled && call.owner == owner.Id() && (any || call.name == name);
    });
}

void Runtime::RunTimedCalls() {
    if (_timedCalls.empty())
        return;
    // Calls added by a running call land past this count and wait for the next run. Entries are
    // reached by index because such an addition can reallocate the vector.
    const std::size_t count = _timedCalls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_timedCalls[i].cancelled || _timedCalls[i].due > _time.gameTime)
            continue;
        auto* owner = static_cast<Component*>(ObjectTable::Resolve(_timedCalls[i].owner));
        if (owner == nullptr) {
            _timedCalls[i].cancelled = true;
            continue;
        }
        if (_timedCalls[i].repeating) {
            // At most one call per frame: a late frame shifts the rhythm instead of piling up calls.
            const double rate = std::max(0.0f, _timedCalls[i].rate);
            // With due 1.0 and rate 0.5, a run at 1.2 sets due to 1.5, while a run at 2.2 sets it
            // to 2.7. A rate of zero makes the call run every time. This happens before the call,
            // so a call that cancels itself stays cancelled.
            _timedCalls[i].due += rate;
            if (_timedCalls[i].due <= _time.gameTime)
                _timedCalls[i].due = _time.gameTime + rate;
        } else {
            _timedCalls[i].cancelled = true;
        }
        // The call may add or cancel calls, so it runs from a copy.
        const std::function<void()> call = _timedCalls[i].call;
        Guard(*owner, ("Invoke " + _timedCalls[i].name).c_str(), call);
    }
    std::erase_if(_timedCalls, [](const TimedCall& call) { return call.cancelled; });
}

} // namespace engine

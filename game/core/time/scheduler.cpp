/*
 * Keeps a list of shared entries and, once a frame, walks a snapshot of it backwards. Registration
 * of every kind ends in one append, and the calls that pause, resume, query or unschedule an
 * action share one lookup. Removal both marks an entry and erases it: the list forgets it at once,
 * while the mark stops a pass that still holds it in its snapshot.
 */
#include "game/core/time/scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Zarn {

void Scheduler::Construct() {
    GetGameObject().SetName("Scheduler");
    engine::Object::DontDestroyOnLoad(this);
}

void Scheduler::Release() {}

void Scheduler::OnFirstFrame() {
    engine::Object::DontDestroyOnLoad(this);
}

void Scheduler::Run(const Action& action, float time, float rate, bool isIgnoreTimeScale) {
    // `time` is the first countdown and `rate` the value it restarts from, so a rate of 0 fires on
    // each frame once the first delay is over.
    Append(action, false, false, time, rate, isIgnoreTimeScale);
}

void Scheduler::RunOnce(const Action& action, float time, bool isIgnoreTimeScale) {
    Append(action, true, false, time, 0.0f, isIgnoreTimeScale);
}

void Scheduler::RunUpdate(const Action& action) {
    // The time arguments have no effect here: a per-frame entry is run before any countdown is
    // read, so a lowered time scale does not hold it back.
    Append(action, false, true, 0.0f, 0.0f, false);
}

void Scheduler::Append(const Action& action, bool isOnce, bool isUpdate, float time, float rate,
                       bool isIgnoreTimeScale) {
    if (!action.IsSet())
        return;
    auto info = std::make_shared<SchedulerInfo>();
    info->action = action;
    info->isOnce = isOnce;
    info->isUpdate = isUpdate;
    info->countDown = time;
    info->intervalTime = rate;
    info->isIgnoreTimeScale = isIgnoreTimeScale;
    _actions.push_back(std::move(info));
}

Scheduler::SchedulerInfo* Scheduler::FindFirst(const Action& action) const {
    if (!action.IsSet())
        return nullptr;
    for (const Entry& info : _actions) {
        if (info->action == action)
            return info.get();
    }
    return nullptr;
}

void Scheduler::Pause(const Action& action) {
    // The countdown keeps its value while the entry is inactive. One paused with 3 seconds left
    // fires 3 seconds after it is resumed, however long the pause was.
    if (SchedulerInfo* info = FindFirst(action))
        info->isActivity = false;
}

void Scheduler::Resume(const Action& action) {
    if (SchedulerInfo* info = FindFirst(action))
        info->isActivity = true;
}

void Scheduler::PauseAll() {
    for (const Entry& info : _actions)
        info->isActivity = false;
}

void Scheduler::ResumeAll() {
    for (const Entry& info : _actions)
        info->isActivity = true;
}

bool Scheduler::IsHaveAction(const Action& action) const {
    return FindFirst(action) != nullptr;
}

void Scheduler::Unschedule(const Action& action) {
    if (SchedulerInfo* info = FindFirst(action))
        Remove(*info);
}

void Scheduler::UnscheduleAll() {
    // Clearing the list alone would not stop a running pass, whose snapshot shares these entries.
    for (const Entry& info : _actions)
        info->removed = true;
    _actions.clear();
}

void Scheduler::Remove(SchedulerInfo& info) {
    info.removed = true;
    // Compared by address, not by action, so another registration of the same action stays.
    std::erase_if(_actions, [&](const Entry& entry) { return entry.get() == &info; });
}

void Scheduler::OnFrame() {
    if (_actions.empty())
        return;
    // The pass works on the entries present now, newest first. Entries removed meanwhile are
    // skipped and entries added meanwhile wait for the next frame, so none runs twice in a frame.
    _pass.assign(_actions.begin(), _actions.end());
    for (auto it = _pass.rbegin(); it != _pass.rend(); ++it) {
        tmpInfo = *it;
        if (!tmpInfo->removed && tmpInfo->isActivity)
            Visit(*tmpInfo);
    }
    // Letting go here frees removed entries, and whatever their actions hold, at the end of the
    // pass instead of in the next one.
    tmpInfo.reset();
    _pass.clear();
}

void Scheduler::Visit(SchedulerInfo& info) {
    const Entry keep = tmpInfo; // an action may unschedule its own entry
    try {
        if (info.isUpdate) {
            info.action();
            return;
        }
        // Overshoot is not carried over. With 0.1 left, a frame of 0.25 and an interval of 1, the
        // countdown reaches -0.15 and restarts at 1, not 0.85; a long frame therefore fires an
        // entry once, not several times.
        info.countDown -= info.isIgnoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        if (info.countDown > 0.0f)
            return;
        if (info.isOnce) {
            // Taken out before it runs, so the action can register itself again without the new
            // entry being lost, and a one-shot that throws is not tried again.
            Remove(info);
            info.isActivity = false;
            info.action();
            return;
        }
        // The countdown restarts before the action runs, so a failing action keeps its rhythm.
        info.countDown = info.intervalTime;
        info.action();
    } catch (...) {
        engine::Log::CurrentException("Scheduler");
    }
}

} // namespace Zarn

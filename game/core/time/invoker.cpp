/*
 * Keeps queued calls in one list, in the order they were added, and tests them each frame.
 * Cancelling or firing a call early only marks its entry with id -1; the frame pass later erases
 * marked entries, so neither shifts the list under a running pass. Entries are shared pointers,
 * which lets a call outlive its removal while its callback runs.
 */
#include "game/core/time/invoker.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace Zarn {

void Invoker::Construct() {
    GetGameObject().SetName("Invoker");
    engine::Object::DontDestroyOnLoad(this);
}

void Invoker::Release() {}

int Invoker::Append(const Callback& callback, Condition cond, int groupId) {
    auto call = std::make_shared<InvokEvent>();
    // Ids start at 2 and grow, so they never meet the -1 of a finished call.
    call->id = ++eventID;
    call->groupId = groupId;
    call->callback = callback;
    call->cond = std::move(cond);
    eventList.push_back(std::move(call));
    return eventID;
}

int Invoker::InvokeEventWhile(const Callback& callback, const Condition& cond, int groupId) {
    return Append(callback, cond, groupId);
}

int Invoker::InvokeDelay(const Callback& callback, float delay, int groupId) {
    // The start is captured when the call is queued, not at its first test.
    const double start = engine::Time::GameTime();
    return Append(callback, [start, delay] { return engine::Time::GameTime() - start > delay; }, groupId);
}

int Invoker::InvokeDelayRealTime(const Callback& callback, float delayRealTime, int groupId) {
    const double start = engine::Time::RealTimeSinceStartup();
    return Append(
        callback, [start, delayRealTime] { return engine::Time::RealTimeSinceStartup() - start > delayRealTime; },
        groupId);
}

bool Invoker::CancelInvokeEvent(int evtId) {
    bool pending = false;
    for (const Entry& call : eventList) {
        if (call->id != evtId)
            continue;
        // An entry already marked but not yet erased does not count as pending.
        pending = pending || call->id > 0;
        call->id = -1;
    }
    return pending;
}

bool Invoker::CancelInvokeEventByGroupId(int groupId) {
    bool pending = false;
    for (const Entry& call : eventList) {
        if (call->groupId != groupId)
            continue;
        pending = pending || call->id > 0;
        call->id = -1;
    }
    return pending;
}

void Invoker::RunCallback(const InvokEvent& call) {
    if (call.callback.IsSet())
        call.callback();
}

bool Invoker::ImmediatelyInvokeEvent(int evtId) {
    // Finished entries all carry -1, so without this test an id of -1 would match one and run it
    // again.
    if (evtId <= 0)
        return false;
    for (const Entry& found : eventList) {
        if (found->id != evtId)
            continue;
        const Entry call = found; // the callback may clear the list
        // Marked before it runs, so a callback that fires or cancels the same id finds nothing
        // pending.
        call->id = -1;
        RunCallback(*call);
        return true;
    }
    return false;
}

bool Invoker::ImmediatelyInvokeEventByGroupId(int groupId) {
    const std::vector<Entry> calls = eventList; // callbacks may queue or clear calls
    bool ran = false;
    for (const Entry& call : calls) {
        // The id is tested at each call's turn, so one cancelled by an earlier callback of the
        // group is skipped.
        if (call->groupId != groupId || call->id <= 0)
            continue;
        call->id = -1;
        RunCallback(*call);
        ran = true;
    }
    return ran;
}

void Invoker::Clear() {
    if (Exist())
        Inst()->eventList.clear();
}

void Invoker::OnFrame() {
    // Calls queued by a callback are tested in this same pass, after the older ones.
    for (std::size_t i = 0; i < eventList.size();) {
        // This copy keeps the entry alive if its callback clears the list.
        const Entry call = eventList[i];
        if (call->id < 0) {
            // `i` stays put, because the next entry moves into this place.
            eventList.erase(eventList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        try {
            if (!call->cond()) {
                ++i;
                continue;
            }
            RunCallback(*call);
        } catch (...) {
            engine::Log::CurrentException("Invoker");
        }
        call->id = -1;
        // Only `Clear` takes calls out of the list besides this pass; then the pass ends.
        if (i >= eventList.size() || eventList[i] != call)
            return;
        eventList.erase(eventList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Zarn

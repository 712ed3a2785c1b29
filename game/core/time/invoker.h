#pragma once

#include "engine/base/delegate.h"
#include "game/core/base/component_singleton_ac.h"

#include <memory>
#include <vector>

namespace Zarn {

/// Runs queued calls once, on the first frame in which their condition holds: any predicate, or a
/// delay in game time or in real time. Every call gets an id, and callers tag calls with a group
/// (0 for none, an ordinary group too), so that a page, tutorial or guide can cancel or fire its
/// pending calls together when it closes. A call whose condition or callback throws is logged and
/// dropped; the others go on.
///
///     const int id = Invoker::Inst()->InvokeDelay({this, &GuidePage::ShowArrow}, 0.5f, kGuideGroup);
///     Invoker::Inst()->CancelInvokeEventByGroupId(kGuideGroup);
class Invoker : public ComponentSingletonAC<Invoker> {
public:
    using Callback = engine::Delegate<void()>;
    using Condition = engine::Delegate<bool()>;

    /// One queued call.
    struct InvokEvent {
        int id = 0; // above 0 while pending; -1 once it ran or was cancelled
        int groupId = 0;
        Callback callback;
        Condition cond;
    };

    int InvokeEventWhile(const Callback& callback, const Condition& cond, int groupId);
    /// Runs once more than `delay` seconds of game time have passed.
    int InvokeDelay(const Callback& callback, float delay, int groupId);
    /// Runs once more than `delayRealTime` seconds of real time have passed.
    int InvokeDelayRealTime(const Callback& callback, float delayRealTime, int groupId);
    /// True when a call with that id was pending; it never runs.
    bool CancelInvokeEvent(int evtId);
    bool CancelInvokeEventByGroupId(int groupId);
    /// Runs the pending call with that id now; false when there is none.
    bool ImmediatelyInvokeEvent(int evtId);
    /// Runs the group's pending calls now, in the order they were queued.
    bool ImmediatelyInvokeEventByGroupId(int groupId);
    /// Drops every queued call without running it, when an invoker exists.
    static void Clear();

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    using Entry = std::shared_ptr<InvokEvent>;

    int Append(const Callback& callback, Condition cond, int groupId);
    static void RunCallback(const InvokEvent& call);

    std::vector<Entry> eventList;
    int eventID = 1;
};

} // namespace Zarn

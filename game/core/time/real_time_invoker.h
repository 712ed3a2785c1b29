#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace Zarn {

/// Runs an action after a delay of real time, whatever the time scale: for the few animations
/// that play while the game is paused. Its scene object is made on first use and goes with the
/// next scene load, dropping what was pending. An action that throws is logged and dropped, and
/// the pass goes on.
class RealTimeInvoker : public engine::Component {
public:
    using Action = engine::Delegate<void()>;

    /// One pending action.
    struct InvokerInfo {
        Action action;
        double invokeTime = 0.0; // real time since start-up at which it is due
        bool done = false;       // ran or was cancelled; taken out at the end of the pass
    };

    /// Creates the invoker when there is none; a negative delay counts as 0.
    static void InvokeDelay(const Action& action, float delay);
    /// Removes the earliest pending entry of the action; never creates the invoker.
    static void CancelInvoke(const Action& action);

protected:
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    static RealTimeInvoker& Instance();

    static inline engine::Ref<RealTimeInvoker> mInst;
    double mRealTime = 0.0;
    std::vector<InvokerInfo> infoList;
};

} // namespace Zarn

#include "game/core/time/real_time_invoker.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Zarn {

RealTimeInvoker& RealTimeInvoker::Instance() {
    if (RealTimeInvoker* invoker = mInst.Get())
        return *invoker;
    RealTimeInvoker& invoker = engine::GameObject::Create("_RealTimeInvoker").AddComponent<RealTimeInvoker>();
    invoker.mRealTime = engine::Time::RealTimeSinceStartup();
    mInst = invoker;
    return invoker;
}

void RealTimeInvoker::InvokeDelay(const Action& action, float delay) {
    RealTimeInvoker& invoker = Instance();
    if (!action.IsSet())
        return;
    invoker.infoList.push_back({action, engine::Time::RealTimeSinceStartup() + std::max(delay, 0.0f)});
}

void RealTimeInvoker::CancelInvoke(const Action& action) {
    RealTimeInvoker* invoker = mInst.Get();
    if (invoker == nullptr || !action.IsSet())
        return;
    auto& list = invoker->infoList;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const InvokerInfo& info) { return !info.done && info.action == action; });
    if (found != list.end())
        found->done = true;
}

void RealTimeInvoker::OnFrame() {
    mRealTime = engine::Time::RealTimeSinceStartup();
    // Entries are only marked during the pass and taken out after it, so an action that cancels
    // or queues others never shifts the walk. Entries queued now are visited too, due or not.
    for (std::size_t i = 0; i < infoList.size(); ++i) {
        if (infoList[i].done || infoList[i].invokeTime > mRealTime)
            continue;
        infoList[i].done = true;
        const Action action = infoList[i].action; // the list may grow while it runs
        try {
            action();
        } catch (...) {
            engine::Log::CurrentException("RealTimeInvoker");
        }
    }
    std::erase_if(infoList, [](const InvokerInfo& info) { return info.done; });
}

void RealTimeInvoker::OnObjectDestroyed() {
    infoList.clear();
    if (mInst.Id() == Id())
        mInst.Reset();
}

} // namespace Zarn

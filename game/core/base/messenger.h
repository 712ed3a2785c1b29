#pragma once

#include "game/core/base/messenger_internal.h"

#include <algorithm>
#include <exception>

namespace Zarn {

/// The game's event bus: synchronous events named by strings, with listeners of zero to five
/// typed arguments. All listeners of one name share one signature, which is checked, by the exact
/// argument types, when a listener is added or removed and when the event is broadcast. A
/// broadcast calls, in subscription order and before it returns, the listeners subscribed when it
/// started; a listener may subscribe, unsubscribe or broadcast meanwhile. A listener whose target
/// object is gone is skipped. Subscribers remove their own listeners (pages when dismissed,
/// managers in `Release`); nothing clears the table on a scene change.
///
///     Messenger<int, bool>::AddListener("MSG_PlaneChanged", {this, &HangarPage::OnPlaneChanged});
///     Messenger<int, bool>::Broadcast("MSG_PlaneChanged", planeId, true);
///     Messenger<int, bool>::RemoveListener("MSG_PlaneChanged", {this, &HangarPage::OnPlaneChanged});
///     Messenger<>::Broadcast("UserProfileUpdate");
template <typename... Args>
class Messenger {
    static_assert(sizeof...(Args) <= 5, "events carry at most five arguments");

public:
    using Callback = Messegers::Callback<Args...>;

    /// Subscribes `handler`; raises `ListenerException` when the event's listeners take other
    /// arguments, and logs an error (adding nothing) when it is subscribed already.
    static void AddListener(std::string_view eventType, const Callback& handler) {
        const auto stored = MessengerInternal::Find(eventType);
        const Set* typed = dynamic_cast<const Set*>(stored.get());
        const bool subscribed = typed != nullptr && std::find(typed->listeners.begin(), typed->listeners.end(),
                                                              handler) != typed->listeners.end();
        if (!MessengerInternal::OnListenerAdding(eventType, stored.get(), TypeName(), typeid(Set), subscribed))
            return;
        auto next = std::make_shared<Set>();
        if (typed != nullptr)
            CopyLive(*typed, *next);
        next->listeners.push_back(handler);
        MessengerInternal::Store(eventType, std::move(next));
    }

    /// Unsubscribes the latest subscription equal to `handler`; a listener that is not subscribed
    /// changes nothing. Unknown names and other signatures are logged.
    static void RemoveListener(std::string_view eventType, const Callback& handler) {
        const auto stored = MessengerInternal::Find(eventType);
        if (MessengerInternal::OnListenerRemoving(eventType, stored.get(), TypeName(), typeid(Set))) {
            try {
                const Set& typed = static_cast<const Set&>(*stored);
                const auto found = std::find(typed.listeners.rbegin(), typed.listeners.rend(), handler);
                if (found != typed.listeners.rend()) {
                    auto next = std::make_shared<Set>();
                    for (auto it = typed.listeners.begin(); it != typed.listeners.end(); ++it) {
                        if (it != std::prev(found.base()) && it->IsTargetAlive())
                            next->listeners.push_back(*it);
                    }
                    MessengerInternal::Store(eventType, next->listeners.empty() ? nullptr : std::move(next));
                }
            } catch (const std::exception& error) {
                MessengerInternal::ReportRemoveFailure(error);
            }
        }
        MessengerInternal::OnListenerRemoved(eventType);
    }

    /// Drops the name with all its listeners, whatever their signature.
    static void ClearListener(std::string_view eventType) { MessengerInternal::Clear(eventType); }

    /// Calls every listener of the name with the arguments. Raises `BroadcastException` when the
    /// listeners take other arguments, or when `mode` requires a listener and there is none. An
    /// exception from a listener reaches the sender, and the listeners after it are not called.
    static void Broadcast(std::string_view eventType, const Args&... args,
                          MessengerMode mode = MessengerMode::DontRequireListener) {
        MessengerInternal::OnBroadcasting(eventType, mode);
        if (!MessengerInternal::Contains(eventType))
            return;
        // The list is held for the whole call: later adds and removes replace it.
        const auto stored = MessengerInternal::Find(eventType);
        const Set* typed = dynamic_cast<const Set*>(stored.get());
        if (typed == nullptr)
            throw MessengerInternal::CreateBroadcastSignatureException(eventType);
        for (const Callback& listener : typed->listeners) {
            if (listener)
                listener(args...);
        }
    }

private:
    using Set = MessengerInternal::TypedListenerSet<Args...>;

    static std::string TypeName() { return MessengerInternal::CallbackTypeName(sizeof...(Args)); }
    static void CopyLive(const Set& from, Set& to) {
        for (const Callback& listener : from.listeners) {
            if (listener.IsTargetAlive())
                to.listeners.push_back(listener);
        }
    }
};

} // namespace Zarn

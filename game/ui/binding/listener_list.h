#pragma once

#include "engine/base/delegate.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace Zarn {

/// The listener list of a binding property or collection. Listeners run in the order they were
/// added; a change of the list swaps in a new immutable list under a short lock, so a worker
/// thread may subscribe while the main thread notifies, and a listener may unsubscribe itself
/// during a call. Listeners compare by target and method, so a binding removes itself with a
/// freshly made delegate; removing takes out the latest equal one, and adding twice runs twice.
template <typename... Args>
class ListenerList {
public:
    using Listener = engine::Delegate<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    void Add(Listener listener) {
        if (!listener.IsSet())
            return;
        std::lock_guard lock(_mutex);
        auto next = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
        next->push_back(std::move(listener));
        _listeners = std::move(next);
    }

    /// False when no equal listener was there.
    bool Remove(const Listener& listener) {
        std::lock_guard lock(_mutex);
        if (!_listeners)
            return false;
        auto found = std::find(_listeners->rbegin(), _listeners->rend(), listener);
        if (found == _listeners->rend())
            return false;
        auto next = std::make_shared<List>(*_listeners);
        next->erase(next->begin() + (std::distance(found, _listeners->rend()) - 1));
        _listeners = std::move(next);
        return true;
    }

    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _listeners ? _listeners->size() : 0;
    }

    /// Calls a snapshot of the listeners; a listener's exception reaches the caller.
    void Invoke(const Args&... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _listeners;
        }
        if (!snapshot)
            return;
        for (const Listener& listener : *snapshot) {
            if (listener)
                listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    mutable std::mutex _mutex;
    std::shared_ptr<const List> _listeners;
};

} // namespace Zarn

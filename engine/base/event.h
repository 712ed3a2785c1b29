#pragma once

#include "engine/base/delegate.h"

#include <algorithm>
#include <vector>

namespace engine {

/// A list of listeners called in the order they were added. A call runs over a snapshot, so a
/// listener may add or remove listeners (itself included) without upsetting the call in progress;
/// listeners whose target is gone are skipped and dropped. An exception from a listener reaches
/// the caller, whose hook the frame loop guards.
template <typename... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) {
        if (listener.IsSet())
            _listeners.push_back(std::move(listener));
    }
    /// Removes the latest listener equal to this one; false when there was none.
    bool Remove(const Listener& listener) {
        auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (found == _listeners.rend())
            return false;
        _listeners.erase(std::next(found).base());
        return true;
    }
    bool Contains(const Listener& listener) const {
        return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
    }
    void Clear() { _listeners.clear(); }
    /// Listeners whose target still lives.
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(_listeners.begin(), _listeners.end(), [](const Listener& l) { return bool(l); }));
    }
    bool IsEmpty() const { return Count() == 0; }

    Event& operator+=(Listener listener) {
        Add(std::move(listener));
        return *this;
    }
    Event& operator-=(const Listener& listener) {
        Remove(listener);
        return *this;
    }

    void Invoke(const Args&... args) {
        if (_listeners.empty())
            return;
        std::erase_if(_listeners, [](const Listener& l) { return !l.IsTargetAlive(); });
        const std::vector<Listener> snapshot = _listeners;
        for (const Listener& listener : snapshot) {
            if (listener)
                listener(args...);
        }
    }
    void operator()(const Args&... args) { Invoke(args...); }

private:
    std::vector<Listener> _listeners;
};

} // namespace engine

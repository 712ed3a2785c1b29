#pragma once

#include <functional>
#include <stack>
#include <stdexcept>

namespace Zarn {

/// A stack of reusable objects made with their default constructor. The last object returned is
/// the next one handed out; the take and return callbacks prepare and tidy an object. Main
/// thread only.
template <typename T>
class Pool {
public:
    using Action = std::function<void(T&)>;

    Pool() = default;
    Pool(Action actionOnGet, Action actionOnRecycle)
        : _actionOnGet(std::move(actionOnGet)), _actionOnRecycle(std::move(actionOnRecycle)) {}

    /// Objects made so far.
    int count() const { return _count; }
    int inactiveCount() const { return static_cast<int>(_stack.size()); }
    int activeCount() const { return _count - inactiveCount(); }

    T Get() {
        T element{};
        if (_stack.empty()) {
            ++_count;
        } else {
            element = std::move(_stack.top());
            _stack.pop();
        }
        if (_actionOnGet)
            _actionOnGet(element);
        return element;
    }

    /// Takes an object back. Returning the object that is already on top is a caller's fault and
    /// throws; that is the one double return it can see.
    void Recycle(T element) {
        if (!_stack.empty() && SameObject(_stack.top(), element))
            throw std::logic_error("Internal error. Trying to destroy object that is already released to pool.");
        if (_actionOnRecycle)
            _actionOnRecycle(element);
        _stack.push(std::move(element));
    }

    void Clear() {
        _stack = {};
        _count = 0;
    }

private:
    // Pooled lists are handed out as pointers, so identity is the pointer's.
    static bool SameObject(const T& a, const T& b) { return a == b; }

    std::stack<T> _stack;
    Action _actionOnGet;
    Action _actionOnRecycle;
    int _count = 0;
};

} // namespace Zarn

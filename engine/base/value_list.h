/*
 * Wraps a vector of `Value` and checks positions before touching it: `Insert`, `RemoveAt` and both
 * subscript operators go through `CheckIndex`. Iteration and `Items()` hand out the vector itself,
 * so access through them skips that check.
 */
#pragma once

#include "engine/base/value.h"

#include <vector>

namespace engine {

/// A list of values, shared between the values that hold it. Reading or writing outside its
/// bounds throws `IndexError`, as a bad index in the game's logic must not crash the frame.
class ValueList {
public:
    ValueList() = default;
    ValueList(std::initializer_list<Value> items) : _items(items) {}
    explicit ValueList(std::vector<Value> items) : _items(std::move(items)) {}

    std::size_t Count() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    // Taking the value by copy lets `list.Add(list[0])` work even when the vector has to move its
    // storage.
    void Add(Value value) { _items.push_back(std::move(value)); }
    void Insert(std::size_t index, Value value) {
        // One past the end is allowed: with 3 items, index 3 appends and index 4 throws.
        CheckIndex(index, _items.size() + 1);
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
    }
    void RemoveAt(std::size_t index) {
        CheckIndex(index, _items.size());
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() { _items.clear(); }

    // The reference lasts only until the list grows, shrinks or is cleared.
    Value& operator[](std::size_t index) {
        CheckIndex(index, _items.size());
        return _items[index];
    }
    const Value& operator[](std::size_t index) const {
        CheckIndex(index, _items.size());
        return _items[index];
    }

    std::vector<Value>& Items() { return _items; }
    const std::vector<Value>& Items() const { return _items; }
    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    friend bool operator==(const ValueList&, const ValueList&) = default;

private:
    // A negative number converted to `size_t` becomes huge, so it throws as well.
    static void CheckIndex(std::size_t index, std::size_t limit) {
        if (index >= limit)
            throw IndexError("Index " + std::to_string(index) + " is out of range (count " + std::to_string(limit) +
                             ").");
    }

    std::vector<Value> _items;
};

} // namespace engine

#pragma once

#include "engine/base/value.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// A dictionary of values that keeps its keys in the order they were first added, as JSON
/// members and page parameters are expected to come back out. Shared between the values that
/// hold it. Lookups hash; enumeration walks the insertion order.
template <typename Key>
class OrderedDict {
public:
    /// Text keys are looked up by view, so that a literal needs no string.
    using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    struct Entry {
        Key key;
        Value value;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    OrderedDict() = default;
    OrderedDict(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            Set(entry.key, entry.value);
    }

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool Contains(KeyArg key) const { return _index.find(key) != _index.end(); }

    /// The value under `key`, or null when there is none.
    Value* Find(KeyArg key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].value;
    }
    const Value* Find(KeyArg key) const { return const_cast<OrderedDict*>(this)->Find(key); }

    /// The value under `key`; throws `IndexError` when there is none.
    const Value& At(KeyArg key) const {
        if (const Value* value = Find(key))
            return *value;
        throw IndexError("The given key '" + KeyText(key) + "' was not present in the dictionary.");
    }

    /// The value under `key`, added as none when missing.
    Value& operator[](KeyArg key) {
        if (Value* value = Find(key))
            return *value;
        return Append(Key(key), Value());
    }

    /// Stores `value` under `key`; a key already present keeps its place.
    void Set(KeyArg key, Value value) {
        if (Value* existing = Find(key))
            *existing = std::move(value);
        else
            Append(Key(key), std::move(value));
    }

    /// Adds a new key; throws `ArgumentError` when it is already present.
    void Add(KeyArg key, Value value) {
        if (Contains(key))
            throw ArgumentError("An item with the same key has already been added. Key: " + KeyText(key));
        Append(Key(key), std::move(value));
    }

    /// Removes `key`; the others keep their order. False when it was not present.
    bool Remove(KeyArg key) {
        auto it = _index.find(key);
        if (it == _index.end())
            return false;
        const std::size_t position = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < _entries.size(); ++i)
            _index[_entries[i].key] = i;
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(_entries.size());
        for (const Entry& entry : _entries)
            keys.push_back(entry.key);
        return keys;
    }

    /// Entries in insertion order. Change values through them, never keys.
    const std::vector<Entry>& Entries() const { return _entries; }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// The same keys in the same order with equal values.
    friend bool operator==(const OrderedDict& a, const OrderedDict& b) { return a._entries == b._entries; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(KeyArg key) const { return std::hash<KeyArg>{}(key); }
    };

    static std::string KeyText(KeyArg key) {
        if constexpr (std::is_same_v<Key, std::string>)
            return std::string(key);
        else
            return std::to_string(key);
    }

    Value& Append(Key key, Value value) {
        _index.emplace(key, _entries.size());
        _entries.push_back(Entry{std::move(key), std::move(value)});
        return _entries.back().value;
    }

    std::vector<Entry> _entries;
    std::unordered_map<Key, std::size_t, Hash, std::equal_to<>> _index;
};

} // namespace engine

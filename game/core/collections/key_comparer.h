#pragma once

#include "engine/scene/ref.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Zarn {

/// Decides when two dictionary keys are the same key. A dictionary keeps the comparer it was made
/// with through every rebuild, so a comparer of one's own (an enumeration compared by value, say)
/// survives loading.
template <typename TKey>
class KeyComparer {
public:
    virtual ~KeyComparer() = default;
    virtual bool Equals(const TKey& a, const TKey& b) const = 0;
    virtual std::size_t GetHashCode(const TKey& key) const = 0;

    /// Equality and the standard hash; engine objects by identity, alive or not.
    static std::shared_ptr<const KeyComparer> Default();
};

template <typename TKey>
class DefaultKeyComparer final : public KeyComparer<TKey> {
public:
    bool Equals(const TKey& a, const TKey& b) const override { return a == b; }
    std::size_t GetHashCode(const TKey& key) const override { return std::hash<TKey>{}(key); }
};

/// A reference to a destroyed object must keep its own place as a key, so references compare by
/// the id they hold rather than by what they resolve to.
template <typename T>
class DefaultKeyComparer<engine::Ref<T>> final : public KeyComparer<engine::Ref<T>> {
public:
    bool Equals(const engine::Ref<T>& a, const engine::Ref<T>& b) const override { return a.Id() == b.Id(); }
    std::size_t GetHashCode(const engine::Ref<T>& key) const override {
        return (std::size_t{key.Id().slot} << 32) ^ key.Id().generation;
    }
};

template <typename TKey>
std::shared_ptr<const KeyComparer<TKey>> KeyComparer<TKey>::Default() {
    static const auto comparer = std::make_shared<const DefaultKeyComparer<TKey>>();
    return comparer;
}

} // namespace Zarn

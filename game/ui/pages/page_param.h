#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/extensions/dictionary_extensions.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZarnGUI {

/// The string-keyed values a page is shown with. A caller builds one, usually with `Hash`, and
/// hands it to the page manager; the page merges it into its own long-lived parameters and reads
/// its inputs from there when it comes in. A key passed with a null value removes the page's
/// value on the merge, which is why the plain reads treat a null value as no value, while the
/// typed reads give the zero value for it. `TryPopGet` consumes what it reads, so a later show
/// without that key does not act on it again.
class PageParam {
public:
    using Entry = engine::ValueDict::Entry;

    PageParam();
    explicit PageParam(std::size_t capacity);
    /// A copy of any string-keyed table, such as one a script built.
    explicit PageParam(const engine::ValueDict& table);

    /// Alternating keys and values, later duplicates replacing earlier ones. An odd count logs
    /// an error and gives null; a key that is not a string throws `InvalidCastError`.
    static std::shared_ptr<PageParam> Hash(std::span<const engine::Value> args);
    template <typename... Args>
    static std::shared_ptr<PageParam> Hash(Args&&... args) {
        const std::vector<engine::Value> list{engine::Value(std::forward<Args>(args))...};
        return Hash(std::span<const engine::Value>(list));
    }

    /// Null for a missing key; never throws.
    engine::Value operator[](std::string_view key) const;
    /// Adds or replaces.
    void Set(std::string_view key, engine::Value value);
    /// The same as `Set`: adds or replaces, never fails.
    void Add(std::string_view key, engine::Value value);
    /// True only for a present key with a non-null value.
    bool ContainsKey(std::string_view key) const;
    /// False, with a null value, for a missing key or a null value.
    bool TryGetValue(std::string_view key, engine::Value& value) const;
    bool Remove(std::string_view key);

    std::size_t Count() const;
    std::vector<std::string> Keys() const;
    std::vector<engine::Value> Values() const;
    bool IsReadOnly() const;
    void Clear();

    /// Adding a pair whose key is present throws `ArgumentError`.
    void AddPair(const Entry& pair);
    /// Removing or finding a pair needs both its key and its value to match.
    bool RemovePair(const Entry& pair);
    bool ContainsPair(const Entry& pair) const;
    void CopyTo(std::vector<Entry>& target, std::size_t index) const;

    auto begin() const { return _hash.begin(); }
    auto end() const { return _hash.end(); }
    const engine::ValueDict& Table() const;

    std::string ToString() const;

    /// Copies every entry of `addHash` in, null values included, replacing values of equal keys.
    /// Nothing for null or for this very object.
    void MergeStringKeys(const PageParam* addHash);
    /// Drops every key whose value is null.
    PageParam& StripKeysWithNullValues();

    /// The typed read: a missing key gives `defaultValue`, a null value the zero value of `T`,
    /// a 64-bit integer narrows to a 32-bit integer or a byte when it fits, and any other value
    /// must already be a `T` (else `InvalidCastError`). The key stays.
    template <typename T>
    T TryGet(std::string_view key, T defaultValue = T{}) const {
        return Zarn::Extensions::Get<T>(_hash, key, std::move(defaultValue));
    }
    /// The same read, then the key is removed; a read that throws keeps the key.
    template <typename T>
    T TryPopGet(std::string_view key, T defaultValue = T{}) {
        T value = Zarn::Extensions::Get<T>(_hash, key, std::move(defaultValue));
        _hash.Remove(key);
        return value;
    }

private:
    engine::ValueDict _hash;
};

} // namespace ZarnGUI

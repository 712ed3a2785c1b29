#pragma once

#include "engine/base/errors.h"
#include "game/core/collections/key_comparer.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zarn {

template <typename TKey = void, typename TValue = void, typename TValueStorage = void>
class SerializableDictionaryBase;

/// The root of the serialisable dictionaries: a key-to-value table that a data asset keeps across
/// being stored. The root itself holds nothing; it names the wrapped dictionary and the common base
/// of value storages. `SerializableDictionaryBase<>` is the root, `SerializableDictionaryBase<K, V,
/// S>` the generic base that does the work.
template <>
class SerializableDictionaryBase<void, void, void> {
public:
    virtual ~SerializableDictionaryBase() = default;

    /// The common base of the objects through which array- and list-valued dictionaries persist
    /// each value.
    class Storage {
    public:
        virtual ~Storage() = default;
    };

    /// The live table: a hash dictionary that keeps insertion order (so a load and a save keep the
    /// stored order) and compares keys with its comparer.
    template <typename TKey, typename TValue>
    class Dictionary {
    public:
        using Pair = std::pair<TKey, TValue>;
        using Comparer = std::shared_ptr<const KeyComparer<TKey>>;

        Dictionary() : Dictionary(0, nullptr) {}
        explicit Dictionary(Comparer comparer) : Dictionary(0, std::move(comparer)) {}
        explicit Dictionary(int capacity) : Dictionary(capacity, nullptr) {}
        Dictionary(int capacity, Comparer comparer)
            : _comparer(comparer ? std::move(comparer) : KeyComparer<TKey>::Default()),
              _index(static_cast<std::size_t>(CheckedCapacity(capacity)), Hash{_comparer.get()},
                     Equal{_comparer.get()}) {
            _entries.reserve(static_cast<std::size_t>(capacity));
        }
        /// A copy of the source's pairs, under the default comparer.
        explicit Dictionary(const Dictionary& source) : Dictionary(static_cast<int>(source.Count()), nullptr) {
            for (const Pair& pair : source)
                Add(pair.first, pair.second);
        }
        Dictionary& operator=(const Dictionary&) = delete;

        const Comparer& GetComparer() const { return _comparer; }
        std::size_t Count() const { return _entries.size(); }
        bool IsReadOnly() const { return false; }

        /// The value under `key`; throws `IndexError` when there is none.
        const TValue& At(const TKey& key) const {
            if (const TValue* value = Find(key))
                return *value;
            throw engine::IndexError("The given key '" + KeyText(key) + "' was not present in the dictionary.");
        }
        TValue& At(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).At(key)); }
        /// Adds the pair, or replaces the value of a present key.
        void Set(const TKey& key, TValue value) {
            if (TValue* existing = Find(key))
                *existing = std::move(value);
            else
                Append(key, std::move(value));
        }
        /// Throws `ArgumentError` when the key is present.
        void Add(const TKey& key, TValue value) {
            if (ContainsKey(key))
                throw engine::ArgumentError("An item with the same key has already been added. Key: " + KeyText(key));
            Append(key, std::move(value));
        }
        void Add(const Pair& pair) { Add(pair.first, pair.second); }
        bool ContainsKey(const TKey& key) const { return _index.find(key) != _index.end(); }
        bool Contains(const Pair& pair) const {
            const TValue* value = Find(pair.first);
            return value != nullptr && *value == pair.second;
        }
        bool TryGetValue(const TKey& key, TValue& value) const {
            const TValue* found = Find(key);
            if (found == nullptr)
                return false;
            value = *found;
            return true;
        }
        const TValue* Find(const TKey& key) const {
            auto it = _index.find(key);
            return it == _index.end() ? nullptr : &_entries[it->second].second;
        }
        TValue* Find(const TKey& key) { return const_cast<TValue*>(std::as_const(*this).Find(key)); }
        bool Remove(const TKey& key) {
            auto it = _index.find(key);
            if (it == _index.end())
                return false;
            const std::size_t position = it->second;
            _index.erase(it);
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
            for (auto& [entryKey, entryIndex] : _index) {
                if (entryIndex > position)
                    --entryIndex;
            }
            return true;
        }
        /// Removes the pair only when the key holds that very value.
        bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
        void Clear() {
            _entries.clear();
            _index.clear();
        }
        std::vector<TKey> Keys() const {
            std::vector<TKey> keys;
            keys.reserve(_entries.size());
            for (const Pair& pair : _entries)
                keys.push_back(pair.first);
            return keys;
        }
        std::vector<TValue> Values() const {
            std::vector<TValue> values;
            values.reserve(_entries.size());
            for (const Pair& pair : _entries)
                values.push_back(pair.second);
            return values;
        }
        /// Copies the pairs into `array` from `index` on; throws `IndexError` when they do not fit.
        void CopyTo(std::vector<Pair>& array, std::size_t index) const {
            if (index > array.size() || array.size() - index < _entries.size())
                throw engine::IndexError("Destination array is not long enough to copy all the items in the "
                                         "collection.");
            for (std::size_t i = 0; i < _entries.size(); ++i)
                array[index + i] = _entries[i];
        }
        auto begin() const { return _entries.begin(); }
        auto end() const { return _entries.end(); }

    private:
        struct Hash {
            const KeyComparer<TKey>* comparer;
            std::size_t operator()(const TKey& key) const { return comparer->GetHashCode(key); }
        };
        struct Equal {
            const KeyComparer<TKey>* comparer;
            bool operator()(const TKey& a, const TKey& b) const { return comparer->Equals(a, b); }
        };

        static int CheckedCapacity(int capacity) {
            if (capacity < 0)
                throw engine::ArgumentError("capacity must not be negative");
            return capacity;
        }
        static std::string KeyText(const TKey& key) {
            if constexpr (std::is_convertible_v<const TKey&, std::string>) {
                return std::string(key);
            } else if constexpr (requires(std::ostream& out) { out << key; }) {
                std::ostringstream out;
                out << key;
                return out.str();
            } else {
                return "(key)";
            }
        }
        void Append(const TKey& key, TValue value) {
            _index.emplace(key, _entries.size());
            _entries.emplace_back(key, std::move(value));
        }

        Comparer _comparer;
        std::vector<Pair> _entries;
        std::unordered_map<TKey, std::size_t, Hash, Equal> _index;
    };

    /// Runs just before the engine writes the persisted fields.
    virtual void OnBeforeSerialize() = 0;
    /// Runs just after the engine has read them back.
    virtual void OnAfterDeserialize() = 0;
};

/// The generic base: the live dictionary `_dict` while in use, and the two parallel persisted
/// arrays `_keys` and `_values` while stored. Before a save the pairs are copied into the arrays;
/// after a load the dictionary is rebuilt from them and they are released. `TValueStorage` is what
/// one element of `_values` is: the value itself, or a storage wrapping it (see
/// `SerializableDictionary`).
template <typename TKey, typename TValue, typename TValueStorage>
class SerializableDictionaryBase : public SerializableDictionaryBase<> {
public:
    using Dictionary = SerializableDictionaryBase<>::Dictionary<TKey, TValue>;
    using Pair = typename Dictionary::Pair;
    using Comparer = typename Dictionary::Comparer;

    SerializableDictionaryBase() : _dict(std::make_unique<Dictionary>()) {}
    explicit SerializableDictionaryBase(int capacity) : _dict(std::make_unique<Dictionary>(capacity)) {}
    explicit SerializableDictionaryBase(const Dictionary& source) : _dict(std::make_unique<Dictionary>(source)) {}
    SerializableDictionaryBase(int capacity, Comparer comparer)
        : _dict(std::make_unique<Dictionary>(capacity, std::move(comparer))) {}
    explicit SerializableDictionaryBase(Comparer comparer) : _dict(std::make_unique<Dictionary>(std::move(comparer))) {}
    SerializableDictionaryBase(const SerializableDictionaryBase& other)
        : _dict(std::make_unique<Dictionary>(other._dict->Count(), other._dict->GetComparer())), _keys(other._keys),
          _values(other._values) {
        for (const Pair& pair : *other._dict)
            _dict->Add(pair.first, pair.second);
    }
    SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = delete;

    // The dictionary's members, forwarded unchanged with their results and errors.
    const TValue& operator[](const TKey& key) const { return _dict->At(key); }
    const TValue& At(const TKey& key) const { return _dict->At(key); }
    TValue& At(const TKey& key) { return _dict->At(key); }
    void Set(const TKey& key, TValue value) { _dict->Set(key, std::move(value)); }
    void Add(const TKey& key, TValue value) { _dict->Add(key, std::move(value)); }
    void Add(const Pair& pair) { _dict->Add(pair); }
    bool ContainsKey(const TKey& key) const { return _dict->ContainsKey(key); }
    bool Contains(const Pair& pair) const { return _dict->Contains(pair); }
    bool Remove(const TKey& key) { return _dict->Remove(key); }
    bool Remove(const Pair& pair) { return _dict->Remove(pair); }
    bool TryGetValue(const TKey& key, TValue& value) const { return _dict->TryGetValue(key, value); }
    std::size_t Count() const { return _dict->Count(); }
    bool IsReadOnly() const { return false; }
    bool IsFixedSize() const { return false; }
    bool IsSynchronized() const { return false; }
    void Clear() { _dict->Clear(); }
    std::vector<TKey> Keys() const { return _dict->Keys(); }
    std::vector<TValue> Values() const { return _dict->Values(); }
    void CopyTo(std::vector<Pair>& array, std::size_t index) const { _dict->CopyTo(array, index); }
    auto begin() const { return _dict->begin(); }
    auto end() const { return _dict->end(); }
    const Comparer& GetComparer() const { return _dict->GetComparer(); }

    /// Replaces the pairs by the source's, in its order; the comparer stays.
    void CopyFrom(const Dictionary& source) {
        _dict->Clear();
        for (const Pair& pair : source)
            _dict->Set(pair.first, pair.second);
    }
    void CopyFrom(const SerializableDictionaryBase& source) {
        if (&source == this)
            return;
        CopyFrom(*source._dict);
    }

    void OnBeforeSerialize() override {
        const std::size_t count = _dict->Count();
        _keys.emplace(count);
        _values.emplace(count);
        std::size_t i = 0;
        for (const Pair& pair : *_dict) {
            (*_keys)[i] = pair.first;
            SetValue(*_values, i, pair.second);
            ++i;
        }
    }

    /// Arrays that are missing or of unequal length are left alone: the table keeps what it had, and
    /// the next save writes that over them. Otherwise the stored pairs replace the table's, a key that
    /// occurs again winning over its earlier occurrence.
    void OnAfterDeserialize() override {
        if (!_keys || !_values || _keys->size() != _values->size())
            return;
        const std::size_t count = _keys->size();
        auto rebuilt = std::make_unique<Dictionary>(static_cast<int>(count), _dict->GetComparer());
        for (std::size_t i = 0; i < count; ++i)
            rebuilt->Set((*_keys)[i], GetValue(*_values, i));
        _dict = std::move(rebuilt);
        _keys.reset();
        _values.reset();
    }

    /// The persisted arrays, as the engine's serialisation reads and writes them; absent outside the
    /// span from a save to the next successful rebuild.
    std::optional<std::vector<TKey>>& PersistedKeys() { return _keys; }
    std::optional<std::vector<TValueStorage>>& PersistedValues() { return _values; }

protected:
    virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const = 0;
    virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) const = 0;

private:
    std::unique_ptr<Dictionary> _dict;
    std::optional<std::vector<TKey>> _keys;
    std::optional<std::vector<TValueStorage>> _values;
};

} // namespace Zarn

#pragma once

#include "game/core/collections/serializable_dictionary_base.h"

#include <concepts>

namespace Zarn {

template <typename TKey = void, typename TValue = void, typename TValueStorage = TValue>
class SerializableDictionary;

/// Holds the storage type: one persisted `Data` field around a value, so that a value which is an
/// array or a list is stored as one element of `_values`.
template <>
class SerializableDictionary<void, void, void> {
public:
    template <typename T>
    class Storage : public SerializableDictionaryBase<>::Storage {
    public:
        T Data{};
    };
};

/// A serialisable dictionary whose values are persisted through a storage type `TValueStorage`
/// (a `SerializableDictionary<>::Storage<TValue>`), one new storage per pair at every save.
template <typename TKey, typename TValue, typename TValueStorage>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage> {
    static_assert(std::derived_from<TValueStorage, SerializableDictionary<>::Storage<TValue>> &&
                      std::default_initializable<TValueStorage>,
                  "values persist through a default-constructible storage of the value type");
    using Base = SerializableDictionaryBase<TKey, TValue, TValueStorage>;

public:
    using Base::Base;

protected:
    TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const override {
        return storage.at(i).Data;
    }
    void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) const override {
        TValueStorage element;
        element.Data = value;
        storage.at(i) = std::move(element);
    }
};

/// A serialisable dictionary whose values are persisted directly, one element of `_values` each.
template <typename TKey, typename TValue>
class SerializableDictionary<TKey, TValue, TValue> : public SerializableDictionaryBase<TKey, TValue, TValue> {
    using Base = SerializableDictionaryBase<TKey, TValue, TValue>;

public:
    using Base::Base;

protected:
    TValue GetValue(const std::vector<TValue>& storage, std::size_t i) const override { return storage.at(i); }
    void SetValue(std::vector<TValue>& storage, std::size_t i, const TValue& value) const override {
        storage.at(i) = value;
    }
};

} // namespace Zarn

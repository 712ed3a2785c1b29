#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Zarn {

/// Reads of the byte-keyed tables that room events carry. What arrives from a room may be
/// missing or of another kind than expected: each read gives its default then, never throws.
/// Enumerations travel as their integers and are read back from them.
class RoomTable {
public:
    template <typename T>
    static T Read(const engine::ByteDict& table, std::uint8_t key, T defaultValue = T{}) {
        const engine::Value* v = table.Find(key);
        if (v == nullptr || v->IsNone())
            return defaultValue;
        if constexpr (std::is_same_v<T, bool>) {
            return v->Is<bool>() ? v->Get<bool>() : defaultValue;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return v->Is<std::string>() ? v->Get<std::string>() : defaultValue;
        } else if constexpr (std::is_enum_v<T>) {
            if (const engine::EnumValue* e = v->Enum())
                return static_cast<T>(e->value);
            if (const auto n = v->IsInteger() ? v->TryToInt64() : std::nullopt)
                return static_cast<T>(*n);
            return defaultValue;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v->IsNumber())
                return defaultValue;
            return static_cast<T>(v->ToDouble());
        } else {
            if (!v->IsInteger())
                return defaultValue;
            const auto n = v->TryToInt64();
            if (!n || !std::in_range<T>(*n))
                return defaultValue;
            return static_cast<T>(*n);
        }
    }

    static std::shared_ptr<engine::ByteDict> Table(const engine::ByteDict& table, std::uint8_t key) {
        const engine::Value* v = table.Find(key);
        return v ? v->AsByteDict() : nullptr;
    }

    /// The tables of a list (or a single table) under the key; what is not a table is skipped.
    static std::vector<std::shared_ptr<engine::ByteDict>> Tables(const engine::ByteDict& table, std::uint8_t key) {
        std::vector<std::shared_ptr<engine::ByteDict>> tables;
        const engine::Value* v = table.Find(key);
        if (v == nullptr)
            return tables;
        if (auto single = v->AsByteDict()) {
            tables.push_back(std::move(single));
            return tables;
        }
        if (const auto list = v->AsList()) {
            for (const engine::Value& item : *list) {
                if (auto t = item.AsByteDict())
                    tables.push_back(std::move(t));
            }
        }
        return tables;
    }

    template <typename T>
    static std::shared_ptr<T> Object(const engine::ByteDict& table, std::uint8_t key) {
        const engine::Value* v = table.Find(key);
        return v ? v->AsObject<T>() : nullptr;
    }
};

} // namespace Zarn

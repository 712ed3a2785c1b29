#pragma once

#include "engine/base/number_parse.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Zarn {

/// Names of the plane enumerations whose members run without gaps from `first`, as the tables
/// write them: a member name in its exact case, or the decimal value of a member.
class EnumNames {
public:
    static std::string_view NameOf(std::span<const std::string_view> names, std::int32_t value, std::int32_t first) {
        const std::int64_t index = static_cast<std::int64_t>(value) - first;
        if (index < 0 || index >= static_cast<std::int64_t>(names.size()))
            return {};
        return names[static_cast<std::size_t>(index)];
    }

    template <typename E>
    static std::optional<E> Parse(std::span<const std::string_view> names, std::string_view text, std::int32_t first) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text)
                return static_cast<E>(first + static_cast<std::int32_t>(i));
        }
        const auto number = engine::NumberParse::TryParseInt32(text);
        if (!number || NameOf(names, *number, first).empty())
            return std::nullopt;
        return static_cast<E>(*number);
    }
};

} // namespace Zarn

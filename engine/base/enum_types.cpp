/*
 * Keeps a process-wide table of enumerations and uses it to turn values into member names and text
 * back into integers. Both directions look the type up first by its C++ type index, though numeric
 * text is parsed without needing a registration. Values travel as signed 64-bit integers whatever
 * the underlying type, so unsigned ones keep their bit pattern. The table has no lock of its own.
 */
#include "engine/base/enum_types.h"

#include "engine/base/number_parse.h"

#include <map>

namespace engine {
namespace {

std::map<std::type_index, EnumTypeInfo>& Registry() {
    // Built on first use, so registrations made by static initialisers in other source files find
    // it ready.
    static std::map<std::type_index, EnumTypeInfo> registry;
    return registry;
}

bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (ignoreCase) {
            x = (x >= 'A' && x <= 'Z') ? static_cast<char>(x - 'A' + 'a') : x;
            y = (y >= 'A' && y <= 'Z') ? static_cast<char>(y - 'A' + 'a') : y;
        }
        if (x != y)
            return false;
    }
    return true;
}

std::string IntegerText(const EnumValue& value) {
    // A stored -1 of this type stands for 18446744073709551615 and must be printed as such.
    if (value.underlying == ValueType::UInt64)
        return std::to_string(static_cast<std::uint64_t>(value.value));
    return std::to_string(value.value);
}

} // namespace

void EnumTypes::Register(std::type_index type, EnumTypeInfo info) {
    Registry()[type] = std::move(info);
}

const EnumTypeInfo* EnumTypes::Find(std::type_index type) {
    const auto it = Registry().find(type);
    return it == Registry().end() ? nullptr : &it->second;
}

std::string EnumTypes::NameOf(const EnumValue& value) {
    const EnumTypeInfo* info = Find(value.type);
    if (!info)
        return IntegerText(value);
    // An exact match wins before any splitting, and among members sharing a value the first
    // registered gives the name.
    for (const auto& [name, member] : info->members)
        if (member == value.value)
            return name;
    if (!info->flags || value.value == 0)
        return IntegerText(value);
    // A flags value is written as the members that make it up, highest first, when they
    // account for every bit.
    std::string text;
    // Members are walked from last to first and each name is put in front, so the text reads in
    // registration order. With A=1, B=2, C=4, the value 6 takes C, then B, and gives "B, C"; 9
    // leaves bit 8 over and is written "9".
    auto rest = static_cast<std::uint64_t>(value.value);
    for (auto it = info->members.rbegin(); it != info->members.rend(); ++it) {
        const auto bits = static_cast<std::uint64_t>(it->second);
        if (bits != 0 && (rest & bits) == bits) {
            rest &= ~bits;
            text = text.empty() ? it->first : it->first + ", " + text;
        }
    }
    return rest == 0 ? text : IntegerText(value);
}

std::optional<std::int64_t> EnumTypes::Parse(std::type_index type, std::string_view text, bool ignoreCase) {
    const std::string_view trimmed = NumberParse::Trim(text);
    if (trimmed.empty())
        return std::nullopt;
    const char first = trimmed.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        if (auto number = NumberParse::TryParseInt64(trimmed))
            return number;
        // Reached for numbers too big for the signed type; 18446744073709551615 comes back as -1,
        // the same bits.
        if (auto number = NumberParse::TryParseUInt64(trimmed))
            return static_cast<std::int64_t>(*number);
        return std::nullopt;
    }
    const EnumTypeInfo* info = Find(type);
    if (!info)
        return std::nullopt;
    std::int64_t result = 0;
    std::size_t start = 0;
    // The bound includes the size itself, so "A," still yields an empty last part, which has to
    // match a member like any other. After the final part, start is size + 1 and the loop ends.
    while (start <= trimmed.size()) {
        const std::size_t comma = std::min(trimmed.find(',', start), trimmed.size());
        const std::string_view part = NumberParse::Trim(trimmed.substr(start, comma - start));
        bool found = false;
        for (const auto& [name, member] : info->members) {
            if (SameName(name, part, ignoreCase)) {
                result |= member;
                found = true;
                break;
            }
        }
        if (!found)
            return std::nullopt;
        start = comma + 1;
    }
    return result;
}

EnumValue EnumTypes::Make(std::type_index type, std::int64_t value) {
    const EnumTypeInfo* info = Find(type);
    // An unregistered type is taken as Int32.
    return EnumValue{type, info ? info->underlying : ValueType::Int32, value};
}

} // namespace engine

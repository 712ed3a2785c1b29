#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Zarn {

using CodeNameTable = std::unordered_map<std::uint8_t, std::string_view>;

/// Number to name, for readable logs of the battle protocol's one-byte constants. A number that
/// two constants share is a mistake in the constants, reported on first use, unless the later
/// name is one of the known aliases, which then gives way to the earlier one.
CodeNameTable BuildCodeNames(std::initializer_list<std::pair<std::string_view, std::uint8_t>> constants,
                             std::initializer_list<std::string_view> aliases);

} // namespace Zarn

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading hexadecimal text, shared by colours, keys and sealed values.
namespace engine::detail {

/// The value of one hexadecimal digit of either case, or -1 for any other character.
int HexDigitValue(char c);

/// The bytes a text of digit pairs spells; none when its length is odd or it holds another
/// character.
std::optional<std::string> BytesFromHex(std::string_view hex);

} // namespace engine::detail

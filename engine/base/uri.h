#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Escapes a text for use inside a URI, by RFC 3986: letters, digits and "-._~" stay, every other
/// byte of the UTF-8 text becomes "%" and two upper-case hex digits.
std::string EscapeUriDataString(std::string_view text);

} // namespace engine

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Zarn::Services {

/// How much of a text that a client sent reaches a log line.
inline constexpr std::size_t kLogTextLimit = 96;

/// A text that a client sent, made safe for one line of the server's log: quoted, so that its
/// ends are plain; line breaks, other control characters, quotes, backslashes, invisible
/// separators and direction marks escaped, as are bytes that are no UTF-8; and cut after `limit`
/// bytes with its full length noted, so that a request cannot fill the log. Every log line that
/// carries a name, method, body or header from outside goes through it.
///
///     LogText("Bad\nname")  ->  "Bad\nname"  (with the quotes, the line break as two characters)
std::string LogText(std::string_view text, std::size_t limit = kLogTextLimit);

} // namespace Zarn::Services

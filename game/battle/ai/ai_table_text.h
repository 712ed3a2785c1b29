#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn::AITableText {

/// The elements of a table written as a JSON array of strings (element 0 is the header). No text
/// gives no rows; a text that is no such array throws `FormatError`, so that the table's loader
/// reports it.
std::vector<std::string> ReadStringArray(const std::optional<std::string>& text, std::string_view fileName);

/// The parts of a field, empty parts kept.
std::vector<std::string> Split(std::string_view text, char separator);

/// Strict numbers: a text that is no such number throws `FormatError` naming the table.
std::int32_t ParseInt(std::string_view text, std::string_view fileName);
float ParseFloat(std::string_view text, std::string_view fileName);
/// Tolerant numbers: 0 for a text that is no such number.
std::int32_t IntOrZero(std::string_view text);
float FloatOrZero(std::string_view text);

} // namespace Zarn::AITableText

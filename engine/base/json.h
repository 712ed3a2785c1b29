#pragma once

#include "engine/base/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// JSON text to values and back. Reading gives none, Bool, Int64 (a number without a decimal
/// point or exponent), UInt64 (such a number beyond Int64), Double (every other number), String,
/// List and Dict, with object members in their order in the text. Malformed text throws
/// `FormatError` naming the offset.
///
/// Writing keeps integers as integers and writes reals so that they read back as the same value
/// and as reals ("1.0", not "1"); a non-finite real is written as null. Vectors and quaternions
/// are written as objects of their components, characters as one-character strings, enumeration
/// values as their integers, byte dictionaries as objects with decimal keys. A value that holds
/// another object, or nests deeper than `kMaxDepth`, throws `InvalidOperationError`.
class Json {
public:
    static constexpr int kMaxDepth = 512;

    static Value Parse(std::string_view text);
    /// Nothing for malformed text, instead of an error.
    static std::optional<Value> TryParse(std::string_view text);
    static std::string Write(const Value& value, bool pretty = false);
};

} // namespace engine

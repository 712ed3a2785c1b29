#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// The relay's encoding of event parameters: every value that a room event may carry (none,
/// booleans, integers of each width, floats, doubles, vectors, texts, lists, text- and byte-keyed
/// tables, and the game's registered custom kinds) written with a one-byte tag, big-endian,
/// lengths as 16-bit counts. An enumeration travels as its integer. Transports send these bytes;
/// offline rooms pass every event through them too, so that an offline battle exercises the same
/// byte layouts as an online one.
///
/// Decoding reads untrusted bytes: a truncated payload, an unknown tag, nesting deeper than
/// `kMaxDepth` or bytes left over all throw `FormatError`, and nothing is read past the end.
class RelayCodec {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int kMaxDepth = 16;

    /// Throws `ArgumentError` for a value that cannot travel (an unregistered object, a text or
    /// container longer than 65,535).
    static Bytes Encode(const Value& value);
    static void Encode(const Value& value, Bytes& out);
    static Value Decode(std::span<const std::uint8_t> bytes);
};

} // namespace engine

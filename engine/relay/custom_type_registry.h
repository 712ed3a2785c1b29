#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <typeindex>
#include <vector>

namespace engine {

/// The game's own record kinds that travel inside relay events: each kind is registered once under
/// a one-byte code with a writer that makes its payload and a reader that makes it back. The relay
/// carries the code and the payload's length; what a payload holds is the game's business.
///
/// Two writer forms exist. A stream writer appends its payload to the outgoing bytes and returns
/// how many it wrote; an array writer hands back a view of its own buffer, which the registry
/// copies before the next record of that kind is written. Readers are given exactly the payload.
class CustomTypeRegistry {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Payload = std::span<const std::uint8_t>;
    using StreamWriter = std::function<std::int16_t(Bytes& out, const Value& record)>;
    using ArrayWriter = std::function<Payload(const Value& record)>;
    using Reader = std::function<Value(Payload payload)>;

    /// False, and nothing changes, when the code or the type is taken already.
    static bool Register(std::type_index type, std::uint8_t code, StreamWriter writer, Reader reader);
    static bool Register(std::type_index type, std::uint8_t code, ArrayWriter writer, Reader reader);
    static void Clear();

    /// The code of the value's exact kind; nothing for a kind that is not registered.
    static std::optional<std::uint8_t> CodeOf(const Value& record);
    /// Appends the value's payload; false for a kind that is not registered.
    static bool Write(const Value& record, std::uint8_t& code, Bytes& out);
    /// The record of a payload. A code nobody registered reads as none; a payload shorter than
    /// its layout throws `IndexError`.
    static Value Read(std::uint8_t code, Payload payload);
};

} // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Message digests of bytes, texts and files. Keeps no shared state, so any thread may call it.
class Digest {
public:
    enum class Kind : std::uint8_t { Md5, Sha1 };

    static std::vector<std::uint8_t> Of(Kind kind, std::span<const std::uint8_t> bytes);
    /// A text is digested as its UTF-8 bytes.
    static std::vector<std::uint8_t> Of(Kind kind, std::string_view text);
    /// Reads the file in pieces; none when it cannot be opened or read.
    static std::optional<std::vector<std::uint8_t>> OfFile(Kind kind, const std::string& path);

    /// Two hex digits per byte, in byte order, without separators.
    static std::string ToHex(std::span<const std::uint8_t> bytes, bool upperCase);
};

} // namespace engine

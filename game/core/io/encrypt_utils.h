#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zarn {

/// Hex digests of texts (as UTF-8) and bytes, for signatures. MD5 is written in lower case and
/// SHA-1 in upper case, as the services that check them expect.
class EncryptUtils {
public:
    static std::string Md5(std::string_view text);
    static std::string Md5(std::span<const std::uint8_t> bytes);
    /// The middle 8 bytes of the MD5 digest, 16 lower-case digits.
    static std::string Md516L(std::string_view text);
    static std::string Md516L(std::span<const std::uint8_t> bytes);
    static std::string Sha1(std::string_view text);
    static std::string Sha1(std::span<const std::uint8_t> bytes);
};

} // namespace Zarn

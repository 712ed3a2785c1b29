#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Zarn {

/// DES (cipher-block chaining, PKCS#7 padding) over bytes and hex text, for the enciphered
/// bundles, copied assets and sealed build settings. A key text serves as both key and vector:
/// it is filled with "0" to 8 characters and cut there. Errors (bad hex, key or ciphertext)
/// reach the caller.
class DESEncryption {
public:
    /// Upper-case hex of the enciphered UTF-8 text; an empty text stays empty.
    static std::string Encrypt(const std::string& text, const std::string& key);
    /// Reads hex in either case (a trailing odd digit is ignored); an empty text stays empty.
    static std::string Decrypt(const std::string& hex, const std::string& key);
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytes, const std::string& key);
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> bytes, const std::string& key);
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv);
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv);

    /// The key bytes a key text stands for.
    static std::vector<std::uint8_t> KeyBytes(const std::string& key);
};

} // namespace Zarn

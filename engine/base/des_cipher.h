#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// DES in cipher-block chaining with PKCS#7 padding, for the enciphered bundles and settings the
/// content pipeline already ships. Key and initialisation vector are 8 bytes each. Thread-safe.
class DesCipher {
public:
    static constexpr std::size_t kKeySize = 8;

    /// Throws ArgumentError for a key or vector of the wrong length.
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv);
    /// Also throws FormatError for damaged ciphertext (a bad length or padding).
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv);
};

} // namespace engine

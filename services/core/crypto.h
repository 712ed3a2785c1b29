#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn::Services {

/// The few cryptographic tools the services need, over OpenSSL: random tokens, digests, slow
/// password hashes, keyed signatures of the realtime channel and Ed25519 signatures of script
/// chunks. Hex is lower case throughout.
class Crypto {
public:
    /// Hex text of `bytes` random bytes from the system's secure source.
    static std::string RandomHex(std::size_t bytes);
    /// A decimal code of `digits` digits, uniformly drawn.
    static std::string RandomDigits(int digits);
    static std::string Sha256Hex(std::string_view data);
    /// The content hash of the update service's files, as the client checks them.
    static std::string Sha1Hex(std::string_view data);
    static std::string Md5Hex(std::string_view data);
    static std::string HmacSha256Hex(std::string_view key, std::string_view data);
    /// Compares two texts in time that does not depend on where they differ.
    static bool SameSecret(std::string_view a, std::string_view b);

    /// A salted PBKDF2-SHA256 hash in the form "pbkdf2-sha256$ITERATIONS$SALT$HASH".
    static std::string HashPassword(std::string_view password);
    static bool CheckPassword(std::string_view password, std::string_view stored);

    /// A new Ed25519 private key, PEM-encoded.
    static std::string NewEd25519Key();
    /// The raw 32-byte public key of a PEM private key, as hex.
    static std::string Ed25519PublicHex(const std::string& privatePem);
    /// The 64-byte signature of `data`, as hex.
    static std::string Ed25519SignHex(const std::string& privatePem, std::string_view data);
    static bool Ed25519Verify(const std::string& publicHex, std::string_view data, const std::string& signatureHex);

    static std::string ToHex(const std::vector<std::uint8_t>& bytes);
    /// Empty for text that is not even-length hex.
    static std::vector<std::uint8_t> FromHex(std::string_view hex);
};

} // namespace Zarn::Services

/*
 * Enciphers and deciphers text or raw bytes by handing the work to engine::DesCipher. The text
 * overloads turn characters or hex digits into bytes and call the byte overloads, which derive the
 * key through KeyBytes on every call. The overloads given key and vector as bytes forward them
 * unchanged. Nothing is kept between calls.
 */
#include "game/core/io/des_encryption.h"
#include "engine/base/hex.h"

#include "engine/base/des_cipher.h"
#include "engine/base/digest.h"
#include "engine/base/errors.h"

namespace Zarn {

namespace {

constexpr std::size_t kKeyCharacters = 8;

int HexDigit(char c) {
    const int value = engine::detail::HexDigitValue(c);
    if (value < 0)
        throw engine::FormatError(std::string("Not a hex digit: ") + c);
    return value;
}

/// How many UTF-16 units the UTF-8 sequence starting with this byte stands for; 0 for a
/// continuation byte.
std::size_t Utf16Units(unsigned char lead) {
    if ((lead & 0xc0) == 0x80)
        return 0;
    return lead >= 0xf0 ? 2 : 1;
}

} // namespace

std::vector<std::uint8_t> DESEncryption::KeyBytes(const std::string& key) {
    // Counted in characters as the key was first written, so a non-ASCII key yields more than
    // 8 bytes and fails as a bad key rather than being cut inside a character.
    std::string cut;
    std::size_t units = 0;
    for (const char c : key) {
        const std::size_t more = Utf16Units(static_cast<unsigned char>(c));
        // Continuation bytes count 0 units, so the loop never stops inside a character: after the
        // eighth unit it still takes the trailing bytes and ends at the next lead byte. A two-unit
        // character that would go from 7 to 9 is left out.
        if (more > 0 && units + more > kKeyCharacters)
            break;
        units += more;
        cut += c;
    }
    // Padding is counted in units as well: "abc" has 3, so five "0" follow and the key is
    // "abc00000".
    cut.append(kKeyCharacters - std::min(units, kKeyCharacters), '0');
    return {cut.begin(), cut.end()};
}

std::string DESEncryption::Encrypt(const std::string& text, const std::string& key) {
    if (text.empty())
        return text;
    const std::vector<std::uint8_t> plain(text.begin(), text.end());
    return engine::Digest::ToHex(Encrypt(plain, key), true);
}

std::string DESEncryption::Decrypt(const std::string& hex, const std::string& key) {
    if (hex.empty())
        return hex;
    std::vector<std::uint8_t> cipher;
    cipher.reserve(hex.size() / 2);
    // The first digit of a pair is the high half: "4F" gives 4 << 4 | 15 = 79. HexDigit throws on
    // any other character.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        cipher.push_back(static_cast<std::uint8_t>(HexDigit(hex[i]) << 4 | HexDigit(hex[i + 1])));
    const auto plain = Decrypt(cipher, key);
    return {plain.begin(), plain.end()};
}

std::vector<std::uint8_t> DESEncryption::Encrypt(std::span<const std::uint8_t> bytes, const std::string& key) {
    const auto keyBytes = KeyBytes(key);
    return engine::DesCipher::Encrypt(bytes, keyBytes, keyBytes);
}

std::vector<std::uint8_t> DESEncryption::Decrypt(std::span<const std::uint8_t> bytes, const std::string& key) {
    const auto keyBytes = KeyBytes(key);
    return engine::DesCipher::Decrypt(bytes, keyBytes, keyBytes);
}

std::vector<std::uint8_t> DESEncryption::Encrypt(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> key,
                                                 std::span<const std::uint8_t> iv) {
    return engine::DesCipher::Encrypt(bytes, key, iv);
}

std::vector<std::uint8_t> DESEncryption::Decrypt(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> key,
                                                 std::span<const std::uint8_t> iv) {
    return engine::DesCipher::Decrypt(bytes, key, iv);
}

} // namespace Zarn

/*
 * Checks MD5 and SHA-1 digests and DES in CBC mode against known answers, then the cases around
 * them: a file digest, a round trip, and bad keys or ciphertext. Two small helpers turn literals
 * into the byte vectors that the cipher takes. A missing file yields an empty result, while a key
 * of the wrong length and damaged ciphertext throw different error types.
 */
#include "engine/base/des_cipher.h"
#include "engine/base/digest.h"
#include "engine/base/errors.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

using engine::DesCipher;
using engine::Digest;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Takes two digits at a time, so 16 digits give 8 bytes; an odd digit at the end is ignored.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST(Digest, KnownVectors) {
    struct Case {
        Digest::Kind kind;
        std::string_view input;
        std::string_view hex;
    };
    const Case cases[] = {
        {Digest::Kind::Md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {Digest::Kind::Md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {Digest::Kind::Sha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {Digest::Kind::Sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Digest::ToHex(Digest::Of(c.kind, c.input), false), c.hex) << c.input;
}

TEST(Digest, FileIsReadInPiecesAndMissingFileIsNone) {
    testing_support::TempFolder folder;
    // The three extra bytes keep the size off any even buffer size, so reading in such pieces ends
    // with a short one.
    const std::string big(200 * 1024 + 3, 'q');
    testing_support::WriteAll(folder.Path() / "big", big);
    EXPECT_EQ(Digest::OfFile(Digest::Kind::Sha1, folder / "big"), Digest::Of(Digest::Kind::Sha1, big));
    EXPECT_FALSE(Digest::OfFile(Digest::Kind::Md5, folder / "missing").has_value());
}

TEST(DesCipher, KnownCbcVectorAndRoundTrip) {
    // The classic CBC example: "Now is the time for all " under 0123456789ABCDEF.
    const auto key = FromHex("0123456789abcdef");
    const auto iv = FromHex("1234567890abcdef");
    const auto plain = Bytes("Now is the time for all ");
    const auto cipher = DesCipher::Encrypt(plain, key, iv);
    ASSERT_EQ(cipher.size(), 32u) << "a whole block of padding follows a full last block";
    // Only the first three blocks belong to the known vector; the fourth holds nothing but
    // padding.
    EXPECT_EQ(Digest::ToHex(std::span(cipher).first(24), true), "E5C7CDDE872BF27C43E934008C389C0F683788499A7C05F6");
    EXPECT_EQ(DesCipher::Decrypt(cipher, key, iv), plain);

    // Three bytes fill only part of a block, so decryption must strip the padding to give back the
    // exact length.
    const auto shortText = Bytes("abc");
    EXPECT_EQ(DesCipher::Decrypt(DesCipher::Encrypt(shortText, key, iv), key, iv), shortText);
}

TEST(DesCipher, RejectsBadKeyAndDamagedCiphertext) {
    const auto key = Bytes("12345678");
    EXPECT_THROW(DesCipher::Encrypt(Bytes("x"), Bytes("1234567"), key), engine::ArgumentError);
    auto cipher = DesCipher::Encrypt(Bytes("x"), key, key);
    // Five bytes are not a whole number of 8-byte blocks.
    EXPECT_THROW(DesCipher::Decrypt(std::span(cipher).first(5), key, key), engine::FormatError);
    // Changing one byte of a block scrambles all of it on decryption, so the padding at its end no
    // longer checks out.
    cipher.back() ^= 0x5a;
    EXPECT_THROW(DesCipher::Decrypt(cipher, key, key), engine::FormatError);
}

} // namespace

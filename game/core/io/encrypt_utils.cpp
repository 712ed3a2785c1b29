/*
 * Hashes bytes with engine::Digest and writes the result as hex. The text overloads only view
 * their characters as bytes through Bytes and call the byte overloads, so both give the same
 * digest for the same content.
 */
#include "game/core/io/encrypt_utils.h"

#include "engine/base/digest.h"

namespace Zarn {

namespace {

using engine::Digest;

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::string EncryptUtils::Md5(std::string_view text) {
    return Md5(Bytes(text));
}

std::string EncryptUtils::Md5(std::span<const std::uint8_t> bytes) {
    return Digest::ToHex(Digest::Of(Digest::Kind::Md5, bytes), false);
}

std::string EncryptUtils::Md516L(std::string_view text) {
    return Md516L(Bytes(text));
}

std::string EncryptUtils::Md516L(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kFirst = 4;
    constexpr std::size_t kCount = 8;
    const auto digest = Digest::Of(Digest::Kind::Md5, bytes);
    // Skips 4 of the 16 digest bytes and takes 8, which are digits 8 to 23, counted from 0, of the
    // text Md5 returns.
    return Digest::ToHex(std::span(digest).subspan(kFirst, kCount), false);
}

std::string EncryptUtils::Sha1(std::string_view text) {
    return Sha1(Bytes(text));
}

std::string EncryptUtils::Sha1(std::span<const std::uint8_t> bytes) {
    return Digest::ToHex(Digest::Of(Digest::Kind::Sha1, bytes), true);
}

} // namespace Zarn

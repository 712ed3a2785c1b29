/*
 * Computes MD5 or SHA-1 digests of files and streams through engine::Digest. The two named file
 * methods lead into HashFile, which returns hex text, while HashData returns the raw digest bytes
 * for ByteArrayToHexString to write out.
 */
#include "game/core/io/file_hash_utils.h"

#include "engine/base/digest.h"

#include <iterator>

namespace Zarn {

namespace {

engine::Digest::Kind KindOf(FileHashUtils::HashMethod method) {
    return method == FileHashUtils::HashMethod::MD5 ? engine::Digest::Kind::Md5 : engine::Digest::Kind::Sha1;
}

} // namespace

std::string FileHashUtils::MD5File(const std::string& path) {
    return HashFile(path, HashMethod::MD5);
}

std::string FileHashUtils::SHA1File(const std::string& path) {
    return HashFile(path, HashMethod::SHA1);
}

std::string FileHashUtils::HashFile(const std::string& path, HashMethod method) {
    const auto digest = engine::Digest::OfFile(KindOf(method), path);
    return digest ? ByteArrayToHexString(*digest) : "";
}

std::vector<std::uint8_t> FileHashUtils::HashData(std::istream& stream, HashMethod method) {
    // Takes everything from the stream's current position to its end into memory before hashing,
    // so what was read earlier is not covered.
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return engine::Digest::Of(KindOf(method), bytes);
}

std::string FileHashUtils::ByteArrayToHexString(std::span<const std::uint8_t> bytes) {
    return engine::Digest::ToHex(bytes, true);
}

} // namespace Zarn

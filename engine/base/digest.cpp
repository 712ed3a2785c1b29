/*
 * Computes MD5 or SHA-1 digests over memory or a file and renders bytes as hex. Every digest goes
 * through a fresh hasher: start, any number of additions, one finish. The file form differs only
 * in adding its data in pieces, so it gives the same result as digesting the whole content at
 * once.
 */
#include "engine/base/digest.h"

#include "engine/base/errors.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

namespace engine {

namespace {

struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

/// One running digest; the file form feeds it piece by piece.
class Hasher {
public:
    explicit Hasher(Digest::Kind kind) : _context(EVP_MD_CTX_new()) {
        const EVP_MD* method = kind == Digest::Kind::Md5 ? EVP_md5() : EVP_sha1();
        if (!_context || EVP_DigestInit_ex(_context.get(), method, nullptr) != 1)
            throw Error("The digest could not be started.");
    }

    void Add(const void* data, std::size_t size) {
        if (EVP_DigestUpdate(_context.get(), data, size) != 1)
            throw Error("The digest could not be updated.");
    }

    // Call once, after the last addition: finalising ends the context's digest, and nothing here
    // starts it again.
    std::vector<std::uint8_t> Finish() {
        // Sized for the largest digest OpenSSL has, then cut to the real length: 16 bytes for MD5,
        // 20 for SHA-1.
        std::vector<std::uint8_t> result(EVP_MAX_MD_SIZE);
        unsigned int size = 0;
        if (EVP_DigestFinal_ex(_context.get(), result.data(), &size) != 1)
            throw Error("The digest could not be finished.");
        result.resize(size);
        return result;
    }

private:
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> _context;
};

} // namespace

std::vector<std::uint8_t> Digest::Of(Kind kind, std::span<const std::uint8_t> bytes) {
    Hasher hasher(kind);
    hasher.Add(bytes.data(), bytes.size());
    return hasher.Finish();
}

std::vector<std::uint8_t> Digest::Of(Kind kind, std::string_view text) {
    Hasher hasher(kind);
    hasher.Add(text.data(), text.size());
    return hasher.Finish();
}

std::optional<std::vector<std::uint8_t>> Digest::OfFile(Kind kind, const std::string& path) {
    constexpr std::size_t kPieceSize = 64 * 1024;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    Hasher hasher(kind);
    std::vector<char> piece(kPieceSize);
    while (file) {
        file.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        // The last read is usually short, so only the bytes actually read are added. A file of
        // 100000 bytes gives 65536, then 34464; an empty one adds nothing and yields the digest of
        // no bytes.
        hasher.Add(piece.data(), static_cast<std::size_t>(file.gcount()));
    }
    // Reaching the end sets the fail bit as well, so only the bad bit tells a read error from a
    // normal finish.
    if (file.bad())
        return std::nullopt;
    return hasher.Finish();
}

std::string Digest::ToHex(std::span<const std::uint8_t> bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

} // namespace engine

/*
 * Wraps OpenSSL so that its objects are held by unique_ptrs and digests, MACs, public keys and
 * signatures leave as lower-case hex. The methods share no state; the local helpers do the raw
 * work and turn an OpenSSL failure into an exception through Fail. Malformed password records,
 * public keys or signatures handed to the two checks give false instead. HashPassword and
 * CheckPassword meet in one text record that carries its own parameters, while the Ed25519 methods
 * take the private key as PEM text and parse it anew on each call.
 */
#include "services/core/crypto.h"
#include "engine/base/hex.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Zarn::Services {
namespace {

// Slow enough that a stolen database does not give its passwords away quickly, fast enough
// that a login stays well under a tenth of a second.
constexpr int kPasswordIterations = 100000;
// May change without touching old records, since CheckPassword takes the salt from the record
// itself.
constexpr std::size_t kSaltBytes = 16;
// One full SHA-256 output, so PBKDF2 runs its iterations once; a longer hash would run them again
// for each further block. Changing it makes existing records fail, because CheckPassword derives
// this many bytes and compares lengths too.
constexpr std::size_t kHashBytes = 32;
constexpr std::size_t kEd25519KeyBytes = 32;
constexpr std::size_t kEd25519SignatureBytes = 64;

// unique_ptr calls its deleter only for a non-null pointer, so a failed OpenSSL allocation needs
// no special case on the way out.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string("crypto: ") + what);
}

std::vector<std::uint8_t> RandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    // An empty vector may have a null data pointer, so a count of zero skips the call.
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        Fail("no random bytes");
    return bytes;
}

std::string Digest(const EVP_MD* md, std::string_view data) {
    // Sized for the largest digest OpenSSL has, then cut to the length reported: 32 bytes for
    // SHA-256, 20 for SHA-1, 16 for MD5.
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr) != 1)
        Fail("digest");
    out.resize(length);
    return Crypto::ToHex(out);
}

std::vector<std::uint8_t> Pbkdf2(std::string_view password, const std::vector<std::uint8_t>& salt, int iterations) {
    std::vector<std::uint8_t> out(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(out.size()),
                          out.data()) != 1)
        Fail("pbkdf2");
    return out;
}

KeyPtr ReadPrivateKey(const std::string& pem) {
    // The BIO reads the PEM text in place without copying it, so it must not outlive `pem`; here
    // it dies on return, once the key has been parsed.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    KeyPtr key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key)
        Fail("unreadable private key");
    return key;
}

} // namespace

std::string Crypto::ToHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // High half first: 0xA7 gives 10 and 7, hence "a7".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xF]);
    }
    return text;
}

std::vector<std::uint8_t> Crypto::FromHex(std::string_view hex) {
    const std::optional<std::string> bytes = engine::detail::BytesFromHex(hex);
    // Malformed text is reported only by emptiness, so callers must check the size: CheckPassword
    // refuses an empty salt, and Ed25519Verify wants exact lengths.
    if (!bytes)
        return {};
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::string Crypto::RandomHex(std::size_t bytes) {
    return ToHex(RandomBytes(bytes));
}

std::string Crypto::RandomDigits(int digits) {
    std::string code;
    // Rejected bytes can leave a batch short, so batches are drawn until the code is full. Zero or
    // negative `digits` never enters the loop and gives an empty code.
    while (static_cast<int>(code.size()) < digits) {
        // Bytes of 250 and above would favour the low digits.
        for (std::uint8_t byte : RandomBytes(static_cast<std::size_t>(digits))) {
            // The values 0 to 249 hold each digit exactly 25 times; with 250 to 255 let in, 0 to 5
            // would have 26. A byte of 137 gives '7'. The size test stops a later batch from
            // overfilling the code.
            if (byte < 250 && static_cast<int>(code.size()) < digits)
                code.push_back(static_cast<char>('0' + byte % 10));
        }
    }
    return code;
}

std::string Crypto::Sha256Hex(std::string_view data) {
    return Digest(EVP_sha256(), data);
}

std::string Crypto::Sha1Hex(std::string_view data) {
    return Digest(EVP_sha1(), data);
}

std::string Crypto::Md5Hex(std::string_view data) {
    return Digest(EVP_md5(), data);
}

std::string Crypto::HmacSha256Hex(std::string_view key, std::string_view data) {
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data(), &length) == nullptr)
        Fail("hmac");
    out.resize(length);
    return ToHex(out);
}

bool Crypto::SameSecret(std::string_view a, std::string_view b) {
    // The sizes must be compared first, because CRYPTO_memcmp reads a.size() bytes from both
    // texts.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Crypto::HashPassword(std::string_view password) {
    const auto salt = RandomBytes(kSaltBytes);
    // Storing the iteration count lets kPasswordIterations change while older records still
    // verify. With the present constants a record has 118 characters: 14 of scheme, 6 of count, 32
    // of salt, 64 of hash and two separators.
    return "pbkdf2-sha256$" + std::to_string(kPasswordIterations) + "$" + ToHex(salt) + "$" +
           ToHex(Pbkdf2(password, salt, kPasswordIterations));
}

bool Crypto::CheckPassword(std::string_view password, std::string_view stored) {
    constexpr std::string_view kScheme = "pbkdf2-sha256$";
    if (!stored.starts_with(kScheme))
        return false;
    stored.remove_prefix(kScheme.size());
    const auto first = stored.find('$');
    // A missing first separator is carried over as npos, so the one test below covers both.
    const auto second = first == std::string_view::npos ? first : stored.find('$', first + 1);
    if (second == std::string_view::npos)
        return false;
    int iterations = 0;
    // The bound is tested before the multiplication: at most 10000000 passes, which grows to
    // 100000009 at the most and still fits an int; a further digit is then refused.
    for (char c : stored.substr(0, first)) {
        if (c < '0' || c > '9' || iterations > 10000000)
            return false;
        iterations = iterations * 10 + (c - '0');
    }
    const auto salt = FromHex(stored.substr(first + 1, second - first - 1));
    // An empty count field leaves the loop above at zero and is refused here.
    if (iterations <= 0 || salt.empty())
        return false;
    // Compared as text, so the stored hash must be in the lower case that ToHex writes.
    return SameSecret(ToHex(Pbkdf2(password, salt, iterations)), stored.substr(second + 1));
}

std::string Crypto::NewEd25519Key() {
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1)
        Fail("ed25519 key generation");
    // Owned from here on, so that a failed export below still frees the key.
    KeyPtr key(raw);
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        Fail("ed25519 key export");
    // BIO_get_mem_data only lends a pointer into the BIO's buffer; the text is copied into the
    // returned string before the BIO is freed.
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string Crypto::Ed25519PublicHex(const std::string& privatePem) {
    const KeyPtr key = ReadPrivateKey(privatePem);
    std::vector<std::uint8_t> out(kEd25519KeyBytes);
    std::size_t length = out.size();
    if (EVP_PKEY_get_raw_public_key(key.get(), out.data(), &length) != 1)
        Fail("ed25519 public key");
    out.resize(length);
    return ToHex(out);
}

std::string Crypto::Ed25519SignHex(const std::string& privatePem, std::string_view data) {
    const KeyPtr key = ReadPrivateKey(privatePem);
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    std::vector<std::uint8_t> out(kEd25519SignatureBytes);
    std::size_t length = out.size();
    // Ed25519 does its own hashing, so the digest argument must stay null, and OpenSSL signs with
    // it only in one shot, not through update calls. `length` goes in as the buffer's size and
    // comes out as the signature's.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), out.data(), &length, reinterpret_cast<const unsigned char*>(data.data()),
                       data.size()) != 1)
        Fail("ed25519 signature");
    out.resize(length);
    return ToHex(out);
}

bool Crypto::Ed25519Verify(const std::string& publicHex, std::string_view data, const std::string& signatureHex) {
    const auto publicKey = FromHex(publicHex);
    const auto signature = FromHex(signatureHex);
    // Also catches bad hex, which FromHex turns into an empty vector.
    if (publicKey.size() != kEd25519KeyBytes || signature.size() != kEd25519SignatureBytes)
        return false;
    KeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // The null tests come first, as a key that OpenSSL refuses leaves `key` empty; the verdict is
    // then false, not an exception.
    return key && ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

} // namespace Zarn::Services

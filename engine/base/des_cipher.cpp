/*
 * Encrypts and decrypts byte spans with DES-CBC through OpenSSL. Both public methods hand their
 * arguments to one routine, differing only in a direction flag, so length checks, buffer sizing
 * and error reporting are the same both ways. The fetched cipher is shared by all calls, while
 * each call has a context of its own, freed on return or throw.
 */
#include "engine/base/des_cipher.h"

#include "engine/base/errors.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

struct CipherDeleter {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};

/// DES lives in OpenSSL 3's legacy provider. Loading a provider by hand stops the default one
/// from loading by itself, so both are loaded, once, and kept for the life of the process.
const EVP_CIPHER* DesCbc() {
    static std::once_flag once;
    static std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher;
    static OSSL_PROVIDER* legacy = nullptr;
    [[maybe_unused]] static OSSL_PROVIDER* standard = nullptr;
    std::call_once(once, [] {
        legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        standard = OSSL_PROVIDER_load(nullptr, "default");
        cipher.reset(EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr));
    });
    // The load is attempted once: the lambda returns normally even when a provider is absent, so
    // after a failure every later call throws here too.
    if (legacy == nullptr || !cipher)
        throw Error("DES is not available: OpenSSL's legacy provider could not be loaded.");
    return cipher.get();
}

std::vector<std::uint8_t> Run(bool encrypt, std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
                              std::span<const std::uint8_t> iv) {
    // Checked before OpenSSL is involved, because it receives these two as bare pointers without
    // lengths.
    if (key.size() != DesCipher::kKeySize || iv.size() != DesCipher::kKeySize)
        throw ArgumentError("A DES key and initialisation vector are 8 bytes each.");
    const std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex2(context.get(), DesCbc(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        throw Error("The DES cipher could not be started.");

    // Padding adds 1 to 8 bytes, so one spare block is enough: 5 bytes encrypt to 8, and 8 bytes
    // encrypt to 16.
    std::vector<std::uint8_t> output(input.size() + DesCipher::kKeySize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw FormatError("The DES input could not be processed.");
    int last = 0;
    // When decrypting, the update holds back the last block until its padding can be checked here.
    // For 16 bytes of ciphertext it writes 8, and this call adds 0 to 7 more.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw FormatError("The DES ciphertext is damaged: bad length or padding.");
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

std::vector<std::uint8_t> DesCipher::Encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv) {
    return Run(true, plain, key, iv);
}

std::vector<std::uint8_t> DesCipher::Decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv) {
    return Run(false, cipher, key, iv);
}

} // namespace engine

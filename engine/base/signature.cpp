/*
 * Verifies a detached Ed25519 signature through OpenSSL's EVP interface, decoding the hex inputs
 * first and returning false at the first step that fails.
 */
#include "engine/base/signature.h"

#include "engine/base/hex.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {

bool Signature::VerifyEd25519(std::string_view publicKeyHex, std::string_view data, std::string_view signatureHex) {
    const auto key = detail::BytesFromHex(publicKeyHex);
    const auto signature = detail::BytesFromHex(signatureHex);
    // Sizes are of the decoded bytes, so the key text must carry 64 hex digits and the signature
    // 128.
    if (!key || key->size() != 32 || !signature || signature->size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key->data()),
                                    key->size()),
        &EVP_PKEY_free);
    if (!publicKey)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest argument is null because Ed25519 hashes internally and takes the message whole.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1)
        return false;
    // A mismatch gives 0 and an error may be negative, so only 1 counts as verified.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

} // namespace engine

/*
 * Makes and checks the keyed digests that tie a client id to an issue time, an expiry and a random
 * nonce. Sign and Verify both go through Digest, so a change to its layout makes the signatures
 * already handed out fail.
 */
#include "services/realtime/realtime_signer.h"

#include "services/core/crypto.h"

#include "engine/base/ordered_dict.h"

#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::size_t kNonceBytes = 8;

} // namespace

std::string RealtimeSigner::Digest(const std::string& clientId, std::int64_t issuedAt, std::int64_t expiresAt,
                                   const std::string& nonce) const {
    // The newline between the fields keeps the times 12 and 3 from being signed as the same text
    // as 1 and 23.
    return Crypto::HmacSha256Hex(_secret, clientId + "\n" + std::to_string(issuedAt) + "\n" +
                                              std::to_string(expiresAt) + "\n" + nonce);
}

engine::Value RealtimeSigner::Sign(const std::string& clientId, std::int64_t now) const {
    const std::string nonce = Crypto::RandomHex(kNonceBytes);
    const std::int64_t expiresAt = now + kLifetimeSeconds;
    auto sign = std::make_shared<engine::ValueDict>();
    sign->Set("s", Digest(clientId, now, expiresAt, nonce));
    sign->Set("t", now);
    sign->Set("n", nonce);
    sign->Set("et", expiresAt);
    return engine::Value(sign);
}

RealtimeSigner::Check RealtimeSigner::Verify(const std::string& clientId, std::int64_t issuedAt, std::int64_t expiresAt,
                                             const std::string& nonce, const std::string& signature,
                                             std::int64_t now) const {
    // Compared before the expiry is looked at, so Expired is answered only for a signature that
    // matches.
    if (!Crypto::SameSecret(Digest(clientId, issuedAt, expiresAt, nonce), signature))
        return Check::Bad;
    // The last second still counts: issued at 1000, a signature is Ok at 4600 and Expired at 4601.
    return expiresAt < now ? Check::Expired : Check::Ok;
}

} // namespace Zarn::Services

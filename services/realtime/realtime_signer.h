#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// The login signatures of the realtime channel. The game server issues one per client id (in
/// its login reply, and on "CreatSignature"); the realtime service accepts a "login" only with
/// a signature made under the same secret for the same client id that has not expired.
class RealtimeSigner {
public:
    static constexpr std::int64_t kLifetimeSeconds = 3600;
    enum class Check { Ok, Bad, Expired };

    explicit RealtimeSigner(std::string secret) : _secret(std::move(secret)) {}

    /// {"s", "t", "n", "et"} for the client id, issued at `now` (Unix seconds).
    engine::Value Sign(const std::string& clientId, std::int64_t now) const;
    Check Verify(const std::string& clientId, std::int64_t issuedAt, std::int64_t expiresAt, const std::string& nonce,
                 const std::string& signature, std::int64_t now) const;

private:
    std::string Digest(const std::string& clientId, std::int64_t issuedAt, std::int64_t expiresAt,
                       const std::string& nonce) const;

    std::string _secret;
};

} // namespace Zarn::Services

#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/task.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn::Realtime {

/// A login signature the game server issued for a client id: sent as "s", "t", "et" and "n".
struct Signature {
    std::string SignatureContent;
    std::int64_t Timestamp = 0;
    std::int64_t ExpireTime = 0;
    std::string Nonce;
};

/// Where the connection takes the signature of a login from.
class ISignatureFactory {
public:
    virtual ~ISignatureFactory() = default;
    /// Nothing means the login goes without a signature.
    virtual engine::Task<std::optional<Signature>> CreateConnectSignature(std::string clientId) = 0;
    /// Stores a signature given as {"s", "t", "n", "et"}, or forgets it for none.
    virtual void SetSign(const engine::ValueDict* map) = 0;
};

/// The factory of a connection that was given none: no signature.
class DefaulSiganatureFactory final : public ISignatureFactory {
public:
    engine::Task<std::optional<Signature>> CreateConnectSignature(std::string) override {
        return engine::Task<std::optional<Signature>>::FromResult(std::nullopt);
    }
    void SetSign(const engine::ValueDict*) override {}
};

} // namespace Zarn::Realtime

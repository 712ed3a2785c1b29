#pragma once

#include "game/realtime/signature.h"

#include <memory>

namespace Zarn::Realtime {

/// Keeps the game server's last signature until it expires, and asks the game server for a new
/// one ("CreatSignature" with the client id) when it has none that is still valid.
class ZarnSignatureFactory final : public ISignatureFactory {
public:
    engine::Task<std::optional<Signature>> CreateConnectSignature(std::string clientId) override;
    /// Throws for a map that lacks one of the four keys.
    void SetSign(const engine::ValueDict* map) override;
    std::int64_t ExpireAt() const { return _expireAt; }
    /// The signature ("s") of the login under way or last made: the battle rooms' login shows it
    /// as the proof that this client is the one logged in to the channel.
    const std::string& SignatureContent() const { return _signatureContent; }

private:
    std::int64_t _timestamp = 0;
    std::int64_t _expireAt = 0;
    std::string _nonce;
    std::string _signatureContent;
};

/// The signature factory of the current login; forgotten at logout.
class SignatureFactoryMgr {
public:
    static std::shared_ptr<ZarnSignatureFactory> GetSignatureFactory();
    static void Logout();
};

} // namespace Zarn::Realtime

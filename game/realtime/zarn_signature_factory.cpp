/*
 * Caches the login signature and renews it through the game server once it has expired. One shared
 * factory serves the login reply, which fills it with `SetSign`, and the connection, which asks it
 * for a signature; `Logout` drops it, so the next request for the factory starts with an empty
 * one.
 */
#include "game/realtime/zarn_signature_factory.h"

#include "game/net/async_json_rpc.h"
#include "game/realtime/dictionary_engine.h"

namespace Zarn::Realtime {
namespace {

std::shared_ptr<ZarnSignatureFactory>& Current() {
    static std::shared_ptr<ZarnSignatureFactory> factory;
    return factory;
}

bool HasAll(const auto& has) {
    return has("s") && has("t") && has("n") && has("et");
}

} // namespace

void ZarnSignatureFactory::SetSign(const engine::ValueDict* map) {
    if (map == nullptr) {
        // Zero marks that nothing is stored. The old content stays readable through
        // `SignatureContent`.
        _expireAt = 0;
        return;
    }
    // All four values are read before any is stored, so a throw on a missing key leaves the
    // previous signature whole.
    const std::int64_t timestamp = map->At("t").ToInt64();
    const std::int64_t expireAt = map->At("et").ToInt64();
    std::string nonce = map->At("n").ToString();
    std::string content = map->At("s").ToString();
    _timestamp = timestamp;
    _expireAt = expireAt;
    _nonce = std::move(nonce);
    _signatureContent = std::move(content);
}

engine::Task<std::optional<Signature>> ZarnSignatureFactory::CreateConnectSignature(std::string clientId) {
    // The expiry second itself still counts as valid: with an expiry of 1000 the stored signature
    // is returned at 1000 and a new one requested at 1001.
    if (_expireAt != 0 && _expireAt >= DateTimeEngine::GetUnixTime())
        co_return Signature{_signatureContent, _timestamp, _expireAt, _nonce};
    const JsonRPCResult reply = co_await AsyncJsonRPC::Request("CreatSignature", {engine::Value(clientId)});
    if (!reply.Success() || !HasAll([&](const char* key) { return reply.ContainsKey(key); }))
        co_return std::nullopt;
    // Both times are parsed before anything is stored, so a malformed reply changes nothing and
    // the login goes unsigned.
    const auto et = reply["et"].TryToInt64();
    const auto t = reply["t"].TryToInt64();
    if (!et || !t)
        co_return std::nullopt;
    _expireAt = *et;
    _timestamp = *t;
    _nonce = reply["n"].ToString();
    _signatureContent = reply["s"].ToString();
    co_return Signature{_signatureContent, _timestamp, _expireAt, _nonce};
}

std::shared_ptr<ZarnSignatureFactory> SignatureFactoryMgr::GetSignatureFactory() {
    auto& factory = Current();
    if (!factory)
        factory = std::make_shared<ZarnSignatureFactory>();
    return factory;
}

void SignatureFactoryMgr::Logout() {
    Current().reset();
}

} // namespace Zarn::Realtime

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn::Services {

class ServerContext;

/// The stand-in for the platform's store: it takes no money, and for each checkout it issues a
/// receipt as a store would, signed with the server's receipt key (a key file in the data folder,
/// made on first start). The game server grants a package only against a receipt that checks.
namespace SandboxStore {

struct Receipt {
    /// The order's number, unique to the purchase; a receipt is honoured once.
    std::string order;
    std::int64_t playerId = 0;
    std::int32_t product = 0;
    /// Unix seconds of the checkout.
    std::int64_t time = 0;
};

/// How long a receipt may wait before it is handed in.
constexpr std::int64_t kReceiptLifetime = 3600;

/// The receipt's text and its signature (hex of a keyed SHA-256 of the text).
struct Signed {
    std::string text;
    std::string signature;
};

Signed Issue(ServerContext& server, std::int64_t playerId, std::int32_t product);
/// The receipt when the signature is the store's and the text is well formed; none otherwise.
std::optional<Receipt> Check(ServerContext& server, const std::string& text, const std::string& signature);

} // namespace SandboxStore

} // namespace Zarn::Services

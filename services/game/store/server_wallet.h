#pragma once

#include "services/game/game_call.h"

#include "game/net/rpc_code.h"
#include "game/store/res_cost.h"
#include "game/store/res_helper.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn::Services {

/// What the caller's player holds, read from and written back to the stored profile during one
/// call, under the same profile keys and in the same shapes as the client reads them: "Gold" and
/// "Diamond" as numbers, raw materials ("RawMat"), prototype modules ("Parts") and every other
/// resource ("MiscRes") as JSON objects inside strings.
///
/// Every price a handler takes goes through `Pay`, so that the rules of what can be paid, and of
/// the diamonds that cover a shortfall, are the client's own (`ResHelper`): the client never says
/// "use diamonds", it only allows the cover, and the server works out the price.
class ServerWallet : public IResAmountSource {
public:
    explicit ServerWallet(GameCall& call) : _call(call) {}

    std::int32_t GetResAmount(std::string_view resId) const override;

    /// True when the costs can be paid, with diamonds covering what is missing if allowed.
    bool CanPay(const std::vector<ResCost>& costs, bool coverWithDiamonds) const;
    /// Takes the costs. With `coverWithDiamonds`, what is missing is taken as far as it is held
    /// and the rest is bought with diamonds at the store's price; the diamonds spent this way are
    /// answered. A list that cannot be paid fails the call with `kNotEnough`, changing nothing.
    std::int32_t Pay(const std::vector<ResCost>& costs, bool coverWithDiamonds);
    /// Adds a gain; an amount below 1 adds nothing. A blueprint prop whose stock has reached its
    /// limit at the player's level is turned as the stock-full question says: cards into
    /// blueprints of a plane of their class, scrolls and super gold into their gold.
    void Add(const ResCost& gain);

    /// The reply code of a price that the player cannot pay.
    static constexpr std::int32_t kNotEnough = RPCCode::AmountValError;

private:
    void AddOverStock(const std::string& propId, std::int32_t amount);
    void SetAmount(const std::string& resId, std::int32_t amount);

    GameCall& _call;
};

} // namespace Zarn::Services

// The parts exchange: every ten first-grade parts held of a kind become one of the next grade, by
// the client's own conversion rule on the amounts the server holds.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/store/server_wallet.h"

#include "game/store/res_helper.h"

namespace Zarn::Services {
namespace {

constexpr std::int32_t kCannotExchange = -90110;

void ExchangeParts(GameCall& call) {
    const std::string& from = call.TextArg(0);
    ServerWallet wallet(call);
    std::string to;
    std::int32_t origin = 0;
    std::int32_t convert = 0;
    if (!ResHelper::CheckGearConvertDetail(from, to, origin, convert, wallet))
        Fail(kCannotExchange, from + " cannot be exchanged: ten first-grade parts are needed");
    wallet.Pay({{from, origin}}, false);
    wallet.Add({to, convert});
}

const GameMethod kExchangeParts("StoreLogic:ExchangeParts", &ExchangeParts);

} // namespace
} // namespace Zarn::Services

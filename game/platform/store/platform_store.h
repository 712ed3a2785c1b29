#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Zarn {

class IAPProduct;

/// The platform's store as the game meets it: the price of every package sold for money, in the
/// player's language, and its purchase. The store is the local server's sandbox: a purchase opens
/// its payment page, which says that no money is taken; Pay asks the store for a receipt and hands
/// it to the game server, which grants the package once the receipt checks.
class PlatformStore {
public:
    /// "CN¥30" as the language writes it.
    static std::string PriceText(const IAPProduct& package);
    /// An amount of money in the store's currency, as its prices are written: "CN¥30".
    static std::string PriceText(double amount);
    /// The buy button's caption, verb and price: "Buy CN¥30".
    static std::string BuyText(const IAPProduct& package);
    /// Opens the payment page for the package of that key; nothing when no such package is sold.
    static void Buy(std::int32_t primaryKey);
    /// The payment itself: the receipt from the store, then the grant from the game server. The
    /// continuation runs with whether the package was granted.
    static void Pay(std::int32_t primaryKey, std::function<void(bool)> done = {});

    static constexpr const char* kPayPage = "PopPage_SandboxPay";
};

} // namespace Zarn

// The store folder's methods: goods are named by the catalogue's keys, and every claim is judged
// by the caller's own store records.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

// The reason handed to NoOther where an item key or number is the argument. It leaves the check's
// args null, so the probe loop sends nothing for it, yet the coverage test still counts the probe
// kind as named because the text is not empty. Check keeps the bare pointer, so such a reason must
// outlive static construction, as a literal does.
constexpr const char* kCatalogueOnly = "names goods of the catalogue, no player";

// Constructing this object is what registers the rows: the Rows constructor appends them to the
// list behind Rows::All(), a function-local static, so initialisation order between files does not
// matter. A second row for the same method fails the coverage test. Arguments are raw JSON, so "2"
// in quotes tries a string where 2 would be a number. The huge values catch narrowing to 32 bits:
// 4294967338 - 4294967296 = 42, so a truncated id in OpenIAPChest would pass for 42, and
// 4294967297 would pass for 1. No probe here carries a sender prefix, so the sweeping pilot sends
// each one.
const Rows kRows({
    {Channel::Game,
     "StoreLogic:PurchaseWeaponV2",
     {NoOther(kCatalogueOnly), NoTitle(), Stale(R"("W999",1)"), Range(R"("C2",0)"), Range(R"("C2",100)"),
      Range(R"("C2",-1)"), Range(R"("C2",4294967297)"), Range(R"("C2","2")")}},
    {Channel::Game,
     "StoreLogic:PurchasePremium",
     {NoOther(kCatalogueOnly), NoTitle(), Stale("999"), Range("-1"), Range("0"), Range("4294967297")}},
    {Channel::Game,
     "StoreLogic:PurchaseExchangeGift",
     {NoOther(kCatalogueOnly), NoTitle(), Stale("999999"), Range("-1"), Range("4294968007")}},
    {Channel::Game,
     "StoreLogic:ExchangeParts",
     {NoOther(kCatalogueOnly), NoTitle(), Stale(R"("C1")"), Stale(R"("Z9")"), Range(R"("")"), Range("1")}},
    {Channel::Game,
     "StoreLogic:PurchaseBlueprintGift",
     {NoOther(kCatalogueOnly), NoTitle(), NoStale("the offer is the caller's own, by its place"), Range("-1"),
      Range("99"), Range("4294967296")}},
    {Channel::Game,
     "StoreLogic:MarketFresh",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "StoreLogic:MarketPurchase",
     {NoOther(kCatalogueOnly), NoTitle(), Stale(R"("nothing")"), Range(R"("")"), Range("3")}},
    {Channel::Game,
     "StoreLogic:GoldExchange",
     {NoOther(kCatalogueOnly), NoTitle(), Stale(R"("999")"), Range(R"("-1")"), Range("1")}},
    {Channel::Game,
     "StoreLogic:PurchaseVip",
     {NoOther(kCatalogueOnly), NoTitle(), Stale("999"), Range("-1"), Range("4294967297")}},
    {Channel::Game,
     "StoreLogic:OpenIAPChest",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("42"), Stale("999"), Range("-1"), Range("4294967338")}},
    {Channel::Game,
     "StoreLogic:ReceiveWeeklyGift",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999"), Stale("200"), Range("-1"), Range("4294967498")}},
    {Channel::Game,
     "StoreLogic:ReceiveMonthlyReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999"), Stale("202"), Range("-1"), Range("4294967496")}},
    {Channel::Game,
     "StoreLogic:ReceiveFirstPurchaseIAPReward",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("C01")"), Stale(R"("P999")"), Range("1")}},
    {Channel::Game,
     "SandboxStore:Checkout",
     {NoOther(kCatalogueOnly), NoTitle(), Stale("999"), Stale("700"), Range("-1"), Range("4294967396")}},
    {Channel::Game,
     "StoreLogic:VerifyIAPReceipt",
     {NoOther("a receipt names its player, and another player's is refused"), NoTitle(),
      Stale(R"("{"order":"1","player":1,"product":100,"time":0}","00")"), Range(R"("","")"), Range("1,2")}},
    {Channel::Game,
     "StoreLogic:ReceiveFestivalGiftFree",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale("999"), Range("-1"), Range(R"("1")")}},
    {Channel::Game,
     "StoreLogic:PurchaseSupplyIapChest",
     {NoOther(kCatalogueOnly), NoTitle(), Stale("999"), Range("-1"), Range("4294967337")}},
});

} // namespace
} // namespace sweep

#include "engine/base/json.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

TEST(StoreMethods, WeaponPacksAddUpAndBadPurchasesChangeNothing) {
    TestServer server;
    GamePilot pilot(server);
    // A C2 pack is 200 rounds for 400 gold.
    const auto bought = pilot.Call("StoreLogic:PurchaseWeaponV2", R"("C2",2)");
    ASSERT_EQ(bought.At("code").ToInt32(), 0) << bought.At("errorMsg").ToString();
    EXPECT_EQ(bought.At("Gold").ToInt32(), 4200);
    EXPECT_EQ(bought.At("Weapon").ToString(), R"({"C2":400})");
    EXPECT_EQ(pilot.Call("StoreLogic:PurchaseWeaponV2", R"("C2",1)").At("Weapon").ToString(), R"({"C2":600})");

    struct Refusal {
        const char* what;
        const char* args;
        int code;
    };
    const Refusal refusals[] = {
        {"no packs", R"("C2",0)", -99992},
        {"too many packs at once", R"("C2",100000)", -99992},
        {"the free cannon", R"("C1",1)", -90101},
        {"no such weapon", R"("C99",1)", -90101},
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(pilot.Call("StoreLogic:PurchaseWeaponV2", refusal.args).At("code").ToInt32(), refusal.code)
            << refusal.what;
        EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), 3800) << refusal.what;
    }
}

TEST(StoreMethods, PremiumTimeBoughtWhileItRunsIsAddedToWhatIsLeft) {
    TestServer server;
    GamePilot pilot(server);
    // A premium is stored as "seconds@start", its start the purchase's moment on the server's clock,
    // which the reply's own time may have passed by a second.
    const auto premium = [](const auto& reply) {
        const auto premiums = engine::Json::Parse(reply.At("Premiums").ToString()).AsDict();
        const engine::Value* entry = premiums ? premiums->Find("1") : nullptr;
        const std::string text = entry ? entry->ToString() : std::string();
        const std::size_t at = text.find('@');
        return std::pair{std::stoll(text.substr(0, at)), std::stoll(text.substr(at + 1))};
    };
    const std::int64_t before = server.Clock().NowSeconds();
    const auto first = pilot.Call("StoreLogic:PurchasePremium", "1");
    ASSERT_EQ(first.At("code").ToInt32(), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(first.At("Diamond").ToInt32(), 40);
    const auto [length, start] = premium(first);
    EXPECT_EQ(length, 86400);
    EXPECT_GE(start, before);
    EXPECT_LE(start, first.At("ServerTime").ToInt64() / 1000);

    // 60 diamonds are not held any more, and diamonds cannot be bought with anything else.
    EXPECT_EQ(pilot.Call("StoreLogic:PurchasePremium", "1").At("code").ToInt32(), -50000);
    EXPECT_EQ(pilot.Call("StoreLogic:PurchasePremium", "999").At("code").ToInt32(), -90101);

    pilot.Seed("Diamond", 100);
    server.Clock().Advance(3600 * 1000);
    const auto second = pilot.Call("StoreLogic:PurchasePremium", "1");
    ASSERT_EQ(second.At("code").ToInt32(), 0);
    const auto [total, later] = premium(second);
    EXPECT_GE(later - start, 3600);
    EXPECT_EQ(total, 86400 - (later - start) + 86400) << "what was left of the first day, and a new day";
}

} // namespace

namespace {

TEST(StoreMethods, TheWeeklyDiscountPricesItsWeaponWhileItsWindowAndPurchasesLast) {
    TestServer server;
    GamePilot pilot(server);
    // Saturday noon of the zone-0 week: the discount runs from Saturday to Sunday night.
    const std::int64_t now = server.Clock().NowSeconds();
    const std::int64_t intoWeek = ((now - 4 * 86400) % (7 * 86400) + 7 * 86400) % (7 * 86400);
    const std::int64_t saturdayNoon = 5 * 86400 + 12 * 3600;
    server.Clock().Advance(((saturdayNoon - intoWeek + 7 * 86400) % (7 * 86400)) * 1000);
    pilot.Seed("Weapon", R"({"discount":{"dtf":"t1","dc":"C4","dm":"M4","pct":2,"pmt":0}})");
    // The set's C4 pack: 200 rounds for 600 gold, the third and last discounted purchase.
    const auto first = pilot.Call("StoreLogic:PurchaseWeaponV2", R"("C4",1)");
    ASSERT_EQ(first.At("code").ToInt32(), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(first.At("Gold").ToInt32(), 4400);
    EXPECT_NE(first.At("Weapon").ToString().find(R"("C4":200)"), std::string::npos) << first.At("Weapon").ToString();
    EXPECT_NE(first.At("Weapon").ToString().find(R"("pct":3)"), std::string::npos) << first.At("Weapon").ToString();
    // The purchases are used up: the next pack is at the table's own price and size.
    const auto second = pilot.Call("StoreLogic:PurchaseWeaponV2", R"("C4",1)");
    ASSERT_EQ(second.At("code").ToInt32(), 0) << second.At("errorMsg").ToString();
    EXPECT_NE(second.At("Gold").ToInt32(), 3800) << "not the discount's price again";
    EXPECT_NE(second.At("Weapon").ToString().find(R"("pct":3)"), std::string::npos);
}

} // namespace

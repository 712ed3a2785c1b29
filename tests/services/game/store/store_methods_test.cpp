#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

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
    const auto first = pilot.Call("StoreLogic:PurchasePremium", "1");
    ASSERT_EQ(first.At("code").ToInt32(), 0) << first.At("errorMsg").ToString();
    // The purchase's own moment, as the server's clock read it.
    const std::int64_t start = first.At("ServerTime").ToInt64() / 1000;
    EXPECT_EQ(first.At("Diamond").ToInt32(), 40);
    EXPECT_EQ(first.At("Premiums").ToString(), "{\"1\":\"86400@" + std::to_string(start) + "\"}");

    // 60 diamonds are not held any more, and diamonds cannot be bought with anything else.
    EXPECT_EQ(pilot.Call("StoreLogic:PurchasePremium", "1").At("code").ToInt32(), -50000);
    EXPECT_EQ(pilot.Call("StoreLogic:PurchasePremium", "999").At("code").ToInt32(), -90101);

    pilot.Seed("Diamond", 100);
    server.Clock().Advance(3600 * 1000);
    const auto second = pilot.Call("StoreLogic:PurchasePremium", "1");
    ASSERT_EQ(second.At("code").ToInt32(), 0);
    const std::int64_t later = second.At("ServerTime").ToInt64() / 1000;
    const std::int64_t left = 86400 - (later - start) + 86400;
    EXPECT_EQ(second.At("Premiums").ToString(),
              "{\"1\":\"" + std::to_string(left) + "@" + std::to_string(later) + "\"}");
}

} // namespace

/*
 * Runs the store's reward, exchange and chest calls through a pilot on a test server and checks
 * reply codes, balances and the stored purchase record. Each test builds its own server and pilot,
 * so it starts from a new account, with 100 diamonds, 5000 gold and a card and a box already held.
 * A call takes a method name and its arguments as JSON text, and later checks in a test build on
 * the balances that its earlier calls left behind.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

// In milliseconds because Advance takes them, while NowSeconds and the stored end times are in
// seconds.
constexpr std::int64_t kDayMs = 86400LL * 1000;

// IAPRecord is stored as JSON text and is parsed afresh on each call, so the text must hold a JSON
// object. The dictionary returned is a copy: a change to it reaches the server only when it is
// written back with Seed.
engine::ValueDict RecordOf(GamePilot& pilot) {
    const auto parsed = engine::Json::Parse(pilot.Stored().At("IAPRecord").ToString());
    return *parsed.AsDict();
}

TEST(IAPMethods, ANewAccountClaimsItsMonthlyCardOnceADayUntilItRunsOut) {
    TestServer server;
    GamePilot pilot(server);
    const auto first = pilot.Call("StoreLogic:ReceiveMonthlyReward", "200");
    ASSERT_EQ(first.At("code").ToInt32(), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(first.At("Diamond").ToInt32(), 200) << "100 a day on top of a new pilot's 100";
    EXPECT_TRUE(first.Contains("IAPRecord"));

    // A second tap the same day, a card that is not the player's, and a package of another kind.
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveMonthlyReward", "200").At("code").ToInt32(), -50116);
    // 201 is a monthly card that the pilot could buy but does not hold, and 202 is a weekly box;
    // the codes tell a card not held from an argument of the wrong kind.
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveMonthlyReward", "201").At("code").ToInt32(), -90102);
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveMonthlyReward", "202").At("code").ToInt32(), -99992);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 200);

    server.Clock().Advance(kDayMs);
    ASSERT_EQ(pilot.Call("StoreLogic:ReceiveMonthlyReward", "200").At("code").ToInt32(), 0);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 300);

    // With the day before, 31 days have gone by since the first claim, which is past the card's
    // end, so the code is that of an expired card and not the daily limit's.
    server.Clock().Advance(30 * kDayMs);
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveMonthlyReward", "200").At("code").ToInt32(), -90103);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 300);
}

TEST(IAPMethods, AWeeklyBoxGivesItsDailySupplyAndShowsIt) {
    TestServer server;
    GamePilot pilot(server);
    const auto claimed = pilot.Call("StoreLogic:ReceiveWeeklyGift", "202");
    ASSERT_EQ(claimed.At("code").ToInt32(), 0) << claimed.At("errorMsg").ToString();
    // A new pilot's 5000 gold and the box's 8000 make 13000; `_EtcRwd` names just the 8000 gained.
    EXPECT_EQ(claimed.At("Gold").ToInt32(), 13000);
    EXPECT_EQ(claimed.At("_EtcRwd").ToString(), R"({"gold":8000})");
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveWeeklyGift", "202").At("code").ToInt32(), -50116);
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveWeeklyGift", "205").At("code").ToInt32(), -90102);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), 13000);
}

TEST(IAPMethods, GoldAndVipArePaidInDiamondsAndRefusalsChangeNothing) {
    TestServer server;
    GamePilot pilot(server);
    const auto gold = pilot.Call("StoreLogic:GoldExchange", R"("1")");
    ASSERT_EQ(gold.At("code").ToInt32(), 0) << gold.At("errorMsg").ToString();
    EXPECT_EQ(gold.At("Gold").ToInt32(), 11000);
    EXPECT_EQ(gold.At("Diamond").ToInt32(), 50);
    // 200 diamonds are not held, diamonds cannot cover diamonds, and there is no package "9".
    EXPECT_EQ(pilot.Call("StoreLogic:GoldExchange", R"("2")").At("code").ToInt32(), -50000);
    EXPECT_EQ(pilot.Call("StoreLogic:GoldExchange", R"("9")").At("code").ToInt32(), -90101);

    // Seeding replaces the 50 diamonds left and does not add to them. Sixty is the exact price of
    // the VIP package, so the purchase leaves none and the second try fails for want of diamonds.
    pilot.Seed("Diamond", 60);
    const std::int64_t now = server.Clock().NowSeconds();
    const auto vip = pilot.Call("StoreLogic:PurchaseVip", "1");
    ASSERT_EQ(vip.At("code").ToInt32(), 0) << vip.At("errorMsg").ToString();
    EXPECT_EQ(vip.At("_PVip").ToInt32(), 7);
    const std::int64_t ends = vip.At("Vip").ToInt64();
    EXPECT_GE(ends, now + 7 * 86400);
    EXPECT_EQ(pilot.Call("StoreLogic:PurchaseVip", "1").At("code").ToInt32(), -50000);
    EXPECT_EQ(pilot.Call("StoreLogic:PurchaseVip", "7").At("code").ToInt32(), -90101);
    const auto stored = pilot.Stored();
    EXPECT_EQ(stored.At("Diamond").ToInt32(), 0);
    EXPECT_EQ(stored.At("Gold").ToInt32(), 11000);

    // Time bought while VIP runs is added to what is left.
    pilot.Seed("Diamond", 60);
    EXPECT_EQ(pilot.Call("StoreLogic:PurchaseVip", "1").At("Vip").ToInt64(), ends + 7 * 86400);
}

TEST(IAPMethods, TheFirstPurchasePlaneAndTheFestivalGiftAreTakenOnce) {
    TestServer server;
    GamePilot pilot(server);
    // Refused for the plane asked for, not for the missing purchase: a pilot who has bought
    // nothing gets -50100 for A301.
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveFirstPurchaseIAPReward", R"("B01")").At("code").ToInt32(), -99992);
    // The first purchase in the store brings the reward.
    const auto bought = pilot.Call("SandboxStore:Checkout", "100");
    ASSERT_EQ(pilot
                  .Call("StoreLogic:VerifyIAPReceipt", engine::Json::Write(bought.At("Receipt")) + "," +
                                                           engine::Json::Write(bought.At("ReceiptSignature")))
                  .At("code")
                  .ToInt32(),
              0);
    const auto plane = pilot.Call("StoreLogic:ReceiveFirstPurchaseIAPReward", R"("A302")");
    ASSERT_EQ(plane.At("code").ToInt32(), 0) << plane.At("errorMsg").ToString();
    EXPECT_NE(plane.At("OwnerPlanes").ToString().find("A302"), std::string::npos);
    // The reward is one plane out of a choice, so after A302 the other one is refused as taken.
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveFirstPurchaseIAPReward", R"("A301")").At("code").ToInt32(), -50116);

    // The festival of this week: its free gift once, then refused; another week's is not open.
    const std::int64_t week = (server.Clock().NowSeconds() - 4 * 86400) / (7 * 86400);
    // Day 0 of Unix time was a Thursday, so taking off four days makes the weeks begin on Monday
    // at 00:00 UTC: day 4 gives week 0 and festival 1000, day 11 gives week 1 and festival 1001.
    const std::string festival = std::to_string(1000 + week);
    const auto gift = pilot.Call("StoreLogic:ReceiveFestivalGiftFree", festival);
    ASSERT_EQ(gift.At("code").ToInt32(), 0) << gift.At("errorMsg").ToString();
    EXPECT_EQ(gift.At("Diamond").ToInt32(), 240) << "100, the pack's 120 and the gift's 20";
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveFestivalGiftFree", festival).At("code").ToInt32(), -50116);
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveFestivalGiftFree", std::to_string(1001 + week)).At("code").ToInt32(),
              -90103);
    EXPECT_EQ(engine::Json::Write(RecordOf(pilot).At("RcvFFG")), "{\"" + festival + "\":1}");
}

// The store lists a pilot's upgrade offer on every day after it was made, bought or not that day.
TEST(IAPMethods, AnUpgradeOfferSellsUpToItsLimitOnEachDayItIsThePlayers) {
    TestServer server;
    GamePilot pilot(server);
    // Answers with the checkout's reply when that step refuses, otherwise with the hand-in's. The
    // limit may be enforced at either step, so a refusal is checked only as a code other than 0.
    const auto buy = [&] {
        const auto checkout = pilot.Call("SandboxStore:Checkout", "600");
        if (checkout.At("code").ToInt32() != 0)
            return checkout;
        return pilot.Call("StoreLogic:VerifyIAPReceipt", engine::Json::Write(checkout.At("Receipt")) + "," +
                                                             engine::Json::Write(checkout.At("ReceiptSignature")));
    };
    const auto first = buy();
    ASSERT_EQ(first.At("code").ToInt32(), 0) << first.At("errorMsg").ToString();
    EXPECT_NE(buy().At("code").ToInt32(), 0) << "its limit of one a day";
    const std::int32_t diamonds = pilot.Stored().At("Diamond").ToInt32();

    server.Clock().Advance(2 * kDayMs);
    const auto later = buy();
    ASSERT_EQ(later.At("code").ToInt32(), 0) << later.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), diamonds + 300);
    EXPECT_NE(buy().At("code").ToInt32(), 0) << "and again one that day";
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), diamonds + 300);
}

TEST(IAPMethods, StoreChestsAreBoughtOrOpenedOnlyWhenTheyAreThePlayers) {
    TestServer server;
    GamePilot pilot(server);
    const auto bought = pilot.Call("StoreLogic:PurchaseSupplyIapChest", "41");
    ASSERT_EQ(bought.At("code").ToInt32(), 0) << bought.At("errorMsg").ToString();
    EXPECT_TRUE(bought.Contains("TempChestContent"));
    // The pilot's 5000 gold less 3000 is 2000; the chest's content is not fixed here and may add
    // gold, hence a lower bound.
    EXPECT_GE(pilot.Stored().At("Gold").ToInt32(), 2000) << "3000 gold paid, the chest's gold added";
    EXPECT_EQ(pilot.Call("StoreLogic:PurchaseSupplyIapChest", "13").At("code").ToInt32(), -90101)
        << "a battle chest is not sold";

    // A chest the records do not hold is not opened; one they hold is opened once.
    EXPECT_EQ(pilot.Call("StoreLogic:OpenIAPChest", "42").At("code").ToInt32(), -90102);
    engine::ValueDict record = RecordOf(pilot);
    // The whole record is read, one key is replaced and the record is seeded back as text, so its
    // other keys survive.
    record.Set("IAPChest", engine::Json::Parse(R"([{"chestId":42,"rank":2}])"));
    pilot.Seed("IAPRecord", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(record))));
    const auto opened = pilot.Call("StoreLogic:OpenIAPChest", "42");
    ASSERT_EQ(opened.At("code").ToInt32(), 0) << opened.At("errorMsg").ToString();
    EXPECT_EQ(engine::Json::Write(RecordOf(pilot).At("IAPChest")), "[]");
    // Opening removes the entry, so a second try answers as for a chest never held.
    EXPECT_EQ(pilot.Call("StoreLogic:OpenIAPChest", "42").At("code").ToInt32(), -90102);
}

} // namespace

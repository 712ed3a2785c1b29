/*
 * Checks the store's daily market, the exchange of parts into the next grade, and two kinds of
 * timed gift packages. The state of each lies in the profile as JSON text, parsed from a stored
 * profile or from a reply. Most market tests take what the server drew and look up an entry by how
 * it is paid, reading price and stock from it; one seeds a market of its own. Balances are seeded
 * to bring about a given outcome.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

// Takes a stored profile or a reply that carries the key. Text that is no JSON object gives an
// empty market, so the caller's check on a count or a name fails instead of a null pointer being
// followed.
engine::ValueDict Market(const engine::ValueDict& profile) {
    const auto parsed = engine::Json::Parse(profile.At("MarketCurList").ToString());
    return parsed.AsDict() ? *parsed.AsDict() : engine::ValueDict();
}

// The first entry of the market whose price is paid in `costType` (free ones when empty).
std::string EntryPaidIn(const engine::ValueDict& market, const std::string& costType) {
    for (const auto& [name, entry] : market) {
        const auto fields = entry.AsDict();
        // A cost below 1 makes an entry free whatever its `costType` says, so asking for `gold`
        // skips one that costs 0 gold.
        const bool free = fields->At("cost").ToInt32() < 1;
        if (costType.empty() ? free : !free && fields->At("costType").ToString() == costType)
            return name;
    }
    return {};
}

TEST(MarketMethods, TheLoginDrawsTheDaysMarketAndARefreshThatDayKeepsIt) {
    TestServer server;
    GamePilot pilot(server);
    const engine::ValueDict market = Market(pilot.Stored());
    ASSERT_EQ(market.Count(), 6u) << "one entry a slot";
    EXPECT_FALSE(EntryPaidIn(market, "").empty()) << "a free entry to claim every day";
    const auto drawnAt = pilot.Stored().At("MarketCurID").ToDouble();

    const std::string free = EntryPaidIn(market, "");
    ASSERT_EQ(pilot.Call("StoreLogic:MarketPurchase", "\"" + free + "\"").At("code").ToInt32(), 0);
    const auto again = pilot.Call("StoreLogic:MarketFresh", "");
    ASSERT_EQ(again.At("code").ToInt32(), 0);
    EXPECT_EQ(again.At("MarketCurID").ToDouble(), drawnAt);
    EXPECT_EQ(Market(again).At(free).AsDict()->At("rec").ToInt32(), 1) << "a refresh the same day restocks nothing";

    server.Clock().Advance(86400LL * 1000);
    const auto nextDay = pilot.Call("StoreLogic:MarketFresh", "");
    EXPECT_GT(nextDay.At("MarketCurID").ToDouble(), drawnAt);
    // The new draw may hold other goods, so every entry is checked and not just the one claimed.
    for (const auto& [name, entry] : Market(nextDay))
        EXPECT_EQ(entry.AsDict()->At("rec").ToInt32(), 0) << name;
}

TEST(MarketMethods, EachPurchaseCostsTheBasePriceTimesThePurchasesSoFar) {
    TestServer server;
    GamePilot pilot(server);
    const engine::ValueDict market = Market(pilot.Stored());
    const std::string paid = EntryPaidIn(market, "gold");
    ASSERT_FALSE(paid.empty());
    const auto fields = market.At(paid).AsDict();
    const std::int32_t cost = fields->At("cost").ToInt32();
    const std::int32_t stock = fields->At("stock").ToInt32();
    // The two purchases below need a stock of at least two.
    ASSERT_GE(stock, 2);

    pilot.Seed("Gold", 100000);
    const auto first = pilot.Call("StoreLogic:MarketPurchase", "\"" + paid + "\"");
    ASSERT_EQ(first.At("code").ToInt32(), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(first.At("Gold").ToInt32(), 100000 - cost);
    const auto second = pilot.Call("StoreLogic:MarketPurchase", "\"" + paid + "\"");
    // The second purchase costs twice the base price: at a cost of 500, 100000 falls to 99500 and
    // then to 98500.
    EXPECT_EQ(second.At("Gold").ToInt32(), 100000 - cost - 2 * cost);
    EXPECT_EQ(Market(second).At(paid).AsDict()->At("rec").ToInt32(), 2);

    // Short of gold: the diamonds cover what is missing, and the gold held is spent first.
    pilot.Seed("Gold", 0);
    pilot.Seed("Diamond", 100000);
    // A third purchase needs stock that is left over, so with a stock of 2 this part is passed
    // over. Its price is three times the base, paid wholly in diamonds as no gold is held.
    if (stock > 2) {
        const auto covered = pilot.Call("StoreLogic:MarketPurchase", "\"" + paid + "\"");
        ASSERT_EQ(covered.At("code").ToInt32(), 0) << covered.At("errorMsg").ToString();
        EXPECT_EQ(covered.At("Gold").ToInt32(), 0);
        EXPECT_LT(covered.At("Diamond").ToInt32(), 100000);
    }
}

TEST(MarketMethods, RefusedPurchasesChangeNothing) {
    TestServer server;
    GamePilot pilot(server);
    const engine::ValueDict market = Market(pilot.Stored());
    const std::string free = EntryPaidIn(market, "");
    // Claimed before the snapshot is taken, so that the claim in the table is the second one.
    ASSERT_EQ(pilot.Call("StoreLogic:MarketPurchase", "\"" + free + "\"").At("code").ToInt32(), 0);
    const std::string paid = EntryPaidIn(market, "gold");
    pilot.Seed("Gold", 0);
    pilot.Seed("Diamond", 0);
    const auto before = pilot.Stored();

    struct Refusal {
        const char* what;
        std::string item;
        int code;
    };
    const Refusal refusals[] = {
        {"a free entry claimed twice", free, -90102},
        {"goods not in today's market", "Cannon-C1", -90101},
        {"a name without a kind", "gold", -90101},
        {"neither gold nor diamonds to pay with", paid, -50000},
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(pilot.Call("StoreLogic:MarketPurchase", "\"" + refusal.item + "\"").At("code").ToInt32(),
                  refusal.code)
            << refusal.what;
        EXPECT_EQ(pilot.Stored().At("MarketCurList").ToString(), before.At("MarketCurList").ToString()) << refusal.what;
    }
}

TEST(MarketMethods, AnEquipmentPieceForAFullStorageIsRefusedWithTheLaboratorysOwnCode) {
    TestServer server;
    GamePilot pilot(server);
    // An `EquipRep` of 1 with one spare piece makes the storage full; raising it to 2 below is the
    // only change before the same purchase goes through.
    pilot.Seed("GameEtc", engine::Value(std::string(R"({"EquipRep": 1})")));
    pilot.Seed("SpareEquipment", engine::Value(std::string(R"(["A_1_1_1_0"])")));
    // The seeded entry is free and in stock, so neither price nor stock can be the reason for the
    // refusal.
    const std::string market = R"({"E-A_1": {"stock": 3, "rec": 0, "cost": 0, "costType": "gold", "amout": 1}})";
    pilot.Seed("MarketCurList", engine::Value(market));
    // The storage's code is the one the laboratory answers when it is full.
    const auto full = pilot.Call("StoreLogic:MarketPurchase", R"("E-A_1")");
    EXPECT_EQ(full.At("code").ToInt32(), -88888) << full.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("MarketCurList").ToString(), market);

    pilot.Seed("GameEtc", engine::Value(std::string(R"({"EquipRep": 2})")));
    const auto room = pilot.Call("StoreLogic:MarketPurchase", R"("E-A_1")");
    ASSERT_EQ(room.At("code").ToInt32(), 0) << room.At("errorMsg").ToString();
    EXPECT_EQ(room.At("MarketPurchaseEquip").ToString(), "A_1_1_1_0");
}

} // namespace

namespace {

TEST(PartsExchange, TenFirstGradePartsMakeOneOfTheNextAndTheRestStays) {
    TestServer server;
    GamePilot pilot(server);
    // One call exchanges every full ten: 27 C1 give 2 C2 and leave 7.
    pilot.Seed("RawMat", std::string(R"({"C1": 27, "A1": 9, "A2": 40})"));
    const auto exchanged = pilot.Call("StoreLogic:ExchangeParts", R"("C1")");
    ASSERT_EQ(exchanged.At("code").ToInt32(), 0) << exchanged.At("errorMsg").ToString();
    const auto raw = engine::Json::Parse(exchanged.At("RawMat").ToString()).AsDict();
    EXPECT_EQ(raw->At("C1").ToInt32(), 7);
    EXPECT_EQ(raw->At("C2").ToInt32(), 2);
    // Nine A1 are one short, A2 is not a first grade although 40 are held, AX is not held at all,
    // and C1 is down to 7; all four share one code.
    for (const char* from : {R"("A1")", R"("A2")", R"("AX")", R"("C1")"})
        EXPECT_EQ(pilot.Call("StoreLogic:ExchangeParts", from).At("code").ToInt32(), -90110) << from;
    EXPECT_EQ(pilot.Stored().At("RawMat").ToString(), exchanged.At("RawMat").ToString());
}

} // namespace

namespace {

engine::ValueDict Gift(const engine::ValueDict& profile) {
    return *engine::Json::Parse(profile.At("BlueprintGift").ToString()).AsDict();
}

TEST(BlueprintGift, TheGiftStartsOnAWednesdayOrFridayRunsTodayAndSellsEachOfferOnce) {
    TestServer server;
    GamePilot pilot(server);
    const engine::ValueDict gift = Gift(pilot.Stored());
    const std::int64_t start = gift.At("sTime").ToInt64();
    const std::int64_t now = server.Clock().NowSeconds();
    // Unix time began on a Thursday, which is 4 when Sunday is 0: a start on day 6 gives (6 + 4) %
    // 7 = 3, a Wednesday, and day 8 gives 5, a Friday.
    const std::int64_t weekday = (start / 86400 + 4) % 7;
    EXPECT_TRUE(weekday == 3 || weekday == 5) << weekday;
    EXPECT_LE(start, now);
    EXPECT_GT(start + gift.At("dTime").ToInt64(), now) << "a gift is on show today";

    const auto bought = pilot.Call("StoreLogic:PurchaseBlueprintGift", "0");
    ASSERT_EQ(bought.At("code").ToInt32(), 0) << bought.At("errorMsg").ToString();
    // The offer costs 1500 of a new pilot's 5000 gold; the same 3500 is looked for again after the
    // refusals, which must charge nothing.
    EXPECT_EQ(bought.At("Gold").ToInt32(), 3500);
    EXPECT_EQ(bought.At("Blueprint").ToString(), R"({"C02":8})");
    // `p` lists the indices already sold in this gift, and index 0 is now in it, so asking for it
    // again is refused.
    EXPECT_EQ(engine::Json::Write(Gift(bought).At("p")), "[0]");
    for (const char* index : {"0", "3", "-1"})
        EXPECT_NE(pilot.Call("StoreLogic:PurchaseBlueprintGift", index).At("code").ToInt32(), 0) << index;
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), 3500);

    server.Clock().Advance(7LL * 86400 * 1000);
    // No other call comes in between, so the purchase itself must replace the expired gift with a
    // new one before it sells.
    const auto nextWeek = pilot.Call("StoreLogic:PurchaseBlueprintGift", "0");
    ASSERT_EQ(nextWeek.At("code").ToInt32(), 0) << "a new gift sells its offers again";
    EXPECT_GT(Gift(nextWeek).At("sTime").ToInt64(), start);
}

} // namespace

namespace {

TEST(ExchangeGift, PackagesSellForDiamondsUpToTheirLimitWithinTheirPeriod) {
    TestServer server;
    GamePilot pilot(server);
    const auto record = *engine::Json::Parse(pilot.Stored().At("ExchangeGift").ToString()).AsDict();
    const std::int64_t now = server.Clock().NowSeconds();
    EXPECT_LE(record.At("sTime").ToInt64(), now);
    // The two periods run from their own starts: two days (172800 seconds) for the exchange gifts
    // and seven (604800) for the blueprint-book ones.
    EXPECT_GT(record.At("sTime").ToInt64() + 172800, now) << "the exchange gifts run today";
    EXPECT_GT(record.At("bpsTime").ToInt64() + 604800, now) << "the blueprint-book gifts run today";

    // The blueprint-book gift 711 is sold once, for 300 diamonds.
    pilot.Seed("Diamond", 700);
    const auto bought = pilot.Call("StoreLogic:PurchaseExchangeGift", "711");
    ASSERT_EQ(bought.At("code").ToInt32(), 0) << bought.At("errorMsg").ToString();
    EXPECT_EQ(bought.At("Diamond").ToInt32(), 400);
    EXPECT_NE(bought.At("MiscRes").ToString().find("LTJZ_A"), std::string::npos);
    const struct {
        const char* args;
        int code;
    } refusals[] = {
        {"711", -90131}, // its limit
        {"100", -90101}, // a diamond pack, no exchange gift
        {"700", -90130}, // the exchange gifts open at a higher level
    };
    for (const auto& refusal : refusals)
        EXPECT_EQ(pilot.Call("StoreLogic:PurchaseExchangeGift", refusal.args).At("code").ToInt32(), refusal.code)
            << refusal.args;
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 400);
}

} // namespace

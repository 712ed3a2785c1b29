/*
 * Drives the world map's methods through a test server: a pilot calls each method by name with its
 * arguments as text, and the checks compare the reply with the profile the server stored. The map
 * travels as JSON text inside the MapStatus field, so helpers parse it out of a reply and pick one
 * position from it. Tests that need a beaten boss seed that text directly instead of fighting for
 * it. Refusals are checked twice, by their code and by the gold staying as it was.
 */
#include "services/support/game_pilot.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

// MapStatus is a string that holds JSON, not a nested object, so it needs a parse of its own. The
// result is dereferenced at once: check the reply's code first, since the reply has to carry a
// map.
engine::ValueDict Map(const engine::ValueDict& reply) {
    return *engine::Json::Parse(reply.At("MapStatus").ToString()).AsDict();
}

// The position must exist. To test that one is absent, use Find on "pos", as done for "bx1" below.
engine::ValueDict Building(const engine::ValueDict& map, const char* posId) {
    return *map.At("pos").AsDict()->At(posId).AsDict();
}

// A map on which the boss of "b1" (level 1) was beaten at the given time and produces gold.
std::string CapturedBase(std::int64_t capturedAt) {
    // t1 and t2 start out equal. Collecting moves t2 forward, so it marks the time up to which
    // production has been paid.
    const std::string t = std::to_string(capturedAt);
    return R"({"pos":{"b1":{"bt":3,"code":"9_1","state":2,"res":"gold","t1":)" + t + R"(,"t2":)" + t +
           R"(}},"killedBoss":[1]})";
}

TEST(MapMethods, ANewAccountGetsItsMissionsAndTheBossItsLevelOpens) {
    TestServer server;
    GamePilot pilot(server);
    const auto reply = pilot.Call("MapLogic:RefreshMap", "");
    ASSERT_EQ(reply.At("code").ToInt32(), 0) << reply.At("errorMsg").ToString();
    const engine::ValueDict map = Map(reply);
    EXPECT_EQ(Building(map, "p1").At("code").ToString(), "1_1");
    EXPECT_EQ(Building(map, "p1").At("bt").ToInt32(), 2);
    // Level 1 opens the boss of level 1 at "b1"; the level-2 boss at "bx1" waits for level 5.
    EXPECT_EQ(Building(map, "b1").At("state").ToInt32(), 1);
    EXPECT_EQ(map.At("pos").AsDict()->Find("bx1"), nullptr);
    // Writing the list back to text checks its content and its length in one comparison.
    EXPECT_EQ(engine::Json::Write(map.At("boss")), "[1]");
    // Compares the raw texts, so the client and the store must hold the very same map.
    EXPECT_EQ(pilot.Stored().At("MapStatus").ToString(), reply.At("MapStatus").ToString());
}

TEST(MapMethods, CollectingPaysWhatTheServerClockProducedOnceAndUpToTheCapacity) {
    TestServer server;
    GamePilot pilot(server);
    const std::int64_t start = server.Clock().NowSeconds();
    pilot.Seed("MapStatus", CapturedBase(start));
    const std::int32_t goldBefore = pilot.Stored().At("Gold").ToInt32();

    // Level 1 makes 10 gold a minute: 150 s give two steps, and the half step carries over.
    server.Clock().Advance(150 * 1000);
    const auto first = pilot.Call("MapLogic:CollectResource", R"("b1",1,0,"gold")");
    ASSERT_EQ(first.At("code").ToInt32(), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(first.At("#CRA").ToInt32(), 20);
    EXPECT_EQ(first.At("Gold").ToInt32(), goldBefore + 20);
    // t2 advances by the two paid minutes only, to start + 120 and not to start + 150. The 30 s
    // left over still count towards the next step.
    EXPECT_EQ(Building(Map(first), "b1").At("t2").ToInt64(), start + 120);

    // A second tap straight after finds nothing made, and changes nothing.
    const auto again = pilot.Call("MapLogic:CollectResource", R"("b1",1,0,"gold")");
    // Only those 30 s have run, less than one step, and that is answered with an error rather than
    // a payment of zero.
    EXPECT_EQ(again.At("code").ToInt32(), -70102);
    EXPECT_FALSE(again.At("errorMsg").ToString().empty());
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), goldBefore + 20);

    // A day's production stops at the store's 600.
    server.Clock().Advance(86400 * 1000);
    const auto full = pilot.Call("MapLogic:CollectResource", R"("b1",1,0,"gold")");
    // With the 30 s carried over, 86430 s hold 1440 whole steps, or 14400 gold; the capacity cuts
    // that to 600.
    EXPECT_EQ(full.At("#CRA").ToInt32(), 600);
    // Once the capacity is reached t2 jumps to the present, so the surplus is dropped and cannot
    // be collected by a second call.
    EXPECT_EQ(Building(Map(full), "b1").At("t2").ToInt64(), server.Clock().NowSeconds());
}

TEST(MapMethods, CollectingFromWhatIsNoCapturedBaseIsRefused) {
    TestServer server;
    GamePilot pilot(server);
    // "p1" is a mission, "b1" still has its boss standing (state 1), and "zz", asked for below, is
    // not on the map at all.
    pilot.Seed("MapStatus", R"({"pos":{"p1":{"bt":2,"code":"1_1"},"b1":{"bt":3,"code":"9_1","state":1}}})");
    // An hour passes so that lack of time cannot explain the refusal: the code must be -70101, not
    // the -70102 of a base that has made nothing yet.
    server.Clock().Advance(3600 * 1000);
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    for (const char* args : {R"("p1",1,0,"gold")", R"("b1",1,0,"gold")", R"("zz",1,0,"gold")"}) {
        EXPECT_EQ(pilot.Call("MapLogic:CollectResource", args).At("code").ToInt32(), -70101) << args;
        EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold) << args;
    }
    // The right base, but the wrong level.
    pilot.Seed("MapStatus", CapturedBase(server.Clock().NowSeconds() - 3600));
    // The base has had an hour to produce, so only level 2 against the boss's level 1 can be the
    // reason.
    EXPECT_EQ(pilot.Call("MapLogic:CollectResource", R"("b1",2,0,"gold")").At("code").ToInt32(), -70101);
}

TEST(MapMethods, ABeatenBossLeavesOneChestThatIsReceivedOnce) {
    TestServer server;
    GamePilot pilot(server);
    // The refresh puts "b1" on the map with its boss unbeaten, so the refusal below concerns the
    // chest and not a missing position.
    ASSERT_EQ(pilot.Call("MapLogic:RefreshMap", "").At("code").ToInt32(), 0);
    // No chest waits before the boss falls.
    EXPECT_EQ(pilot.Call("MapLogic:ReceiveMapExtraBox", R"("b1")").At("code").ToInt32(), -70103);

    // Replaces the whole map. Chests are kept under "box" by position, apart from the buildings in
    // "pos".
    pilot.Seed("MapStatus", R"({"pos":{"b1":{"bt":3,"code":"9_1","state":2,"res":"gold"}},"killedBoss":[1],)"
                            R"("box":{"b1":{"box":23,"lg":1}}})");
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    const auto first = pilot.Call("MapLogic:ReceiveMapExtraBox", R"("b1")");
    ASSERT_EQ(first.At("code").ToInt32(), 0) << first.At("errorMsg").ToString();
    const auto content = engine::Json::Parse(first.At("TempChestContent").ToString()).AsDict();
    ASSERT_NE(content, nullptr);
    // The amount is taken from the reply instead of being fixed here; what counts is that the
    // amount shown to the player is the amount stored.
    const std::int32_t won = content->At("JB").ToInt32();
    EXPECT_GT(won, 0);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + won);
    EXPECT_EQ(Map(first).At("box").AsDict()->Find("b1"), nullptr);

    // A repeated tap finds the chest gone and pays nothing more.
    const auto again = pilot.Call("MapLogic:ReceiveMapExtraBox", R"("b1")");
    EXPECT_EQ(again.At("code").ToInt32(), -70103);
    EXPECT_FALSE(again.At("errorMsg").ToString().empty());
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + won);
}

TEST(MapMethods, APlaneThatABossUnlocksIsSoldOnlyOnceThatBossIsBeaten) {
    TestServer server;
    GamePilot pilot(server);
    // Enough gold for the plane, which costs 90000 as the last check shows, so the first refusal
    // can only come from the boss.
    pilot.Seed("Gold", 100000);
    // A103 opens with the boss of level 6.
    EXPECT_EQ(pilot.Call("PlaneLogic:PurchasePlane", R"("A103",1)").At("code").ToInt32(), -50100);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), 100000);
    // "pos" stays empty: the entry in killedBoss is enough to open the sale, with no captured base
    // on the map.
    pilot.Seed("MapStatus", R"({"pos":{},"killedBoss":[6]})");
    const auto bought = pilot.Call("PlaneLogic:PurchasePlane", R"("A103",1)");
    ASSERT_EQ(bought.At("code").ToInt32(), 0) << bought.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), 10000);
}

} // namespace

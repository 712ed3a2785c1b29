/*
 * Checks two kinds of reward through a pilot on a test server: the star chest, whose stages are
 * collected one by one until its time runs out, and the bonus packages on the map, each taken
 * once. The tests seed a JSON record, call the method, and compare both the reply and the stored
 * holdings, so that a refusal is also shown to pay nothing.
 */
#include "services/support/game_pilot.h"

#include "engine/base/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

// Parses the stored text again on each use and returns a copy, so a record fetched before a call
// does not follow later changes.
engine::ValueDict Record(GamePilot& pilot, const char* key) {
    return *engine::Json::Parse(pilot.Stored().At(key).ToString()).AsDict();
}

std::int32_t CodeOf(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

/// A star chest started now with `stars` stars and the stages of `mask` collected.
void SeedStars(TestServer& server, GamePilot& pilot, int stars, int mask) {
    // Starting at the server's own time makes the chest a running one. In the mask, stage n is bit
    // n + 1: collecting stage 0 gives 2, and all three stages give 2 + 4 + 8 = 14.
    pilot.Seed("KeyBonusPkg", R"({"start":)" + std::to_string(server.Clock().NowSeconds()) + R"(,"cur":)" +
                                  std::to_string(stars) + R"(,"rcv":)" + std::to_string(mask) + "}");
}

// The misc table's stages: 5 stars pay 100 gold, 15 pay 300, 30 pay 600.
TEST(KeyBonusMethods, AReachedStagePaysOnceAndOthersAreRefused) {
    TestServer server;
    GamePilot pilot(server);
    // Exactly the 5 stars of the first stage, so reaching the number is enough.
    SeedStars(server, pilot, 5, 0);
    const int gold = pilot.Stored().At("Gold").ToInt32();

    const auto paid = pilot.Call("TaskLogic:ReceiveKeyBonus", "0");
    ASSERT_EQ(CodeOf(paid), 0) << paid.At("errorMsg").ToString();
    EXPECT_EQ(paid.At("Gold").ToInt32(), gold + 100);
    EXPECT_EQ(Record(pilot, "KeyBonusPkg").At("rcv").ToInt32(), 2);
    const auto reward = engine::Json::Parse(paid.At("_EtcRwd").ToString()).AsDict();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->At("JB").ToInt32(), 100) << "the reply shows what it paid";

    const struct {
        const char* stage;
        std::int32_t code;
        const char* why;
    } refused[] = {{"0", -90303, "collected already"},
                   {"1", -90302, "15 stars not reached"},
                   {"3", -90301, "no fourth stage"},
                   {"-1", -90301, "no stage before the first"}};
    for (const auto& c : refused)
        EXPECT_EQ(CodeOf(pilot.Call("TaskLogic:ReceiveKeyBonus", c.stage)), c.code) << c.why;
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 100) << "the refusals paid nothing";
}

TEST(KeyBonusMethods, ARefreshStartsTheNextChestOnlyOnceThisOneHasRunOut) {
    TestServer server;
    GamePilot pilot(server);
    // All stars and all stages, so that any reset shows in both numbers.
    SeedStars(server, pilot, 30, 14);
    const double start = Record(pilot, "KeyBonusPkg").At("start").ToDouble();

    // A refresh that comes too early is answered with success and changes nothing.
    ASSERT_EQ(CodeOf(pilot.Call("TaskLogic:RefreshKeyBonusWhenNoTime", "")), 0);
    EXPECT_EQ(Record(pilot, "KeyBonusPkg").At("cur").ToInt32(), 30) << "the chest still runs";

    // 259200 seconds are three days, the chest's whole running time.
    server.Clock().Advance(259200LL * 1000);
    ASSERT_EQ(CodeOf(pilot.Call("TaskLogic:RefreshKeyBonusWhenNoTime", "")), 0);
    const auto next = Record(pilot, "KeyBonusPkg");
    EXPECT_EQ(next.At("cur").ToInt32(), 0);
    EXPECT_EQ(next.At("rcv").ToInt32(), 0);
    // The next chest may start at the old one's end or later, but not before it.
    EXPECT_GE(next.At("start").ToDouble(), start + 259200);
}

TEST(RndBonusMethods, APackageIsPaidOnceByTheTableAndLeavesTheMap) {
    TestServer server;
    GamePilot pilot(server);
    // One id is a number and the other text, as both forms must pay.
    pilot.Seed("RndBonusPkg", R"({"last":0,"times":1,"bonus":{"r1":2,"r3":"3"}})");
    const int gold = pilot.Stored().At("Gold").ToInt32();
    const int diamonds = pilot.Stored().At("Diamond").ToInt32();

    const auto paid = pilot.Call("MapLogic:ReceiveRndBonusPackage", R"("r1")");
    ASSERT_EQ(CodeOf(paid), 0) << paid.At("errorMsg").ToString();
    // Id 2 pays 800 gold.
    EXPECT_EQ(paid.At("Gold").ToInt32(), gold + 800);
    const auto left = engine::Json::Parse(paid.At("RndBonusPkg").ToString()).AsDict();
    ASSERT_NE(left, nullptr);
    // Only the taken entry goes; the other keeps its id as text.
    EXPECT_EQ(engine::Json::Write(left->At("bonus")), R"({"r3":"3"})");

    // A package taken and one that never existed get the same code, since taking removes the
    // entry.
    EXPECT_EQ(CodeOf(pilot.Call("MapLogic:ReceiveRndBonusPackage", R"("r1")")), -70201) << "taken already";
    EXPECT_EQ(CodeOf(pilot.Call("MapLogic:ReceiveRndBonusPackage", R"("r2")")), -70201) << "never there";
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 800);
    // An id given as its text pays the same as a number.
    ASSERT_EQ(CodeOf(pilot.Call("MapLogic:ReceiveRndBonusPackage", R"("r3")")), 0);
    // Id 3 pays 10 diamonds.
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), diamonds + 10);
}

} // namespace

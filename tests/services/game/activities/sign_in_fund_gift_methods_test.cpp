/*
 * Checks the registration days, the weekly sign-in, the level fund and gift codes by calling them
 * as a pilot and comparing reply codes with the stored profile. The tests move the server's clock
 * to cross days and to end the registration window and the fund. Around each batch of refusals the
 * whole profile is captured as text before and after, so that a refusal that stored anything would
 * show up. Successful claims are checked by the exact gain in gold or diamonds and by the record
 * kept in OAProfile.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

constexpr std::int64_t kDayMs = 86400LL * 1000;

std::int32_t Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

/// A member of the stored activity record.
engine::ValueDict Member(GamePilot& pilot, const char* key) {
    // OAProfile is stored as JSON text inside the profile, so it has to be parsed before a member
    // can be looked up.
    const auto record = engine::Json::TryParse(pilot.Stored().At("OAProfile").ToString());
    EXPECT_TRUE(record && record->AsDict());
    const auto member = record->AsDict()->Find(key);
    // Returns a copy, as the parsed record ends with this function. A member that is absent or not
    // an object comes back as an empty dict.
    return member != nullptr && member->AsDict() ? *member->AsDict() : engine::ValueDict();
}

// Writes the complete stored profile as one string, so a single comparison covers every field and
// not just the ones a test names.
std::string Whole(GamePilot& pilot) {
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(pilot.Stored())));
}

TEST(SignInMethods, TheNewPilotsDaysPayOneADayInOrderAndThenTheWeeklySignInTakesOver) {
    TestServer server;
    GamePilot pilot(server);
    // Mid-morning, so that the day's steps stay on one calendar day whatever the hour the test runs.
    server.Clock().Advance(kDayMs - server.Clock().NowSeconds() % 86400 * 1000 + 10 * 3600 * 1000);
    // The clock now reads 10:00 UTC on the day after the pilot was made: from 23:00 the step was 1
    // + 10 = 11 hours.
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    // Day 2 skips ahead and day 0 precedes the first, so both break the order; the weekly sign-in
    // is refused while the registration days still run.
    const struct {
        const char* method;
        const char* args;
        std::int32_t code;
    } early[] = {
        {"OALogic:ReceiveRegisterReward", "2", -62202},
        {"OALogic:ReceiveRegisterReward", "0", -62202},
        {"OALogic:ReceiveSignInRwd", "1", -62201},
    };
    const std::string before = Whole(pilot);
    for (const auto& probe : early)
        EXPECT_EQ(Code(pilot.Call(probe.method, probe.args)), probe.code) << probe.method << " " << probe.args;
    EXPECT_EQ(Whole(pilot), before) << "a refusal changes nothing";

    const auto first = pilot.Call("OALogic:ReceiveRegisterReward", "1");
    ASSERT_EQ(Code(first), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 3000);
    EXPECT_EQ(Member(pilot, "Register").At("day").ToInt32(), 1);
    // Day 2 is next in order, so the calendar day alone is what refuses it.
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveRegisterReward", "2")), -62203) << "one day a calendar day";

    server.Clock().Advance(kDayMs);
    ASSERT_EQ(Code(pilot.Call("OALogic:ReceiveRegisterReward", "2")), 0);
    // Nine days after the registration day's midnight the window is over.
    server.Clock().Advance(8 * kDayMs);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveRegisterReward", "3")), -62205);
    const auto weekly = pilot.Call("OALogic:ReceiveSignInRwd", "1");
    ASSERT_EQ(Code(weekly), 0) << weekly.At("errorMsg").ToString();
    const engine::ValueDict signIn = Member(pilot, "SignIn");
    EXPECT_EQ(signIn.At("day").ToInt32(), 1);
    EXPECT_FALSE(signIn.At("week").ToString().empty());
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveSignInRwd", "2")), -62203);
    server.Clock().Advance(kDayMs);
    // A new day has come, so -62203 no longer applies; day 3 is refused because day 2 has not been
    // claimed.
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveSignInRwd", "3")), -62202) << "the next day is the one after the last";
}

TEST(FundMethods, TheFreeClassPaysAGoalOnceWhenTheLevelIsReachedAndAPaidClassWaitsForItsRecharge) {
    TestServer server;
    GamePilot pilot(server);
    // The first argument is the class and the second the goal; class 0 is the free one.
    ASSERT_EQ(Code(pilot.Call("OALogic:ReceiveFundationRwd270", "0, 2")), -62103) << "level 1 misses the level 2 goal";
    pilot.Seed("Level", engine::Value(4));
    const std::int32_t diamonds = pilot.Stored().At("Diamond").ToInt32();
    const auto paid = pilot.Call("OALogic:ReceiveFundationRwd270", "0, 2");
    ASSERT_EQ(Code(paid), 0) << paid.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), diamonds + 10);
    // Claiming goal 2 fills index 2 of the list, with zeros for the goals before it.
    EXPECT_EQ(engine::Json::Write(Member(pilot, "Fundation").At("rcv27")), "[0,0,1]");
    // The pilot is at level 4 here, so "2, 2" fails for want of the recharge and not for the
    // level, though the code is the same as for a missed level.
    const struct {
        const char* args;
        std::int32_t code;
    } refused[] = {{"0, 2", -62104}, {"2, 2", -62103}, {"0, 1", -62312}, {"0, -1", -62311}, {"9, 2", -62102}};
    const std::string before = Whole(pilot);
    for (const auto& probe : refused)
        EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFundationRwd270", probe.args)), probe.code) << probe.args;
    EXPECT_EQ(Whole(pilot), before);
    // Thirty days on, the fund is over.
    server.Clock().Advance(31 * kDayMs);
    EXPECT_EQ(Code(pilot.Call("OALogic:ReceiveFundationRwd270", "1, 2")), -62101);
}

TEST(GiftCodeMethods, ACodeOfTheOwnersBookPaysOncePerPlayerAndEachRefusalSaysWhy) {
    TestServer server;
    GamePilot pilot(server);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the first code is exchanged.
    std::ofstream(server.Data().Path() / "gift_codes.json")
        << R"({"codes": [{"code": "Hello", "rwd": "diamond:50"}, {"code": "Theirs", "rwd": "diamond:9", "player": 987654},
                         {"code": "Old", "rwd": "diamond:9", "until": "2020-01-01 00:00:00"}]})";
    const std::int32_t diamonds = pilot.Stored().At("Diamond").ToInt32();
    // Arguments travel as JSON, so the quotes inside the raw string are part of what is sent.
    const auto paid = pilot.Call("OALogic:ExchangeGiftCode", R"("Hello")");
    ASSERT_EQ(Code(paid), 0) << paid.At("errorMsg").ToString();
    EXPECT_FALSE(paid.Contains("EP_GCReward"));
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), diamonds + 50);
    EXPECT_TRUE(Member(pilot, "GiftCode").Contains("Hello"));
    // Codes are case-sensitive, so "hello" is unknown although "Hello" exists, and a blank code
    // has an error of its own. "Old" is past its until date and "Theirs" names another player.
    const std::pair<const char*, const char*> refused[] = {
        {R"("Hello")", "-32061"}, {R"("hello")", "-32060"},  {R"("  ")", "-32059"},
        {R"("Old")", "-32062"},   {R"("Theirs")", "-32063"},
    };
    const std::string before = Whole(pilot);
    for (const auto& [code, error] : refused) {
        const auto reply = pilot.Call("OALogic:ExchangeGiftCode", code);
        // A refused gift code still answers code 0; the reason is the errorcode text inside
        // EP_GCReward, which a paid code's reply lacks.
        ASSERT_EQ(Code(reply), 0) << code;
        ASSERT_TRUE(reply.Contains("EP_GCReward")) << code;
        EXPECT_EQ(reply.At("EP_GCReward").AsDict()->At("errorcode").ToString(), error) << code;
    }
    EXPECT_EQ(Whole(pilot), before) << "a refused code pays and stores nothing";
}

} // namespace

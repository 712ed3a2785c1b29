/*
 * Plays the academy calls on a test server whose clock the tests move, and checks reply codes
 * against the stored academy record. Within the first day, claims earn merits, merits open a box
 * and a bargain costs diamonds; moving the clock then opens the second day and finally ends the
 * programme. After the end the order matters: freezing is allowed with rewards left, switching off
 * only once they are received. The record is read from the store again after each step, since the
 * helper returns a copy.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

constexpr std::int32_t kDayNotOpen = -61203;
// Also the answer to a bargain bought up to its limit and to a second freeze, not just to a
// repeated claim.
constexpr std::int32_t kAlreadyReceived = -61204;
constexpr std::int32_t kNotReached = -61205;
constexpr std::int32_t kAcademyOver = -61206;
constexpr std::int32_t kNotOver = -61207;
constexpr std::int32_t kRewardsLeft = -61208;
// The LL keeps the products in 64 bits; 25 days would already be 2,160,000,000 ms, more than a
// 32-bit int holds.
constexpr std::int64_t kDayMs = 86400LL * 1000;

// Returns a copy, so a record kept in a variable stays as it was while later calls change the
// stored one.
engine::ValueDict Academy(GamePilot& pilot) {
    return *pilot.Stored().At("PilotAcademy").AsDict();
}

// Some fields of the record are lists or maps kept as JSON text, so the tests compare the whole
// text, such as [1001] for one received checkpoint.
std::string Text(const engine::ValueDict& academy, const char* key) {
    return academy.At(key).ToString();
}

std::int32_t Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

TEST(PilotAcademyMethods, ANewPilotsClaimsPayOnceAndOnlyWhatIsDueOnAnOpenDay) {
    TestServer server;
    GamePilot pilot(server);
    const engine::ValueDict started = Academy(pilot);
    EXPECT_EQ(started.At("Valid").ToInt32(), 1);
    EXPECT_EQ(started.At("Medal").ToInt32(), 0);
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();

    // Day 1's first checkpoint asks for pilot level 1: paid with its merits and gold, once.
    const auto first = pilot.Call("PilotAcademyLogic:ReceiveCheckpoint", "1001");
    ASSERT_EQ(Code(first), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 1000);
    EXPECT_EQ(Academy(pilot).At("Medal").ToInt32(), 10);
    EXPECT_EQ(Text(Academy(pilot), "Checkpoint"), "[1001]");
    EXPECT_NE(first.At("_EtcRwd").ToString().find("F_Medal"), std::string::npos);

    // Each probe is refused in the state left by the claim of checkpoint 1001, for one of four
    // reasons: received already, goal not reached, day not open, programme not over. Benefit 1002
    // fails here for its day alone; the next test receives it one day later.
    const struct {
        const char* method;
        const char* args;
        std::int32_t code;
    } refused[] = {
        {"PilotAcademyLogic:ReceiveCheckpoint", "1001", kAlreadyReceived},
        {"PilotAcademyLogic:ReceiveCheckpoint", "1002", kNotReached},
        {"PilotAcademyLogic:ReceiveCheckpoint", "2001", kDayNotOpen},
        {"PilotAcademyLogic:ReceiveBenefits", "1002", kDayNotOpen},
        {"PilotAcademyLogic:ReceiveSumTask", "2", kNotReached},
        {"PilotAcademyLogic:ReceiveConsumption", "2", kDayNotOpen},
        {"PilotAcademyLogic:FreezePilotAcademy", "", kNotOver},
        {"PilotAcademyLogic:DisablePilotAcademy", "", kNotOver},
    };
    // Taken after the paid claim and before the probes, so any difference found afterwards comes
    // from a refused call.
    const engine::ValueDict before = pilot.Stored();
    for (const auto& probe : refused)
        EXPECT_EQ(Code(pilot.Call(probe.method, probe.args)), probe.code) << probe.method << " " << probe.args;
    // Both sides are written out as JSON, which compares the pilot's whole stored profile and not
    // just the academy's part.
    EXPECT_EQ(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(pilot.Stored()))),
              engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(before))));

    // Ten merits open the first box, once.
    ASSERT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveSumTask", "1")), 0);
    // The box was opened with the ten merits of checkpoint 1001, so without that claim the call
    // above would not be due.
    EXPECT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveSumTask", "1")), kAlreadyReceived);
    EXPECT_EQ(Text(Academy(pilot), "SumTask"), "[1]");

    // Day 1's bargain sells twice for its diamonds; the third is refused.
    const std::int32_t diamonds = pilot.Stored().At("Diamond").ToInt32();
    ASSERT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveConsumption", "1")), 0);
    ASSERT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveConsumption", "1")), 0);
    EXPECT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveConsumption", "1")), kAlreadyReceived);
    // Two sales took 60 diamonds together; the refused third one took nothing.
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), diamonds - 60);
    EXPECT_EQ(Text(Academy(pilot), "Consumption"), R"({"1":2})");
}

TEST(PilotAcademyMethods, DayTwoOpensAtTheNextMidnightAndTheEndedProgrammeFreezesBeforeItSwitchesOff) {
    TestServer server;
    GamePilot pilot(server);
    EXPECT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveBenefits", "1002")), kDayNotOpen);
    // Exactly 24 hours cross exactly one midnight whatever the starting hour, so the pilot is now
    // on day two.
    server.Clock().Advance(kDayMs);
    ASSERT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveBenefits", "1002")), 0);

    // Ten days after the registration day's midnight the programme is over: no more bargains,
    // and with gifts still due it may freeze but not switch off.
    server.Clock().Advance(10 * kDayMs);
    EXPECT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveConsumption", "1")), kAcademyOver);
    // Tried before the freeze, so the refusal is due to the rewards still left and leaves the
    // programme valid for the steps below.
    EXPECT_EQ(Code(pilot.Call("PilotAcademyLogic:DisablePilotAcademy", "")), kRewardsLeft);
    ASSERT_EQ(Code(pilot.Call("PilotAcademyLogic:FreezePilotAcademy", "")), 0);
    EXPECT_EQ(Academy(pilot).At("Frozen").ToInt32(), 1);
    EXPECT_EQ(Code(pilot.Call("PilotAcademyLogic:FreezePilotAcademy", "")), kAlreadyReceived);

    // What is left is still paid after the end; once nothing is, the programme switches off.
    for (const char* gift : {"1001", "1003", "1004", "1005", "1006", "1007"})
        ASSERT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveBenefits", gift)), 0) << gift;
    // The checkpoint comes before the box because its ten merits are what the box asks for. Gift
    // 1002 is missing from the list above since it was received on day two.
    ASSERT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveCheckpoint", "1001")), 0);
    ASSERT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveSumTask", "1")), 0);
    ASSERT_EQ(Code(pilot.Call("PilotAcademyLogic:DisablePilotAcademy", "")), 0);
    EXPECT_EQ(Academy(pilot).At("Valid").ToInt32(), 0);
    // This gift was received a moment ago, yet the answer is not kAlreadyReceived: once switched
    // off, the programme refuses before looking at the gift.
    EXPECT_EQ(Code(pilot.Call("PilotAcademyLogic:ReceiveBenefits", "1001")), -61201);
}

TEST(PilotAcademyMethods, EachDayLoggedInCountsOnceForTheDaysOfTheProgramme) {
    TestServer server;
    GamePilot first(server);
    EXPECT_EQ(Academy(first).At("Logins").ToInt32(), 1);
    // A further GamePilot on the same server is a new login of the same stored pilot, so the count
    // carries on from one object to the next.
    GamePilot sameDay(server);
    EXPECT_EQ(Academy(sameDay).At("Logins").ToInt32(), 1);
    server.Clock().Advance(kDayMs);
    GamePilot nextDay(server);
    EXPECT_EQ(Academy(nextDay).At("Logins").ToInt32(), 2);
    // The day's attendance is the amount the academy answers for its login goals.
    EXPECT_NE(Text(Academy(nextDay), "Cache").find(R"("101":2)"), std::string::npos) << Text(Academy(nextDay), "Cache");
    // Past the end the count stops.
    server.Clock().Advance(11 * kDayMs);
    GamePilot afterTheEnd(server);
    EXPECT_EQ(Academy(afterTheEnd).At("Logins").ToInt32(), 2);
}

} // namespace

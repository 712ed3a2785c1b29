#include "engine/base/json.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

constexpr std::int64_t kTwoHoursMs = 7200 * 1000;
/// The shipped misc table's restoration per step.
constexpr std::int64_t kPerStep = 5;

struct Score {
    std::int64_t value = 0;
    std::int64_t time = 0;
};

Score ScoreOf(const engine::ValueDict& reply) {
    const engine::Value parsed = engine::Json::Parse(reply.At("Reputation").ToString());
    return {parsed.AsDict()->At("value").ToInt64(), parsed.AsDict()->At("time").ToInt64()};
}

std::string ReputationText(std::int64_t value, std::int64_t time) {
    return R"({"value":)" + std::to_string(value) + R"(,"time":)" + std::to_string(time) + "}";
}

TEST(ReputationMethods, EveryFullTwoHoursOnTheServersClockGiveBackOneStepUpToTheFullScore) {
    TestServer server;
    GamePilot pilot(server);
    const std::int64_t start = server.Clock().NowSeconds();
    pilot.Seed("Reputation", engine::Value(ReputationText(40, start)));

    // Not yet two hours: nothing comes back, whatever the client's count says.
    server.Clock().Advance(kTwoHoursMs - 1000);
    const auto early = pilot.Call("ProfileLogic:UpdateReputation", "0");
    ASSERT_EQ(early.At("code").ToInt32(), 0) << early.At("errorMsg").ToString();
    EXPECT_EQ(ScoreOf(early).value, 40);
    EXPECT_EQ(ScoreOf(early).time, start);

    // Three steps due: three steps given, and the step's time moves by exactly three steps.
    server.Clock().Advance(2 * kTwoHoursMs + 2000);
    const auto later = pilot.Call("ProfileLogic:UpdateReputation", "0");
    EXPECT_EQ(ScoreOf(later).value, 40 + 3 * kPerStep);
    EXPECT_EQ(ScoreOf(later).time, start + 3 * 7200);
    EXPECT_EQ(ScoreOf(later).value, ScoreOf(pilot.Stored()).value);

    // A day on, the score stops at the full 100; the check answers the same text.
    server.Clock().Advance(12 * kTwoHoursMs);
    const auto checked = pilot.Call("ProfileLogic:CheckReputation", "");
    ASSERT_EQ(checked.At("code").ToInt32(), 0) << checked.At("errorMsg").ToString();
    EXPECT_EQ(ScoreOf(checked).value, 100);
}

TEST(ReputationMethods, APilotWithNoRecordHasTheFullScoreAndAMalformedRequestChangesNothing) {
    TestServer server;
    GamePilot pilot(server);
    EXPECT_EQ(ScoreOf(pilot.Call("ProfileLogic:CheckReputation", "")).value, 100);

    pilot.Seed("Reputation", engine::Value(ReputationText(10, server.Clock().NowSeconds())));
    server.Clock().Advance(4 * kTwoHoursMs);
    for (const char* args : {"5", "\"0\"", ""})
        EXPECT_EQ(pilot.Call("ProfileLogic:UpdateReputation", args).At("code").ToInt32(), -99992) << args;
    EXPECT_EQ(ScoreOf(pilot.Stored()).value, 10);
}

} // namespace

// "FlightLogLogic:Stamp" against a real server: each stamp pays the table's gold and is stored
// under the reply key the client's profile reads, until the log is full.
#include "services/support/game_pilot.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <gtest/gtest.h>

namespace {

std::int32_t StampsIn(const engine::Value& log) {
    return engine::Json::Parse(log.ToString()).AsDict()->At("stamps").ToInt32();
}

TEST(FlightLogMethods, EachStampPaysTheTablesGoldUntilTheLogIsFullAndARefusalChangesNothing) {
    testing_support::TestServer server;
    testing_support::GamePilot pilot(server);
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    for (int stamp = 1; stamp <= 3; ++stamp) {
        const auto reply = pilot.Call("FlightLogLogic:Stamp", "");
        ASSERT_EQ(reply.At("code").ToInt32(), 0) << reply.At("errorMsg").ToString();
        EXPECT_EQ(StampsIn(reply.At("FlightLog")), stamp) << "the reply feeds the client's profile";
        EXPECT_EQ(reply.At("Gold").ToInt32(), gold + 5 * stamp);
    }
    EXPECT_EQ(pilot.Call("FlightLogLogic:Stamp", "").At("code").ToInt32(), -60401);
    const auto stored = pilot.Stored();
    EXPECT_EQ(stored.At("Gold").ToInt32(), gold + 15) << "the refusal paid nothing";
    EXPECT_EQ(StampsIn(stored.At("FlightLog")), 3) << "and the next login sends the full log";
}

} // namespace

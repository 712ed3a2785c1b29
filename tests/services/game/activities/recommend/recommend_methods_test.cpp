/*
 * Checks the two kinds of recommendation rewards, one for tasks in another game and one for the
 * number of players recommended. Both are refused until progress is planted in the stored record,
 * then pay once and refuse the repeat.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

std::int32_t Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

TEST(RecommendMethods, EachTaskPaysOnceItsCountIsReachedAndTheLoginOpensTheChannels) {
    TestServer server;
    GamePilot pilot(server);
    EXPECT_NE(pilot.Stored().At("GameFunction").ToString().find("ZarnGameRecommend"), std::string::npos);
    EXPECT_EQ(Code(pilot.Call("ZarnGameRecommendLogic:RecevieOtherGameTaskReward", R"("t1","WV6")")), -62803);
    EXPECT_EQ(Code(pilot.Call("ZarnGameRecommendLogic:ReceiveRecommendTaskReward", R"("k1","WV6")")), -62803);
    // Plants one recommended player and a count of 1 for `t1`. That reaches `t1` and `k1` but not
    // `k2`, which stays refused with -62803 below.
    pilot.Seed("QWRecommendWV6", engine::Value(std::string(R"({"recommendPlayers":[11],"task":{"t1":1}})")));
    const std::int32_t diamonds = pilot.Stored().At("Diamond").ToInt32();
    ASSERT_EQ(Code(pilot.Call("ZarnGameRecommendLogic:RecevieOtherGameTaskReward", R"("t1","WV6")")), 0);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), diamonds + 100);
    EXPECT_EQ(Code(pilot.Call("ZarnGameRecommendLogic:RecevieOtherGameTaskReward", R"("t1","WV6")")), -62802);
    ASSERT_EQ(Code(pilot.Call("ZarnGameRecommendLogic:ReceiveRecommendTaskReward", R"("k1","WV6")")), 0);
    EXPECT_EQ(Code(pilot.Call("ZarnGameRecommendLogic:ReceiveRecommendTaskReward", R"("k1","WV6")")), -62802);
    EXPECT_EQ(Code(pilot.Call("ZarnGameRecommendLogic:ReceiveRecommendTaskReward", R"("k2","WV6")")), -62803);
    const auto record = engine::Json::Parse(pilot.Stored().At("QWRecommendWV6").ToString());
    // The two claims are recorded differently: a paid `t1` has its count replaced by -1, while
    // `k1` is entered in a list of its own and the players stay as they were.
    EXPECT_EQ(engine::Json::Write(record), R"({"recommendPlayers":[11],"task":{"t1":-1},"recommendTaskRcv":{"k1":1}})");
}

} // namespace

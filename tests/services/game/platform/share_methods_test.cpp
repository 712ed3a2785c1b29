#include "services/support/game_pilot.h"
#include "services/support/test_server.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedPlaneSuccess, PaysTheFirstShareOnceAndLaterSharesNothing) {
    testing_support::TestServer server;
    testing_support::GamePilot pilot(server);
    const std::int32_t reward = Zarn::CfgDataCollection::GetMiscCfgData()->FirstShareRwdDiamond();
    ASSERT_GT(reward, 0);
    const std::int32_t before = pilot.Stored().At("Diamond").ToInt32();

    const auto first = pilot.Call("SharedPlaneSuccess", "");
    ASSERT_EQ(first.At("code").ToInt32(), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(first.At("SharedPlane").ToInt32(), 1);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), before + reward);

    const auto second = pilot.Call("SharedPlaneSuccess", "");
    ASSERT_EQ(second.At("code").ToInt32(), 0);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), before + reward);
    EXPECT_EQ(pilot.Stored().At("SharedPlane").ToInt32(), 1);
}

TEST(GetUploadToken, GivesASignedInPlayerATokenThatLastsAnHour) {
    testing_support::TestServer server;
    testing_support::GamePilot pilot(server);
    const auto reply = pilot.Call("GetUploadToken", "");
    ASSERT_EQ(reply.At("code").ToInt32(), 0) << reply.At("errorMsg").ToString();
    const auto token = reply.At("CloudStoreToken").AsDict();
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->At("token").ToString().size(), 48u);
    EXPECT_EQ(token->At("expireAt").ToInt64(), server.Clock().NowSeconds() + 3600);
    EXPECT_NE(pilot.Call("GetUploadToken", "").At("CloudStoreToken").AsDict()->At("token").ToString(),
              token->At("token").ToString());

    // Nobody signed in gets none.
    EXPECT_NE(server.Call("GetUploadToken", "", "no-such-user").At("code").ToInt32(), 0);
    EXPECT_NE(server.Call("SharedPlaneSuccess", "", "no-such-user").At("code").ToInt32(), 0);
}

} // namespace

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

engine::ValueDict PushData(const engine::ValueDict& reply) {
    const auto parsed = engine::Json::Parse(reply.At("PushPlaneData").ToString());
    return parsed.AsDict() ? *parsed.AsDict() : engine::ValueDict();
}

std::string ListText(const engine::ValueDict& data, const char* key) {
    return engine::Json::Write(data.At(key));
}

TEST(PushPlaneMethods, ADailyPushAPaidRefreshAndThePurchaseOfAPushedPlane) {
    TestServer server;
    GamePilot pilot(server);
    const auto daily = pilot.Call("PlaneLogic:FreshPushPlane", R"("B114","B","0")");
    ASSERT_EQ(daily.At("code").ToInt32(), 0) << daily.At("errorMsg").ToString();
    auto data = PushData(daily);
    EXPECT_EQ(data.At("code").ToString(), "B114");
    EXPECT_GE(data.At("time").ToInt64(), daily.At("ServerTime").ToInt64() / 1000 - 1) << "the push starts now";
    EXPECT_EQ(ListText(data, "B"), R"(["B114"])");
    EXPECT_EQ(ListText(data, "SB"), R"(["B114"])");
    EXPECT_EQ(pilot.Call("PlaneLogic:FreshPushPlane", R"("B114","B","0")").At("code").ToInt32(), -80110)
        << "one daily push a day";

    // The paid refresh takes 20 diamonds of the 100 a new pilot has.
    const auto paid = pilot.Call("PlaneLogic:ManualFreshPushPlane", R"("S03","S","0")");
    ASSERT_EQ(paid.At("code").ToInt32(), 0) << paid.At("errorMsg").ToString();
    EXPECT_EQ(paid.At("Diamond").ToInt32(), 80);
    EXPECT_EQ(PushData(paid).At("code").ToString(), "S03");
    EXPECT_EQ(pilot.Call("PlaneLogic:ManualFreshPushPlane", R"("B114","B","0")").At("code").ToInt32(), -80112)
        << "a plane pushed and not bought is not drawn again";

    pilot.Seed("Diamond", 1000);
    EXPECT_EQ(pilot.Call("PlaneLogic:PurchasePushPlane", R"("B114",3,1)").At("code").ToInt32(), -99992)
        << "a plane never sold is bought at its first price";
    const auto bought = pilot.Call("PlaneLogic:PurchasePushPlane", R"("B114",1,1)");
    ASSERT_EQ(bought.At("code").ToInt32(), 0) << bought.At("errorMsg").ToString();
    EXPECT_EQ(bought.At("Diamond").ToInt32(), 520);
    EXPECT_NE(bought.At("OwnerPlanes").ToString().find("B114"), std::string::npos);
    EXPECT_EQ(bought.At("Blueprint").ToString(), R"({"B114":10})");
    data = PushData(bought);
    EXPECT_EQ(ListText(data, "B"), "[]");
    EXPECT_EQ(ListText(data, "alreadyBuyPlanes"), R"(["B114"])");
    EXPECT_EQ(data.At("pushBuyPlaneCnt").ToInt32(), 1);

    const auto before = pilot.Stored();
    const char* refusals[] = {R"("B114",1,1)", R"("C02",1,0)"};
    for (const char* args : refusals)
        EXPECT_EQ(pilot.Call("PlaneLogic:PurchasePushPlane", args).At("code").ToInt32(), -80111) << args;
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), before.At("Diamond").ToInt32());
    EXPECT_EQ(pilot.Call("PlaneLogic:FreshPushPlane", R"("C02","C","0")").At("code").ToInt32(), -90101)
        << "only push planes are pushed";
}

} // namespace

/*
 * Checks that each newbie gift bought allows one choice of plane and that a choice cannot fall on
 * a plane already owned. Purchases are not made but written into the stored IAPRecord, after which
 * the select method is called and the record read back.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

constexpr std::int32_t kDataError = -99992;
constexpr std::int32_t kNoChoiceLeft = -62201;
constexpr std::int32_t kPlaneOwned = -62202;

std::int32_t Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

// The record is text inside the profile; the gift's part is returned as a copy, a snapshot that
// later calls do not change.
engine::ValueDict NewbieGift(GamePilot& pilot) {
    const auto record = engine::Json::Parse(pilot.Stored().At("IAPRecord").ToString()).AsDict();
    return *record->At("NewbieGift").AsDict();
}

TEST(NewbiePlaneMethods, EachGiftBoughtChoosesOnePlaneNotOwnedOfTheList) {
    TestServer server;
    GamePilot pilot(server);
    // A new account's offer runs from its sign-up, with nothing chosen.
    EXPECT_GT(NewbieGift(pilot).At("312").ToInt64(), 0);
    EXPECT_EQ(Code(pilot.Call("OALogic:SelectNewbiePlane", "1")), kNoChoiceLeft);

    // The whole record is read, given a BuyCount and written back, so its other members, the
    // running offer among them, are kept.
    auto record = engine::Json::Parse(pilot.Stored().At("IAPRecord").ToString()).AsDict();
    auto counts = std::make_shared<engine::ValueDict>();
    counts->Set("312", 1);
    record->Set("BuyCount", engine::Value(counts));
    pilot.Seed("IAPRecord", engine::Value(engine::Json::Write(engine::Value(record))));

    // These run while a choice is open, so the refusal is about the argument: two numbers outside
    // the list and a text. None of them uses up the choice, since the next call succeeds.
    for (const char* bad : {"-1", "5", "\"1\""})
        EXPECT_EQ(Code(pilot.Call("OALogic:SelectNewbiePlane", bad)), kDataError) << bad;
    const auto chosen = pilot.Call("OALogic:SelectNewbiePlane", "1");
    ASSERT_EQ(Code(chosen), 0) << chosen.At("errorMsg").ToString();
    EXPECT_NE(pilot.Stored().At("OwnerPlanes").ToString().find("B02"), std::string::npos);
    EXPECT_EQ(NewbieGift(pilot).At("sp").ToString(), "B02");
    EXPECT_EQ(NewbieGift(pilot).At("spc").ToInt32(), 1);
    // One gift, one plane.
    EXPECT_EQ(Code(pilot.Call("OALogic:SelectNewbiePlane", "2")), kNoChoiceLeft);

    // A second gift cannot choose a plane the pilot owns.
    counts->Set("312", 2);
    // The record has to be read again, because the server has since written the choice into it.
    // Writing the earlier copy back would wipe out `sp` and `spc`.
    record = engine::Json::Parse(pilot.Stored().At("IAPRecord").ToString()).AsDict();
    record->Set("BuyCount", engine::Value(counts));
    pilot.Seed("IAPRecord", engine::Value(engine::Json::Write(engine::Value(record))));
    // The refusal does not spend the second gift: plane 3 can still be chosen right after it.
    EXPECT_EQ(Code(pilot.Call("OALogic:SelectNewbiePlane", "1")), kPlaneOwned);
    EXPECT_EQ(Code(pilot.Call("OALogic:SelectNewbiePlane", "3")), 0);
}

} // namespace

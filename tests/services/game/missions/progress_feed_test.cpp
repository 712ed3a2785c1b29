/*
 * Builds a progress listener at namespace scope and checks what it hears of a login, a paid
 * purchase and a refused one. Its callbacks write to a single record shared by the whole process,
 * so the test empties that record before it creates the pilot, whose construction already logs in.
 */
#include "services/game/missions/progress_feed.h"
#include "services/support/game_pilot.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

struct Heard {
    std::vector<std::string> spent;
    int logins = 0;
};

// A function-local static is built on first use, so a callback finds it ready however early it
// runs.
Heard& heard() {
    static Heard h;
    return h;
}

const Zarn::Services::ProgressListener kListener({
    nullptr,
    [](Zarn::Services::GameCall&, const std::string& resId, std::int32_t amount) {
        heard().spent.push_back(resId + ":" + std::to_string(amount));
    },
    [](Zarn::Services::GameCall&) { ++heard().logins; },
});

TEST(ProgressFeed, HearsEachLoginAndWhatAPricePaidTookButNotARefusedOne) {
    heard() = {};
    TestServer server;
    GamePilot pilot(server);
    EXPECT_EQ(heard().logins, 1);

    ASSERT_EQ(pilot.Call("StoreLogic:PurchaseWeaponV2", R"("C2",1)").At("code").ToInt32(), 0);
    ASSERT_EQ(heard().spent.size(), 1u);
    // Each entry reads resource, colon, amount; only the resource is checked, so the price may
    // change freely.
    EXPECT_TRUE(heard().spent[0].starts_with("gold:")) << heard().spent[0];

    // With both currencies at zero, diamonds cannot stand in for the missing gold.
    pilot.Seed("Gold", engine::Value(0));
    pilot.Seed("Diamond", engine::Value(0));
    EXPECT_NE(pilot.Call("StoreLogic:PurchaseWeaponV2", R"("C2",1)").At("code").ToInt32(), 0);
    EXPECT_EQ(heard().spent.size(), 1u) << "a price that cannot be paid takes nothing and tells nobody";
}

} // namespace

/*
 * Renames a pilot through `ProfileLogic:ChangeAlias` and checks the reply, the price and the
 * stored profile. `Stored()` is read apart from the replies, so a refusal that still wrote
 * something would show.
 */
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

// The shipped tables: a rename after the first costs 100 diamonds, names are up to 14 units.
TEST(ChangeAlias, TheFirstRenameIsFreeLaterOnesCostDiamondsAndAShortPurseChangesNothing) {
    TestServer server;
    GamePilot pilot(server);
    const auto first = pilot.Call("ProfileLogic:ChangeAlias", R"("  Red Baron ")");
    ASSERT_EQ(first.At("code").ToInt32(), 0) << first.At("errorMsg").ToString();
    EXPECT_EQ(first.At("UserAlias").ToString(), "Red Baron") << "the name is trimmed";
    EXPECT_EQ(first.At("UserAliasData").ToString(), R"({"changed":1})");
    EXPECT_FALSE(first.Contains("Diamond")) << "the first rename is free";

    const auto second = pilot.Call("ProfileLogic:ChangeAlias", R"("Blue Max")");
    ASSERT_EQ(second.At("code").ToInt32(), 0) << second.At("errorMsg").ToString();
    // The price of 100 leaves nothing, so the pilot began with exactly 100 diamonds and the third
    // rename below must fail for want of them.
    EXPECT_EQ(second.At("Diamond").ToInt32(), 0);
    EXPECT_EQ(second.At("UserAliasData").ToString(), R"({"changed":2})");

    EXPECT_EQ(pilot.Call("ProfileLogic:ChangeAlias", R"("Ace")").At("code").ToInt32(), -50000);
    const auto stored = pilot.Stored();
    EXPECT_EQ(stored.At("UserAlias").ToString(), "Blue Max");
    EXPECT_EQ(stored.At("UserAliasData").ToString(), R"({"changed":2})");
}

TEST(ChangeAlias, NamesThePageWouldRefuseAreRefusedAndChangeNothing) {
    TestServer server;
    GamePilot pilot(server);
    const std::string before = pilot.Stored().At("UserAlias").ToString();
    const struct {
        const char* what;
        std::string args;
        int code;
    } refusals[] = {
        {"blank", R"("   ")", -50201},
        {"a line break", R"("Red\nBaron")", -50201},
        {"fifteen units", R"("ABCDEFGHIJKLMNO")", -50201},
        {"a NUL", R"("Red\u0000Baron")", -50201},
        {"an escape", R"("\u001b[31mRed")", -50201},
        {"a bell", R"("Red\u0007")", -50201},
        {"a right-to-left override", R"("\u202eKestrel")", -50201},
        {"zero-width spaces only", R"("\u200b\u200b")", -50201},
        {"fillers only", R"("\u3164\u3164")", -50201},
        {"a filtered word", R"("xXcheaterXx")", -50202},
        {"the current name", "\"" + before + "\"", -50203},
        {"not a text", "42", -99992},
    };
    // One pilot takes all the refusals in turn, so the single look at the profile afterwards
    // covers every case.
    for (const auto& refusal : refusals) {
        EXPECT_EQ(pilot.Call("ProfileLogic:ChangeAlias", refusal.args).At("code").ToInt32(), refusal.code)
            << refusal.what;
    }
    const auto stored = pilot.Stored();
    EXPECT_EQ(stored.At("UserAlias").ToString(), before);
    // The rename counter is still absent, so no refusal used up the free first rename.
    EXPECT_FALSE(stored.Contains("UserAliasData"));
    EXPECT_EQ(pilot.Call("ProfileLogic:ChangeAlias", R"("ABCDEFGHIJKLMN")").At("code").ToInt32(), 0)
        << "fourteen units fit";
}

} // namespace

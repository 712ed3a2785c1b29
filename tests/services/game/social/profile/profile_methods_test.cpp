/*
 * Checks the profile methods for avatars and player summaries, and the sending of support tickets,
 * each against a fresh server and a signed-in pilot. The tests seed stored fields or move the
 * server's clock, call a method, and compare the reply with the expected state. Refusals are
 * listed in tables and run through a shared helper together with the names of the fields that must
 * stay as they were. Ownership is kept as a string holding a JSON list, so these tests compare
 * text, not parsed lists.
 */
#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "services/support/game_pilot.h"
#include "services/support/refusals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::Refusal;
using testing_support::TestServer;

/// A second guest, signed in beside the pilot: its user id and player id.
struct OtherPilot {
    std::string userId;
    std::int64_t playerId = 0;

    // Signs in in two steps, since Login is called under the user id that the first request
    // returns. The player id comes only from the Login reply and stays 0 until then.
    explicit OtherPilot(TestServer& server) {
        userId = server
                     .Json("/user/thirdpartlogin", R"({"accountId":"other-pilot","thirdPart":"Guest",)"
                                                   R"("game":"HN8","thirdPartAccountAsUserId":true})")
                     .At("userId")
                     .ToString();
        const auto login = server.Call(
            "Login", R"({"platform":2,"channel":"Local_","version":"1.0.0","zone":0,"region":"Global"},"other")",
            userId);
        playerId = login.At("id").ToInt64();
    }
};

// Reads the stored profile and not a reply, to show that a change was really saved.
std::string OwnAvatarsAfter(GamePilot& pilot) {
    return pilot.Stored().At("OwnAvatar").ToString();
}

TEST(ProfileMethods, ANewPilotWearsAFreeAvatarOfItsOwnAndOwnsOnlyTheFreeOnes) {
    TestServer server;
    GamePilot pilot(server);
    // The expected avatar is the player id modulo 4, plus 1: id 7 gives 3 + 1 = 4, and id 8 gives
    // 1. The owned list stays empty because free avatars are not written into it.
    const auto stored = pilot.Stored();
    // The free avatars are 1 to 4, worn by the player id's turn (the next pilot's is below).
    EXPECT_EQ(stored.At("UserAvatar").ToString(), std::to_string(pilot.PlayerId() % 4 + 1));
    EXPECT_EQ(stored.At("OwnAvatar").ToString(), "[]");
    // 20 lies among the avatars older accounts kept for free; a new pilot buys it.
    EXPECT_EQ(pilot.Call("ProfileLogic:ChangeAvatar", R"("20")").At("code").ToInt32(), -51705);
    // A free avatar can be worn without a purchase.
    const auto worn = pilot.Call("ProfileLogic:ChangeAvatar", R"("3")");
    ASSERT_EQ(worn.At("code").ToInt32(), 0) << worn.At("errorMsg").ToString();
    EXPECT_EQ(worn.At("UserAvatar").ToString(), "3");
}

// Buys one avatar, wears it, and then checks that each kind of purchase or change that must fail
// leaves money and avatars alone.
TEST(ProfileMethods, AnAvatarIsBoughtOnceAtTheTablesPriceAndThenWorn) {
    TestServer server;
    GamePilot pilot(server);
    pilot.Seed("Diamond", engine::Value(0)); // no diamonds to cover a shortfall of gold
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    const auto bought = pilot.Call("ProfileLogic:PurchaseAvatar", R"("20")");
    ASSERT_EQ(bought.At("code").ToInt32(), 0) << bought.At("errorMsg").ToString();
    EXPECT_EQ(bought.At("Gold").ToInt32(), gold - 3000);
    // Ids are stored as strings inside the list, so the quotes are part of the expected text.
    EXPECT_EQ(bought.At("OwnAvatar").ToString(), R"(["20"])");
    EXPECT_EQ(pilot.Call("ProfileLogic:ChangeAvatar", R"("20")").At("UserAvatar").ToString(), "20");

    // Avatar 20 is already owned at this point, which the first row relies on. The row for 21
    // relies on the gold spent above and on the diamonds set to 0.
    const Refusal refusals[] = {
        {"bought twice", "ProfileLogic:PurchaseAvatar", R"("20")", -51703},
        {"a free avatar", "ProfileLogic:PurchaseAvatar", R"("2")", -51702},
        {"an activity avatar", "ProfileLogic:PurchaseAvatar", R"("202")", -51702},
        {"a season avatar", "ProfileLogic:PurchaseAvatar", R"("105")", -51702},
        {"a VIP avatar without VIP", "ProfileLogic:PurchaseAvatar", R"("51")", -51704},
        {"no such avatar", "ProfileLogic:PurchaseAvatar", R"("9999")", -99992},
        {"more gold than held", "ProfileLogic:PurchaseAvatar", R"("21")", -50000},
        {"wearing one not owned", "ProfileLogic:ChangeAvatar", R"("301")", -51705},
        {"wearing no such avatar", "ProfileLogic:ChangeAvatar", R"("../1")", -99992},
    };
    testing_support::ExpectRefusedChangingNothing(pilot, refusals, {"Gold", "Diamond", "OwnAvatar", "UserAvatar"});
}

TEST(ProfileMethods, AVipPilotBuysAnAdvancedAvatarWithDiamonds) {
    TestServer server;
    GamePilot pilot(server);
    const std::int64_t now = server.Clock().NowSeconds();
    // The VIP field holds the second at which it ends, so this pilot has one more hour. Without it
    // the same avatar is refused with -51704.
    pilot.Seed("Vip", engine::Value(now + 3600));
    pilot.Seed("Diamond", engine::Value(500));
    const auto bought = pilot.Call("ProfileLogic:PurchaseAvatar", R"("51")");
    ASSERT_EQ(bought.At("code").ToInt32(), 0) << bought.At("errorMsg").ToString();
    // The price is 120 diamonds: 500 - 120 = 380.
    EXPECT_EQ(bought.At("Diamond").ToInt32(), 380);
}

TEST(ProfileMethods, ATimeLimitedAvatarRunsOutAndItsWearerFallsBackToTheDefault) {
    TestServer server;
    GamePilot pilot(server);
    const std::int64_t now = server.Clock().NowSeconds();
    // A bare id is owned for good, while id:seconds ends at that time. With now at 1000 the list
    // reads ["20","202:1060"].
    const std::string owned = R"(["20","202:)" + std::to_string(now + 60) + R"("])";
    pilot.Seed("OwnAvatar", engine::Value(owned));
    ASSERT_EQ(pilot.Call("ProfileLogic:ChangeAvatar", R"("202")").At("code").ToInt32(), 0);
    // Still running: a refresh changes nothing.
    EXPECT_EQ(pilot.Call("ProfileLogic:RefreshAvatar", "").At("OwnAvatar").ToString(), owned);

    // The clock counts in milliseconds, so this is 61 seconds, one past the end of the avatar's
    // 60.
    server.Clock().Advance(61 * 1000);
    // Expiry counts at once: the avatar is refused although no refresh has yet taken it off the
    // list.
    EXPECT_EQ(pilot.Call("ProfileLogic:ChangeAvatar", R"("202")").At("code").ToInt32(), -51705);
    const auto refreshed = pilot.Call("ProfileLogic:RefreshAvatar", "");
    ASSERT_EQ(refreshed.At("code").ToInt32(), 0);
    // Just the expired entry goes. The pilot was wearing 202, so the refresh also puts back the
    // free avatar that follows from the player id.
    EXPECT_EQ(refreshed.At("OwnAvatar").ToString(), R"(["20"])");
    EXPECT_EQ(refreshed.At("UserAvatar").ToString(), std::to_string(pilot.PlayerId() % 4 + 1));
    EXPECT_EQ(OwnAvatarsAfter(pilot), R"(["20"])");
}

// Asks for another player's summary and checks that it describes that player, leaving out the gold
// and the user id.
TEST(ProfileMethods, AnotherPilotsSummaryComesByPlayerIdWithoutHisUserId) {
    TestServer server;
    GamePilot pilot(server);
    OtherPilot other(server);
    ASSERT_GT(other.playerId, 0);
    const auto reply = pilot.Call("GetPlayerInfo", std::to_string(other.playerId));
    ASSERT_EQ(reply.At("code").ToInt32(), 0) << reply.At("errorMsg").ToString();
    const auto summary = reply.At("#result").AsDict();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->At("id").ToInt64(), other.playerId);
    EXPECT_EQ(summary->At("UserAlias").ToString(), "Pilot" + std::to_string(other.playerId));
    EXPECT_EQ(summary->At("UserAvatar").ToString(), std::to_string(other.playerId % 4 + 1));
    // The two pilots must wear different avatars, or a summary of the asker could pass for the
    // other's. This holds as long as their ids differ modulo 4.
    EXPECT_NE(summary->At("UserAvatar").ToString(), pilot.Stored().At("UserAvatar").ToString());
    const std::string text = engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reply)));
    EXPECT_EQ(text.find(other.userId), std::string::npos);
    EXPECT_FALSE(summary->Contains("Gold"));

    // The table stores bare character pointers, so this string needs a name to stay alive until
    // the rows have been used.
    const std::string userIdArg = "\"" + other.userId + "\"";
    const Refusal refusals[] = {
        {"no such player", "GetPlayerInfo", "987654", -51701},
        {"player id 0", "GetPlayerInfo", "0", -51701},
        {"a user id for a player id", "GetPlayerInfo", userIdArg.c_str(), -99992},
    };
    testing_support::ExpectRefusedChangingNothing(pilot, refusals, {"Gold"});
}

// Sends one good ticket, then six that must be refused, and counts the stored rows to show that
// none of the six was kept.
TEST(TicketMethods, ATicketIsKeptOnceAndAMalformedOneIsRefused) {
    TestServer server;
    GamePilot pilot(server);
    // Escaped quotes, a character outside the basic plane and SQL text must all be taken as plain
    // description. The same pointer is used again below, so the repeat is identical to the byte.
    const char* ticket = R"("Account","I lost my \"plane\" 🛩 '); DROP TABLE players;--","pilot@example.org")";
    const auto sent = pilot.Call("OALogic:SendTicket", ticket);
    ASSERT_EQ(sent.At("code").ToInt32(), 0) << sent.At("errorMsg").ToString();
    // A description of 2001 characters is already too long.
    const std::string tooLong = "\"Account\",\"" + std::string(2001, 'x') + "\",\"a@b.org\"";
    const Refusal refusals[] = {
        {"the same ticket again", "OALogic:SendTicket", ticket, -50801},
        {"no description", "OALogic:SendTicket", R"("Account","","pilot@example.org")", -50802},
        {"an address with two dots in a row", "OALogic:SendTicket", R"("Account","x","a..b@example.org")", -50802},
        {"an address whose domain has no dot", "OALogic:SendTicket", R"("Account","x","a@example")", -50802},
        {"a domain label that begins with a hyphen", "OALogic:SendTicket", R"("Account","x","a@-b.org")", -50802},
        {"a description too long", "OALogic:SendTicket", tooLong.c_str(), -50802},
    };
    testing_support::ExpectRefusedChangingNothing(pilot, refusals, {"Gold"});
    std::int64_t count = 0;
    server.Server().RunOnServerThread([&] {
        auto rows = server.Server().Context().Database().Query("SELECT COUNT(*) FROM support_tickets");
        // A result without a row gives -1, which cannot be mistaken for a real count.
        count = rows.Step() ? rows.ColumnInt64(0) : -1;
    });
    EXPECT_EQ(count, 1);
    // Dots in the name and several in the domain are allowed, and the earlier refusals do not stop
    // a new, different ticket.
    EXPECT_EQ(pilot.Call("OALogic:SendTicket", R"("Other","x","a.b@example.co.uk")").At("code").ToInt32(), 0);
}

} // namespace

/*
 * Drives the mail calls of a test server through one pilot and checks both the replies and what is
 * stored. Mails are put into the server's database directly, on the server thread, while syncing
 * and claiming go through the pilot's calls, so a test sets up one side and observes the other.
 * Each test builds a fresh room, sends mails to the pilot's id or to a different one, then syncs
 * or claims them. Gold is compared as a difference from a balance read beforehand, so the order of
 * reading, claiming and reading again matters.
 */
#include "services/game/mail/server_mailbox.h"
#include "services/game/player_store.h"
#include "services/support/game_pilot.h"
#include "services/support/refusals.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

// The server is declared before the pilot because members are built in that order and the pilot is
// built from the server; on destruction the pilot goes first.
struct Mailroom {
    TestServer server;
    GamePilot pilot{server};

    std::int64_t PlayerId() { return pilot.PlayerId(); }
    std::int64_t Send(std::int64_t playerId, const std::string& attachment) {
        std::int64_t id = 0;
        // The new id comes back through the captured reference, so this relies on the lambda
        // having finished when the call returns.
        server.Server().RunOnServerThread([&] {
            id = Zarn::Services::ServerMailbox(server.Server().Context().Database())
                     .Send(playerId, "MT_Reward", "MC_Reward", attachment, 1'800'000'000);
        });
        return id;
    }
    // Reads the stored player anew at each call, so a balance to compare with must be taken before
    // the claim.
    std::int32_t Gold() { return pilot.Stored().At("Gold").ToInt32(); }
};

TEST(MailMethods, SyncSendsNewerMailsNewestFirstAndTheStateOfTheWaitingOnes) {
    Mailroom room;
    const std::int64_t me = room.PlayerId();
    const std::int64_t first = room.Send(me, "gold:100");
    // The pilot's id plus 1000 just has to differ from the pilot's own; no player is made for it
    // here.
    const std::int64_t other = room.Send(me + 1000, "gold:999");
    const std::int64_t second = room.Send(me, "");
    // The later checks take the higher id for the newer mail, so the rising order is settled
    // first.
    ASSERT_LT(first, other);
    ASSERT_LT(other, second) << "ids rise across players";

    // With 0 as the last known id and an empty list of waiting ids, the sync brings every mail of
    // the player.
    const auto all = room.pilot.Call("MailLogic:SyncMail", R"("1.0.0","Official","Local_",0,"",0)");
    ASSERT_EQ(all.At("code").ToInt32(), 0) << all.At("errorMsg").ToString();
    const auto mails = all.At("SysMails").AsList();
    ASSERT_EQ(mails->Count(), 2u) << "another player's mail is never sent";
    EXPECT_EQ((*mails)[0].AsDict()->At("id").ToInt64(), second);
    // Row 1 is the older mail, whose gold is unclaimed, so its status is 1; the newer mail in row
    // 0 has no attachment and shows 0.
    EXPECT_EQ((*mails)[1].AsDict()->At("ReceiveStatus").ToInt32(), 1);
    EXPECT_EQ((*mails)[0].AsDict()->At("ReceiveStatus").ToInt32(), 0);

    // Now the newest id is known and two ids are named as waiting. Were the ids 1, 2 and 3, the
    // call would carry 3 and "1,2": nothing is newer than 3, mail 1 gets a status, and 2, being
    // another player's, comes back for deletion.
    const auto newer =
        room.pilot.Call("MailLogic:SyncSysMail", R"("1.0.0","Official","Local_",)" + std::to_string(second) + R"(,")" +
                                                     std::to_string(first) + "," + std::to_string(other) + R"(")");
    EXPECT_EQ(newer.At("SysMails").AsList()->Count(), 0u);
    const auto statuses = newer.At("SysMailStatus").AsList();
    ASSERT_EQ(statuses->Count(), 1u);
    EXPECT_EQ((*statuses)[0].AsDict()->At("id").ToInt64(), first);
    const auto deleted = newer.At("SysMailDelete").AsList();
    ASSERT_EQ(deleted->Count(), 1u) << "a waiting id that is not the player's is to be dropped, and told nothing of";
    EXPECT_EQ((*deleted)[0].ToString(), std::to_string(other));
}

TEST(MailMethods, AnAttachmentPaysOnceAndAnotherPlayersMailIsRefused) {
    Mailroom room;
    const std::int64_t me = room.PlayerId();
    const std::int64_t mine = room.Send(me, "gold:250,diamond:5");
    const std::int64_t plain = room.Send(me, "");
    const std::int64_t theirs = room.Send(me + 1000, "gold:999");
    const std::int32_t before = room.Gold();

    const auto claim = room.pilot.Call("MailLogic:ReceiveSysMailReward", std::to_string(mine));
    ASSERT_EQ(claim.At("code").ToInt32(), 0) << claim.At("errorMsg").ToString();
    EXPECT_EQ(claim.At("MailId").ToInt64(), mine);
    EXPECT_EQ(room.Gold(), before + 250);
    // The shown reward is JSON text inside the reply, so it needs a parse of its own.
    const auto shown = engine::Json::Parse(claim.At("_EtcRwd").ToString()).AsDict();
    EXPECT_EQ(shown->At("tag").ToString(), "Mail");
    EXPECT_EQ(shown->At("gold").ToInt32(), 250);

    // The args stay empty here because the mail ids are known only at run time; the loop fills
    // them in from the array below, which must keep the same order.
    const testing_support::Refusal refusals[] = {
        {"the same attachment again", "MailLogic:ReceiveSysMailReward", "", -70102},
        {"a mail without attachment", "MailLogic:ReceiveSysMailReward", "", -70102},
        {"another player's mail", "MailLogic:ReceiveSysMailReward", "", -70101},
    };
    const std::string args[] = {std::to_string(mine), std::to_string(plain), std::to_string(theirs)};
    for (std::size_t i = 0; i < std::size(refusals); ++i) {
        testing_support::Refusal refusal = refusals[i];
        // The array of texts is declared outside the loop, so the characters behind c_str() stay
        // alive through the call.
        refusal.args = args[i].c_str();
        testing_support::ExpectRefusedChangingNothing(room.pilot, {&refusal, 1}, {"Gold", "Diamond"});
    }
}

TEST(MailMethods, ReceiveAllPaysTheWaitingOnesAndNamesTheRestFailed) {
    Mailroom room;
    const std::int64_t me = room.PlayerId();
    const std::int64_t a = room.Send(me, "gold:10");
    const std::int64_t b = room.Send(me, "gold:20");
    const std::int64_t theirs = room.Send(me + 1000, "gold:999");
    // Read before the single claim of the first mail, so the 30 expected below is its 10 plus the
    // 20 of the second.
    const std::int32_t before = room.Gold();
    ASSERT_EQ(room.pilot.Call("MailLogic:ReceiveSysMailReward", std::to_string(a)).At("code").ToInt32(), 0);

    // The second mail is named twice. With ids 1, 2 and 3 the argument is "1,2,3,2": mail 2 is
    // paid at its first mention, and the repeat is neither paid nor listed as failed.
    const auto all = room.pilot.Call("MailLogic:ReceiveAllSysMailReward",
                                     "\"" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(theirs) +
                                         "," + std::to_string(b) + "\"");
    ASSERT_EQ(all.At("code").ToInt32(), 0) << all.At("errorMsg").ToString();
    EXPECT_EQ(room.Gold(), before + 30) << "each attachment once, another's never";
    std::vector<std::int64_t> failed;
    for (const engine::Value& id : *all.At("FailedIds").AsList())
        failed.push_back(id.ToInt64());
    // The failed ids keep the order of the request: the mail claimed before, then the other
    // player's.
    EXPECT_EQ(failed, (std::vector<std::int64_t>{a, theirs}));
}

TEST(MailMethods, APlaneAlreadyOwnedComesAsItsReturnPrice) {
    Mailroom room;
    const std::int64_t me = room.PlayerId();
    const auto list = engine::Json::Parse(room.pilot.Stored().At("OwnerPlanes").ToString()).AsList();
    // The case needs a plane the new pilot already owns, so an empty hangar ends the test here.
    ASSERT_TRUE(list != nullptr && list->Count() > 0);
    const std::string owned = (*list)[0].ToString();
    const std::int64_t id = room.Send(me, "FJ-ID-" + owned + ":1");
    const auto planes = room.pilot.Stored().At("OwnerPlanes").ToString();
    const auto claim = room.pilot.Call("MailLogic:ReceiveSysMailReward", std::to_string(id));
    ASSERT_EQ(claim.At("code").ToInt32(), 0) << claim.At("errorMsg").ToString();
    EXPECT_EQ(room.pilot.Stored().At("OwnerPlanes").ToString(), planes) << "the plane is not given twice";
    const auto shown = engine::Json::Parse(claim.At("_EtcRwd").ToString()).AsDict();
    // The attachment and the shown reward spell a plane differently: for plane 7 the mail says
    // FJ-ID-7 and the reward would say FJ_7.
    EXPECT_FALSE(shown->Contains("FJ_" + owned));
    // The tag takes one entry, so a count above 1 means that some reward is shown beside it.
    EXPECT_GT(shown->Count(), 1u) << "its return price is shown instead";
}

} // namespace

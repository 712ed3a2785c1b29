// The team's mail and the top teams with their season reward, with real clients on a real server.
#include "services/game/player_store.h"
#include "services/server_context.h"
#include "services/support/realtime_player.h"
#include "services/support/test_server.h"

#include "engine/base/value_list.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Player;
using testing_support::TestServer;

/// A pilot with the level teams need, gold for a team and a number of medals, and his link.
struct Pilot {
    // The link is made first, since the body needs the user id it brings. The profile is then
    // changed directly in the database, on the server's own thread.
    Pilot(TestServer& server, const std::string& device, std::int32_t medals = 0)
        : server(server), link(server, device) {
        server.Server().RunOnServerThread([&] {
            Zarn::Services::PlayerStore store(server.Server().Context().Database());
            auto player = store.Find(link.pilot.userId);
            player->profile.Set("Exp", 1000000);
            player->profile.Set("Gold", 200000);
            // The medals go into "VSPoint"; the leaderboard test relies on their sum over a team's
            // members.
            player->profile.Set("VSPoint", medals);
            store.Save(*player);
        });
    }
    // Calls are made under the user id, while Id() gives the player id, by which other players and
    // the mails refer to him.
    engine::ValueDict Call(const std::string& method, const std::string& args = "") {
        return server.Call(method, args, link.pilot.userId);
    }
    std::int32_t Code(const std::string& method, const std::string& args = "") {
        return Call(method, args).At("code").ToInt32();
    }
    std::int64_t Id() const { return std::stoll(link.PlayerId()); }
    // The name is placed between quotes without escaping, so it must hold no quote or backslash.
    // Type 0 makes an open team, which lets Join succeed at once.
    std::int64_t Found(const std::string& name) {
        const auto reply = Call("TeamLogic:CreateTeam", "\"" + name + "\",\"37\",0,0,\"\"");
        EXPECT_EQ(reply.At("code").ToInt32(), 0) << reply.At("errorMsg").ToString();
        return reply.At("TeamId").ToInt64();
    }
    void Join(std::int64_t team) { EXPECT_EQ(Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0); }
    // Returns the mails with an id above the given one, newest first; 0 asks for everything the
    // pilot may read.
    engine::ValueList Mails(std::int64_t after = 0) {
        return *Call("MailLogic:SyncTeamMail", std::to_string(after)).At("TeamMails").AsList();
    }

    // The pilot keeps a reference, so the server must outlive him. The tests declare the server
    // first, and locals are destroyed in reverse order.
    TestServer& server;
    Player link;
};

// Follows mail from the officer's call to what each member reads: rank, text checks, the push, the
// join time and the combined sync.
TEST(TeamMail, OnlyOfficersSendAndEveryMemberReadsWhatCameSinceHeJoined) {
    TestServer server;
    Pilot ann(server, "ann"), bob(server, "bob");
    const std::int64_t team = ann.Found("Owls");
    bob.Join(team);

    // A mate may not send, whatever title he claims; nothing is stored.
    EXPECT_EQ(bob.Code("MailLogic:SendTeamMail", R"("Hi","All of you",30)"), -50141);
    // Ann, who has been in the team from its start, reads an empty box, so the refused mail was
    // not kept for anyone there.
    EXPECT_EQ(ann.Mails().Count(), 0u);

    // The escapes stand in raw strings, so the server's JSON reader turns them into characters.
    // -50142 refuses the title and -50143 the content.
    const struct {
        const char* args;
        std::int32_t code;
    } refused[] = {{R"("\r\n","text",30)", -50142},
                   {R"("Title","  ",30)", -50143},
                   {R"("\u202eTitle","text",30)", -50142},
                   {R"("Title","a\u0000b",30)", -50143}};
    // A title longer than the table's limit is cut to it.
    ASSERT_EQ(ann.Code("MailLogic:SendTeamMail", R"("A title far too long to keep","x",30)"), 0);
    // The kept title is 16 characters long, and the last of them is the space after "too".
    EXPECT_EQ((*bob.Mails()[0].AsDict()).At("Title").ToString(), "A title far too ");
    for (const auto& c : refused)
        EXPECT_EQ(ann.Code("MailLogic:SendTeamMail", c.args), c.code) << c.args;

    // A line break within a title is dropped and the rest kept, whereas the title of line breaks
    // alone was refused above. Ann claims title 10 here, yet the mail must show 30.
    ASSERT_EQ(ann.Code("MailLogic:SendTeamMail", R"("Dawn\n'); DROP--","<b>Go</b>",10)"), 0);
    EXPECT_TRUE(bob.link.Await("SyncTeamMail")) << "the members are told";
    const engine::ValueList mails = bob.Mails();
    // The cut title and this mail make two; the four refused ones left nothing behind. The newest
    // comes first, so index 0 is "Dawn".
    ASSERT_EQ(mails.Count(), 2u);
    const auto mail = mails[0].AsDict();
    EXPECT_EQ(mail->At("Title").ToString(), "Dawn'); DROP--");
    EXPECT_EQ(mail->At("Content").ToString(), "<b>Go</b>");
    EXPECT_EQ(mail->At("SenderTitle").ToInt32(), 30) << "the server's own record of his title";
    EXPECT_EQ(mail->At("SenderId").ToInt64(), ann.Id());
    // The receiver is the member who reads, although the mail was sent once to the whole team.
    EXPECT_EQ(mail->At("ReceiverId").ToInt64(), bob.Id());
    EXPECT_EQ(bob.Mails(mail->At("id").ToInt64()).Count(), 0u) << "nothing above the highest id held";

    // A later member does not get what was sent before he came; the combined sync carries it too.
    server.Clock().Advance(5000);
    // Cid comes five seconds after the earlier mails, which puts them clearly before his joining
    // time.
    Pilot cid(server, "cid");
    cid.Join(team);
    EXPECT_EQ(cid.Mails().Count(), 0u);
    ASSERT_EQ(ann.Code("MailLogic:SendTeamMail", R"("Second","for all",30)"), 0);
    const auto combined = cid.Call("MailLogic:SyncMail", R"("1.0","Linux","0",0,"",0)");
    // The count is 1 and not 3: the mail sent after Cid joined, without the two from before.
    EXPECT_EQ(combined.At("TeamMails").AsList()->Count(), 1u);

    // Outside a team there is no team mail.
    Pilot dan(server, "dan");
    EXPECT_EQ(dan.Mails().Count(), 0u);
    // Having no team is answered with -50101, apart from the -50141 that a member without the rank
    // gets.
    EXPECT_EQ(dan.Code("MailLogic:SendTeamMail", R"("Hi","x",30)"), -50101);
}

// Ann and Bob bring 900 + 300 = 1200 medals to the Owls and Cid alone 500 to the Hawks, so the sum
// over the members decides the places.
TEST(TeamLeaderboard, TeamsRankByMedalsAndTheSeasonRewardIsPaidOnceAfterTheSeason) {
    TestServer server;
    Pilot ann(server, "ann", 900), bob(server, "bob", 300), cid(server, "cid", 500);
    const std::int64_t owls = ann.Found("Owls");
    bob.Join(owls);
    const std::int64_t hawks = cid.Found("Hawks");

    const auto board = ann.Call("LeaderboardLogic:GetTopTeamsLeaderboard");
    ASSERT_EQ(board.At("code").ToInt32(), 0) << board.At("errorMsg").ToString();
    const auto top = board.At("TopTeams").AsList();
    // The board may list further teams, so the test compares the places of its own two and does
    // not expect fixed rows.
    ASSERT_GE(top->Count(), 2u);
    std::vector<std::int64_t> order;
    for (const engine::Value& team : *top) {
        ASSERT_EQ(team.AsList()->Count(), 9u);
        // As in the search results, a team's id is at index 4 of its row.
        order.push_back((*team.AsList())[4].ToInt64());
    }
    // Gives a team's index on the board, where a smaller one is a better place. An id that is not
    // listed gives the size of the list.
    const auto at = [&](std::int64_t id) { return std::ranges::find(order, id) - order.begin(); };
    EXPECT_LT(at(owls), at(hawks)) << "1200 medals above 500";
    EXPECT_TRUE(board.At("SeasonInfo").AsDict()->Contains("common"));

    EXPECT_EQ(ann.Code("TeamLogic:ReceiveTeamSeasonReward"), -50151) << "the season runs still";
    // Sixteen days are 1,382,400,000 milliseconds, enough to pass the end of the season that was
    // still running in the call before.
    server.Clock().Advance(16LL * 24 * 3600 * 1000);
    const auto paid = bob.Call("TeamLogic:ReceiveTeamSeasonReward");
    ASSERT_EQ(paid.At("code").ToInt32(), 0) << paid.At("errorMsg").ToString();
    const std::int32_t bobReward = paid.At("RewardCount").ToInt32();
    const auto cidPaid = cid.Call("TeamLogic:ReceiveTeamSeasonReward");
    EXPECT_GT(bobReward, cidPaid.At("RewardCount").ToInt32()) << "a better place pays more";
    EXPECT_EQ(bob.Code("TeamLogic:ReceiveTeamSeasonReward"), -50151) << "once";
    // Ann claims after Bob and gets the same amount: the reward is paid out per member and Bob's
    // claim does not use up hers.
    EXPECT_EQ(ann.Call("TeamLogic:ReceiveTeamSeasonReward").At("RewardCount").ToInt32(), bobReward)
        << "every member of the team";
}

} // namespace

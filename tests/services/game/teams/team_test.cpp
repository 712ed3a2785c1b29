// The teams of the game server through "TeamLogic" and the realtime channel, with real clients on a
// real server.
#include "services/game/teams/team_store.h"
#include "services/server_context.h"
#include "services/support/realtime_player.h"
#include "services/support/team_mate.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/core/data/tag_utils.h"
#include "game/core/time/time_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>

namespace {

using testing_support::Mate;
using testing_support::Player;
using testing_support::TestServer;

// A reply whose team is null gives an empty record, so callers need no null check of their own.
engine::ValueDict TeamOf(const engine::ValueDict& reply) {
    const auto team = reply.At("Team").AsDict();
    return team ? *team : engine::ValueDict();
}

/// Member id to title in a team record.
std::map<std::int64_t, std::int32_t> Titles(const engine::ValueDict& team) {
    std::map<std::int64_t, std::int32_t> titles;
    // "T" holds the title's number: in these tests 30 is the commander, 20 a deputy and 10 a
    // soldier.
    if (const auto members = team.At("TeamMembers").AsList())
        for (const engine::Value& member : *members)
            titles[member.AsDict()->At("id").ToInt64()] = member.AsDict()->At("T").ToInt32();
    // Tests compare the whole map, so a member too many or too few fails as surely as a wrong
    // title.
    return titles;
}

/// The event keys of the team log, oldest first.
std::vector<std::string> Events(Mate& mate, std::int64_t teamId) {
    // Asks for the log from 0 on behalf of the given mate. What comes back depends on him: a
    // member is shown no entries from before he joined, and another team's log is refused.
    const auto reply = mate.Call("TeamLogic:SyncTeamLog", "0," + std::to_string(teamId));
    std::vector<std::string> events;
    // The reply lists the newest entry first, and inserting at the front turns that round: AGREE,
    // CREATE becomes CREATE, AGREE. An entry's content is JSON text whose first key is the event's
    // name.
    if (const auto logs = reply.At("TeamLogs").AsList())
        for (const engine::Value& entry : *logs)
            events.insert(events.begin(),
                          engine::Json::Parse(entry.AsDict()->At("Content").ToString()).AsDict()->begin()->key);
    return events;
}

// Works for search results and for joinable teams alike, as both use positional rows with the id
// at index 4. A missing list gives no ids.
std::vector<std::int64_t> ListedIds(const engine::ValueDict& reply, const std::string& key) {
    std::vector<std::int64_t> ids;
    if (const auto list = reply.At(key).AsList())
        for (const engine::Value& team : *list)
            ids.push_back(team.AsList()->Items().at(4).ToInt64());
    return ids;
}

void SetCapacity(TestServer& server, std::int64_t teamId, std::int32_t capacity) {
    // Writes the capacity straight to the store, past the price, the steps of ten and the log.
    // That allows sizes no upgrade would give, such as 2.
    server.Server().RunOnServerThread([&] {
        Zarn::Services::TeamStore store(server.Server().Context().Database());
        auto team = store.Find(teamId);
        team->capacity = capacity;
        store.Update(*team);
    });
}

// Founds a team with awkward text and follows it through the reply, the founder's profile, the log
// and a new login.
TEST(Teams, FoundingChargesTheGoldAndAnswersTheTeamAsTheClientReadsIt) {
    TestServer server;
    // On a Tuesday (UTC+8), while the week's squadron chest is still open: a squadron founded after
    // the week's close is answered with the week already settled.
    server.Clock().Hold();
    const std::int64_t now = server.Clock().NowSeconds();
    const auto monday =
        static_cast<std::int64_t>(Zarn::TimeUtil::GetMondayTimestamp(static_cast<double>(now), 8 * 3600));
    // Moves to Tuesday midnight of the following week. From a Thursday at midnight, three days
    // after Monday, that is 8 - 3 = 5 days.
    server.Clock().Advance((monday + 8 * 24 * 3600 - now) * 1000);
    Mate ann(server, "team-ann");
    // The arguments are name, avatar, type, required medals and description. The name has spaces
    // around it and markup within, and the description has escaped quotes.
    const auto created = ann.Call("TeamLogic:CreateTeam", R"("  <b>'Owl'</b> ","52",1,300,"We fly \"late\"")");
    ASSERT_EQ(created.At("code").ToInt32(), 0) << created.At("errorMsg").ToString();
    // A mate starts with 200000 gold and the founding costs 50000.
    EXPECT_EQ(created.At("Gold").ToInt32(), 150000) << "the creation price of the table";
    const auto team = TeamOf(created);
    const std::int64_t id = created.At("TeamId").ToInt64();
    EXPECT_EQ(team.At("id").ToInt64(), id);
    EXPECT_EQ(team.At("TeamName").ToString(), "<b>'Owl'</b>") << "trimmed, kept as written";
    EXPECT_EQ(team.At("TeamDesc").ToString(), "We fly \"late\"");
    EXPECT_EQ(team.At("TeamCount").ToInt32(), 10);
    EXPECT_EQ(team.At("TeamType").ToInt32(), 1);
    EXPECT_EQ(team.At("TeamRequire").ToInt32(), 300);
    EXPECT_GT(team.At("ConvId").ToInt32(), 0);
    EXPECT_EQ(team.At("PvpBonus").ToString(), "{}");
    // The founder is the sole member and holds the commander's title from the start.
    EXPECT_EQ(Titles(team), (std::map<std::int64_t, std::int32_t>{{ann.Id(), 30}}));
    const auto member = team.At("TeamMembers").AsList()->Items().front().AsDict();
    // "TeamEtc" is JSON text inside the member's record and needs a second parse; its "jt" must be
    // set for the founder too.
    const auto etc = engine::Json::Parse(member->At("TeamEtc").ToString()).AsDict();
    EXPECT_GT(etc->At("jt").ToInt64(), 0);

    // The profile carries its own copy of the team's id and name, which has to agree with the team
    // record.
    const auto stored = ann.Stored();
    EXPECT_EQ(stored.At("TeamId").ToInt64(), id);
    EXPECT_EQ(stored.At("TeamName").ToString(), "<b>'Owl'</b>");
    EXPECT_EQ(Events(ann, id), std::vector<std::string>{"CREATE"});

    EXPECT_EQ(ann.Code("TeamLogic:CreateTeam", R"("Second","11",0,0,"")"), -50102) << "one team at a time";
    // The gold is the same as after the first founding, so the refused second one took nothing.
    EXPECT_EQ(ann.Stored().At("Gold").ToInt32(), 150000);

    // The login answers the team too.
    const auto login = server.Call("Login", R"({"version":"1.0.0"},"team-ann")", ann.link.pilot.userId);
    EXPECT_EQ(TeamOf(login).At("id").ToInt64(), id);
    EXPECT_EQ(login.At("TeamId").ToInt64(), id);
}

// Bob tries one bad value after another from the same untouched profile, so the code returned can
// only come from that row's arguments.
TEST(Teams, NamesAndSettingsThePageWouldRefuseAreRefusedAndNothingIsPaid) {
    TestServer server;
    Mate ann(server, "team-ann");
    Mate bob(server, "team-bob");
    ann.Found("Red Arrows");
    // -50105 is for the name's form, -50103 for a taken name, -50107 for a filtered word, -50120
    // for avatar, type or requirement, and -50121 for the description. The escapes stand in raw
    // strings and are decoded by the server's JSON reader.
    const struct {
        const char* what;
        // A std::string and not a plain pointer, since the last row is put together from parts at
        // run time and has to own its text.
        std::string args;
        int code;
    } refusals[] = {
        {"a taken name in other letters", R"("red ARROWS","11",0,0,"")", -50103},
        {"a blank name", R"("   ","11",0,0,"")", -50105},
        {"thirteen units", R"("ABCDEFGHIJKLM","11",0,0,"")", -50105},
        {"a line break", R"("Red\nOwls","11",0,0,"")", -50105},
        {"a right-to-left override", R"("\u202eOwls","11",0,0,"")", -50105},
        {"a zero-width space only", R"("\u200b","11",0,0,"")", -50105},
        {"a bell in the description", R"("Owls","11",0,0,"Hi\u0007")", -50121},
        {"a filtered word", R"("xXcheaterXx","11",0,0,"")", -50107},
        {"a letter in the avatar", R"("Owls","1a",0,0,"")", -50120},
        {"no such type", R"("Owls","11",3,0,"")", -50120},
        {"a requirement above the table's", R"("Owls","11",0,5000,"")", -50120},
        {"a long description", R"("Owls","11",0,0,")" + std::string(61, 'x') + "\"", -50121},
    };
    for (const auto& refusal : refusals)
        EXPECT_EQ(bob.Code("TeamLogic:CreateTeam", refusal.args), refusal.code) << refusal.what;
    // One look after the loop covers the whole table: a single founding that slipped through would
    // have lowered the gold and set the team id.
    EXPECT_EQ(bob.Stored().At("Gold").ToInt32(), 200000);
    EXPECT_EQ(bob.Stored().At("TeamId").ToInt64(), 0);
    // The founding succeeds for the same pilot, which shows that nothing about Bob himself caused
    // the refusals before it.
    EXPECT_EQ(bob.Code("TeamLogic:CreateTeam", R"("a'b\"c;--","11",0,0,"")"), 0) << "quotes are only characters";

    Mate poor(server, "team-poor");
    // 1000 gold is far below the price of 50000, and the diamonds are set to 0 so that he holds no
    // other means to pay.
    poor.Seed("Gold", 1000);
    poor.Seed("Diamond", 0);
    EXPECT_EQ(poor.Code("TeamLogic:CreateTeam", R"("Poor","11",0,0,"")"), -50000);
    EXPECT_EQ(poor.Stored().At("TeamId").ToInt64(), 0);
}

// Uses the teams the server sets up itself. The search is narrowed one argument at a time, and
// then Ann joins the team that was found.
TEST(Teams, ALonePlayerFindsTheSeededTeamsByNameAndTagAndJoinsOne) {
    TestServer server;
    Mate ann(server, "team-ann");
    const auto open = ann.Call("TeamLogic:GetCanJoinedTeams");
    ASSERT_EQ(open.At("code").ToInt32(), 0) << open.At("errorMsg").ToString();
    const auto joinable = open.At("CanJoinTeams").AsList();
    ASSERT_EQ(joinable->Count(), 2u) << "the team that asks for medals is left out";
    // A listed team is a row of nine values without names: the members' medals at index 0, the
    // capacity at 3 and the id at 4.
    const auto first = joinable->Items().front().AsList()->Items();
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first[3].ToInt32(), 10) << "capacity";
    EXPECT_GT(first[0].ToInt32(), 0) << "the members' medals";

    const auto byName = ann.Call("TeamLogic:SearchTeam", R"("Name","hawk",0,0,50,0)");
    ASSERT_EQ(ListedIds(byName, "SearchTeams").size(), 1u);
    const std::int64_t hawks = ListedIds(byName, "SearchTeams").front();
    // The tag is made from the id with the game's own encoder, so this also checks that the server
    // reads tags the way they are written there.
    const std::string tag = Zarn::TagUtils::Encode(static_cast<std::int32_t>(hawks), 6);
    EXPECT_EQ(ListedIds(ann.Call("TeamLogic:SearchTeam", R"("Tag",")" + tag + R"(",0,0,50,0)"), "SearchTeams"),
              std::vector<std::int64_t>{hawks});
    EXPECT_TRUE(ListedIds(ann.Call("TeamLogic:SearchTeam", R"("Name","%",0,0,50,0)"), "SearchTeams").empty())
        << "a wildcard is matched literally";
    // The base case for the two searches after it. Each of them changes one argument, and the same
    // team must then drop out.
    EXPECT_EQ(ListedIds(ann.Call("TeamLogic:SearchTeam", R"("Name","Flight",0,0,50,0)"), "SearchTeams").size(), 1u);
    EXPECT_TRUE(ListedIds(ann.Call("TeamLogic:SearchTeam", R"("Name","Flight",0,0,50,1)"), "SearchTeams").empty())
        << "too few medals for it";
    EXPECT_TRUE(ListedIds(ann.Call("TeamLogic:SearchTeam", R"("Name","Flight",400,0,50,0)"), "SearchTeams").empty())
        << "it asks less than 400";

    // The seeded commander of the team that takes players on approval lets him in at once.
    server.Clock().Advance(1000);
    const auto joined = ann.Call("TeamLogic:RequestJoinTeam", std::to_string(hawks));
    ASSERT_EQ(joined.At("code").ToInt32(), 0) << joined.At("errorMsg").ToString();
    // A "RequestTeam" in the reply would mean a request left waiting, as the approval test below
    // shows; here he must already be a member.
    EXPECT_FALSE(joined.Contains("RequestTeam"));
    EXPECT_EQ(joined.At("TeamId").ToInt64(), hawks);
    // New members start as soldiers, title 10.
    EXPECT_EQ(Titles(TeamOf(joined)).at(ann.Id()), 10);
    EXPECT_EQ(Events(ann, hawks), std::vector<std::string>{"AGREE"}) << "only what happened since he joined";
    EXPECT_TRUE(ListedIds(ann.Call("TeamLogic:GetCanJoinedTeams"), "CanJoinTeams").empty())
        << "a member can join no team";
}

// Follows one request through everyone it touches: the asking player, the officer, an outsider and
// a second team that was asked as well.
TEST(Teams, AnOfficerAcceptsARequestAndEveryoneConcernedHearsOfIt) {
    TestServer server;
    Mate ann(server, "team-ann");
    Mate bob(server, "team-bob");
    // Type 1 is a team that admits players on approval, so the requests below wait for an answer.
    const std::int64_t team = ann.Found("Owls", 1);

    const auto asked = bob.Call("TeamLogic:RequestJoinTeam", std::to_string(team));
    ASSERT_EQ(asked.At("code").ToInt32(), 0) << asked.At("errorMsg").ToString();
    // The pending list is JSON text keyed by player id, not by user id.
    const auto pending = engine::Json::Parse(asked.At("RequestTeam").AsDict()->At("PendingList").ToString()).AsDict();
    EXPECT_TRUE(pending->Contains(bob.IdText()));
    // Asking does not make him a member: his team id remains 0 until an officer accepts.
    EXPECT_EQ(asked.At("TeamId").ToInt64(), 0);
    EXPECT_EQ(bob.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), -50114);
    // The push carries no team, just the parameters for the SyncTeam call that fetches it. The
    // answer must repeat the push's "_sn", which ties the two together.
    const auto heard = ann.link.Await("SyncTeam");
    ASSERT_TRUE(heard);
    const auto pulled = ann.Call("TeamLogic:SyncTeam", heard->At("params").ToString());
    EXPECT_EQ(pulled.At("_sn").ToInt64(), heard->At("_sn").ToInt64());
    const auto list = engine::Json::Parse(TeamOf(pulled).At("PendingList").ToString()).AsDict();
    EXPECT_EQ(list->At(bob.IdText()).AsDict()->At("name").ToString(), "Pilot" + bob.IdText());

    // Outsiders see no one's request but their own; a request elsewhere ends when he joins here.
    Mate cat(server, "team-cat");
    // Bob's request is pending at this moment, yet Cat is shown an empty list, and the member
    // count leaves him out.
    const auto outside = cat.Call("TeamLogic:GetTeamInfo", std::to_string(team)).At("#result").AsDict();
    EXPECT_EQ(outside->At("PendingList").ToString(), "{}");
    EXPECT_EQ(outside->At("TeamMemberCount").ToInt32(), 1);
    // Bob may wait at two teams at once. This second request exists so that its removal can be
    // checked after the Owls accept him.
    const std::int64_t other = cat.Found("Larks", 1);
    ASSERT_EQ(bob.Code("TeamLogic:RequestJoinTeam", std::to_string(other)), 0);

    // The first argument is the answer, 1 to accept and 0 to refuse; the second is the player id.
    const auto accepted = ann.Call("TeamLogic:HandleRequestJoinTeam", "1," + bob.IdText());
    ASSERT_EQ(accepted.At("code").ToInt32(), 0) << accepted.At("errorMsg").ToString();
    EXPECT_EQ(accepted.At("#HandleRequestJoinTeam").ToString(), "AgreeJoinTeamSuccess");
    EXPECT_EQ(Titles(TeamOf(accepted)).size(), 2u);
    // The whole reply is written out as text and searched, so Bob's user id would be found at
    // whatever depth it stood.
    EXPECT_EQ(
        engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(accepted))).find(bob.link.pilot.userId),
        std::string::npos)
        << "players know each other by player id only";
    EXPECT_TRUE(bob.link.Await("SyncTeam")) << "the new member hears before he follows the team";
    EXPECT_EQ(bob.Call("TeamLogic:GetTeam").At("TeamId").ToInt64(), team);
    EXPECT_EQ(bob.Stored().At("TeamName").ToString(), "Owls");
    // A request that has already been answered is not an error code: the outcome is a word in
    // "#HandleRequestJoinTeam", and callers have to look there.
    EXPECT_EQ(ann.Call("TeamLogic:HandleRequestJoinTeam", "1," + bob.IdText()).At("#HandleRequestJoinTeam").ToString(),
              "AgreeJoinTeamFailedForProcessed");
    EXPECT_EQ(bob.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), -50102)
        << "a member leaves before he joins another team";
    // Joining the Owls has emptied Cat's list as well, though she did nothing, and her late
    // acceptance finds the request processed.
    EXPECT_EQ(TeamOf(cat.Call("TeamLogic:GetTeam")).At("PendingList").ToString(), "{}");
    EXPECT_EQ(cat.Call("TeamLogic:HandleRequestJoinTeam", "1," + bob.IdText()).At("#HandleRequestJoinTeam").ToString(),
              "AgreeJoinTeamFailedForProcessed");

    // A refused player hears of it and is asked no more.
    Mate dan(server, "team-dan");
    ASSERT_EQ(dan.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);
    EXPECT_EQ(ann.Call("TeamLogic:HandleRequestJoinTeam", "0," + dan.IdText()).At("#HandleRequestJoinTeam").ToString(),
              "RefuseJoinTeamSuccess");
    EXPECT_TRUE(dan.link.Await("SyncTeam"));
    EXPECT_EQ(TeamOf(ann.Call("TeamLogic:GetTeam")).At("PendingList").ToString(), "{}");
    // Dan's refusal leaves no entry in the log; just the founding and Bob's admission are there.
    EXPECT_EQ(Events(ann, team), (std::vector<std::string>{"CREATE", "AGREE"}));
}

// Two officers answer the same request from two threads. Whichever comes first, there must be one
// admission, one member more and one log entry.
TEST(Teams, TwoDeputiesAcceptingOneRequestAtOnceAdmitHimOnce) {
    TestServer server;
    Mate ann(server, "team-ann");
    Mate bob(server, "team-bob");
    Mate cat(server, "team-cat");
    Mate dan(server, "team-dan");
    // The team is open at first so that both deputies get in without approval. It has to change to
    // approval before Dan asks, or he would join at once and leave nothing to answer.
    const std::int64_t team = ann.Found("Owls", 0);
    ASSERT_EQ(bob.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);
    ASSERT_EQ(cat.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);
    // Title 20 is needed here, as a soldier may not answer requests.
    ASSERT_EQ(ann.Code("TeamLogic:ChangeTeamMemberTitle", bob.IdText() + ",20"), 0);
    ASSERT_EQ(ann.Code("TeamLogic:ChangeTeamMemberTitle", cat.IdText() + ",20"), 0);
    ASSERT_EQ(ann.Code("TeamLogic:EditTeam", R"("37",1,0,"")"), 0) << "now on approval";
    ASSERT_EQ(dan.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);

    // Each thread writes its own element and both are joined before the reading, so no lock is
    // needed.
    std::string outcomes[2];
    std::thread first([&] {
        outcomes[0] =
            bob.Call("TeamLogic:HandleRequestJoinTeam", "1," + dan.IdText()).At("#HandleRequestJoinTeam").ToString();
    });
    std::thread second([&] {
        outcomes[1] =
            cat.Call("TeamLogic:HandleRequestJoinTeam", "1," + dan.IdText()).At("#HandleRequestJoinTeam").ToString();
    });
    first.join();
    second.join();
    // A multiset ignores the order, since either deputy may win, but still demands one success and
    // one "processed".
    EXPECT_EQ((std::multiset<std::string>{outcomes[0], outcomes[1]}),
              (std::multiset<std::string>{"AgreeJoinTeamSuccess", "AgreeJoinTeamFailedForProcessed"}));
    const auto record = TeamOf(ann.Call("TeamLogic:GetTeam"));
    // Ann, Bob, Cat and Dan: a double admission would show as a fifth.
    EXPECT_EQ(record.At("TeamMemberCount").ToInt32(), 4);
    EXPECT_EQ(record.At("PendingList").ToString(), "{}");
    const auto events = Events(ann, team);
    // Bob and Cat joined while the team was open and have no AGREE entry, so the one found belongs
    // to Dan.
    EXPECT_EQ(std::count(events.begin(), events.end(), "AGREE"), 1);
}

// Runs through the forbidden actions first and checks that nothing changed, then uses the same
// team for expulsion, the limit on deputies and the transfer of command.
TEST(Teams, EachTitleMayDoOnlyWhatItsRankAllows) {
    TestServer server;
    Mate boss(server, "team-boss");
    Mate deputy(server, "team-deputy");
    Mate soldier(server, "team-soldier");
    Mate other(server, "team-other");
    const std::int64_t team = boss.Found("Owls", 0);
    // All three join as soldiers, and the line after the loop raises one to deputy, which gives
    // the table a caller of each rank.
    for (Mate* mate : {&deputy, &soldier, &other})
        ASSERT_EQ(mate->Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);
    ASSERT_EQ(boss.Code("TeamLogic:ChangeTeamMemberTitle", deputy.IdText() + ",20"), 0);

    // A row names the caller, the method and the arguments. The codes tell a missing rank from a
    // wrong target: -50109 refuses a deputy who gives titles as well as a title that does not
    // exist, while -50118 is a player outside the team.
    const struct {
        const char* what;
        Mate& who;
        std::string method;
        std::string args;
        int code;
    } refusals[] = {
        {"a soldier expels", soldier, "TeamLogic:KickoutTeamPlayer", other.IdText(), -50119},
        {"a deputy expels the commander", deputy, "TeamLogic:KickoutTeamPlayer", boss.IdText(), -50119},
        {"a soldier edits", soldier, "TeamLogic:EditTeam", R"("37",0,0,"mine now")", -50115},
        {"a soldier upgrades", soldier, "TeamLogic:UpdateTeamScaleWithNum", "20", -50106},
        {"a soldier answers requests", soldier, "TeamLogic:HandleRequestJoinTeam", "1," + other.IdText(), -50116},
        {"a deputy gives titles", deputy, "TeamLogic:ChangeTeamMemberTitle", soldier.IdText() + ",20", -50109},
        {"the commander his own title", boss, "TeamLogic:ChangeTeamMemberTitle", boss.IdText() + ",20", -50108},
        {"a title the member has", boss, "TeamLogic:ChangeTeamMemberTitle", deputy.IdText() + ",20", -50125},
        {"no such title", boss, "TeamLogic:ChangeTeamMemberTitle", soldier.IdText() + ",25", -50109},
        {"a player of no team", boss, "TeamLogic:KickoutTeamPlayer", "999999", -50118},
        {"another team's log", other, "TeamLogic:SyncTeamLog", "0," + std::to_string(team + 1), -50101},
    };
    for (const auto& refusal : refusals)
        EXPECT_EQ(refusal.who.Code(refusal.method, refusal.args), refusal.code) << refusal.what;
    // Checked once after all the rows: titles, description and capacity are as they were, so none
    // of the refused calls took effect in part.
    const auto record = TeamOf(boss.Call("TeamLogic:GetTeam"));
    EXPECT_EQ(Titles(record), (std::map<std::int64_t, std::int32_t>{
                                  {boss.Id(), 30}, {deputy.Id(), 20}, {soldier.Id(), 10}, {other.Id(), 10}}));
    EXPECT_EQ(record.At("TeamDesc").ToString(), "");
    EXPECT_EQ(record.At("TeamCount").ToInt32(), 10);

    // A deputy expels a soldier, who is then barred for a day.
    ASSERT_EQ(deputy.Code("TeamLogic:KickoutTeamPlayer", soldier.IdText()), 0);
    EXPECT_TRUE(soldier.link.Await("SyncTeam")) << "the expelled player hears of it";
    // The push names no outcome, so the expelled player asks about his old team and learns from
    // the id 0 that he has none.
    EXPECT_EQ(soldier.Call("TeamLogic:SyncTeam", std::to_string(team)).At("TeamId").ToInt64(), 0);
    EXPECT_EQ(soldier.Stored().At("TeamId").ToInt64(), 0);
    EXPECT_EQ(soldier.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), -50113);
    // A day and one second, in milliseconds. The ban is then over, and the soldier has to be back,
    // because he is made a deputy further down.
    server.Clock().Advance(24 * 3600 * 1000 + 1000);
    EXPECT_EQ(soldier.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);

    // At most four deputies; handing over command makes the commander a deputy.
    Mate e(server, "team-e");
    Mate f(server, "team-f");
    for (Mate* mate : {&e, &f})
        ASSERT_EQ(mate->Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);
    // With the first deputy these three make four, so the next promotion, F's, is the one that
    // must fail.
    for (Mate* mate : {&other, &soldier, &e})
        ASSERT_EQ(boss.Code("TeamLogic:ChangeTeamMemberTitle", mate->IdText() + ",20"), 0);
    EXPECT_EQ(boss.Code("TeamLogic:ChangeTeamMemberTitle", f.IdText() + ",20"), -50117);
    // All four deputy places are taken, yet the transfer succeeds: the new commander gives up his
    // place and the old one moves into it.
    ASSERT_EQ(boss.Code("TeamLogic:ChangeTeamMemberTitle", deputy.IdText() + ",30"), 0);
    const auto handed = Titles(TeamOf(boss.Call("TeamLogic:GetTeam")));
    EXPECT_EQ(handed.at(deputy.Id()), 30);
    EXPECT_EQ(handed.at(boss.Id()), 20);
    const auto events = Events(deputy, team);
    EXPECT_EQ(events.back(), "TRANSFER");
}

// Sets the capacity by hand to reach a full team and the upper limit quickly, and pays for the
// steps between through the real call.
TEST(Teams, NobodyJoinsAFullTeamAndTheCapacityGrowsInPaidStepsOfTen) {
    TestServer server;
    Mate ann(server, "team-ann");
    Mate bob(server, "team-bob");
    Mate cat(server, "team-cat");
    const std::int64_t team = ann.Found("Owls", 1);
    // Two places, one of them Ann's, leave room for just one of the two players who ask.
    SetCapacity(server, team, 2);
    // Both requests are made while a place is free, so that the second fails at the acceptance and
    // not at the asking.
    ASSERT_EQ(bob.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);
    ASSERT_EQ(cat.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);
    ASSERT_EQ(ann.Call("TeamLogic:HandleRequestJoinTeam", "1," + bob.IdText()).At("#HandleRequestJoinTeam").ToString(),
              "AgreeJoinTeamSuccess");
    // The capacity is checked again when an officer accepts; a request made in time does not
    // reserve a place.
    EXPECT_EQ(ann.Call("TeamLogic:HandleRequestJoinTeam", "1," + cat.IdText()).At("#HandleRequestJoinTeam").ToString(),
              "AgreeJoinTeamFailedForTeamCount");
    Mate dan(server, "team-dan");
    // For a team that is already full, the request itself is refused and does not wait in the
    // list.
    EXPECT_EQ(dan.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), -50111);

    // Back to ten, so that 20 is the next step in the calls below.
    SetCapacity(server, team, 10);
    // The argument is the size wanted, not the number of places to add.
    EXPECT_EQ(ann.Code("TeamLogic:UpdateTeamScaleWithNum", "30"), -50123) << "not the next step";
    const auto twenty = ann.Call("TeamLogic:UpdateTeamScaleWithNum", "20");
    ASSERT_EQ(twenty.At("code").ToInt32(), 0) << twenty.At("errorMsg").ToString();
    // What is left is 50000: the starting gold less the founding and the first step.
    EXPECT_EQ(twenty.At("Gold").ToInt32(), 200000 - 50000 - 100000);
    EXPECT_EQ(TeamOf(twenty).At("TeamCount").ToInt32(), 20);
    const auto thirty = ann.Call("TeamLogic:UpdateTeamScaleWithNum", "30");
    ASSERT_EQ(thirty.At("code").ToInt32(), 0) << thirty.At("errorMsg").ToString();
    // The second step is paid in diamonds, 300 of the 1000 a mate starts with.
    EXPECT_EQ(thirty.At("Diamond").ToInt32(), 1000 - 300);
    SetCapacity(server, team, 50);
    // From 50 the next ten would be 60, so the step itself is right; the refusal is the upper
    // limit, with a code of its own.
    EXPECT_EQ(ann.Code("TeamLogic:UpdateTeamScaleWithNum", "60"), -50104);
    const auto events = Events(ann, team);
    // Two paid steps give two entries. Neither the refused calls nor the direct writes to the
    // store appear in the log.
    EXPECT_EQ(std::count(events.begin(), events.end(), "UPGRADE"), 2);
}

// Ann leaves a team of two and Bob a team of one, which covers handing on the command and ending
// the team.
TEST(Teams, LeavingHandsCommandOnAndTheLastToLeaveEndsTheTeam) {
    TestServer server;
    Mate ann(server, "team-ann");
    Mate bob(server, "team-bob");
    const std::int64_t team = ann.Found("Owls", 0);
    ASSERT_EQ(bob.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);
    const auto left = ann.Call("TeamLogic:LeftTeam");
    ASSERT_EQ(left.At("code").ToInt32(), 0) << left.At("errorMsg").ToString();
    EXPECT_EQ(left.At("TeamId").ToInt64(), 0);
    EXPECT_EQ(TeamOf(left).At("id").ToInt64(), 0);
    EXPECT_EQ(ann.Stored().At("TeamId").ToInt64(), 0);
    // Bob was a soldier and becomes commander without any call of his own, so the team is not left
    // without one.
    EXPECT_EQ(Titles(TeamOf(bob.Call("TeamLogic:GetTeam"))), (std::map<std::int64_t, std::int32_t>{{bob.Id(), 30}}));
    const auto events = Events(bob, team);
    // Looks at the last two entries, oldest first: the departure is logged before the change of
    // command it causes.
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()), (std::vector<std::string>{"LEFT", "TRANSFER"}));
    EXPECT_EQ(ann.Code("TeamLogic:LeftTeam"), -50101);

    ASSERT_EQ(bob.Code("TeamLogic:LeftTeam"), 0);
    // Asking for the ended team gives -50130, so its record is no longer to be found by its id.
    EXPECT_EQ(bob.Code("TeamLogic:GetTeamInfo", std::to_string(team)), -50130);
    EXPECT_EQ(ann.Code("TeamLogic:CreateTeam", R"("Owls","11",0,0,"")"), 0) << "the name is free again";
}

// The commander's kick and the member's own departure run at once. Either may win, and the checks
// accept both orders.
TEST(Teams, AKickWhileTheMemberLeavesTakesHimOutOnce) {
    TestServer server;
    Mate ann(server, "team-ann");
    Mate bob(server, "team-bob");
    const std::int64_t team = ann.Found("Owls", 0);
    ASSERT_EQ(bob.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);
    // Each thread sets one of these, and they are read after both have been joined.
    std::int32_t kicked = 0;
    std::int32_t left = 0;
    std::thread kick([&] { kicked = ann.Code("TeamLogic:KickoutTeamPlayer", bob.IdText()); });
    std::thread leave([&] { left = bob.Code("TeamLogic:LeftTeam"); });
    kick.join();
    leave.join();
    // Comparing the two results with != holds when exactly one call succeeded; both succeeding or
    // both failing is an error.
    EXPECT_TRUE((kicked == 0) != (left == 0)) << kicked << " " << left;
    // If the kick comes second, it finds no such member; if the departure does, Bob has no team
    // left to leave.
    EXPECT_TRUE(kicked == 0 || kicked == -50118) << kicked;
    EXPECT_TRUE(left == 0 || left == -50101) << left;
    EXPECT_EQ(Titles(TeamOf(ann.Call("TeamLogic:GetTeam"))), (std::map<std::int64_t, std::int32_t>{{ann.Id(), 30}}));
    const auto events = Events(ann, team);
    // The two counts are added because the winner decides which entry is written; their sum must
    // be 1.
    EXPECT_EQ(std::count(events.begin(), events.end(), "KICK") + std::count(events.begin(), events.end(), "LEFT"), 1);
    EXPECT_EQ(bob.Stored().At("TeamId").ToInt64(), 0);
}

// Bob writes and Ann, who has said nothing, has to get the message. After that an edit and an
// expulsion are followed into Bob's profile and his access to the conversation.
TEST(Teams, TheTeamConversationReachesEveryMemberWithTheSendersRealTitle) {
    TestServer server;
    Mate ann(server, "team-ann");
    Mate bob(server, "team-bob");
    const std::int64_t team = ann.Found("Owls", 0);
    const auto joined = bob.Call("TeamLogic:RequestJoinTeam", std::to_string(team));
    const std::int32_t conv = TeamOf(joined).At("ConvId").ToInt32();
    bob.Follow(team);
    // The message is JSON text sent as a string argument, so it is written once more to be quoted
    // and escaped. It claims the commander's title and team 1, neither of which is Bob's.
    const std::string body = engine::Json::Write(engine::Value(R"({"_c":"hello <i>all</i>","_tt":30,"_tid":1})"));
    ASSERT_EQ(bob.Code("ChatLogic:SendTeamMsg", body + "," + std::to_string(conv)), 0);
    const auto push = ann.link.Await("syncMsg");
    ASSERT_TRUE(push) << "a member who never wrote hears of it";
    EXPECT_EQ(push->At("convId").ToInt32(), conv);
    // The push tells which conversation has news; the text is fetched by this call, with local id
    // 0 as the starting point.
    const auto synced = ann.link.Call("SyncConvMsg", R"("convId":)" + std::to_string(conv) + R"(,"localId":0)");
    // The answer is keyed by conversation id as text, and the messages are in a list below it.
    const auto msgs = synced.At("data").AsDict()->At(std::to_string(conv)).AsDict()->At("msgs").AsList();
    ASSERT_EQ(msgs->Count(), 1u);
    const auto stored = engine::Json::Parse(msgs->Items().front().AsDict()->At("data").ToString()).AsDict();
    EXPECT_EQ(stored->At("_c").ToString(), "hello <i>all</i>");
    EXPECT_EQ(stored->At("_tt").ToInt32(), 10) << "the server's title, not the one written";
    // The team id is replaced as the title is: the 1 in the message has become Bob's real team.
    EXPECT_EQ(stored->At("_tid").ToInt64(), team);

    // An edit reaches every member's profile, which his friends' lists and bubbles show.
    ASSERT_EQ(ann.Code("TeamLogic:EditTeam", R"("45",0,0,"new")"), 0);
    // Ann makes the edit and Bob's stored copy changes, so the profiles of the other members are
    // written too.
    EXPECT_EQ(bob.Stored().At("TeamAvatar").ToString(), "45");
    EXPECT_EQ(bob.Stored().At("TeamName").ToString(), "Owls");

    ASSERT_EQ(ann.Code("TeamLogic:KickoutTeamPlayer", bob.IdText()), 0);
    // The expulsion clears the team's name from his profile and closes the conversation to him
    // both ways, for reading on the channel and for sending.
    EXPECT_EQ(bob.Stored().At("TeamName").ToString(), "");
    EXPECT_EQ(bob.link.Code("SyncConvMsg", R"("convId":)" + std::to_string(conv) + R"(,"localId":0)"), 403)
        << "an expelled member reads the conversation no more";
    EXPECT_EQ(bob.Code("ChatLogic:SendTeamMsg", body), -51108);
}

// Tries to follow the team once as an outsider and once with a false host, then shows that a
// member can stop following without leaving.
TEST(Teams, OnlyAMemberFollowsHisTeamOnTheChannel) {
    TestServer server;
    Mate ann(server, "team-ann");
    Mate bob(server, "team-bob");
    const std::int64_t team = ann.Found("Owls", 0);
    // The host name comes from Bob's own profile, so his missing membership is what the first
    // refusal rests on.
    const std::string host = R"("host":")" + bob.Stored().At("HostName").ToString() + R"(")";
    EXPECT_EQ(bob.link.Code("joinTeam", host + R"(,"tid":)" + std::to_string(team)), 403);
    // Ann is a member and still gets 403: the host she gives has to be right as well.
    EXPECT_EQ(ann.link.Code("joinTeam", R"("host":"elsewhere","tid":)" + std::to_string(team)), 403);
    EXPECT_EQ(ann.link.Code("leftTeam", R"("host":")" + ann.Stored().At("HostName").ToString() + R"(")"), 0);
    // The edit succeeds, so Ann is still the team's commander; leftTeam ended the following on her
    // link and not her membership.
    ASSERT_EQ(ann.Code("TeamLogic:EditTeam", R"("38",0,0,"new")"), 0);
    EXPECT_FALSE(ann.link.Heard("SyncTeam")) << "the link follows the team no more";
}

} // namespace

// The sweep over every method a client can reach: each registered game method, realtime command
// and HTTP path has a row of probes (another player's ids, a team title without the right, a stale
// or foreign object, a value out of range). Each probe goes through the same request path as a
// client's, must be refused, and must leave every stored row as it was and the other players'
// links silent. CW_SWEEP_TRACE=1 prints each probe's code and reason.
#include "services/account/account_service.h"
#include "services/game/game_methods.h"
#include "services/game/mail/server_mailbox.h"
#include "services/realtime/realtime_commands.h"
#include "services/support/team_mate.h"
#include "services/support/territory_world.h"
#include "services/support/test_server.h"
#include "services/sweep/sweep_rows.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace sweep {
namespace {

using testing_support::Mate;
using testing_support::TestServer;

/// Probes that find a hole whose mend is on its way, by method and arguments: each still runs,
/// and the runner prints its outcome. Once one is refused as it should be, changing nothing, the
/// runner fails until it leaves this list.
struct KnownHole {
    const char* name;
    const char* args;
    const char* why;
};
// Empty while every probe is refused; a hole found while its mend is under way is listed here as
// {"Method", R"(its probe's arguments)", "what the hole is"}.
const std::vector<KnownHole> kKnownHoles = {};

const char* ProbeName(Probe probe) {
    switch (probe) {
    case Probe::OtherPlayer:
        return "another player's id";
    case Probe::Title:
        return "a title without the right";
    case Probe::Stale:
        return "a stale or foreign id";
    case Probe::Range:
        return "a value out of range";
    }
    return "?";
}

const KnownHole* FindKnownHole(const std::string& name, const std::string& args) {
    for (const KnownHole& hole : kKnownHoles)
        if (name == hole.name && args == hole.args)
            return &hole;
    return nullptr;
}

std::string Replace(std::string text, const std::map<std::string, std::string>& names) {
    for (const auto& [key, value] : names) {
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    return text;
}

/// Five pilots: the one who sweeps, in no team; another with a team, a friend and a realtime
/// group; his plain team mate, who is also his friend; his deputy commander; and a rival who
/// commands a team of his own.
class World {
public:
    World() {
        otherTeam = other.Found("Sweepers");
        rival.Found("Rivals");
        const auto joined = member.Call("TeamLogic:RequestJoinTeam", std::to_string(otherTeam));
        EXPECT_EQ(joined.At("code").ToInt32(), 0) << joined.At("errorMsg").ToString();
        member.Follow(otherTeam);
        EXPECT_EQ(deputy.Code("TeamLogic:RequestJoinTeam", std::to_string(otherTeam)), 0);
        EXPECT_EQ(other.Code("TeamLogic:ChangeTeamMemberTitle", deputy.IdText() + ",20"), 0);
        const auto team = other.Call("TeamLogic:GetTeam");
        const auto record = team.At("Team").AsDict();
        const std::int64_t teamConv = record ? record->At("ConvId").ToInt64() : 0;
        EXPECT_GT(teamConv, 0);

        EXPECT_EQ(other.Code("FriendLogic:ApplyForFriend", member.IdText()), 0);
        EXPECT_EQ(member.Code("FriendLogic:HandleFriendApply", other.IdText() + ",1"), 0);
        std::int64_t friendConv = 0;
        const auto lists = other.Call("FriendLogic:RequestUpdateFriendSys", "1");
        if (const auto friends = lists.At("#friendList").AsList())
            for (const auto& entry : *friends)
                friendConv = entry.AsDict()->At("#cid").ToInt64();
        EXPECT_GT(friendConv, 0);

        EXPECT_EQ(other.link.Code("CreateGroup",
                                  R"("gid":"sweep-group","lobby":"lobby","gameMode":3,"actMode":0,)"
                                  R"("friendlyBattle":true,"actorProperty":{"7":"Other","149":"P01","67":1})"),
                  0);

        EXPECT_EQ(rival.link.Code("CreateGroup", testing_support::CreateArgs("rival-group", 3, "Rival")), 0);
        EXPECT_EQ(member.link.Code("joinGroup",
                                   R"("gid":"rival-group","camp":1,"actorProperty":{"7":"Mate","149":"P01","67":1})"),
                  0);

        // A locked chest in the sweeping pilot's first slot; a mail with gold for the other and an
        // empty one for him.
        me.Seed("BattleChest", std::string(R"({"nd":1,"fwc":1,"kc":0,"slots":{"s1":{"st":1,"lg":1,"q":12,"tm":0,)"
                                           R"("sn":10800,"wt":0,"ml":0}}})"));
        std::int64_t otherMail = 0;
        std::int64_t myEmptyMail = 0;
        server.Server().RunOnServerThread([&] {
            Zarn::Services::ServerMailbox box(server.Server().Context().Database());
            otherMail = box.Send(other.Id(), "MT_Reward", "MC_Reward", "gold:100", 1'800'000'000);
            myEmptyMail = box.Send(me.Id(), "MT_Reward", "MC_Reward", "", 1'800'000'000);
        });

        // The territory war on its small map, with a region of the other's team.
        territory_testing::WriteTables(server);
        EXPECT_EQ(other.Code("GetTerritoryInfo"), 0);
        territory_testing::GiveRegion(server, 1004, otherTeam);

        _names = {
            {"{me}", me.IdText()},
            {"{other}", other.IdText()},
            {"{member}", member.IdText()},
            {"{deputy}", deputy.IdText()},
            {"{meUser}", me.link.pilot.userId},
            {"{otherUser}", other.link.pilot.userId},
            {"{otherMail}", std::to_string(otherMail)},
            {"{myEmptyMail}", std::to_string(myEmptyMail)},
            {"{otherClient}", other.link.pilot.clientId},
            {"{rivalClient}", rival.link.pilot.clientId},
            {"{host}", me.Stored().At("HostName").ToString()},
            {"{otherTeam}", std::to_string(otherTeam)},
            {"{teamConv}", std::to_string(teamConv)},
            {"{friendConv}", std::to_string(friendConv)},
            {"{otherGroup}", "sweep-group"},
        };
        Quiet();
    }

    /// Every stored row of every table, in order: what "nothing changed" is measured by.
    std::string Dump() {
        std::ostringstream out;
        server.Server().RunOnServerThread([&] {
            auto& db = server.Server().Context().Database();
            std::vector<std::string> tables;
            for (auto list = db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
                 list.Step();)
                tables.push_back(list.ColumnText(0));
            for (const std::string& table : tables) {
                out << "[" << table << "]\n";
                for (auto rows = db.Query("SELECT * FROM \"" + table + "\" ORDER BY rowid"); rows.Step();) {
                    for (int column = 0; column < rows.ColumnCount(); ++column)
                        out << (rows.ColumnIsNull(column) ? std::string("NULL") : rows.ColumnText(column)) << '\x1f';
                    out << '\n';
                }
            }
        });
        return out.str();
    }

    /// Drops what the links have heard so far.
    void Quiet() {
        for (Mate* mate : {&me, &other, &member, &rival, &deputy})
            mate->link.TakePushes();
    }

    /// What the pilots but the last probe's sender heard since the last quiet.
    std::vector<std::string> HeardByOthers() {
        std::vector<std::string> heard;
        for (Mate* mate : {&me, &other, &member, &rival, &deputy})
            for (const auto& push : mate->link.TakePushes())
                if (mate != _caller)
                    heard.push_back(mate->IdText() + " heard " + push.At("cmd").ToString());
        return heard;
    }

    /// Sends a probe as the client would and answers its reply; `refused` says whether it is a
    /// refusal.
    engine::ValueDict Send(Channel channel, const std::string& name, const Check& check, bool& refused) {
        Mate* caller = check.probe == Probe::Title ? &member : &me;
        std::string args = check.args;
        for (const auto& [prefix, mate] : {std::pair<std::string, Mate*>{"@other:", &other},
                                           {"@member:", &member},
                                           {"@rival:", &rival},
                                           {"@deputy:", &deputy}}) {
            if (args.starts_with(prefix)) {
                caller = mate;
                args = args.substr(prefix.size());
            }
        }
        _caller = caller;
        args = Replace(args, _names);
        engine::ValueDict reply;
        switch (channel) {
        case Channel::Game:
            reply = caller->Call(name, args);
            refused = reply.Contains("code") && reply.At("code").ToInt32() != 0;
            break;
        case Channel::Realtime:
            reply = caller->link.Call(name, args);
            refused = reply.Contains("code") && reply.At("code").ToInt32() != 0;
            break;
        case Channel::Http: {
            // A query is a link opened in a browser; "GET /path" a download.
            const auto result =
                args.starts_with("?")      ? testing_support::HttpGet(server.Address(), server.Port(), name + args)
                : args.starts_with("GET ") ? testing_support::HttpGet(server.Address(), server.Port(), args.substr(4))
                                           : server.Post(name, args);
            const auto parsed = engine::Json::TryParse(result.body);
            const auto dict = parsed ? parsed->AsDict() : nullptr;
            reply = dict ? *dict : engine::ValueDict();
            if (!dict)
                reply.Set("body", result.body);
            refused = result.status >= 400 || (reply.Contains("code") && reply.At("code").ToInt32() != 0);
            break;
        }
        }
        if (check.told != nullptr && *check.told == '\0') {
            refused = true;
        } else if (check.told != nullptr) {
            const std::string told = check.told;
            const std::size_t equals = told.find('=');
            const std::string key = told.substr(0, equals);
            refused = reply.Contains("code") && reply.At("code").ToInt32() == 0 && reply.Contains(key) &&
                      reply.At(key).ToString() == told.substr(equals + 1);
        }
        return reply;
    }

    TestServer server;
    Mate me{server, "sweep-me"};
    Mate other{server, "sweep-other"};
    Mate member{server, "sweep-member"};
    Mate rival{server, "sweep-rival"};
    Mate deputy{server, "sweep-deputy"};
    std::int64_t otherTeam = 0;

private:
    std::map<std::string, std::string> _names;
    Mate* _caller = nullptr;
};

std::string Key(Channel channel, const std::string& name) {
    return std::to_string(static_cast<int>(channel)) + " " + name;
}

std::string Registered(Channel channel, const std::string& name) {
    switch (channel) {
    case Channel::Game:
        return "game method " + name;
    case Channel::Realtime:
        return "realtime command " + name;
    case Channel::Http:
        return "HTTP path " + name;
    }
    return name;
}

TEST(Sweep, EveryRegisteredMethodCommandAndPathHasARowNamingEachProbe) {
    TestServer server;
    std::set<std::string> rows;
    for (const Row& row : Rows::All()) {
        EXPECT_TRUE(rows.insert(Key(row.channel, row.name)).second) << "two rows for " << row.name;
        for (Probe probe : {Probe::OtherPlayer, Probe::Title, Probe::Stale, Probe::Range}) {
            bool named = false;
            for (const Check& check : row.checks) {
                if (check.probe != probe)
                    continue;
                named = true;
                EXPECT_TRUE(check.args != nullptr || (check.why != nullptr && *check.why != '\0'))
                    << row.name << ": a probe that does not apply says why";
            }
            EXPECT_TRUE(named) << row.name << " says nothing of " << ProbeName(probe);
        }
    }

    std::set<std::string> registered;
    for (const std::string& name : Zarn::Services::GameMethods::Names())
        registered.insert(Key(Channel::Game, name));
    for (const std::string& name : Zarn::Services::RealtimeCommands::Names())
        registered.insert(Key(Channel::Realtime, name));
    for (const std::string& path : Zarn::Services::AccountService::Paths())
        registered.insert(Key(Channel::Http, path));
    // The account service's and the game server's own paths are counted above, one by one.
    for (const std::string& route : server.Server().HttpRoutes())
        if (route != "/user/" && route != Zarn::Services::ServerContext::kGamePath)
            registered.insert(Key(Channel::Http, route));
    for (const std::string& key : registered)
        EXPECT_TRUE(rows.contains(key)) << Registered(static_cast<Channel>(key[0] - '0'), key.substr(2))
                                        << " has no row in the sweep";
    for (const std::string& key : rows)
        EXPECT_TRUE(registered.contains(key)) << "the sweep's row " << key.substr(2) << " names nothing registered";
    std::cout << "sweep: " << registered.size() << " methods, commands and paths registered, " << rows.size()
              << " rows\n";
}

TEST(Sweep, EveryProbeIsRefusedAndChangesNothing) {
    auto made = std::make_unique<World>();
    int probes = 0;
    std::vector<std::string> holes;
    std::vector<std::string> knownHolesSeen;
    for (const Row& row : Rows::All()) {
        for (const Check& check : row.checks) {
            if (check.args == nullptr)
                continue;
            ++probes;
            const std::string what = row.name + " with " + ProbeName(check.probe) + " (" + check.args + ")";
            World& world = *made;
            world.Quiet();
            const std::string before = world.Dump();
            bool refused = false;
            const auto reply = world.Send(row.channel, row.name, check, refused);
            const std::string after = world.Dump();
            const auto heard = world.HeardByOthers();
            const std::string text = engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reply)));

            if (std::getenv("CW_SWEEP_TRACE") != nullptr)
                std::cout << "sweep: " << what << " -> " << (reply.Contains("code") ? reply.At("code").ToString() : "-")
                          << " "
                          << (reply.Contains("errorMsg") ? reply.At("errorMsg").ToString()
                              : reply.Contains("msg")    ? reply.At("msg").ToString()
                                                         : "")
                          << "\n";
            std::vector<std::string> faults;
            if (!refused)
                faults.push_back("was not refused: " + text.substr(0, 300));
            if (after != before)
                faults.push_back("changed stored rows");
            for (const std::string& push : heard)
                faults.push_back(push);
            for (const Mate* mate : {&world.other, &world.member, &world.rival, &world.deputy})
                if (text.find(mate->link.pilot.userId) != std::string::npos)
                    faults.push_back("answered another player's user id");

            // A probe that got through may have changed what the next ones find: they start afresh.
            if (!faults.empty()) {
                made.reset();
                made = std::make_unique<World>();
            }

            const KnownHole* known = FindKnownHole(row.name, check.args);
            if (known != nullptr) {
                std::string outcome = faults.empty() ? "now refused, changing nothing" : faults.front();
                knownHolesSeen.push_back(what + ": " + outcome + " [" + known->why + "]");
                EXPECT_FALSE(faults.empty()) << what << " is refused now: take it off the known holes";
                continue;
            }
            for (const std::string& fault : faults)
                holes.push_back(what + ": " + fault);
        }
    }
    for (const std::string& hole : holes)
        ADD_FAILURE() << hole;
    std::cout << "sweep: " << probes << " probes, " << holes.size() << " faults\n";
    for (const std::string& seen : knownHolesSeen)
        std::cout << "sweep: known hole, mend pending: " << seen << "\n";
}

} // namespace

Rows::Rows(std::vector<Row> rows) {
    auto& all = const_cast<std::vector<Row>&>(All());
    for (Row& row : rows)
        all.push_back(std::move(row));
}

const std::vector<Row>& Rows::All() {
    static std::vector<Row> all;
    return all;
}

} // namespace sweep

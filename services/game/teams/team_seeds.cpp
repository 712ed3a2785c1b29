/*
 * Founds three fixed teams led by the server's own pilots, once per database, and later tells
 * which teams such pilots command. EnsureSeeded sets the stored flag, makes sure the pilots exist,
 * then creates each team, joins its commander and perhaps a mate, and logs both. Teams ignores the
 * table and judges by the present commander.
 */
#include "services/game/teams/team_seeds.h"

#include "services/game/social/friends/friend_graph.h"
#include "services/game/social/friends/seeded_pilots.h"
#include "services/game/teams/team_calls.h"
#include "services/server_context.h"

#include <array>
#include <cstddef>

namespace Zarn::Services {
namespace {

struct SeededTeam {
    const char* name;
    const char* avatar;
    std::int32_t type;
    std::int32_t require;
    const char* desc;
    std::size_t commander; // index of a seeded pilot
    std::int64_t mate;     // index of a seeded pilot, or -1
};

// The indices 4, 2, 3, 1 and 0 differ, because a player can hold only one membership.
constexpr std::array<SeededTeam, 3> kTeams = {{
    {"Skyhook Wing", "37", TeamType::kOpen, 0, "Open to every pilot. Fly with us!", 4, 2},
    {"Harrow's Hawks", "52", TeamType::kVerify, 0, "Ask to join and Tess lets you in.", 3, 1},
    {"Calder's Flight", "19", TeamType::kOpen, 300, "Pilots with 300 medals and more.", 0, -1},
}};

} // namespace

void TeamSeeds::EnsureSeeded(GameCall& call, TeamStore& store) {
    if (store.Seeded())
        return;
    // Set before the work, so a later or nested call returns at once; a team skipped below is not
    // tried again.
    store.MarkSeeded();
    ServerContext& server = call.Server();
    SeededPilots::EnsureSeeded(server);
    const auto pilots = SeededPilots::Ids(server);
    const std::int64_t now = server.Clock().NowSeconds();
    for (const SeededTeam& seed : kTeams) {
        if (seed.commander >= pilots.size() || store.FindByName(seed.name) || store.MemberOf(pilots[seed.commander]))
            continue;
        TeamRow team;
        team.name = seed.name;
        team.avatar = seed.avatar;
        team.type = seed.type;
        team.require = seed.require;
        team.capacity = TeamStore::kFirstCapacity;
        team.desc = seed.desc;
        // The new id goes into the row first, since Join and Log below need it.
        team.id = store.Create(team, now);
        TeamCalls::Join(call, store, team, pilots[seed.commander], TeamTitle::kCommander);
        TeamCalls::Log(call, store, team.id, "CREATE", {TeamCalls::AliasOf(server, pilots[seed.commander])});
        if (seed.mate >= 0 && static_cast<std::size_t>(seed.mate) < pilots.size() &&
            !store.MemberOf(pilots[seed.mate])) {
            TeamCalls::Join(call, store, team, pilots[seed.mate], TeamTitle::kMate);
            TeamCalls::Log(call, store, team.id, "JOIN", {TeamCalls::AliasOf(server, pilots[seed.mate])});
        }
    }
}

std::vector<std::int64_t> TeamSeeds::Teams(ServerContext& server) {
    TeamStore teams(server.Database());
    FriendGraph graph(server.Database());
    std::vector<std::int64_t> seeded;
    // Ids rise with age, so this looks at the 1000 oldest teams.
    for (const std::int64_t id : teams.AllTeams(1000)) {
        const auto members = teams.Members(id);
        // Members sorts the highest title first, so the front row is enough. A team whose command
        // passes to a player drops out.
        if (!members.empty() && members.front().title == TeamTitle::kCommander &&
            SeededPilots::IsSeeded(graph, members.front().playerId))
            seeded.push_back(id);
    }
    return seeded;
}

bool TeamSeeds::IsSeeded(GameCall& call, std::int64_t playerId) {
    FriendGraph graph(call.Server().Database());
    return SeededPilots::IsSeeded(graph, playerId);
}

} // namespace Zarn::Services

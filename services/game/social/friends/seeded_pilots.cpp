/*
 * Creates a fixed set of pilots as ordinary player rows and recognises them later by the prefix of
 * their user id. A pilot's table position supplies the rest of that id, so seeding and the id
 * lookup rebuild the same keys. Seeding has to come first, as the lookup yields nothing for rows
 * that do not exist.
 */
#include "services/game/social/friends/seeded_pilots.h"

#include "services/game/social/friends/friend_graph.h"
#include "services/server_context.h"

#include <array>
#include <string>

namespace Zarn::Services {
namespace {

// Their user ids can never be an account's, so no login reaches them.
constexpr const char* kUserIdPrefix = "seeded-pilot:";

struct Pilot {
    const char* alias;
    std::int32_t exp;
    std::int32_t medals;
};

// Position decides identity: index 0 is stored as "seeded-pilot:0" and index 4 as
// "seeded-pilot:4", so reordering entries does not rename rows already made.
constexpr std::array<Pilot, 5> kPilots = {{
    {"Juno Calder", 5200, 420},
    {"Marlin Vance", 3100, 260},
    {"Dace Morrow", 8800, 900},
    {"Tess Harrow", 1600, 140},
    {"Old Gannet", 12500, 1480},
}};

} // namespace

void SeededPilots::EnsureSeeded(ServerContext& server) {
    ServerDatabase& db = server.Database();
    const std::string first = std::string(kUserIdPrefix) + "0";
    // The row of index 0 stands for the whole set here.
    if (db.Scalar("SELECT 1 FROM players WHERE user_id = ?1", {first}))
        return;
    const std::int64_t now = server.Clock().NowSeconds();
    for (std::size_t i = 0; i < kPilots.size(); ++i) {
        const std::string userId = std::string(kUserIdPrefix) + std::to_string(i);
        if (server.Players().Find(userId))
            continue;
        engine::ValueDict profile;
        profile.Set("UserAlias", std::string(kPilots[i].alias));
        profile.Set("Exp", kPilots[i].exp);
        profile.Set("VSPoint", kPilots[i].medals);
        PlayerRecord pilot = server.Players().Create(userId, std::move(profile), now);
        server.Players().Save(pilot);
        FriendGraph(db).SawLogin(pilot.playerId, now);
    }
}

bool SeededPilots::IsSeeded(FriendGraph& graph, std::int64_t playerId) {
    return graph.UserIdStartsWith(playerId, kUserIdPrefix);
}

std::vector<std::int64_t> SeededPilots::Ids(ServerContext& server) {
    std::vector<std::int64_t> ids;
    for (std::size_t i = 0; i < kPilots.size(); ++i) {
        const auto id = server.Database().Scalar("SELECT player_id FROM players WHERE user_id = ?1",
                                                 {std::string(kUserIdPrefix) + std::to_string(i)});
        // A pilot without a row is skipped, so the result can be shorter than the table.
        if (id && std::holds_alternative<std::int64_t>(*id))
            ids.push_back(std::get<std::int64_t>(*id));
    }
    return ids;
}

} // namespace Zarn::Services

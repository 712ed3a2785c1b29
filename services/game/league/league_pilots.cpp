#include "services/game/league/league_pilots.h"

#include "services/game/player_store.h"
#include "services/server_context.h"

#include <array>
#include <string>

namespace Zarn::Services {
namespace {

// Their user ids can never be an account's, so no login reaches them.
constexpr const char* kUserIdPrefix = "league-pilot:";
constexpr std::array<const char*, 8> kFirstNames = {"Ava", "Bram", "Cora", "Dex", "Elin", "Finn", "Gale", "Hollis"};
constexpr std::array<const char*, 4> kSurnames = {"Ashdown", "Brightwater", "Copley", "Dunmore"};
// Portraits from the set every player can wear, so that each pilot is drawn.
constexpr std::array<const char*, 8> kAvatars = {"1", "2", "3", "4", "20", "21", "22", "51"};
constexpr std::int32_t kBaseExp = 2400;
constexpr std::int32_t kExpStep = 350;
constexpr std::int32_t kScoreSteps = 12;
constexpr std::int32_t kScoreStep = 5;

std::string UserId(std::size_t pilot) {
    return kUserIdPrefix + std::to_string(pilot);
}

} // namespace

std::vector<std::int64_t> LeaguePilots::Ids(ServerContext& server) {
    ServerDatabase& db = server.Database();
    std::vector<std::int64_t> ids;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCount); ++i) {
        const auto id = db.Scalar("SELECT player_id FROM players WHERE user_id = ?1", {UserId(i)});
        if (id && std::holds_alternative<std::int64_t>(*id)) {
            ids.push_back(std::get<std::int64_t>(*id));
            continue;
        }
        engine::ValueDict profile;
        profile.Set("UserAlias", std::string(kFirstNames[i % kFirstNames.size()]) + " " +
                                     kSurnames[i / kFirstNames.size() % kSurnames.size()]);
        profile.Set("Exp", kBaseExp + kExpStep * static_cast<std::int32_t>(i));
        profile.Set("UserAvatar", std::string(kAvatars[i % kAvatars.size()]));
        PlayerRecord pilot = server.Players().Create(UserId(i), std::move(profile), server.Clock().NowSeconds());
        server.Players().Save(pilot);
        ids.push_back(pilot.playerId);
    }
    return ids;
}

bool LeaguePilots::IsPilot(ServerContext& server, std::int64_t playerId) {
    const auto userId = server.Database().Text("SELECT user_id FROM players WHERE player_id = ?1", {playerId});
    return userId && userId->starts_with(kUserIdPrefix);
}

std::int32_t LeaguePilots::SeasonScore(std::int32_t season, std::size_t pilot) {
    return kScoreStep * (1 + static_cast<std::int32_t>((pilot * 7 + static_cast<std::size_t>(season)) % kScoreSteps));
}

} // namespace Zarn::Services

#include "services/game/league/league_pilots.h"

#include "services/game/player_store.h"
#include "services/server_context.h"

#include <array>
#include <string>

namespace Zarn::Services {
namespace {

// Their user ids can never be an account's, so no login reaches them.
constexpr const char* kUserIdPrefix = "league-pilot:";
// A name of its own for each of the 32 pilots, first name and surname both, short enough to stand
// whole beside a portrait on the cup's boards.
constexpr std::array<const char*, 32> kFirstNames = {
    "Ava",  "Bram",  "Cora", "Dex",  "Elin", "Finn", "Gale",  "Hollis", "Ines",   "Jory", "Kit",
    "Lena", "Milo",  "Nell", "Oren", "Pia",  "Quin", "Rhea",  "Soren",  "Tamsin", "Ugo",  "Vera",
    "Wade", "Xenia", "Yuri", "Zora", "Abel", "Bex",  "Cyrus", "Dina",   "Emrys",  "Fay"};
constexpr std::array<const char*, 32> kSurnames = {
    "Ashdown", "Copley", "Dunmore", "Vance", "Harlow", "Keel",   "Marsh",  "Okafor", "Pryce",  "Quill", "Rook",
    "Sallow",  "Thorne", "Umber",   "Vale",  "Wren",   "Yates",  "Zeller", "Brandt", "Calder", "Drake", "Ember",
    "Frost",   "Greer",  "Hale",    "Ives",  "Jarrow", "Kestle", "Lowry",  "Moss",   "Nash",   "Orme"};
// A portrait of its own for each pilot: those no new player wears (a new player is given one of
// the four free ones), two of the free ones, and the cup's own plain portraits. None carries a
// season's number, which the cup's boards would show beside the level its lists give.
constexpr std::array<const char*, 32> kAvatars = {
    "20",  "21",  "22",  "51",  "52",  "301", "302", "105", "106", "401", "402", "403", "404", "405", "406", "407",
    "408", "409", "410", "411", "412", "413", "414", "415", "416", "417", "418", "202", "203", "204", "3",   "4"};
static_assert(kAvatars.size() == LeaguePilots::kCount, "one portrait for each pilot");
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
        // Surnames step by 7, prime to 32, so that first names and surnames do not pair in order.
        profile.Set("UserAlias",
                    std::string(kFirstNames[i % kFirstNames.size()]) + " " + kSurnames[i * 7 % kSurnames.size()]);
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

// The season's top pilots: "LeaderboardLogic:GetTopPlayersLeaderboard" ranks every pilot by this
// season's medals, up to 100 rows, and names the last season's first three. A board of the
// server's own ladder pilots, whose medals follow a draw of their own each season, stands
// beside the players so that a player alone still climbs past others.
#include "services/game/game_methods.h"
#include "services/game/profile_json.h"
#include "services/game/season/medal_ladder.h"
#include "services/game/season/medal_season.h"
#include "services/game/season/season_calendar.h"
#include "services/game/social/friends/seeded_pilots.h"
#include "services/server_context.h"
#include "services/store/server_database.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "engine/storage/statement.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/rank_etc_cfg_data.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kTopPlayers = 100;
constexpr std::int64_t kLastTopPlayers = 3;

// Their user ids can never be an account's, so no login reaches them.
constexpr const char* kUserIdPrefix = "ladder-pilot:";
constexpr std::size_t kPilots = 60;
constexpr std::array<const char*, 20> kFirstNames = {"Arlo",  "Bryn",  "Cass",   "Dorian",  "Esme",  "Flint", "Greta",
                                                     "Hugo",  "Ivy",   "Jasper", "Kara",    "Linus", "Maren", "Nico",
                                                     "Odile", "Piers", "Rosa",   "Stellan", "Thea",  "Viggo"};
constexpr std::array<const char*, 15> kSurnames = {"Abbott",  "Birch",    "Crane",  "Dalton",  "Ellery",
                                                   "Fenwick", "Garrow",   "Holt",   "Ingram",  "Jessop",
                                                   "Kirby",   "Lockhart", "Mercer", "Norwood", "Pell"};
constexpr std::array<const char*, 8> kAvatars = {"1", "2", "3", "4", "20", "21", "22", "51"};

/// A ladder pilot's medals in the season that starts then: the first near the top ranks, the
/// last near the first ones, each a little different every season.
std::int32_t PilotMedals(const MedalSeason& season, std::size_t pilot) {
    const auto day = static_cast<std::size_t>(season.startUnix / 86400);
    return static_cast<std::int32_t>(5600 - 90 * pilot + (day * 37 + pilot * 53) % 80);
}

engine::Value Boxed(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}

/// Gives a pilot who has none a record that fits his medals: a medal ladder is climbed in
/// battles, so a pilot with thousands of medals has flown hundreds of them, in several planes.
void GiveRecord(ServerContext& server, PlayerRecord& pilot, std::size_t seed, std::int32_t medals) {
    if (pilot.profile.Find("BattleRecord") != nullptr)
        return;
    static constexpr std::array<const char*, 13> kPlanes = {"C01", "C02", "C03", "C04", "B01", "B02", "B03",
                                                            "B08", "A01", "A02", "S01", "S02", "S03"};
    const std::int32_t battles = std::max(1, medals / 14);
    const auto share = [&](std::int32_t percent) { return battles * percent / 100; };
    const std::int32_t pvp1 = share(45 + static_cast<std::int32_t>(seed * 7 % 11));
    const std::int32_t pvp2 = share(25 + static_cast<std::int32_t>(seed * 5 % 9));
    const std::int32_t pvp4 = std::max(0, battles - pvp1 - pvp2);
    const std::int32_t winPercent = 48 + static_cast<std::int32_t>(seed * 3 % 13);
    // A battle lasts about three minutes, a little longer the more pilots fly in it.
    const double pvp1Time = pvp1 * 170.0;
    const double pvp2Time = pvp2 * 195.0;
    const double pvp4Time = pvp4 * 230.0;
    engine::ValueDict record;
    record.Set("PVP1Count", pvp1);
    record.Set("PVP1WinCount", pvp1 * winPercent / 100);
    record.Set("PVP1TotalTime", pvp1Time);
    record.Set("PVP2Count", pvp2);
    record.Set("PVP2WinCount", pvp2 * winPercent / 100);
    record.Set("PVP2TotalTime", pvp2Time);
    record.Set("PVP4Count", pvp4);
    record.Set("PVP4WinCount", pvp4 * winPercent / 100);
    record.Set("PVP4TotalTime", pvp4Time);
    record.Set("TotalTime", pvp1Time + pvp2Time + pvp4Time);
    record.Set("TZCnt", battles / 12);
    record.Set("TZWinCnt", battles / 20);
    record.Set("TZGotBp", battles / 40);
    record.Set("TBCnt", battles / 9);
    record.Set("TBWCnt", battles / 9 * winPercent / 100);
    pilot.profile.Set("BattleRecord", engine::Json::Write(Boxed(std::move(record))));
    auto planes = std::make_shared<engine::ValueList>();
    const std::size_t owned = std::clamp<std::size_t>(2 + static_cast<std::size_t>(medals) / 600, 1, kPlanes.size());
    for (std::size_t i = 0; i < owned; ++i)
        planes->Add(engine::Value(std::string(kPlanes[i])));
    pilot.profile.Set("OwnerPlanes", engine::Json::Write(engine::Value(planes)));
    server.Players().Save(pilot);
}

engine::ValueDict SeasonOf(const MedalSeason& season, std::int32_t medals) {
    engine::ValueDict record;
    record.Set("T", medals);
    record.Set("max", medals);
    record.Set("startAt", season.startText);
    record.Set("rank", CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetRank(medals));
    record.Set("sb", 0);
    return record;
}

/// Dates a pilot's record to the season with those medals, and the last season with others.
void DateRecord(ServerContext& server, PlayerRecord& pilot, const MedalSeason& season, std::int32_t medals,
                std::int32_t lastMedals) {
    const engine::ValueDict stored = ProfileJson::ReadObject(pilot.profile, "MedalRecord");
    const engine::Value* current = stored.Find("cur");
    const engine::Value* start = current != nullptr && current->AsDict() ? current->AsDict()->Find("startAt") : nullptr;
    if (start != nullptr && start->Is<std::string>() && start->Get<std::string>() == season.startText)
        return;
    engine::ValueDict record;
    record.Set("cur", Boxed(SeasonOf(season, medals)));
    record.Set("last", Boxed(SeasonOf(season.Previous(), lastMedals)));
    pilot.profile.Set("MedalRecord", engine::Json::Write(Boxed(std::move(record))));
    server.Players().Save(pilot);
}

/// Makes the ladder pilots on first use and gives them, and the friends' seeded pilots, this
/// season's and the last one's medals.
void SeedPilots(ServerContext& server, const MedalSeason& season) {
    const MedalSeason last = season.Previous();
    // The pilots a player alone befriends fly the ladder with the medals they show.
    for (const std::int64_t id : SeededPilots::Ids(server)) {
        const auto userId = server.Database().Text("SELECT user_id FROM players WHERE player_id = ?1", {id});
        std::optional<PlayerRecord> pilot = userId ? server.Players().Find(*userId) : std::nullopt;
        if (!pilot)
            continue;
        const engine::Value* shown = pilot->profile.Find("VSPoint");
        const std::int32_t medals = shown != nullptr && shown->IsNumber() ? shown->TryToInt32().value_or(0) : 0;
        DateRecord(server, *pilot, season, medals, medals * 9 / 10);
        GiveRecord(server, *pilot, static_cast<std::size_t>(id), medals);
    }
    for (std::size_t i = 0; i < kPilots; ++i) {
        const std::string userId = kUserIdPrefix + std::to_string(i);
        std::optional<PlayerRecord> pilot = server.Players().Find(userId);
        if (!pilot) {
            engine::ValueDict profile;
            // Surnames step by 7, prime to 15, so that names do not pair in order.
            profile.Set("UserAlias",
                        std::string(kFirstNames[i % kFirstNames.size()]) + " " + kSurnames[i * 7 % kSurnames.size()]);
            profile.Set("Exp", static_cast<std::int32_t>(30000 - 420 * i));
            profile.Set("UserAvatar", std::string(kAvatars[(i + i / kAvatars.size() * 3) % kAvatars.size()]));
            pilot = server.Players().Create(userId, std::move(profile), server.Clock().NowSeconds());
        }
        GiveRecord(server, *pilot, i, PilotMedals(season, i));
        const engine::ValueDict stored = ProfileJson::ReadObject(pilot->profile, "MedalRecord");
        const engine::Value* current = stored.Find("cur");
        const engine::Value* start =
            current != nullptr && current->AsDict() ? current->AsDict()->Find("startAt") : nullptr;
        if (start != nullptr && start->Is<std::string>() && start->Get<std::string>() == season.startText)
            continue;
        engine::ValueDict record;
        record.Set("cur", Boxed(SeasonOf(season, PilotMedals(season, i))));
        record.Set("last", Boxed(SeasonOf(last, PilotMedals(last, i))));
        pilot->profile.Set("MedalRecord", engine::Json::Write(Boxed(std::move(record))));
        server.Players().Save(*pilot);
    }
}

std::int64_t IntIn(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->IsNumber() ? value->TryToInt64().value_or(0) : 0;
}

/// A row as the client reads it: experience, medals, id, the season manual's privilege, team,
/// alias and the end of the pilot's VIP time.
engine::Value Row(const engine::ValueDict& profile, std::int64_t playerId, std::int64_t medals, double now) {
    const engine::ValueDict manual = ProfileJson::ReadObject(profile, "SznMan");
    const bool privilege = IntIn(manual, "ti") >= 1 && IntIn(manual, "id") == SeasonCalendar::SeasonIdAt(now);
    const engine::Value* alias = profile.Find("UserAlias");
    auto row = std::make_shared<engine::ValueList>();
    row->Add(engine::Value(IntIn(profile, "Exp")));
    row->Add(engine::Value(medals));
    row->Add(engine::Value(playerId));
    row->Add(engine::Value(privilege ? 1 : 0));
    row->Add(engine::Value(IntIn(profile, "TeamId")));
    row->Add(engine::Value(alias != nullptr ? alias->ToString() : std::string()));
    row->Add(engine::Value(static_cast<double>(IntIn(profile, "Vip"))));
    return engine::Value(row);
}

/// The pilots of a season ("cur" or "last" of the record) with medals, most medals first.
engine::Value Board(ServerContext& server, const char* member, const std::string& startText, std::int64_t limit,
                    double now) {
    const std::string start = std::string("$.") + member + ".startAt";
    const std::string medals = std::string("$.") + member + ".T";
    engine::Statement rows = server.Database().Query(
        "WITH r AS (SELECT player_id, profile, json_extract(profile, '$.MedalRecord') AS m FROM players "
        "WHERE json_valid(json_extract(profile, '$.MedalRecord'))) "
        "SELECT player_id, profile, CAST(json_extract(m, ?2) AS INTEGER) AS t FROM r "
        "WHERE json_extract(m, ?1) = ?3 AND t > 0 ORDER BY t DESC, player_id LIMIT ?4",
        {start, medals, startText, limit});
    auto list = std::make_shared<engine::ValueList>();
    while (rows.Step()) {
        const auto profile = engine::Json::TryParse(rows.ColumnText(1));
        const auto dict = profile ? profile->AsDict() : nullptr;
        list->Add(Row(dict ? *dict : engine::ValueDict(), rows.ColumnInt64(0), rows.ColumnInt64(2), now));
    }
    return engine::Value(list);
}

void GetTopPlayersLeaderboard(GameCall& call) {
    const std::int64_t now = call.Server().Clock().NowSeconds();
    const MedalSeason season = MedalSeason::At(now);
    MedalLadder::Settle(call);
    // The caller's record is stored before the board reads the stored records.
    call.Server().Players().Save(call.Player());
    SeedPilots(call.Server(), season);
    call.Reply().Set("TopPlayers",
                     Board(call.Server(), "cur", season.startText, kTopPlayers, static_cast<double>(now)));
    call.Reply().Set("LastTopPlayers", Board(call.Server(), "last", season.Previous().startText, kLastTopPlayers,
                                             static_cast<double>(now)));
}

const GameMethod kGetTopPlayersLeaderboard("LeaderboardLogic:GetTopPlayersLeaderboard", &GetTopPlayersLeaderboard);

} // namespace
} // namespace Zarn::Services

#include "services/game/missions/battle/drghost/dr_ghost_boards.h"

#include "services/game/game_call.h"
#include "services/game/social/friends/seeded_pilots.h"
#include "services/server_context.h"
#include "services/store/server_database.h"

#include "engine/base/date_time.h"
#include "engine/base/value_list.h"
#include "engine/storage/database.h"
#include "engine/storage/statement.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/drghost/dr_ghost_cfg_data.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zarn::Services {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS dr_ghost_runs (
    player_id INTEGER NOT NULL,
    week TEXT NOT NULL,
    wave INTEGER NOT NULL,
    seconds INTEGER NOT NULL,
    PRIMARY KEY (player_id, week)
);
)sql";

/// The board of all time is kept as the week "all".
constexpr const char* kAllTime = "all";

/// Monday of the server-zone week that holds the server's time now, "yyyy-MM-dd".
std::string ThisWeek(GameCall& call) {
    const double zone = CfgDataCollection::GetAppCfgData()->ServerTimezoneOffsetSeconds();
    const engine::DateTime local =
        engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(call.Server().Clock().NowSeconds()) + zone);
    const int weekday = static_cast<int>(local.DayOfWeek());
    const engine::DateTime monday = local.Date().AddDays(-((weekday + 6) % 7));
    return monday.ToString("yyyy-MM-dd");
}

void Keep(ServerDatabase& db, std::int64_t playerId, const std::string& week, std::int32_t wave, std::int32_t seconds) {
    // A run replaces the kept one only when it went further, or as far in less time.
    db.Execute("INSERT INTO dr_ghost_runs (player_id, week, wave, seconds) VALUES (?, ?, ?, ?) "
               "ON CONFLICT (player_id, week) DO UPDATE SET wave = excluded.wave, seconds = excluded.seconds "
               "WHERE excluded.wave > dr_ghost_runs.wave OR "
               "(excluded.wave = dr_ghost_runs.wave AND excluded.seconds < dr_ghost_runs.seconds)",
               {playerId, week, wave, seconds});
}

/// The server's own pilots fly against Dr Ghost too, so that a player alone has rivals on both
/// boards: each has a run every week, drawn from the week and the pilot, and a best of all time.
/// A run of theirs is kept like a player's, so a board read again shows the same; they are kept
/// with a player's run, since reading a board changes nothing.
void SeedRivals(GameCall& call, const std::string& week) {
    ServerContext& server = call.Server();
    ServerDatabase& db = server.Database();
    db.Db().ExecuteScript(kSchema);
    SeededPilots::EnsureSeeded(server);
    const std::int32_t maxWave = std::max(CfgDataCollection::GetTextCfg<DrGhostMissionCfgData>()->MaxWave(), 1);
    const std::vector<std::int64_t> pilots = SeededPilots::Ids(server);
    const std::uint32_t weekDraw = static_cast<std::uint32_t>(std::hash<std::string>{}(week));
    for (std::size_t i = 0; i < pilots.size(); ++i) {
        const std::uint32_t draw = weekDraw ^ static_cast<std::uint32_t>((i + 1) * 2654435761u);
        // Of all time the first of them went furthest; in a week any of them may lead.
        const std::int32_t wave = week == kAllTime ? std::max(maxWave - 1 - static_cast<std::int32_t>(i), 1)
                                                   : std::min(2 + static_cast<std::int32_t>(draw % 5), maxWave);
        const std::int32_t seconds = 60 + wave * 40 + static_cast<std::int32_t>((draw >> 8) % 90);
        db.Execute("INSERT OR IGNORE INTO dr_ghost_runs (player_id, week, wave, seconds) VALUES (?, ?, ?, ?)",
                   {pilots[i], week, wave, seconds});
        // A week's run counts towards the best of all time, as a player's does: no pilot's best
        // falls short of what he flew this week.
        if (week != kAllTime)
            Keep(db, pilots[i], kAllTime, wave, seconds);
    }
}

engine::Value Board(GameCall& call, const std::string& week) {
    ServerDatabase& db = call.Server().Database();
    auto list = std::make_shared<engine::ValueList>();
    // A read makes no table: before the first run there is nothing to rank.
    if (!db.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'dr_ghost_runs'").Step())
        return engine::Value(list);
    engine::Statement rows = db.Query(
        "SELECT r.seconds, COALESCE(json_extract(p.profile, '$.Exp'), 0), r.player_id, "
        "COALESCE(json_extract(p.profile, '$.TeamId'), 0), COALESCE(json_extract(p.profile, '$.UserAlias'), ''), "
        "r.wave FROM dr_ghost_runs r JOIN players p ON p.player_id = r.player_id WHERE r.week = ? "
        "ORDER BY r.wave DESC, r.seconds ASC, r.player_id ASC LIMIT ?",
        {week, static_cast<std::int64_t>(DrGhostBoards::kTopRows)});
    while (rows.Step()) {
        auto row = std::make_shared<engine::ValueList>();
        row->Add(engine::Value(rows.ColumnInt64(0)));
        row->Add(engine::Value(rows.ColumnInt64(1)));
        row->Add(engine::Value(rows.ColumnInt64(2)));
        row->Add(engine::Value(rows.ColumnInt64(3)));
        row->Add(engine::Value(rows.ColumnText(4)));
        row->Add(engine::Value(rows.ColumnInt64(5)));
        list->Add(engine::Value(row));
    }
    return engine::Value(list);
}

} // namespace

void DrGhostBoards::Record(GameCall& call, std::int32_t wave, std::int32_t seconds) {
    ServerDatabase& db = call.Server().Database();
    db.Db().ExecuteScript(kSchema);
    const std::int64_t playerId = call.Player().playerId;
    Keep(db, playerId, ThisWeek(call), wave, seconds);
    Keep(db, playerId, kAllTime, wave, seconds);
    // Their bests of all time first: the week's runs then lift those they pass.
    SeedRivals(call, kAllTime);
    SeedRivals(call, ThisWeek(call));
}

engine::Value DrGhostBoards::Week(GameCall& call) {
    return Board(call, ThisWeek(call));
}

engine::Value DrGhostBoards::History(GameCall& call) {
    return Board(call, kAllTime);
}

} // namespace Zarn::Services

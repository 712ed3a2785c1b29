/*
 * Stores the league's ladder, daily counters, bracket rounds, stakes, joined clients and final
 * ranks in SQL tables, with each query keyed by season, player, battle or row id. Reads go
 * straight to the database and are turned into structs by column position, while changes to rows
 * pass through `Write`, which also bumps a counter held in memory per database. `CaughtUp`
 * compares that counter with the one `SetCaughtUp` noted, so a single later write makes the
 * bracket due for another look. The counters live outside the class, so stores opened on the same
 * database share them, and they start afresh with the process.
 */
#include "services/game/league/league_store.h"

#include "services/store/server_database.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace Zarn::Services {
namespace {

// The primary keys carry the rules the upserts below lean on. `league_daily` is keyed without the
// day, so a player has one row per season, holding the last day written. `league_joined` is keyed
// by client, so one player may stand in a round through two clients. IF NOT EXISTS leaves an
// existing table as it is: a column added here does not reach a database that already has the
// table.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS league_ladder (
    season INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    score INTEGER NOT NULL,
    at INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (season, player_id)
);
CREATE TABLE IF NOT EXISTS league_daily (
    season INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    day INTEGER NOT NULL,
    wins INTEGER NOT NULL,
    losses INTEGER NOT NULL,
    battle_index INTEGER NOT NULL,
    PRIMARY KEY (season, player_id)
);
CREATE TABLE IF NOT EXISTS league_records (
    season INTEGER NOT NULL,
    battle_id INTEGER NOT NULL,
    group_id INTEGER NOT NULL,
    stage INTEGER NOT NULL,
    game_mode INTEGER NOT NULL,
    state INTEGER NOT NULL,
    attacker INTEGER NOT NULL,
    defender INTEGER NOT NULL,
    winner INTEGER NOT NULL,
    riser INTEGER NOT NULL,
    battle_time INTEGER NOT NULL,
    attacker_plane TEXT NOT NULL,
    defender_plane TEXT NOT NULL,
    attacker_score INTEGER NOT NULL,
    defender_score INTEGER NOT NULL,
    PRIMARY KEY (season, battle_id)
);
CREATE TABLE IF NOT EXISTS league_stakes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    season INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    stake_id INTEGER NOT NULL,
    stake_player INTEGER NOT NULL,
    type INTEGER NOT NULL,
    gold INTEGER NOT NULL,
    multiple REAL NOT NULL,
    group_id INTEGER NOT NULL,
    stage INTEGER NOT NULL,
    result INTEGER NOT NULL,
    received INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS league_stakes_player ON league_stakes (season, player_id);
CREATE TABLE IF NOT EXISTS league_joined (
    season INTEGER NOT NULL,
    battle_id INTEGER NOT NULL,
    client_id TEXT NOT NULL,
    player_id INTEGER NOT NULL,
    actor TEXT NOT NULL,
    room TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (season, battle_id, client_id)
);
CREATE TABLE IF NOT EXISTS league_results (
    season INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    rank INTEGER NOT NULL,
    state INTEGER NOT NULL,
    PRIMARY KEY (season, player_id)
);
)sql";

// The column order is a contract with `ReadRecord`, which reads by index; change both together.
// The trailing space lets callers append their WHERE clause directly.
constexpr const char* kRecordColumns =
    "SELECT season, battle_id, group_id, stage, game_mode, state, attacker, defender, winner, riser, battle_time, "
    "attacker_plane, defender_plane, attacker_score, defender_score FROM league_records ";
// Same contract, with `ReadStake`.
constexpr const char* kStakeColumns = "SELECT id, season, player_id, stake_id, stake_player, type, gold, multiple, "
                                      "group_id, stage, result, received FROM league_stakes ";

// Narrows to 32 bits, so it is for columns whose struct field is 32 bits wide; player ids and
// times are read with `ColumnInt64` instead.
std::int32_t Int(engine::Statement& row, int column) {
    return static_cast<std::int32_t>(row.ColumnInt64(column));
}

LeagueRecord ReadRecord(engine::Statement& row) {
    LeagueRecord r;
    r.season = Int(row, 0);
    r.battleId = Int(row, 1);
    r.groupId = Int(row, 2);
    r.stage = Int(row, 3);
    r.gameMode = Int(row, 4);
    r.state = Int(row, 5);
    r.attacker = row.ColumnInt64(6);
    r.defender = row.ColumnInt64(7);
    r.winner = row.ColumnInt64(8);
    r.riser = row.ColumnInt64(9);
    r.battleTime = row.ColumnInt64(10);
    r.attackerPlane = row.ColumnText(11);
    r.defenderPlane = row.ColumnText(12);
    r.attackerScore = Int(row, 13);
    r.defenderScore = Int(row, 14);
    return r;
}

LeagueStake ReadStake(engine::Statement& row) {
    LeagueStake s;
    s.id = row.ColumnInt64(0);
    s.season = Int(row, 1);
    s.playerId = row.ColumnInt64(2);
    s.stakeId = Int(row, 3);
    s.stakePlayer = row.ColumnInt64(4);
    s.type = Int(row, 5);
    s.gold = Int(row, 6);
    s.multiple = row.ColumnDouble(7);
    s.groupId = Int(row, 8);
    s.stage = Int(row, 9);
    s.result = Int(row, 10);
    s.received = Int(row, 11);
    return s;
}

// Runs a query to its end and gathers one value per row, in the query's order; no rows give an
// empty vector. `read` is called with the statement standing on the current row and must not step
// it, or that row would be skipped.
template <typename T, typename Read>
std::vector<T> All(engine::Statement statement, Read read) {
    std::vector<T> rows;
    while (statement.Step())
        rows.push_back(read(statement));
    return rows;
}

} // namespace

std::string LeagueRecord::Id() const {
    // Season 3, slot 2, stage 41 give "cl3g2s41". The battle id is not part of it.
    return fmt::format("cl{}g{}s{}", season, groupId, stage);
}

// Both bounds count as finished: 7, 8 and 9 do, 6 and 10 do not.
bool LeagueRecord::Finished() const {
    constexpr std::int32_t kFirstFinishedState = 7;
    constexpr std::int32_t kLastFinishedState = 9;
    return state >= kFirstFinishedState && state <= kLastFinishedState;
}

LeagueStore::LeagueStore(ServerDatabase& db) : _db(db) {
    // Runs for each store constructed, which the IF NOT EXISTS clauses make repeatable. It
    // bypasses `Write`, so opening a store does not undo a caught-up mark.
    _db.Db().ExecuteScript(kSchema);
}

std::int32_t LeagueStore::Score(std::int32_t season, std::int64_t playerId) {
    const auto score =
        _db.Scalar("SELECT score FROM league_ladder WHERE season = ?1 AND player_id = ?2", {season, playerId});
    // A missing row and a stored score of 0 both come back as 0. The type check keeps `std::get`
    // from throwing on a value that is not an integer.
    return score && std::holds_alternative<std::int64_t>(*score)
               ? static_cast<std::int32_t>(std::get<std::int64_t>(*score))
               : 0;
}

// Adds to the stored score rather than replacing it. `at` is a running number, not a time: one
// more than the highest in the table, across seasons. With A at 10 points (`at` 1) and B at 5
// (`at` 2), 5 more for B makes both 10 and gives B `at` 3, so A stays ahead. Adding 0 or less
// keeps the old `at`, so the player does not lose his place among equals.
void LeagueStore::AddScore(std::int32_t season, std::int64_t playerId, std::int32_t score) {
    // `at` orders equal scores: who reached his score first stands higher.
    Write("INSERT INTO league_ladder (season, player_id, score, at) VALUES (?1, ?2, ?3, "
          "(SELECT COALESCE(MAX(at), 0) + 1 FROM league_ladder)) ON CONFLICT (season, player_id) DO UPDATE SET "
          "score = score + excluded.score, at = CASE WHEN excluded.score > 0 THEN excluded.at ELSE at END",
          {season, playerId, score});
}

// Players whose score is 0 or below are left out, though they may have a row. The `at` order makes
// the ranking repeatable when scores are equal.
std::vector<std::pair<std::int64_t, std::int32_t>> LeagueStore::Ladder(std::int32_t season, std::int32_t limit) {
    return All<std::pair<std::int64_t, std::int32_t>>(
        _db.Query("SELECT player_id, score FROM league_ladder WHERE season = ?1 AND score > 0 "
                  "ORDER BY score DESC, at ASC LIMIT ?2",
                  {season, limit}),
        [](engine::Statement& row) { return std::pair{row.ColumnInt64(0), Int(row, 1)}; });
}

std::int32_t LeagueStore::LadderRank(std::int32_t season, std::int64_t playerId) {
    // The place is the position in the same list `Ladder` gives, so ties fall alike in both. The
    // limit of 1,048,576 rows stands in for "everyone"; the ladder is read in full on each call.
    const auto rows = Ladder(season, 1 << 20);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].first == playerId)
            return static_cast<std::int32_t>(i + 1);
    return 0;
}

// The stored row counts only if its day matches; otherwise the counters come back as zeros. That
// is how a new day starts fresh, with no reset step.
LeagueDaily LeagueStore::Daily(std::int32_t season, std::int64_t playerId, std::int64_t day) {
    auto row = _db.Query("SELECT wins, losses, battle_index FROM league_daily WHERE season = ?1 AND player_id = ?2 "
                         "AND day = ?3",
                         {season, playerId, day});
    if (!row.Step())
        return {};
    return {Int(row, 0), Int(row, 1), Int(row, 2)};
}

// Replaces the season's single row, so writing a new day discards the earlier day's counters. It
// stores totals, not increments: read with `Daily`, change, then write back.
void LeagueStore::SetDaily(std::int32_t season, std::int64_t playerId, std::int64_t day, const LeagueDaily& daily) {
    Write("INSERT OR REPLACE INTO league_daily (season, player_id, day, wins, losses, battle_index) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
          {season, playerId, day, daily.wins, daily.losses, daily.battleIndex});
}

// Replaces the whole round under its season and battle id. Pass a complete record, as fields left
// at their defaults overwrite what was stored.
void LeagueStore::PutRecord(const LeagueRecord& r) {
    Write("INSERT OR REPLACE INTO league_records (season, battle_id, group_id, stage, game_mode, state, "
          "attacker, defender, winner, riser, battle_time, attacker_plane, defender_plane, attacker_score, "
          "defender_score) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)",
          {r.season, r.battleId, r.groupId, r.stage, r.gameMode, r.state, r.attacker, r.defender, r.winner, r.riser,
           r.battleTime, r.attackerPlane, r.defenderPlane, r.attackerScore, r.defenderScore});
}

std::optional<LeagueRecord> LeagueStore::Record(std::int32_t season, std::int32_t battleId) {
    auto row = _db.Query(std::string(kRecordColumns) + "WHERE season = ?1 AND battle_id = ?2", {season, battleId});
    if (!row.Step())
        return std::nullopt;
    return ReadRecord(row);
}

std::vector<LeagueRecord> LeagueStore::Records(std::int32_t season) {
    return All<LeagueRecord>(_db.Query(std::string(kRecordColumns) + "WHERE season = ?1 ORDER BY battle_id", {season}),
                             ReadRecord);
}

// `s.id` is ignored: the database assigns the id, which is returned.
std::int64_t LeagueStore::AddStake(const LeagueStake& s) {
    Write("INSERT INTO league_stakes (season, player_id, stake_id, stake_player, type, gold, multiple, group_id, "
          "stage, result, received) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
          {s.season, s.playerId, s.stakeId, s.stakePlayer, s.type, s.gold, s.multiple, s.groupId, s.stage, s.result,
           s.received});
    // Must directly follow the insert, since another insert on the same connection would change
    // the answer.
    return _db.Db().LastInsertRowId();
}

std::vector<LeagueStake> LeagueStore::Stakes(std::int32_t season, std::int64_t playerId) {
    return All<LeagueStake>(
        _db.Query(std::string(kStakeColumns) + "WHERE season = ?1 AND player_id = ?2 ORDER BY id", {season, playerId}),
        ReadStake);
}

std::vector<LeagueStake> LeagueStore::StakesOn(std::int32_t season, std::int32_t stakeId) {
    return All<LeagueStake>(
        _db.Query(std::string(kStakeColumns) + "WHERE season = ?1 AND stake_id = ?2 ORDER BY id", {season, stakeId}),
        ReadStake);
}

// Matching the player as well as the id means another player's stake id yields nothing, just as an
// unknown one does.
std::optional<LeagueStake> LeagueStore::Stake(std::int64_t playerId, std::int64_t id) {
    auto row = _db.Query(std::string(kStakeColumns) + "WHERE id = ?1 AND player_id = ?2", {id, playerId});
    if (!row.Step())
        return std::nullopt;
    return ReadStake(row);
}

void LeagueStore::SetStakeResult(std::int64_t id, std::int32_t result) {
    Write("UPDATE league_stakes SET result = ?1 WHERE id = ?2", {result, id});
}

// Setting the mark again changes nothing and is not reported, so whether a stake was already
// collected has to be read from `received` beforehand.
void LeagueStore::SetStakeReceived(std::int64_t id) {
    Write("UPDATE league_stakes SET received = 1 WHERE id = ?1", {id});
}

// Counts stakes, not gold. Three stakes of type 2 with stake id 999 on player 12 give {1011, 12,
// 3}; other types keep the plain stake id as key. GROUP BY 1, 2 refers to the first two result
// columns, so the computed key is what gets grouped.
std::vector<std::tuple<std::int32_t, std::int64_t, std::int32_t>> LeagueStore::StakeCounts(std::int32_t season) {
    // Champion stakes are counted per candidate, under 999 + his id.
    return All<std::tuple<std::int32_t, std::int64_t, std::int32_t>>(
        _db.Query("SELECT CASE WHEN type = 2 THEN stake_id + stake_player ELSE stake_id END, stake_player, COUNT(*) "
                  "FROM league_stakes WHERE season = ?1 GROUP BY 1, 2 ORDER BY 1, 2",
                  {season}),
        [](engine::Statement& row) { return std::tuple{Int(row, 0), row.ColumnInt64(1), Int(row, 2)}; });
}

std::optional<std::pair<std::int32_t, std::int32_t>> LeagueStore::Result(std::int32_t season, std::int64_t playerId) {
    auto row =
        _db.Query("SELECT rank, state FROM league_results WHERE season = ?1 AND player_id = ?2", {season, playerId});
    if (!row.Step())
        return std::nullopt;
    return std::pair{Int(row, 0), Int(row, 1)};
}

// Writes rank and state together, so moving only the reward state on means passing the existing
// rank again.
void LeagueStore::SetResult(std::int32_t season, std::int64_t playerId, std::int32_t rank, std::int32_t state) {
    Write("INSERT OR REPLACE INTO league_results (season, player_id, rank, state) VALUES (?1, ?2, ?3, ?4)",
          {season, playerId, rank, state});
}

std::vector<std::pair<std::int64_t, std::int32_t>> LeagueStore::Results(std::int32_t season) {
    return All<std::pair<std::int64_t, std::int32_t>>(
        _db.Query("SELECT player_id, rank FROM league_results WHERE season = ?1 ORDER BY rank", {season}),
        [](engine::Statement& row) { return std::pair{row.ColumnInt64(0), Int(row, 1)}; });
}

void LeagueStore::Join(std::int32_t season, std::int32_t battleId, const std::string& clientId, std::int64_t playerId,
                       const std::string& actor) {
    // A repeated join updates the actor alone, so a room already set for that client's row
    // survives it.
    Write("INSERT INTO league_joined (season, battle_id, client_id, player_id, actor) VALUES (?1, ?2, ?3, ?4, ?5) "
          "ON CONFLICT (season, battle_id, client_id) DO UPDATE SET actor = excluded.actor",
          {season, battleId, clientId, playerId, actor});
}

// Covers the client's rows in whichever seasons and rounds they stand. The deleted row count tells
// whether there was one.
bool LeagueStore::LeaveUnstarted(const std::string& clientId) {
    return Write("DELETE FROM league_joined WHERE client_id = ?1 AND room = ''", {clientId}) > 0;
}

// Folds one row per client into one entry per round. A new entry opens when season or battle id
// differs from the last one, which works only because the query sorts by both: rows (1, 5, a), (1,
// 5, b), (1, 6, a) give two rounds, with two members and one.
std::vector<LeagueJoinedRound> LeagueStore::JoinedRounds() {
    std::vector<LeagueJoinedRound> rounds;
    auto row = _db.Query("SELECT season, battle_id, client_id, player_id, actor, room FROM league_joined "
                         "ORDER BY season, battle_id, client_id");
    while (row.Step()) {
        const std::int32_t season = Int(row, 0);
        const std::int32_t battleId = Int(row, 1);
        if (rounds.empty() || rounds.back().season != season || rounds.back().battleId != battleId)
            rounds.push_back({season, battleId, {}, row.ColumnText(5)});
        rounds.back().members.push_back({row.ColumnText(2), row.ColumnInt64(3), row.ColumnText(4)});
    }
    return rounds;
}

// Marks the clients joined at this moment; with none joined it changes no row.
void LeagueStore::SetJoinedRoom(std::int32_t season, std::int32_t battleId, const std::string& room) {
    Write("UPDATE league_joined SET room = ?3 WHERE season = ?1 AND battle_id = ?2", {season, battleId, room});
}

void LeagueStore::DropJoined(std::int32_t season, std::int32_t battleId) {
    Write("DELETE FROM league_joined WHERE season = ?1 AND battle_id = ?2", {season, battleId});
}

// DISTINCT lists a player once even if he joined through several clients. Once `DropJoined` has
// run for the round, the list is empty.
std::vector<std::int64_t> LeagueStore::JoinedPlayers(std::int32_t season, std::int32_t battleId) {
    return All<std::int64_t>(
        _db.Query(
            "SELECT DISTINCT player_id FROM league_joined WHERE season = ?1 AND battle_id = ?2 ORDER BY player_id",
            {season, battleId}),
        [](engine::Statement& row) { return row.ColumnInt64(0); });
}

namespace {

/// Per database: the cup's writes so far, and the league time it was last found caught up at
/// with that many writes.
struct Progress {
    std::uint64_t writes = 0;
    // -1 matches no league time from 0 up, so a database not yet checked does not pass for caught
    // up even though both counts start equal at 0.
    std::int64_t caughtUpAt = -1;
    std::uint64_t writesThen = 0;
};

// Guards the map below and its entries; hold it for as long as a reference into the map is in use.
std::mutex progressLock;
std::map<std::uint64_t, Progress> progress;

} // namespace

int LeagueStore::Write(std::string_view sql, std::initializer_list<engine::SqlValue> values) {
    {
        // The lock covers only the count and is released before the SQL runs, so a slow statement
        // does not hold up the other users of the map.
        std::lock_guard guard(progressLock);
        // Counts attempts: a statement that fails or changes no row counts too, which at worst
        // costs one needless catch-up. New statements that change the cup's tables belong here, or
        // `CaughtUp` would miss them.
        ++progress[_db.Id()].writes;
    }
    return _db.Execute(sql, values);
}

std::uint64_t LeagueStore::Writes() {
    std::lock_guard guard(progressLock);
    return progress[_db.Id()].writes;
}

bool LeagueStore::CaughtUp(std::int64_t leagueNow) {
    std::lock_guard guard(progressLock);
    const Progress& mine = progress[_db.Id()];
    // The time must be equal, not merely later. Noted at time 100 with 8 writes, it holds for 100
    // while the count is 8; a ninth write or time 101 ends it.
    return mine.caughtUpAt == leagueNow && mine.writesThen == mine.writes;
}

// Takes the count as it stands now, so call it after a pass that wrote nothing; writes made before
// the call are treated as dealt with.
void LeagueStore::SetCaughtUp(std::int64_t leagueNow) {
    std::lock_guard guard(progressLock);
    Progress& mine = progress[_db.Id()];
    mine.caughtUpAt = leagueNow;
    mine.writesThen = mine.writes;
}

} // namespace Zarn::Services

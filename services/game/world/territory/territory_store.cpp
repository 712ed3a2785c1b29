/*
 * Turns the war's rows into plain records and back over one shared database handle, keeping
 * nothing in memory between calls. The constructor creates the tables, so every other method can
 * count on them being there. Reads copy whole rows out through two column lists and their matching
 * readers, or through a select written in place; callers change the copy and hand it back to a
 * Save, which overwrites every stored field. Several methods issue more than one statement and
 * open no transaction themselves, so they are atomic only inside the caller's.
 */
#include "services/game/world/territory/territory_store.h"

#include "engine/storage/database.h"
#include "engine/storage/statement.h"

#include <set>

namespace Zarn::Services {
namespace {

// Each statement is IF NOT EXISTS, so the script can run at every start, but it never alters a
// table that already exists: a column added here does not reach an older database. The
// AUTOINCREMENT ids are never handed out twice, even after rows are deleted, which lets callers
// use the last id they saw as a cursor. A battle is keyed by region and seq, so a region has at
// most one battle per seq.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS territory_regions (
    id INTEGER PRIMARY KEY,
    owner INTEGER NOT NULL DEFAULT 0,
    bid_price INTEGER NOT NULL DEFAULT 0,
    bid_cnt INTEGER NOT NULL DEFAULT 0,
    bidder INTEGER NOT NULL DEFAULT 0,
    bt_seq INTEGER NOT NULL DEFAULT 0,
    bt_state INTEGER NOT NULL DEFAULT 0,
    b_time INTEGER NOT NULL DEFAULT 0,
    t_time INTEGER NOT NULL DEFAULT 0,
    abandon_team INTEGER NOT NULL DEFAULT 0,
    abandon_seq INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS territory_teams (
    team_id INTEGER PRIMARY KEY,
    money INTEGER NOT NULL DEFAULT 0,
    fight_score INTEGER NOT NULL DEFAULT 0,
    produce_score INTEGER NOT NULL DEFAULT 0,
    wins INTEGER NOT NULL DEFAULT 0,
    losses INTEGER NOT NULL DEFAULT 0,
    draws INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS territory_battles (
    region INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    attacker INTEGER NOT NULL,
    defender INTEGER NOT NULL,
    battle_time INTEGER NOT NULL,
    attackers_joined INTEGER NOT NULL DEFAULT 0,
    defenders_joined INTEGER NOT NULL DEFAULT 0,
    settled INTEGER NOT NULL DEFAULT 0,
    winner INTEGER NOT NULL DEFAULT -1,
    PRIMARY KEY (region, seq)
);
CREATE TABLE IF NOT EXISTS territory_log (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    content TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS territory_standings (
    season INTEGER NOT NULL,
    rank INTEGER NOT NULL,
    team_id INTEGER NOT NULL,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    regions INTEGER NOT NULL,
    members INTEGER NOT NULL,
    capacity INTEGER NOT NULL,
    score INTEGER NOT NULL,
    wins INTEGER NOT NULL,
    losses INTEGER NOT NULL,
    draws INTEGER NOT NULL,
    PRIMARY KEY (season, rank)
);
CREATE TABLE IF NOT EXISTS territory_replaced (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    team_id INTEGER NOT NULL,
    region INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    by_name TEXT NOT NULL,
    at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS territory_meta (
    name TEXT PRIMARY KEY,
    value INTEGER NOT NULL
);
)sql";

// The order is a contract with ReadRegion, which reads by position: a column inserted in the
// middle shifts every index after it without any error.
constexpr const char* kRegionColumns =
    "id, owner, bid_price, bid_cnt, bidder, bt_seq, bt_state, b_time, t_time, abandon_team, abandon_seq";

// Expects a statement already stepped onto a row and selected with kRegionColumns. The narrowing
// casts lose nothing for rows written by Save, since those fields were 32-bit when stored.
RegionRecord ReadRegion(engine::Statement& row) {
    RegionRecord r;
    r.id = static_cast<std::int32_t>(row.ColumnInt64(0));
    r.owner = row.ColumnInt64(1);
    r.bidPrice = static_cast<std::int32_t>(row.ColumnInt64(2));
    r.bidCnt = static_cast<std::int32_t>(row.ColumnInt64(3));
    r.bidder = row.ColumnInt64(4);
    r.btSeq = static_cast<std::int32_t>(row.ColumnInt64(5));
    r.btState = static_cast<std::int32_t>(row.ColumnInt64(6));
    r.bTime = row.ColumnInt64(7);
    r.tTime = row.ColumnInt64(8);
    r.abandonTeam = row.ColumnInt64(9);
    r.abandonSeq = static_cast<std::int32_t>(row.ColumnInt64(10));
    return r;
}

// The counterpart of ReadRegion for kBattleColumns, with the same need for a current row. The flag
// is stored as a number, and anything but 0 reads as settled.
TerritoryBattle ReadBattle(engine::Statement& row) {
    TerritoryBattle b;
    b.region = static_cast<std::int32_t>(row.ColumnInt64(0));
    b.seq = static_cast<std::int32_t>(row.ColumnInt64(1));
    b.attacker = row.ColumnInt64(2);
    b.defender = row.ColumnInt64(3);
    b.battleTime = row.ColumnInt64(4);
    b.attackersJoined = static_cast<std::int32_t>(row.ColumnInt64(5));
    b.defendersJoined = static_cast<std::int32_t>(row.ColumnInt64(6));
    b.settled = row.ColumnInt64(7) != 0;
    b.winner = row.ColumnInt64(8);
    return b;
}

// Positions 0 to 8 are what ReadBattle expects; change both together.
constexpr const char* kBattleColumns =
    "region, seq, attacker, defender, battle_time, attackers_joined, defenders_joined, settled, winner";

} // namespace

// Keeps a reference only, so the database must outlive the store.
TerritoryStore::TerritoryStore(ServerDatabase& db) : _db(db) {
    _db.Db().ExecuteScript(kSchema);
}

// Empty when the id has no row, which differs from an idle region: EnsureRegions gives that one a
// row of zeros.
std::optional<RegionRecord> TerritoryStore::Region(std::int32_t id) {
    auto row = _db.Query(std::string("SELECT ") + kRegionColumns + " FROM territory_regions WHERE id = ?", {id});
    if (!row.Step())
        return std::nullopt;
    return ReadRegion(row);
}

std::vector<RegionRecord> TerritoryStore::Regions() {
    std::vector<RegionRecord> records;
    // Step moves onto the first row before the body runs and returns false past the last, so an
    // empty table gives an empty list.
    for (auto row = _db.Query(std::string("SELECT ") + kRegionColumns + " FROM territory_regions ORDER BY id");
         row.Step();)
        records.push_back(ReadRegion(row));
    return records;
}

// Only ids are inserted and the other columns take their default 0, so a new region starts unowned
// and idle. With 1 and 2 stored and 1, 2, 3 asked for, only 3 is written. Rows whose id is no
// longer in the list stay, and existing ones are not touched.
void TerritoryStore::EnsureRegions(const std::vector<std::int32_t>& ids) {
    const std::vector<std::int64_t> stored = _db.Ints("SELECT id FROM territory_regions");
    // Known ids are filtered out here, so a call with nothing new writes nothing. OR IGNORE covers
    // an id that appears twice in the list.
    const std::set<std::int64_t> have(stored.begin(), stored.end());
    for (const std::int32_t id : ids)
        if (!have.contains(id))
            _db.Execute("INSERT OR IGNORE INTO territory_regions (id) VALUES (?)", {id});
}

// REPLACE deletes the old row and inserts a new one, so a column left out of this list would fall
// back to its default on every save. Pass a complete record, normally one read from Region and
// then changed.
void TerritoryStore::Save(const RegionRecord& r) {
    _db.Execute("INSERT OR REPLACE INTO territory_regions (id, owner, bid_price, bid_cnt, bidder, bt_seq, bt_state, "
                "b_time, t_time, abandon_team, abandon_seq) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {r.id, r.owner, r.bidPrice, r.bidCnt, r.bidder, r.btSeq, r.btState, r.bTime, r.tTime, r.abandonTeam,
                 r.abandonSeq});
}

// A team without a row comes back with its id and zeros, and no row is made for it; it appears in
// Teams only after its first Save.
TerritoryTeam TerritoryStore::Team(std::int64_t teamId) {
    TerritoryTeam team;
    team.teamId = teamId;
    auto row = _db.Query("SELECT money, fight_score, produce_score, wins, losses, draws FROM territory_teams "
                         "WHERE team_id = ?",
                         {teamId});
    if (row.Step()) {
        team.money = row.ColumnInt64(0);
        team.fightScore = static_cast<std::int32_t>(row.ColumnInt64(1));
        team.produceScore = static_cast<std::int32_t>(row.ColumnInt64(2));
        team.wins = static_cast<std::int32_t>(row.ColumnInt64(3));
        team.losses = static_cast<std::int32_t>(row.ColumnInt64(4));
        team.draws = static_cast<std::int32_t>(row.ColumnInt64(5));
    }
    return team;
}

void TerritoryStore::Save(const TerritoryTeam& t) {
    _db.Execute("INSERT OR REPLACE INTO territory_teams (team_id, money, fight_score, produce_score, wins, losses, "
                "draws) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {t.teamId, t.money, t.fightScore, t.produceScore, t.wins, t.losses, t.draws});
}

// The ids are collected first and each team is then read with its own query, so the cost is one
// query more than there are teams.
std::vector<TerritoryTeam> TerritoryStore::Teams() {
    std::vector<TerritoryTeam> teams;
    for (const std::int64_t id : _db.Ints("SELECT team_id FROM territory_teams ORDER BY team_id"))
        teams.push_back(Team(id));
    return teams;
}

// Money is left out on purpose of the statement's list: it survives the reset, as do the rows
// themselves.
void TerritoryStore::ResetScores() {
    _db.Execute("UPDATE territory_teams SET fight_score = 0, produce_score = 0, wins = 0, losses = 0, draws = 0");
}

std::optional<TerritoryBattle> TerritoryStore::Battle(std::int32_t region, std::int32_t seq) {
    auto row =
        _db.Query(std::string("SELECT ") + kBattleColumns + " FROM territory_battles WHERE region = ? AND seq = ?",
                  {region, seq});
    if (!row.Step())
        return std::nullopt;
    return ReadBattle(row);
}

// Region breaks ties between battles at the same time, so the order is the same on every read.
std::vector<TerritoryBattle> TerritoryStore::Battles(std::int32_t seq) {
    std::vector<TerritoryBattle> battles;
    for (auto row = _db.Query(std::string("SELECT ") + kBattleColumns +
                                  " FROM territory_battles WHERE seq = ? ORDER BY battle_time, region",
                              {seq});
         row.Step();)
        battles.push_back(ReadBattle(row));
    return battles;
}

std::vector<TerritoryBattle> TerritoryStore::Unsettled() {
    std::vector<TerritoryBattle> battles;
    for (auto row = _db.Query(std::string("SELECT ") + kBattleColumns +
                              " FROM territory_battles WHERE settled = 0 ORDER BY battle_time, region");
         row.Step();)
        battles.push_back(ReadBattle(row));
    return battles;
}

void TerritoryStore::Save(const TerritoryBattle& b) {
    // An upsert keeps the row where it is, so that a battle saved unchanged changes nothing.
    _db.Execute("INSERT INTO territory_battles (region, seq, attacker, defender, battle_time, attackers_joined, "
                "defenders_joined, settled, winner) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
                "ON CONFLICT (region, seq) DO UPDATE SET attacker = ?3, defender = ?4, battle_time = ?5, "
                "attackers_joined = ?6, defenders_joined = ?7, settled = ?8, winner = ?9",
                {b.region, b.seq, b.attacker, b.defender, b.battleTime, b.attackersJoined, b.defendersJoined,
                 b.settled ? 1 : 0, b.winner});
}

// The row id belongs to the connection's latest insert, so no other insert may come between these
// two statements.
std::int64_t TerritoryStore::AddLog(const std::string& content, std::int64_t createdAt) {
    _db.Execute("INSERT INTO territory_log (content, created_at) VALUES (?, ?)", {content, createdAt});
    return _db.Db().LastInsertRowId();
}

// The limit cuts off the oldest matches, not the newest: with entries 5, 6 and 7 made in that
// order, afterId 4 and limit 2 give 7 and 6. A caller that then moves its cursor to 7 will not get
// 5 again.
std::vector<WarLogRow> TerritoryStore::LogsAfter(std::int64_t afterId, std::int64_t since, std::int64_t limit) {
    std::vector<WarLogRow> logs;
    for (auto row = _db.Query("SELECT id, content, created_at FROM territory_log WHERE id > ? AND created_at >= ? "
                              "ORDER BY created_at DESC, id DESC LIMIT ?",
                              {afterId, since, limit});
         row.Step();)
        logs.push_back({row.ColumnInt64(0), row.ColumnText(1), row.ColumnInt64(2)});
    return logs;
}

void TerritoryStore::AddReplaced(std::int64_t teamId, std::int32_t region, std::int32_t seq, const std::string& byName,
                                 std::int64_t at) {
    _db.Execute("INSERT INTO territory_replaced (team_id, region, seq, by_name, at) VALUES (?, ?, ?, ?, ?)",
                {teamId, region, seq, byName, at});
}

// Reading removes nothing, so the same bids return until the caller passes a higher afterId.
std::vector<ReplacedBid> TerritoryStore::ReplacedAfter(std::int64_t teamId, std::int64_t afterId) {
    std::vector<ReplacedBid> bids;
    for (auto row = _db.Query("SELECT id, region, seq, by_name FROM territory_replaced WHERE team_id = ? AND id > ? "
                              "ORDER BY id",
                              {teamId, afterId});
         row.Step();)
        bids.push_back({row.ColumnInt64(0), static_cast<std::int32_t>(row.ColumnInt64(1)),
                        static_cast<std::int32_t>(row.ColumnInt64(2)), row.ColumnText(3)});
    return bids;
}

// Replaces the season's whole table, so saving again leaves no stale ranks, and an empty list
// clears the season. Ranks must be unique within the list, because season and rank form the
// primary key. A failure between the delete and the last insert leaves a partial table unless the
// caller's transaction rolls back.
void TerritoryStore::SaveStandings(std::int32_t seasonId, const std::vector<SeasonStanding>& standings) {
    _db.Execute("DELETE FROM territory_standings WHERE season = ?", {seasonId});
    for (const SeasonStanding& s : standings)
        _db.Execute("INSERT INTO territory_standings (season, rank, team_id, name, avatar, regions, members, "
                    "capacity, score, wins, losses, draws) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {seasonId, s.rank, s.teamId, s.name, s.avatar, s.regions, s.members, s.capacity, s.score, s.wins,
                     s.losses, s.draws});
}

// Names and avatars come from the text stored with the standing, not from the team's present data.
// A season never saved gives an empty list.
std::vector<SeasonStanding> TerritoryStore::Standings(std::int32_t seasonId) {
    std::vector<SeasonStanding> standings;
    for (auto row = _db.Query("SELECT rank, team_id, name, avatar, regions, members, capacity, score, wins, losses, "
                              "draws FROM territory_standings WHERE season = ? ORDER BY rank",
                              {seasonId});
         row.Step();) {
        SeasonStanding s;
        s.rank = static_cast<std::int32_t>(row.ColumnInt64(0));
        s.teamId = row.ColumnInt64(1);
        s.name = row.ColumnText(2);
        s.avatar = row.ColumnText(3);
        s.regions = static_cast<std::int32_t>(row.ColumnInt64(4));
        s.members = static_cast<std::int32_t>(row.ColumnInt64(5));
        s.capacity = static_cast<std::int32_t>(row.ColumnInt64(6));
        s.score = static_cast<std::int32_t>(row.ColumnInt64(7));
        s.wins = static_cast<std::int32_t>(row.ColumnInt64(8));
        s.losses = static_cast<std::int32_t>(row.ColumnInt64(9));
        s.draws = static_cast<std::int32_t>(row.ColumnInt64(10));
        standings.push_back(std::move(s));
    }
    return standings;
}

// The fallback stands in for a name that was never set, and is not stored.
std::int64_t TerritoryStore::Meta(const std::string& name, std::int64_t fallback) {
    return IntOr(_db.Scalar("SELECT value FROM territory_meta WHERE name = ?", {name}), fallback);
}

void TerritoryStore::SetMeta(const std::string& name, std::int64_t value) {
    _db.Execute("INSERT INTO territory_meta (name, value) VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET value = ?2",
                {name, value});
}

// Reads and then writes in two statements, so calls must not overlap or two could get the same
// number. The first call finds no row, takes 0 and returns 1; the next returns 2. If the
// surrounding transaction rolls back, the number is given out again.
std::int64_t TerritoryStore::NextSerial() {
    const std::int64_t next = Meta("sn") + 1;
    SetMeta("sn", next);
    return next;
}

} // namespace Zarn::Services

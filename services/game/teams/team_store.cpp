/*
 * Keeps everything about teams in SQLite: settings, members, join requests, bars, logs, texts, the
 * clients that follow a team, and a few server-wide numbers. Constructing a store creates whatever
 * tables are absent, and each method then runs its own small statements on the shared database,
 * holding no cached rows. Rules of the game such as rights, prices and capacity are left to the
 * callers; the tables themselves enforce only uniqueness, above all one team per player and one
 * team per name. Methods that need several steps in a fixed order, such as founding a team and
 * then joining its commander, are combined by the caller.
 */
#include "services/game/teams/team_store.h"

namespace Zarn::Services {
namespace {

// Runs again for each store, so every statement must be harmless when repeated: hence IF NOT
// EXISTS and the guarded insert. That insert has to follow the teams table, because SQLite makes
// sqlite_sequence only with the first AUTOINCREMENT table. With the sequence at 73600 the first
// team gets id 73601. AUTOINCREMENT also keeps the id of a dissolved team from being given out
// again. A new column needs more than an edit here, since an existing table is left as it is.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS teams (
    team_id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    type INTEGER NOT NULL,
    require INTEGER NOT NULL,
    capacity INTEGER NOT NULL,
    description TEXT NOT NULL,
    status INTEGER NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS teams_name ON teams (name COLLATE NOCASE);
-- A squadron's tag is its number written in letters; numbering from 73,600 keeps the tags of a
-- young server as varied as any other, where the first ids would read as runs of one letter.
INSERT INTO sqlite_sequence (name, seq)
    SELECT 'teams', 73600 WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'teams');
CREATE TABLE IF NOT EXISTS team_members (
    player_id INTEGER PRIMARY KEY,
    team_id INTEGER NOT NULL,
    title INTEGER NOT NULL,
    joined_at INTEGER NOT NULL,
    reward INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS team_members_team ON team_members (team_id);
CREATE TABLE IF NOT EXISTS team_pending (
    team_id INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (team_id, player_id)
);
CREATE TABLE IF NOT EXISTS team_barred (
    team_id INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    until INTEGER NOT NULL,
    PRIMARY KEY (team_id, player_id)
);
CREATE TABLE IF NOT EXISTS team_logs (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    team_id INTEGER NOT NULL,
    content TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS team_logs_team ON team_logs (team_id, id);
CREATE TABLE IF NOT EXISTS team_texts (
    team_id INTEGER NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (team_id, key)
);
CREATE TABLE IF NOT EXISTS team_player_texts (
    player_id INTEGER NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player_id, key)
);
CREATE TABLE IF NOT EXISTS team_links (
    client_id TEXT PRIMARY KEY,
    player_id INTEGER NOT NULL,
    team_id INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS team_meta (
    key TEXT PRIMARY KEY,
    value INTEGER NOT NULL
);
)sql";

// Find reads these columns by position, 0 to 8, so a change of order must be made in both places.
// The trailing space lets a WHERE clause be appended.
constexpr const char* kTeamColumns =
    "SELECT team_id, name, avatar, type, require, capacity, description, status, created_at FROM teams ";
constexpr const char* kMemberColumns = "SELECT team_id, player_id, title, joined_at, reward FROM team_members ";

// Reads the current row, so Step must have returned true before. The values fill MemberRow by
// position, in the order of kMemberColumns: team, player, title, joining time, reward.
MemberRow ReadMember(engine::Statement& statement) {
    return {statement.ColumnInt64(0), statement.ColumnInt64(1), static_cast<std::int32_t>(statement.ColumnInt64(2)),
            statement.ColumnInt64(3), static_cast<std::int32_t>(statement.ColumnInt64(4))};
}

// The first number is a player id, the second a time: when the request was made for Pending, when
// the bar ends for Barred.
std::vector<std::pair<std::int64_t, std::int64_t>> Pairs(engine::Statement statement) {
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    while (statement.Step())
        pairs.emplace_back(statement.ColumnInt64(0), statement.ColumnInt64(1));
    return pairs;
}

} // namespace

TeamStore::TeamStore(ServerDatabase& db) : _db(db) {
    _db.Db().ExecuteScript(kSchema);
}

std::optional<TeamRow> TeamStore::Find(std::int64_t teamId) {
    auto statement = _db.Query(std::string(kTeamColumns) + "WHERE team_id = ?1", {teamId});
    if (!statement.Step())
        return std::nullopt;
    TeamRow team;
    team.id = statement.ColumnInt64(0);
    team.name = statement.ColumnText(1);
    team.avatar = statement.ColumnText(2);
    team.type = static_cast<std::int32_t>(statement.ColumnInt64(3));
    team.require = static_cast<std::int32_t>(statement.ColumnInt64(4));
    team.capacity = static_cast<std::int32_t>(statement.ColumnInt64(5));
    team.desc = statement.ColumnText(6);
    team.status = static_cast<std::int32_t>(statement.ColumnInt64(7));
    team.createdAt = statement.ColumnInt64(8);
    return team;
}

// NOCASE matches the unique index teams_name, so this finds exactly the names the index would
// refuse. It folds ASCII letters only: "SKYHOOK WING" finds "Skyhook Wing", but "Ä" and "ä" stay
// different.
std::optional<std::int64_t> TeamStore::FindByName(const std::string& name) {
    const auto id = _db.Scalar("SELECT team_id FROM teams WHERE name = ?1 COLLATE NOCASE", {name});
    if (!id)
        return std::nullopt;
    return IntOr(id);
}

// The id and createdAt in the settings are ignored: the database numbers the team and now is its
// founding time. A name already taken breaks the unique index, so callers ask FindByName first.
std::int64_t TeamStore::Create(const TeamRow& settings, std::int64_t now) {
    _db.Execute("INSERT INTO teams (name, avatar, type, require, capacity, description, status, created_at) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                {settings.name, settings.avatar, std::int64_t{settings.type}, std::int64_t{settings.require},
                 std::int64_t{settings.capacity}, settings.desc, std::int64_t{settings.status}, now});
    // Must be read before any other insert on this connection, which would replace the value.
    return _db.Db().LastInsertRowId();
}

// Writes all the settings at once, so start from a row that was read, as EditTeam does, or the
// untouched fields are overwritten. Status and founding time are not written, and an unknown id
// changes nothing.
void TeamStore::Update(const TeamRow& team) {
    _db.Execute("UPDATE teams SET name = ?1, avatar = ?2, type = ?3, require = ?4, capacity = ?5, description = ?6 "
                "WHERE team_id = ?7",
                {team.name, team.avatar, std::int64_t{team.type}, std::int64_t{team.require},
                 std::int64_t{team.capacity}, team.desc, team.id});
}

// Table names cannot be bound as parameters, so they are joined in from this fixed list; a new
// table with a team_id belongs in it. The followers go too, so read Followers first if they are to
// be told. Texts in team_player_texts belong to the player and stay.
void TeamStore::Dissolve(std::int64_t teamId) {
    for (const char* table :
         {"teams", "team_members", "team_pending", "team_barred", "team_logs", "team_texts", "team_links"})
        _db.Execute("DELETE FROM " + std::string(table) + " WHERE team_id = ?1", {teamId});
}

// Shorter names come first, so a search for "wing" lists "Wing" before "Skyhook Wing", and the
// limit cuts off the longest names. The doubled backslash reaches SQL as a single one, the escape
// character for the pattern.
std::vector<std::int64_t> TeamStore::SearchByName(const std::string& text, std::int64_t limit) {
    return _db.Ints("SELECT team_id FROM teams WHERE name LIKE ?1 ESCAPE '\\' ORDER BY length(name), team_id "
                    "LIMIT ?2",
                    {ServerDatabase::LikeContaining(text), limit});
}

std::vector<std::int64_t> TeamStore::AllTeams(std::int64_t limit) {
    return _db.Ints("SELECT team_id FROM teams ORDER BY team_id LIMIT ?1", {limit});
}

// The primary key on player_id allows one row at most, so a single Step is enough.
std::optional<MemberRow> TeamStore::MemberOf(std::int64_t playerId) {
    auto statement = _db.Query(std::string(kMemberColumns) + "WHERE player_id = ?1", {playerId});
    if (!statement.Step())
        return std::nullopt;
    return ReadMember(statement);
}

// Highest title first, then the longest membership, with the player id settling ties so that the
// order is stable. TeamSeeds::Teams relies on this to find the commander in front.
std::vector<MemberRow> TeamStore::Members(std::int64_t teamId) {
    std::vector<MemberRow> members;
    auto statement = _db.Query(
        std::string(kMemberColumns) + "WHERE team_id = ?1 ORDER BY title DESC, joined_at, player_id", {teamId});
    while (statement.Step())
        members.push_back(ReadMember(statement));
    return members;
}

std::int64_t TeamStore::MemberCount(std::int64_t teamId) {
    return IntOr(_db.Scalar("SELECT COUNT(*) FROM team_members WHERE team_id = ?1", {teamId}));
}

std::int64_t TeamStore::TitleCount(std::int64_t teamId, std::int32_t title) {
    return IntOr(_db.Scalar("SELECT COUNT(*) FROM team_members WHERE team_id = ?1 AND title = ?2",
                            {teamId, std::int64_t{title}}));
}

// A plain INSERT on purpose: a player who is still in a team hits the primary key instead of being
// moved silently. The reward starts at the column's default of 0.
void TeamStore::AddMember(std::int64_t teamId, std::int64_t playerId, std::int32_t title, std::int64_t now) {
    _db.Execute("INSERT INTO team_members (player_id, team_id, title, joined_at) VALUES (?1, ?2, ?3, ?4)",
                {playerId, teamId, std::int64_t{title}, now});
}

// Matching the team as well as the player means that a stale team id removes nothing and gives
// false.
bool TeamStore::RemoveMember(std::int64_t teamId, std::int64_t playerId) {
    return _db.Execute("DELETE FROM team_members WHERE team_id = ?1 AND player_id = ?2", {teamId, playerId}) > 0;
}

void TeamStore::SetTitle(std::int64_t teamId, std::int64_t playerId, std::int32_t title) {
    _db.Execute("UPDATE team_members SET title = ?1 WHERE team_id = ?2 AND player_id = ?3",
                {std::int64_t{title}, teamId, playerId});
}

void TeamStore::SetReward(std::int64_t teamId, std::int64_t playerId, std::int32_t reward) {
    _db.Execute("UPDATE team_members SET reward = ?1 WHERE team_id = ?2 AND player_id = ?3",
                {std::int64_t{reward}, teamId, playerId});
}

std::vector<std::pair<std::int64_t, std::int64_t>> TeamStore::Pending(std::int64_t teamId) {
    return Pairs(
        _db.Query("SELECT player_id, at FROM team_pending WHERE team_id = ?1 ORDER BY at DESC, player_id", {teamId}));
}

bool TeamStore::IsPending(std::int64_t teamId, std::int64_t playerId) {
    return _db.Scalar("SELECT 1 FROM team_pending WHERE team_id = ?1 AND player_id = ?2", {teamId, playerId})
        .has_value();
}

// Asking again keeps one row but renews its time, which moves the request to the front of Pending.
void TeamStore::AddPending(std::int64_t teamId, std::int64_t playerId, std::int64_t now) {
    _db.Execute("INSERT OR REPLACE INTO team_pending (team_id, player_id, at) VALUES (?1, ?2, ?3)",
                {teamId, playerId, now});
}

bool TeamStore::DropPending(std::int64_t teamId, std::int64_t playerId) {
    return _db.Execute("DELETE FROM team_pending WHERE team_id = ?1 AND player_id = ?2", {teamId, playerId}) > 0;
}

// The teams are read before the delete, since afterwards nothing would tell which ones lost a
// request.
std::vector<std::int64_t> TeamStore::DropAllPendingOf(std::int64_t playerId) {
    auto teams = _db.Ints("SELECT team_id FROM team_pending WHERE player_id = ?1 ORDER BY team_id", {playerId});
    _db.Execute("DELETE FROM team_pending WHERE player_id = ?1", {playerId});
    return teams;
}

// The end is exclusive: a bar until 500 is listed at 499 but not at 500. Expired rows are filtered
// out, not deleted.
std::vector<std::pair<std::int64_t, std::int64_t>> TeamStore::Barred(std::int64_t teamId, std::int64_t now) {
    return Pairs(_db.Query("SELECT player_id, until FROM team_barred WHERE team_id = ?1 AND until > ?2 ORDER BY "
                           "player_id",
                           {teamId, now}));
}

// Gives the stored time even when it has passed, so the caller must compare it with the present
// time.
std::int64_t TeamStore::BarredUntil(std::int64_t teamId, std::int64_t playerId) {
    return IntOr(_db.Scalar("SELECT until FROM team_barred WHERE team_id = ?1 AND player_id = ?2", {teamId, playerId}));
}

// A new bar replaces the earlier one, even if it ends sooner.
void TeamStore::Bar(std::int64_t teamId, std::int64_t playerId, std::int64_t until) {
    _db.Execute("INSERT OR REPLACE INTO team_barred (team_id, player_id, until) VALUES (?1, ?2, ?3)",
                {teamId, playerId, until});
}

std::int64_t TeamStore::AddLog(std::int64_t teamId, const std::string& content, std::int64_t now) {
    _db.Execute("INSERT INTO team_logs (team_id, content, created_at) VALUES (?1, ?2, ?3)", {teamId, content, now});
    return _db.Db().LastInsertRowId();
}

// Takes the newest entries first: with afterId 10, limit 2 and entries 11, 12 and 13, the answer
// is 13, 12. The bound since is inclusive, so an entry written in the very second of joining is
// still shown.
std::vector<TeamLogRow> TeamStore::LogsAfter(std::int64_t teamId, std::int64_t afterId, std::int64_t since,
                                             std::int64_t limit) {
    std::vector<TeamLogRow> logs;
    auto statement = _db.Query("SELECT id, content, created_at FROM team_logs WHERE team_id = ?1 AND id > ?2 AND "
                               "created_at >= ?3 ORDER BY id DESC LIMIT ?4",
                               {teamId, afterId, since, limit});
    while (statement.Step())
        logs.push_back({statement.ColumnInt64(0), statement.ColumnText(1), statement.ColumnInt64(2)});
    return logs;
}

std::optional<std::string> TeamStore::Text(std::int64_t teamId, const std::string& key) {
    return _db.Text("SELECT value FROM team_texts WHERE team_id = ?1 AND key = ?2", {teamId, key});
}

void TeamStore::SetText(std::int64_t teamId, const std::string& key, const std::string& value) {
    _db.Execute("INSERT OR REPLACE INTO team_texts (team_id, key, value) VALUES (?1, ?2, ?3)", {teamId, key, value});
}

std::optional<std::string> TeamStore::PlayerText(std::int64_t playerId, const std::string& key) {
    return _db.Text("SELECT value FROM team_player_texts WHERE player_id = ?1 AND key = ?2", {playerId, key});
}

// Keyed by player alone, so the text outlasts a change of team, whereas Dissolve deletes those of
// SetText.
void TeamStore::SetPlayerText(std::int64_t playerId, const std::string& key, const std::string& value) {
    _db.Execute("INSERT OR REPLACE INTO team_player_texts (player_id, key, value) VALUES (?1, ?2, ?3)",
                {playerId, key, value});
}

// The client id is the primary key, so a client follows one team at a time and a new link replaces
// the old.
void TeamStore::Follow(const std::string& clientId, std::int64_t playerId, std::int64_t teamId) {
    _db.Execute("INSERT OR REPLACE INTO team_links (client_id, player_id, team_id) VALUES (?1, ?2, ?3)",
                {clientId, playerId, teamId});
}

void TeamStore::Unfollow(const std::string& clientId) {
    _db.Execute("DELETE FROM team_links WHERE client_id = ?1", {clientId});
}

// A player may have several clients linked; this drops them all, while Unfollow drops one.
void TeamStore::UnfollowPlayer(std::int64_t playerId) {
    _db.Execute("DELETE FROM team_links WHERE player_id = ?1", {playerId});
}

std::vector<std::string> TeamStore::Followers(std::int64_t teamId) {
    std::vector<std::string> links;
    auto statement = _db.Query("SELECT client_id FROM team_links WHERE team_id = ?1 ORDER BY client_id", {teamId});
    while (statement.Step())
        links.push_back(statement.ColumnText(0));
    return links;
}

std::int64_t TeamStore::Meta(const std::string& key) {
    return IntOr(_db.Scalar("SELECT value FROM team_meta WHERE key = ?1", {key}));
}

void TeamStore::SetMeta(const std::string& key, std::int64_t value) {
    _db.Execute("INSERT OR REPLACE INTO team_meta (key, value) VALUES (?1, ?2)", {key, value});
}

std::int64_t TeamStore::Serial() {
    return Meta("serial");
}

// One counter serves all teams and lives in the database, so it goes on after a restart: with 41
// stored, this stores and returns 42.
std::int64_t TeamStore::NextSerial() {
    const std::int64_t next = Serial() + 1;
    SetMeta("serial", next);
    return next;
}

bool TeamStore::Seeded() {
    return Meta("seeded") != 0;
}

// Nothing in this class clears the flag, so dissolved seed teams are not founded anew.
void TeamStore::MarkSeeded() {
    SetMeta("seeded", 1);
}

} // namespace Zarn::Services

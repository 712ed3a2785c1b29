/*
 * Keeps the chat's state in SQL tables, so a store object holds only a database reference and can
 * be built per call. Conversation messages and room messages live in separate tables with separate
 * ids and time units, seconds for the first and milliseconds for the second. Reads that want the
 * newest rows select them in descending order and reverse them, so callers receive messages oldest
 * first. The store applies no chat rules itself: callers check bans, intervals and membership
 * before they write.
 */
#include "services/game/social/chat/chat_store.h"

#include <algorithm>

namespace Zarn::Services {
namespace {

// AUTOINCREMENT keeps ids rising and never reuses one, which lets a client name its position by
// message id alone. The composite primary keys are what the INSERT OR IGNORE statements below rely
// on to drop duplicates. The (conv_id, id) and (room, id) indexes serve the paging queries.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS chat_convs (
    conv_id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind INTEGER NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS chat_team_convs (
    team_id INTEGER PRIMARY KEY,
    conv_id INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS chat_members (
    conv_id INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    PRIMARY KEY (conv_id, player_id)
);
CREATE TABLE IF NOT EXISTS chat_msgs (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    conv_id INTEGER NOT NULL,
    sender INTEGER NOT NULL,
    data TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS chat_msgs_conv ON chat_msgs (conv_id, id);
CREATE TABLE IF NOT EXISTS chat_room_msgs (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    room TEXT NOT NULL,
    sender INTEGER NOT NULL,
    data TEXT NOT NULL,
    created_ms INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS chat_room_msgs_room ON chat_room_msgs (room, id);
CREATE TABLE IF NOT EXISTS chat_room_members (
    room TEXT NOT NULL,
    client_id TEXT NOT NULL,
    PRIMARY KEY (room, client_id)
);
CREATE TABLE IF NOT EXISTS chat_players (
    player_id INTEGER PRIMARY KEY,
    banned_until INTEGER NOT NULL DEFAULT 0,
    last_world_ms INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS chat_reports (
    reporter INTEGER NOT NULL,
    reported INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    PRIMARY KEY (reporter, reported)
);
)sql";

} // namespace

ChatStore::ChatStore(ServerDatabase& db) : _db(db) {
    // Runs with each store built, so every statement must tolerate existing tables. A column added
    // to a CREATE TABLE here won't reach a table that already exists.
    _db.Db().ExecuteScript(kSchema);
}

std::int32_t ChatStore::NewConversation(Kind kind, std::int64_t now) {
    _db.Execute("INSERT INTO chat_convs (kind, created_at) VALUES (?1, ?2)", {static_cast<std::int64_t>(kind), now});
    // The row id belongs to the latest insert on the connection, so it must be read before another
    // insert runs.
    return static_cast<std::int32_t>(_db.Db().LastInsertRowId());
}

// Finds the team's conversation or creates it on first use. Creation adds no members; AddMember
// does that separately.
std::int32_t ChatStore::TeamConversation(std::int64_t teamId, std::int64_t now) {
    const auto known = _db.Scalar("SELECT conv_id FROM chat_team_convs WHERE team_id = ?1", {teamId});
    if (known)
        return static_cast<std::int32_t>(IntOr(known, 0));
    const std::int32_t convId = NewConversation(Kind::Team, now);
    _db.Execute("INSERT INTO chat_team_convs (team_id, conv_id) VALUES (?1, ?2)",
                {teamId, static_cast<std::int64_t>(convId)});
    return convId;
}

void ChatStore::AddMember(std::int32_t convId, std::int64_t playerId) {
    _db.Execute("INSERT OR IGNORE INTO chat_members (conv_id, player_id) VALUES (?1, ?2)",
                {static_cast<std::int64_t>(convId), playerId});
}

void ChatStore::RemoveMember(std::int32_t convId, std::int64_t playerId) {
    _db.Execute("DELETE FROM chat_members WHERE conv_id = ?1 AND player_id = ?2",
                {static_cast<std::int64_t>(convId), playerId});
}

std::vector<std::int64_t> ChatStore::Members(std::int32_t convId) {
    return _db.Ints("SELECT player_id FROM chat_members WHERE conv_id = ?1 ORDER BY player_id",
                    {static_cast<std::int64_t>(convId)});
}

// Takes the sender's membership as already checked.
std::int64_t ChatStore::Append(std::int32_t convId, std::int64_t sender, const std::string& data,
                               std::int64_t nowSeconds) {
    _db.Execute("INSERT INTO chat_msgs (conv_id, sender, data, created_at) VALUES (?1, ?2, ?3, ?4)",
                {static_cast<std::int64_t>(convId), sender, data, nowSeconds});
    return _db.Db().LastInsertRowId();
}

// Columns are read by position, so each query must select id, sender, text and time in that order.
// The time is passed on in the unit its table uses.
std::vector<ChatEntry> ChatStore::Entries(std::string_view sql, std::initializer_list<engine::SqlValue> values) {
    std::vector<ChatEntry> entries;
    auto statement = _db.Query(sql, values);
    while (statement.Step())
        entries.push_back(
            {statement.ColumnInt64(0), statement.ColumnInt64(1), statement.ColumnText(2), statement.ColumnInt64(3)});
    return entries;
}

std::vector<ChatEntry> ChatStore::After(std::int32_t convId, std::int64_t localId) {
    const std::int64_t conv = convId;
    // With ids 1 to 50 and localId 0, the query yields 50 down to 31 and the reversal returns 31
    // to 50.
    if (localId <= 0) {
        auto newest = Entries("SELECT id, sender, data, created_at FROM chat_msgs WHERE conv_id = ?1 "
                              "ORDER BY id DESC LIMIT ?2",
                              {conv, std::int64_t{kPageSize}});
        std::reverse(newest.begin(), newest.end());
        return newest;
    }
    // Ascending order matters when more than kSyncLimit messages wait: the client gets the oldest
    // 1000 and can continue from the last id without a gap.
    return Entries("SELECT id, sender, data, created_at FROM chat_msgs WHERE conv_id = ?1 AND id > ?2 "
                   "ORDER BY id LIMIT ?3",
                   {conv, localId, std::int64_t{kSyncLimit}});
}

std::vector<ChatEntry> ChatStore::Before(std::int32_t convId, std::int64_t msgId) {
    // For msgId 31 this picks 30 down to 11, the page next to what the client holds; ascending
    // order would pick the conversation's very first messages.
    auto older = Entries("SELECT id, sender, data, created_at FROM chat_msgs WHERE conv_id = ?1 AND id < ?2 "
                         "ORDER BY id DESC LIMIT ?3",
                         {static_cast<std::int64_t>(convId), msgId, std::int64_t{kPageSize}});
    std::reverse(older.begin(), older.end());
    return older;
}

std::int64_t ChatStore::MinMsgId(std::int32_t convId) {
    // Message ids start at 1, so 0 can't be mistaken for a real one.
    return IntOr(_db.Scalar("SELECT MIN(id) FROM chat_msgs WHERE conv_id = ?1", {static_cast<std::int64_t>(convId)}),
                 0);
}

ChatEntry ChatStore::AppendRoom(const std::string& room, std::int64_t sender, const std::string& data,
                                std::int64_t nowMs) {
    _db.Execute("INSERT INTO chat_room_msgs (room, sender, data, created_ms) VALUES (?1, ?2, ?3, ?4)",
                {room, sender, data, nowMs});
    // Builds the entry from the arguments, which spares reading the row back before it is pushed.
    return {_db.Db().LastInsertRowId(), sender, data, nowMs};
}

std::vector<ChatEntry> ChatStore::RoomHistory(const std::string& room) {
    auto history = Entries("SELECT id, sender, data, created_ms FROM chat_room_msgs WHERE room = ?1 "
                           "ORDER BY id DESC LIMIT ?2",
                           {room, std::int64_t{kRoomHistory}});
    std::reverse(history.begin(), history.end());
    return history;
}

void ChatStore::JoinRoom(const std::string& room, const std::string& clientId) {
    _db.Execute("INSERT OR IGNORE INTO chat_room_members (room, client_id) VALUES (?1, ?2)", {room, clientId});
}

void ChatStore::LeaveRoom(const std::string& room, const std::string& clientId) {
    _db.Execute("DELETE FROM chat_room_members WHERE room = ?1 AND client_id = ?2", {room, clientId});
}

// The names are gathered before returning, so a caller may call LeaveRoom while walking the list,
// as SendWorldMsg does.
std::vector<std::string> ChatStore::RoomMembers(const std::string& room) {
    std::vector<std::string> members;
    auto statement = _db.Query("SELECT client_id FROM chat_room_members WHERE room = ?1 ORDER BY client_id", {room});
    while (statement.Step())
        members.push_back(statement.ColumnText(0));
    return members;
}

bool ChatStore::SaidInRoom(const std::string& room, std::int64_t sender, std::int64_t sinceMs) {
    return _db
        .Scalar("SELECT 1 FROM chat_room_msgs WHERE room = ?1 AND sender = ?2 AND created_ms >= ?3 LIMIT 1",
                {room, sender, sinceMs})
        .has_value();
}

// Lists conversations by messages written, not by membership, so friend conversations appear too
// although chat_members doesn't hold them.
std::vector<std::int32_t> ChatStore::ConversationsOf(std::int64_t sender) {
    std::vector<std::int32_t> convs;
    for (const std::int64_t conv : _db.Ints("SELECT DISTINCT conv_id FROM chat_msgs WHERE sender = ?1", {sender}))
        convs.push_back(static_cast<std::int32_t>(conv));
    return convs;
}

std::int64_t ChatStore::BannedUntil(std::int64_t playerId) {
    return IntOr(_db.Scalar("SELECT banned_until FROM chat_players WHERE player_id = ?1", {playerId}), 0);
}

// Inserts the player's row or updates just the named column, so a ban leaves last_world_ms alone.
// In a new row the other column takes its default 0, read as no ban or no earlier message. A
// column name can't be a bound parameter, hence the concatenation; pass literals only.
void ChatStore::SetPlayerValue(std::string_view column, std::int64_t playerId, std::int64_t value) {
    const std::string name(column);
    _db.Execute("INSERT INTO chat_players (player_id, " + name +
                    ") VALUES (?1, ?2) ON CONFLICT (player_id) DO UPDATE SET " + name + " = excluded." + name,
                {playerId, value});
}

// Overwrites the stored end, even with an earlier one.
void ChatStore::Ban(std::int64_t playerId, std::int64_t until) {
    SetPlayerValue("banned_until", playerId, until);
}

std::int64_t ChatStore::LastWorldSendMs(std::int64_t playerId) {
    return IntOr(_db.Scalar("SELECT last_world_ms FROM chat_players WHERE player_id = ?1", {playerId}), 0);
}

void ChatStore::SetLastWorldSend(std::int64_t playerId, std::int64_t nowMs) {
    SetPlayerValue("last_world_ms", playerId, nowMs);
}

// The key is the pair of players, so a repeat inserts nothing and leaves the first report's time
// unchanged.
bool ChatStore::Report(std::int64_t reporter, std::int64_t reported, std::int64_t now) {
    return _db.Execute("INSERT OR IGNORE INTO chat_reports (reporter, reported, created_at) VALUES (?1, ?2, ?3)",
                       {reporter, reported, now}) > 0;
}

// One row per pair makes the row count a count of different reporters. The bound is inclusive:
// with now 100000 and a window of 86400, a report at 13600 still counts.
int ChatStore::ReportersSince(std::int64_t reported, std::int64_t since) {
    return static_cast<int>(IntOr(
        _db.Scalar("SELECT COUNT(*) FROM chat_reports WHERE reported = ?1 AND created_at >= ?2", {reported, since}),
        0));
}

} // namespace Zarn::Services

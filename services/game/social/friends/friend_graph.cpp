/*
 * Turns questions and changes about player relations into SQL over a shared ServerDatabase. An
 * object holds just the reference to it, so two graphs over one database see the same state. A
 * friendship is two mirrored rows, one for each side, while the pair's conversation is a single
 * row keyed by the lower and the higher id and outlives the friendship. The list methods return
 * bare ids and times, which callers dress with Entry. Rules such as the friend limit, the
 * existence of a player or the effect of a block are left to the caller.
 */
#include "services/game/social/friends/friend_graph.h"

#include "services/game/realtime/realtime_client_id.h"

#include "engine/base/json.h"

#include <algorithm>

namespace Zarn::Services {
namespace {

// The script can run again and again because of IF NOT EXISTS, but for the same reason a changed
// column here does not reach a table that already exists. The composite primary keys carry the
// logic of the inserts below: OR IGNORE and OR REPLACE decide by them what counts as the same row.
// In friend_gifts the day is part of the key, so a giver has one gift per receiver and day.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS friend_links (
    player_id INTEGER NOT NULL,
    friend_id INTEGER NOT NULL,
    since INTEGER NOT NULL,
    PRIMARY KEY (player_id, friend_id)
);
CREATE TABLE IF NOT EXISTS friend_convs (
    conv_id INTEGER PRIMARY KEY AUTOINCREMENT,
    low_id INTEGER NOT NULL,
    high_id INTEGER NOT NULL,
    UNIQUE (low_id, high_id)
);
CREATE TABLE IF NOT EXISTS friend_applies (
    from_id INTEGER NOT NULL,
    to_id INTEGER NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (from_id, to_id)
);
CREATE TABLE IF NOT EXISTS friend_blocks (
    player_id INTEGER NOT NULL,
    blocked_id INTEGER NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (player_id, blocked_id)
);
CREATE TABLE IF NOT EXISTS friend_gifts (
    giver_id INTEGER NOT NULL,
    receiver_id INTEGER NOT NULL,
    day INTEGER NOT NULL,
    state INTEGER NOT NULL,
    PRIMARY KEY (giver_id, receiver_id, day)
);
CREATE TABLE IF NOT EXISTS friend_recent (
    player_id INTEGER NOT NULL,
    other_id INTEGER NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (player_id, other_id)
);
CREATE TABLE IF NOT EXISTS friend_logins (
    player_id INTEGER PRIMARY KEY,
    at INTEGER NOT NULL
);
)sql";

} // namespace

FriendGraph::FriendGraph(ServerDatabase& db) : _db(db) {
    // Runs with every graph built, so that the tables exist before the first query of any method.
    _db.Db().ExecuteScript(kSchema);
}

// Shared reader of the list queries. The query must bind the player as ?1 and give the other
// player's id first and a time second; a third column, when there is one, is the conversation. The
// row (7, 1700) becomes playerId 7, convId 0, at 1700.
std::vector<FriendGraph::Link> FriendGraph::Links(std::string_view sql, std::int64_t playerId) {
    std::vector<Link> links;
    auto statement = _db.Query(sql, {playerId});
    while (statement.Step())
        links.push_back({statement.ColumnInt64(0), statement.ColumnCount() > 2 ? statement.ColumnInt64(2) : 0,
                         statement.ColumnInt64(1)});
    return links;
}

std::vector<FriendGraph::Link> FriendGraph::Friends(std::int64_t playerId) {
    auto links =
        Links("SELECT friend_id, since FROM friend_links WHERE player_id = ?1 ORDER BY since, friend_id", playerId);
    // The conversations are looked up after Links has finished its select, since ConvOf may insert
    // a row. Reading the friend list can therefore write to the database.
    for (Link& link : links)
        link.convId = ConvOf(playerId, link.playerId);
    return links;
}

bool FriendGraph::IsFriend(std::int64_t playerId, std::int64_t otherId) {
    return _db.Scalar("SELECT 1 FROM friend_links WHERE player_id = ?1 AND friend_id = ?2", {playerId, otherId})
        .has_value();
}

std::int64_t FriendGraph::FriendCount(std::int64_t playerId) {
    return IntOr(_db.Scalar("SELECT COUNT(*) FROM friend_links WHERE player_id = ?1", {playerId}));
}

// Does not look at limits or blocks. It can be repeated for a pair that is already befriended: the
// rows are kept and the same conversation id comes back.
std::int64_t FriendGraph::Befriend(std::int64_t a, std::int64_t b, std::int64_t now) {
    // OR IGNORE keeps the first `since` of an existing row, where OR REPLACE would move an old
    // friend to the end of the list.
    _db.Execute("INSERT OR IGNORE INTO friend_links (player_id, friend_id, since) VALUES (?1, ?2, ?3)", {a, b, now});
    _db.Execute("INSERT OR IGNORE INTO friend_links (player_id, friend_id, since) VALUES (?1, ?2, ?3)", {b, a, now});
    // Applications are dropped in both directions, because both players may have applied to each
    // other.
    DropApply(a, b);
    DropApply(b, a);
    return ConvOf(a, b);
}

// Removes both mirrored rows in one statement, so no one-sided friendship is left. The row in
// friend_convs stays, which is how a pair that makes up again gets its old conversation id.
void FriendGraph::Dissolve(std::int64_t a, std::int64_t b) {
    _db.Execute(
        "DELETE FROM friend_links WHERE (player_id = ?1 AND friend_id = ?2) OR (player_id = ?2 AND friend_id = ?1)",
        {a, b});
}

std::int64_t FriendGraph::ConvOf(std::int64_t a, std::int64_t b) {
    // Ordering the ids makes the pair symmetric: (9, 4) and (4, 9) both look for low 4 and high 9.
    // Without it one pair could own two conversations.
    const std::int64_t low = std::min(a, b);
    const std::int64_t high = std::max(a, b);
    if (const auto id = _db.Scalar("SELECT conv_id FROM friend_convs WHERE low_id = ?1 AND high_id = ?2", {low, high}))
        return IntOr(id);
    // The first row of an empty table gets its id by hand. AUTOINCREMENT then goes on above the
    // highest id used, so the second pair gets 100002.
    if (!_db.Scalar("SELECT 1 FROM friend_convs LIMIT 1"))
        _db.Execute("INSERT INTO friend_convs (conv_id, low_id, high_id) VALUES (?1, ?2, ?3)",
                    {kFirstConvId, low, high});
    else
        _db.Execute("INSERT INTO friend_convs (low_id, high_id) VALUES (?1, ?2)", {low, high});
    // conv_id is the table's INTEGER PRIMARY KEY and so the same as SQLite's row id. It has to be
    // read before any other insert on this connection.
    return _db.Db().LastInsertRowId();
}

std::optional<std::pair<std::int64_t, std::int64_t>> FriendGraph::ConvMembers(std::int64_t convId) {
    auto statement = _db.Query("SELECT low_id, high_id FROM friend_convs WHERE conv_id = ?1", {convId});
    if (!statement.Step())
        return std::nullopt;
    return std::make_pair(statement.ColumnInt64(0), statement.ColumnInt64(1));
}

// Applying again replaces the row and renews its time, which moves the application to the top of
// both newest-first lists.
void FriendGraph::Apply(std::int64_t from, std::int64_t to, std::int64_t now) {
    _db.Execute("INSERT OR REPLACE INTO friend_applies (from_id, to_id, at) VALUES (?1, ?2, ?3)", {from, to, now});
}

bool FriendGraph::HasApplied(std::int64_t from, std::int64_t to) {
    return _db.Scalar("SELECT 1 FROM friend_applies WHERE from_id = ?1 AND to_id = ?2", {from, to}).has_value();
}

void FriendGraph::DropApply(std::int64_t from, std::int64_t to) {
    _db.Execute("DELETE FROM friend_applies WHERE from_id = ?1 AND to_id = ?2", {from, to});
}

// Gives the applications of blocked players too; hiding them is up to the caller.
std::vector<FriendGraph::Link> FriendGraph::AppliesTo(std::int64_t playerId) {
    return Links("SELECT from_id, at FROM friend_applies WHERE to_id = ?1 ORDER BY at DESC, from_id", playerId);
}

std::vector<FriendGraph::Link> FriendGraph::AppliesFrom(std::int64_t playerId) {
    return Links("SELECT to_id, at FROM friend_applies WHERE from_id = ?1 ORDER BY at DESC, to_id", playerId);
}

// Writes the block row alone; a friendship or application between the two stays as it is. Blocking
// again renews the time.
void FriendGraph::Block(std::int64_t playerId, std::int64_t otherId, std::int64_t now) {
    _db.Execute("INSERT OR REPLACE INTO friend_blocks (player_id, blocked_id, at) VALUES (?1, ?2, ?3)",
                {playerId, otherId, now});
}

void FriendGraph::Unblock(std::int64_t playerId, std::int64_t otherId) {
    _db.Execute("DELETE FROM friend_blocks WHERE player_id = ?1 AND blocked_id = ?2", {playerId, otherId});
}

// One direction only: true when `playerId` blocked `otherId`. The reverse needs a second call with
// the ids swapped.
bool FriendGraph::IsBlocked(std::int64_t playerId, std::int64_t otherId) {
    return _db.Scalar("SELECT 1 FROM friend_blocks WHERE player_id = ?1 AND blocked_id = ?2", {playerId, otherId})
        .has_value();
}

std::vector<FriendGraph::Link> FriendGraph::Blocked(std::int64_t playerId) {
    return Links("SELECT blocked_id, at FROM friend_blocks WHERE player_id = ?1 ORDER BY at, blocked_id", playerId);
}

// An empty result means no gift that day, which is different from a gift in either state.
std::optional<std::int32_t> FriendGraph::GiftState(std::int64_t giver, std::int64_t receiver, std::int64_t day) {
    const auto state = _db.Scalar(
        "SELECT state FROM friend_gifts WHERE giver_id = ?1 AND receiver_id = ?2 AND day = ?3", {giver, receiver, day});
    if (!state)
        return std::nullopt;
    return static_cast<std::int32_t>(IntOr(state));
}

// Giving and accepting both go through here: the accept replaces the waiting row under the same
// key. The cleanup after it covers the rows of all players. When day 20000 is written, rows of day
// 19998 and earlier go, while those of 19999 stay.
void FriendGraph::SetGift(std::int64_t giver, std::int64_t receiver, std::int64_t day, std::int32_t state) {
    _db.Execute("INSERT OR REPLACE INTO friend_gifts (giver_id, receiver_id, day, state) VALUES (?1, ?2, ?3, ?4)",
                {giver, receiver, day, static_cast<std::int64_t>(state)});
    // Yesterday's gifts are of no more use.
    _db.Execute("DELETE FROM friend_gifts WHERE day < ?1", {day - 1});
}

// The query must bind the player as ?1 and the day as ?2, and select the other player's id before
// the state.
std::vector<std::pair<std::int64_t, std::int32_t>> FriendGraph::Gifts(std::string_view sql, std::int64_t playerId,
                                                                      std::int64_t day) {
    std::vector<std::pair<std::int64_t, std::int32_t>> gifts;
    auto statement = _db.Query(sql, {playerId, day});
    while (statement.Step())
        gifts.emplace_back(statement.ColumnInt64(0), static_cast<std::int32_t>(statement.ColumnInt64(1)));
    return gifts;
}

std::vector<std::pair<std::int64_t, std::int32_t>> FriendGraph::GiftsGiven(std::int64_t giver, std::int64_t day) {
    return Gifts("SELECT receiver_id, state FROM friend_gifts WHERE giver_id = ?1 AND day = ?2 ORDER BY receiver_id",
                 giver, day);
}

std::vector<std::pair<std::int64_t, std::int32_t>> FriendGraph::GiftsReceived(std::int64_t receiver, std::int64_t day) {
    return Gifts("SELECT giver_id, state FROM friend_gifts WHERE receiver_id = ?1 AND day = ?2 ORDER BY giver_id",
                 receiver, day);
}

// The accepted rows are themselves the daily counter, so nothing has to be reset when the day
// changes.
std::int64_t FriendGraph::AcceptedCount(std::int64_t receiver, std::int64_t day) {
    return IntOr(_db.Scalar("SELECT COUNT(*) FROM friend_gifts WHERE receiver_id = ?1 AND day = ?2 AND state = ?3",
                            {receiver, day, static_cast<std::int64_t>(kGiftAccepted)}));
}

void FriendGraph::MetInBattle(std::int64_t a, std::int64_t b, std::int64_t now) {
    // Without this a player would turn up in his own list of recent opponents.
    if (a == b)
        return;
    // Each side gets its own row and its own trimming, so one player's busy day does not shorten
    // the other's list.
    for (const auto& [self, other] : {std::make_pair(a, b), std::make_pair(b, a)}) {
        _db.Execute("INSERT OR REPLACE INTO friend_recent (player_id, other_id, at) VALUES (?1, ?2, ?3)",
                    {self, other, now});
        // Trimming comes after the insert so that the new meeting counts among the kept ones: a
        // 31st player pushes out the one met longest ago. The subquery sorts as RecentMatches
        // does, with the id settling equal times.
        _db.Execute("DELETE FROM friend_recent WHERE player_id = ?1 AND other_id NOT IN (SELECT other_id FROM "
                    "friend_recent WHERE player_id = ?1 ORDER BY at DESC, other_id LIMIT ?2)",
                    {self, kRecentKept});
    }
}

std::vector<FriendGraph::Link> FriendGraph::RecentMatches(std::int64_t playerId) {
    return Links("SELECT other_id, at FROM friend_recent WHERE player_id = ?1 ORDER BY at DESC, other_id", playerId);
}

void FriendGraph::SawLogin(std::int64_t playerId, std::int64_t now) {
    _db.Execute("INSERT OR REPLACE INTO friend_logins (player_id, at) VALUES (?1, ?2)", {playerId, now});
}

std::int64_t FriendGraph::LastLogin(std::int64_t playerId) {
    const auto at = _db.Scalar("SELECT at FROM friend_logins WHERE player_id = ?1", {playerId});
    return IntOr(at);
}

std::vector<std::int64_t> FriendGraph::SearchByName(std::int64_t playerId, const std::string& text,
                                                    std::int64_t limit) {
    // Shorter names come first, so a search for "Ann" puts "Ann" before "Annabel" and the limit
    // cuts the looser matches. A profile without a UserAlias extracts as NULL and does not match.
    // The C++ literal '\\' reaches SQL as a single backslash.
    return _db.Ints("SELECT player_id FROM players WHERE player_id <> ?1 AND "
                    "json_extract(profile, '$.UserAlias') LIKE ?2 ESCAPE '\\' "
                    "ORDER BY length(json_extract(profile, '$.UserAlias')), player_id LIMIT ?3",
                    {playerId, ServerDatabase::LikeContaining(text), limit});
}

std::vector<std::int64_t> FriendGraph::Recommend(std::int64_t playerId, std::int64_t limit) {
    // Descending ids stand for newest first. The exclusions look from the player's side alone:
    // someone who applied to him, or who blocked him, can still be suggested.
    return _db.Ints("SELECT player_id FROM players WHERE player_id <> ?1 "
                    "AND player_id NOT IN (SELECT friend_id FROM friend_links WHERE player_id = ?1) "
                    "AND player_id NOT IN (SELECT to_id FROM friend_applies WHERE from_id = ?1) "
                    "AND player_id NOT IN (SELECT blocked_id FROM friend_blocks WHERE player_id = ?1) "
                    "ORDER BY player_id DESC LIMIT ?2",
                    {playerId, limit});
}

bool FriendGraph::PlayerExists(std::int64_t playerId) {
    return _db.Scalar("SELECT 1 FROM players WHERE player_id = ?1", {playerId}).has_value();
}

// Joins both friend lists on the friend's id. With friends 3, 5, 8 on one side and 5, 8, 9 on the
// other the count is 2. The two players themselves do not count, as neither is in his own list.
std::int64_t FriendGraph::CommonFriends(std::int64_t a, std::int64_t b) {
    return IntOr(_db.Scalar("SELECT COUNT(*) FROM friend_links x JOIN friend_links y ON x.friend_id = y.friend_id "
                            "WHERE x.player_id = ?1 AND y.player_id = ?2",
                            {a, b}));
}

std::optional<std::string> FriendGraph::ClientIdOf(std::int64_t playerId) {
    const auto host =
        _db.Text("SELECT json_extract(profile, '$.HostName') FROM players WHERE player_id = ?1", {playerId});
    if (!host)
        return std::nullopt;
    // For host "h1" and player 42 this gives the prefix followed by "_h1_42".
    return std::string(RealtimeClientId::kPrefix) + "_" + *host + "_" + std::to_string(playerId);
}

bool FriendGraph::UserIdStartsWith(std::int64_t playerId, const std::string& prefix) {
    const auto userId = _db.Text("SELECT user_id FROM players WHERE player_id = ?1", {playerId});
    return userId && userId->starts_with(prefix);
}

// The id is set first and is there even when the profile is missing or is not a JSON object, so a
// list keeps one entry for each player.
engine::ValueDict FriendGraph::Entry(std::int64_t playerId) {
    engine::ValueDict entry;
    entry.Set("id", playerId);
    const auto text = _db.Text("SELECT profile FROM players WHERE player_id = ?1", {playerId});
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto profile = parsed ? parsed->AsDict() : nullptr;
    if (profile == nullptr)
        return entry;
    // The public fields of the player; the user id and every other key stay on the server.
    for (const char* key :
         {"UserAlias", "UserAvatar", "Exp", "VSPoint", "TeamId", "TeamName", "TeamAvatar", "Vip", "SMT"}) {
        const engine::Value* value = profile->Find(key);
        // Only numbers and strings are copied. A listed key that holds a nested object, a list or
        // null is left out of the entry.
        if (value != nullptr && (value->IsNumber() || value->Is<std::string>()))
            entry.Set(key, *value);
    }
    // A time of 0 stands for no login noted, and the key is then absent.
    if (const std::int64_t login = LastLogin(playerId); login != 0)
        entry.Set("#lt", login);
    return entry;
}

} // namespace Zarn::Services

/*
 * Keeps the player's conversations in step between the realtime server, the local database and the
 * maps AllMsgs, UnreadMsgCount and MinMsgId. Init fills the maps from the tables; replies to
 * SyncAllMsg, SyncMsg and GetMoreMsg then share one path, ProcessConvs to ProcessMsgs, which saves
 * to the database and merges into the maps only when the save succeeded. Table names contain the
 * realtime client id, so that id must be known before Init, and Logout must run before another
 * player's Init. Changes are announced through Messenger, and listeners read the result through
 * the getters.
 */
#include "game/social/chat/im_mgr.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/storage/database_error.h"
#include "engine/storage/transaction.h"
#include "game/core/base/messenger.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/social/friends/player_friend_info.h"
#include "game/teams/team_profile.h"

#include <algorithm>
#include <cctype>

namespace Zarn::Realtime {
namespace {

// The primary key on id is what makes a second insert of the same message fail with a constraint
// error; SaveMsgs depends on that failure to recognise duplicates.
constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS {0} (id INTEGER NOT NULL, SenderId INTEGER NOT NULL, Content TEXT NOT NULL, "
    "CreateAt INTEGER NOT NULL, ReadStatus INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(id))";
constexpr const char* CreateRecordTableSql =
    "CREATE TABLE IF NOT EXISTS {0} (id INTEGER NOT NULL, ConvId INTEGER NOT NULL, "
    "UnreadCount INTEGER NOT NULL DEFAULT 0, MinMsgId INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(id AUTOINCREMENT))";
// Holds the record table to one row per conversation, which the update-or-insert in SaveMsgs and
// the single-row read in LoadConversation take for granted.
constexpr const char* CreateUniqueConvIdIndexSql = "CREATE UNIQUE INDEX IF NOT EXISTS {1} ON {0} (ConvId)";
// Descending order makes the limit keep the newest rows rather than the oldest; MergeMsg puts them
// back into ascending order.
constexpr const char* kNewestSql = "SELECT * FROM {0} ORDER BY id DESC LIMIT 20";
constexpr const char* kOlderSql = "SELECT * FROM {0} WHERE id < @msgId ORDER BY id DESC LIMIT 20";
constexpr const char* kMaxIdSql = "SELECT MAX(id) FROM {0}";
constexpr const char* kRecordSql = "SELECT UnreadCount,MinMsgId FROM {0} WHERE ConvId = @ConvId";
// A save into an existing row adds its newly stored unread messages, so that a count that grew
// after the conversation was read is still there after a restart.
constexpr const char* kUpdateRecordSql =
    "UPDATE {0} SET  MinMsgId = @MinMsgId, UnreadCount = UnreadCount + @UnreadCount WHERE ConvId = @ConvId";
constexpr const char* kInsertRecordSql =
    "INSERT INTO {0} (ConvId,UnreadCount,MinMsgId) VALUES (@ConvId, @UnreadCount,@MinMsgId)";
constexpr const char* kReadConvSql = "UPDATE {0} SET UnreadCount = 0 WHERE ConvId = @ConvId";

/// The statement with its table names written in as quoted identifiers, so that no character of
/// the client id can change what it does.
std::string Sql(const char* statement, const std::string& table, const std::string& second = {}) {
    // SQLite binds values as parameters but not table or index names, so only names are replaced
    // in the text and values stay behind @ markers.
    std::string sql = statement;
    auto put = [&](const std::string& mark, const std::string& name) {
        for (auto at = sql.find(mark); at != std::string::npos; at = sql.find(mark, at + name.size()))
            sql.replace(at, mark.size(), SqliteHelper::QuoteIdentifier(name));
    };
    put("{0}", table);
    put("{1}", second);
    return sql;
}

std::shared_ptr<SqliteHelper> Db() {
    return SqliteHelperMgr::Helper();
}

bool ChannelUp() {
    return RealtimeMgr::Exist() && RealtimeMgr::Inst()->IsLogin();
}

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Accepts a key only when the whole text is a number that fits 32 bits: "42" gives 42, while "42x"
// stops after two of three characters and gives none, and "3000000000" is out of range. An empty
// or non-numeric key makes stoll throw, which also reads as none.
std::optional<std::int32_t> ConvIdOf(const std::string& name) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(name, &used);
        if (used != name.size() || value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return static_cast<std::int32_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A message entry of a reply: "id", "from", "data" (text) and "timestamp" (seconds).
std::optional<Message> MessageOf(const engine::Value& entry, const std::string& table) {
    const auto map = entry.AsDict();
    if (map == nullptr)
        return std::nullopt;
    const engine::Value* id = map->Find("id");
    const engine::Value* from = map->Find("from");
    const engine::Value* data = map->Find("data");
    const engine::Value* timestamp = map->Find("timestamp");
    // An id that fits no row key leaves the entry out; a sender or time that does not fit reads 0.
    const auto messageId = id != nullptr && id->IsInteger() ? id->TryToInt64() : std::nullopt;
    if (!messageId || data == nullptr || !data->Is<std::string>())
        return std::nullopt;
    Message message(table);
    message.id = *messageId;
    message.SenderId = from != nullptr && from->IsInteger() ? from->TryToInt32().value_or(0) : 0;
    message.Content = data->Get<std::string>();
    message.CreateAt = timestamp != nullptr && timestamp->IsInteger() ? timestamp->TryToInt64().value_or(0) : 0;
    // Has to come after the fields are set, since it copies the id, sender and time into the
    // parsed body.
    message.WrapperMsg();
    return message;
}

} // namespace

void IMMgr::Construct() {
    RealtimeMgr::OnCommandReceived.Add({this, &IMMgr::OnCommand});
    RealtimeMgr::OnDisconnectedEvent.Add({this, &IMMgr::OnDisconnected});
    RealtimeMgr::OnReconnectedEvent.Add({this, &IMMgr::OnReconnected});
}

// The events are reached through the class, not through this object, so handlers left in place
// would still point at the manager after it is gone. Each pair must match the one added in
// Construct.
void IMMgr::Release() {
    RealtimeMgr::OnCommandReceived.Remove({this, &IMMgr::OnCommand});
    RealtimeMgr::OnDisconnectedEvent.Remove({this, &IMMgr::OnDisconnected});
    RealtimeMgr::OnReconnectedEvent.Remove({this, &IMMgr::OnReconnected});
}

// Throws rather than returning a placeholder, because a table name built without the real id would
// mix players' data. GetMsgTableName passes the exception on, and so does RecordTableName until
// its name is cached.
std::string IMMgr::ClientId() {
    if (!RealtimeMgr::Exist() || !RealtimeMgr::Inst()->ClientId)
        throw engine::InvalidOperationError("IMMgr: the realtime client id is not known yet");
    return *RealtimeMgr::Inst()->ClientId;
}

std::string IMMgr::GetMsgTableName(std::int32_t convId) const {
    return "im_msg_" + ClientId() + "_" + std::to_string(convId);
}

const std::string& IMMgr::RecordTableName() {
    // Built once and kept until Logout resets it; without that reset the next player would write
    // into the previous player's record table.
    if (!_recordTableName)
        _recordTableName = "im_record_" + ClientId();
    return *_recordTableName;
}

std::vector<std::int32_t> IMMgr::GetAllConvIds() {
    std::vector<std::int32_t> ids;
    // A conversation id of 0 means that none exists yet, for a friend as for the team, and is left
    // out.
    for (const auto& info : FriendSysProfile::Inst()->GetFriendList())
        if (info != nullptr && info->convId != 0)
            ids.push_back(info->convId);
    if (UserProfile::Inst().InTeam()) {
        const std::int32_t teamConv = ProfileMgr::Get<TeamProfile>()->ConvId;
        if (teamConv != 0)
            ids.push_back(teamConv);
    }
    return ids;
}

// Repeated calls do nothing until Logout. The flag is set last, so an exception on the way leaves
// it false and the next call starts over.
void IMMgr::Init() {
    if (_initialised)
        return;
    const auto db = Db();
    const std::string& record = RecordTableName();
    if (!db->HasTable(record)) {
        db->ExecuteSql(Sql(CreateRecordTableSql, record), true);
        db->ExecuteSql(Sql(CreateUniqueConvIdIndexSql, record, record + "_convid_index"), true);
    }
    for (std::int32_t convId : GetAllConvIds())
        LoadConversation(convId);
    _initialised = true;
}

// `below` must be given for kOlderSql, whose text contains @msgId, and left out for kNewestSql,
// which has no such marker. The reader is closed on the failing path too before the error travels
// on. The parsed body is not a column of the table, so each row is parsed again after its import.
std::vector<Message> IMMgr::ReadMessages(const char* sql, std::int32_t convId,
                                         std::optional<std::int64_t> below) const {
    const std::string table = GetMsgTableName(convId);
    std::vector<Message> messages;
    std::vector<SqliteParameter> parameters;
    if (below)
        parameters.push_back({"@msgId", *below});
    auto reader = Db()->ExecuteQuery(Sql(sql, table), parameters);
    try {
        while (reader.Read()) {
            Message message(table);
            message.Import(reader);
            message.WrapperMsg();
            messages.push_back(std::move(message));
        }
    } catch (...) {
        reader.Close();
        throw;
    }
    reader.Close();
    return messages;
}

void IMMgr::LoadConversation(std::int32_t convId) {
    const auto db = Db();
    // A conversation that was never stored gets no map entries, and the getters then answer null
    // or 0.
    if (!db->HasTable(GetMsgTableName(convId)))
        return;
    // Messages and record are read in separate try blocks, so a failure in one still lets the
    // other load.
    try {
        MergeMsg(convId, ReadMessages(kNewestSql, convId, std::nullopt), false);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "IMMgr: reading the stored messages");
    }
    std::int32_t unread = 0;
    std::int64_t minMsgId = 0;
    try {
        auto reader = db->ExecuteQuery(Sql(kRecordSql, RecordTableName()), {{"@ConvId", convId}});
        if (reader.Read()) {
            unread = reader.GetInt32(0);
            minMsgId = reader.GetInt64(1);
        }
        reader.Close();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "IMMgr: reading the conversation's record");
        // The error may strike after the first column was read, so both values go back to 0
        // together.
        unread = 0;
        minMsgId = 0;
    }
    MinMsgId[convId] = minMsgId;
    // Assigned, not added: the stored count already includes the messages loaded above.
    UnreadMsgCount[convId] = unread;
}

std::int64_t IMMgr::LargestLocalId(std::int32_t convId) const {
    try {
        const auto db = Db();
        const std::string table = GetMsgTableName(convId);
        if (!db->HasTable(table))
            return 0;
        auto reader = db->ExecuteQuery(Sql(kMaxIdSql, table));
        std::int64_t largest = 0;
        // MAX over an empty table still yields one row, holding NULL, so a successful Read alone
        // does not prove that there is an id.
        if (reader.Read() && !reader.IsDBNull(0))
            largest = reader.GetInt64(0);
        reader.Close();
        return largest;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "IMMgr: the largest stored message id");
        // A failed read answers 0 like an empty table. The sync then asks from the beginning, and
        // SaveMsgs drops the rows that are already stored.
        return 0;
    }
}

void IMMgr::EnsureMsgTable(std::int32_t convId) const {
    Db()->ExecuteSql(Sql(CreateTableSql, GetMsgTableName(convId)), true);
}

void IMMgr::SyncAllMsg() {
    const std::vector<std::int32_t> convIds = GetAllConvIds();
    if (convIds.empty() || !ChannelUp())
        return;
    // One command covers all conversations: the dictionary maps each id, as text, to its largest
    // stored message id, such as "42" to 1310, or to 0 when nothing is stored.
    auto conv = std::make_shared<engine::ValueDict>();
    for (std::int32_t convId : convIds)
        conv->Set(std::to_string(convId), LargestLocalId(convId));
    engine::ValueDict args;
    args.Set("conv", engine::Value(conv));
    RealtimeMgr::Inst()
        ->Connection()
        .RunCommandAsync("SyncConvsMsg", args)
        .Then([this, convIds](const engine::Task<Realtime::Result>& done) {
            // The reply may come after the manager was released, so Exist is asked before any
            // member is touched.
            const auto result = done.Result();
            if (!Exist() || !result || !result->Success() || !result->ContainsKey("data"))
                return;
            ProcessConvs(result->Item("data"), true);
            // Goes out for each conversation that was asked about, including those that gained
            // nothing, so listeners must cope with an unchanged list.
            for (std::int32_t convId : convIds)
                Messenger<std::int32_t, bool>::Broadcast("UpdateConvMsg", convId, false);
        });
}

// Gives an empty result when the channel is down, before any table is created. A successful reply
// is broadcast even if it brought no message; callers that drop the task still get the update
// through that event.
engine::Task<IMMgr::Result> IMMgr::SyncMsg(std::int32_t convId) {
    if (!ChannelUp())
        co_return std::nullopt;
    EnsureMsgTable(convId);
    engine::ValueDict args;
    args.Set("convId", convId);
    args.Set("localId", LargestLocalId(convId));
    const Result result = co_await RealtimeMgr::Inst()->Connection().RunCommandAsync("SyncConvMsg", args);
    if (result && result->Success() && result->ContainsKey("data")) {
        ProcessConvs(result->Item("data"), true);
        Messenger<std::int32_t, bool>::Broadcast("UpdateConvMsg", convId, true);
    }
    co_return result;
}

engine::Task<IMMgr::Result> IMMgr::GetMoreMsg(std::int32_t convId, std::int64_t lastMsgId) {
    if (!ChannelUp())
        co_return std::nullopt;
    EnsureMsgTable(convId);
    engine::ValueDict args;
    args.Set("convId", convId);
    args.Set("msgId", lastMsgId);
    const Result result = co_await RealtimeMgr::Inst()->Connection().RunCommandAsync("GetMoreMsg", args);
    if (result && result->Success() && result->ContainsKey("data")) {
        // Older history is no news: it is not counted as unread, but the page that pulled for it
        // hears that it came.
        const auto added = ProcessConvs(result->Item("data"), false);
        // Unlike SyncMsg, this stays silent when the reply stored nothing new for the
        // conversation.
        if (std::find(added.begin(), added.end(), convId) != added.end())
            Messenger<std::int32_t, bool>::Broadcast("UpdateConvMsg", convId, false);
    }
    co_return result;
}

// An entry whose key is no valid id or whose value is no dictionary is skipped without stopping
// the others. A conversation is reported only if at least one of its messages was newly stored, so
// a reply made up of known messages returns an empty list.
std::vector<std::int32_t> IMMgr::ProcessConvs(const engine::Value& data, bool isNewMsg) {
    std::vector<std::int32_t> added;
    const auto convs = data.AsDict();
    if (convs == nullptr)
        return added;
    for (const auto& entry : *convs) {
        const auto convId = ConvIdOf(entry.key);
        const auto conv = entry.value.AsDict();
        if (!convId || conv == nullptr)
            continue;
        const engine::Value* list = conv->Find("msgs");
        const engine::Value* min = conv->Find("minMsgId");
        const auto entries = list != nullptr ? list->AsList() : nullptr;
        if (ProcessMsgs(*convId, entries.get(), min != nullptr && min->IsInteger() ? min->TryToInt64().value_or(0) : 0,
                        isNewMsg))
            added.push_back(*convId);
    }
    return added;
}

bool IMMgr::ProcessMsgs(std::int32_t convId, const engine::ValueList* entries, std::int64_t minMsgId, bool isNewMsg) {
    std::vector<Message> msgs;
    if (entries != nullptr) {
        const std::string table = GetMsgTableName(convId);
        for (const engine::Value& item : *entries)
            if (auto message = MessageOf(item, table))
                msgs.push_back(std::move(*message));
    }
    // Runs even with no messages, since the record row is written there as well. It also shortens
    // `msgs` to the newly stored ones, so the merge and the return value below see only those. If
    // it fails, the maps stay as they were.
    if (!SaveMsgs(msgs, minMsgId, convId, isNewMsg))
        return false;
    if (minMsgId != 0)
        MinMsgId[convId] = minMsgId;
    MergeMsg(convId, msgs, isNewMsg);
    return !msgs.empty();
}

// Messages and record row share one transaction, so the stored unread count cannot drift from the
// stored messages. An exception leaves before Commit, is logged here and reaches the caller as
// false.
bool IMMgr::SaveMsgs(std::vector<Message>& msgs, std::int64_t minMsgId, std::int32_t convId, bool countUnread) {
    const auto db = Db();
    try {
        auto transaction = db->BeginTransaction();
        EnsureMsgTable(convId);
        std::vector<std::int64_t> duplicates;
        for (const Message& message : msgs) {
            try {
                db->Insert(message, true);
            } catch (const engine::DatabaseError& error) {
                // A constraint error is taken as a message that is already stored and does not end
                // the batch; another database error is rethrown to the outer handler and gives up
                // the whole save.
                if (error.Code() != engine::DatabaseError::kConstraint)
                    throw;
                duplicates.push_back(message.id);
            }
        }
        std::erase_if(msgs, [&](const Message& message) {
            return std::find(duplicates.begin(), duplicates.end(), message.id) != duplicates.end();
        });
        // Counted after the duplicates are gone: if 5, 6 and 7 arrive and 6 is already stored, 5
        // and 7 remain and the count is 2. History passes countUnread as false and adds 0.
        const std::int32_t unread = countUnread ? static_cast<std::int32_t>(msgs.size()) : 0;
        const std::string& record = RecordTableName();
        const std::vector<SqliteParameter> parameters = {
            {"@MinMsgId", minMsgId}, {"@ConvId", convId}, {"@UnreadCount", unread}};
        // The update changes no row when the conversation has no record yet, and then the insert
        // creates it. With 3 unread stored and 2 new, the update leaves 5; a fresh row starts at
        // 2.
        if (db->ExecuteSql(Sql(kUpdateRecordSql, record), true, parameters) == 0)
            db->ExecuteSql(Sql(kInsertRecordSql, record), true, parameters);
        transaction->Commit();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "IMMgr: saving the messages of conversation " + std::to_string(convId));
        return false;
    }
}

// Keeps each list free of repeated ids and ascending by id, which GetLastMsgTime needs to find the
// newest message at the back.
void IMMgr::MergeMsg(std::int32_t convId, const std::vector<Message>& msgs, bool isNewMsg) {
    if (msgs.empty())
        return;
    std::vector<Message>& list = AllMsgs[convId];
    for (const Message& message : msgs) {
        const bool known =
            std::any_of(list.begin(), list.end(), [&](const Message& held) { return held.id == message.id; });
        if (!known)
            list.push_back(message);
    }
    std::sort(list.begin(), list.end(), [](const Message& a, const Message& b) { return a.id < b.id; });
    // Adds the size of the whole input, not the number appended, so a caller passing isNewMsg must
    // have removed known messages first, as SaveMsgs does.
    if (isNewMsg)
        UnreadMsgCount[convId] += static_cast<std::int32_t>(msgs.size());
}

void IMMgr::LoadLocalMsg(std::int32_t convId, std::int64_t msgId) {
    // Nothing lies below the bottom of the server's history: with a bottom of 100, a request below
    // 100 ends here. An unknown bottom reads 0 and lets positive ids through.
    if (GetMinMsgId(convId) >= msgId)
        return;
    std::vector<Message> older;
    try {
        if (Db()->HasTable(GetMsgTableName(convId)))
            older = ReadMessages(kOlderSql, convId, msgId);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "IMMgr: reading older messages");
        older.clear();
    }
    if (!older.empty()) {
        MergeMsg(convId, older, false);
        Messenger<std::int32_t, bool>::Broadcast("UpdateConvMsg", convId, false);
        return;
    }
    // Reached when the local table is missing, has no older row or could not be read. The reply is
    // merged and broadcast by GetMoreMsg itself, so the task is not awaited.
    GetMoreMsg(convId, msgId);
}

// The database is written first; if that fails, the loaded count stays and no event goes out, so
// memory does not claim a read state that a restart would undo.
void IMMgr::ReadConv(std::int32_t convId) {
    try {
        Db()->ExecuteSql(Sql(kReadConvSql, RecordTableName()), true, {{"@ConvId", convId}});
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "IMMgr: marking a conversation read");
        return;
    }
    UnreadMsgCount[convId] = 0;
    Messenger<std::int32_t>::Broadcast("ReadConvMsg", convId);
}

// The pointer leads into the live map: a later merge changes the list behind it and Logout
// destroys it, so it should not be kept across either.
const std::vector<Message>* IMMgr::GetMsgs(std::int32_t convId) const {
    const auto found = AllMsgs.find(convId);
    return found == AllMsgs.end() || found->second.empty() ? nullptr : &found->second;
}

std::int64_t IMMgr::GetMinMsgId(std::int32_t convId) const {
    const auto found = MinMsgId.find(convId);
    return found == MinMsgId.end() ? 0 : found->second;
}

std::optional<std::int64_t> IMMgr::GetLastMsgTime(std::int32_t convId) const {
    const auto* msgs = GetMsgs(convId);
    if (msgs == nullptr)
        return std::nullopt;
    return msgs->back().CreateAt;
}

std::int32_t IMMgr::GetUnreadMsgCount(std::int32_t convId) const {
    const auto found = UnreadMsgCount.find(convId);
    return found == UnreadMsgCount.end() ? 0 : found->second;
}

// A conversation listed twice in `convIds` is counted twice.
std::int32_t IMMgr::GetUnreadMsgCount(const std::vector<std::int32_t>& convIds) const {
    std::int32_t sum = 0;
    for (std::int32_t convId : convIds)
        sum += GetUnreadMsgCount(convId);
    return sum;
}

// Sums all entries in the map, including a conversation that has since left GetAllConvIds, because
// entries are removed only by Logout.
std::int32_t IMMgr::GetUnreadMsgCount() const {
    std::int32_t sum = 0;
    for (const auto& [convId, count] : UnreadMsgCount)
        sum += count;
    return sum;
}

bool IMMgr::HasUnreadMsg() const {
    return std::any_of(UnreadMsgCount.begin(), UnreadMsgCount.end(),
                       [](const auto& entry) { return entry.second >= 1; });
}

void IMMgr::OnCommand(engine::ValueDict map, std::string) {
    const engine::Value* cmd = map.Find("cmd");
    if (cmd == nullptr || !cmd->Is<std::string>() || Lower(cmd->Get<std::string>()) != "syncmsg")
        return;
    const engine::Value* conv = map.Find("convId");
    // A missing or non-integer id becomes 0, which triggers no sync.
    const std::int32_t convId = conv != nullptr && conv->IsInteger() ? conv->ToInt32() : 0;
    if (convId != 0)
        SyncMsg(convId);
}

// Forgets only what is in memory; the tables remain, and the next Init loads from those of the
// client id valid then.
void IMMgr::Logout() {
    _recordTableName.reset();
    _initialised = false;
    AllMsgs.clear();
    UnreadMsgCount.clear();
    MinMsgId.clear();
}

} // namespace Zarn::Realtime

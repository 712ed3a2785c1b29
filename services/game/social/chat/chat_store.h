#pragma once

#include "services/store/server_database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Services {

/// One stored message as the channel sends it: "id" (or "msgId" in the room), "from", "data" and
/// "timestamp" (seconds in a conversation, milliseconds in the room).
struct ChatEntry {
    std::int64_t id = 0;
    std::int64_t from = 0;
    std::string data;
    std::int64_t timestamp = 0;
};

/// The chat's tables in the server's database: team conversations with their members, the
/// messages of every conversation,
/// the world room's messages and the links that joined it, the players' chat bans, their last
/// world message and the reports against them. Conversation and message ids rise: a message id
/// is unique across all conversations, so it rises within each.
class ChatStore {
public:
    /// The conversation kinds the chat hands out itself; a friend pair's come from the friend graph.
    enum class Kind : std::int32_t { Team = 2 };
    /// The most messages one sync answers, the oldest first beyond what the client holds.
    static constexpr int kSyncLimit = 1000;
    static constexpr int kPageSize = 20;
    static constexpr int kRoomHistory = 50;

    explicit ChatStore(ServerDatabase& db);

    std::int32_t TeamConversation(std::int64_t teamId, std::int64_t now);
    void AddMember(std::int32_t convId, std::int64_t playerId);
    void RemoveMember(std::int32_t convId, std::int64_t playerId);
    std::vector<std::int64_t> Members(std::int32_t convId);

    std::int64_t Append(std::int32_t convId, std::int64_t sender, const std::string& data, std::int64_t nowSeconds);
    /// Messages above `localId`, oldest first; for 0 the newest page.
    std::vector<ChatEntry> After(std::int32_t convId, std::int64_t localId);
    /// The page of messages below `msgId`, oldest first.
    std::vector<ChatEntry> Before(std::int32_t convId, std::int64_t msgId);
    /// The oldest message id of the conversation, 0 when it has none.
    std::int64_t MinMsgId(std::int32_t convId);

    ChatEntry AppendRoom(const std::string& room, std::int64_t sender, const std::string& data, std::int64_t nowMs);
    std::vector<ChatEntry> RoomHistory(const std::string& room);
    void JoinRoom(const std::string& room, const std::string& clientId);
    void LeaveRoom(const std::string& room, const std::string& clientId);
    std::vector<std::string> RoomMembers(const std::string& room);
    /// Whether the player wrote in the room since then.
    bool SaidInRoom(const std::string& room, std::int64_t sender, std::int64_t sinceMs);
    /// The conversations the player wrote in.
    std::vector<std::int32_t> ConversationsOf(std::int64_t sender);

    /// The end of the player's chat ban in Unix seconds, 0 when he was never banned.
    std::int64_t BannedUntil(std::int64_t playerId);
    void Ban(std::int64_t playerId, std::int64_t until);
    std::int64_t LastWorldSendMs(std::int64_t playerId);
    void SetLastWorldSend(std::int64_t playerId, std::int64_t nowMs);
    /// False when the reporter has reported that player already.
    bool Report(std::int64_t reporter, std::int64_t reported, std::int64_t now);
    int ReportersSince(std::int64_t reported, std::int64_t since);

private:
    std::vector<ChatEntry> Entries(std::string_view sql, std::initializer_list<engine::SqlValue> values);
    std::int32_t NewConversation(Kind kind, std::int64_t now);
    /// Sets one of the player's columns (a name of this class's own, never outside input).
    void SetPlayerValue(std::string_view column, std::int64_t playerId, std::int64_t value);

    ServerDatabase& _db;
};

} // namespace Zarn::Services

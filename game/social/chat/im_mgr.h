#pragma once

#include "game/core/base/component_singleton.h"
#include "game/realtime/command_result.h"
#include "game/social/chat/message.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/scene/task.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Realtime {

/// The friend and team conversations of the player. The realtime server holds their messages;
/// the client keeps a copy in "database.db", one table per conversation ("im_msg_{client id}_{id}")
/// and one record table per player ("im_record_{client id}") with the unread count and the bottom
/// of the server's history, so that a conversation opens at once and only what is missing travels.
///
/// After each login and reconnection the realtime manager calls `Init` and `SyncAllMsg`: every
/// conversation sends the largest id it stores and the server answers with what came after it, so
/// a link that dropped mid-conversation loses nothing. A "syncMsg" push syncs one conversation.
/// Pages pull older history through `LoadLocalMsg`, from the local table first and then from the
/// server. Messages are kept by id: one that arrives twice is stored, shown and counted once.
///
/// Events: "UpdateConvMsg" (conversation id, isNewMsg) when a conversation's messages may have
/// changed, "ReadConvMsg" (conversation id) when its unread count was cleared.
class IMMgr : public ComponentSingleton<IMMgr> {
public:
    static constexpr int kPageSize = 20;
    using Result = std::optional<CommandResult>;

    void Init();
    void SyncAllMsg();
    void Logout();

    /// The loaded messages, oldest first; null when the conversation has none.
    const std::vector<Message>* GetMsgs(std::int32_t convId) const;
    std::int64_t GetMinMsgId(std::int32_t convId) const;
    /// The server time (Unix seconds) of the conversation's newest loaded message; none without one.
    std::optional<std::int64_t> GetLastMsgTime(std::int32_t convId) const;
    /// Loads up to a page of messages older than `msgId`: from the local table, else the server.
    void LoadLocalMsg(std::int32_t convId, std::int64_t msgId);
    void ReadConv(std::int32_t convId);

    std::int32_t GetUnreadMsgCount(std::int32_t convId) const;
    std::int32_t GetUnreadMsgCount(const std::vector<std::int32_t>& convIds) const;
    std::int32_t GetUnreadMsgCount() const;
    bool HasUnreadMsg(std::int32_t convId) const { return GetUnreadMsgCount(convId) > 0; }
    bool HasUnreadMsg() const;

    /// Fetches what the server holds beyond the largest stored id; none when the channel is down.
    engine::Task<Result> SyncMsg(std::int32_t convId);
    /// Fetches messages older than `lastMsgId`; they count as history, not as unread.
    engine::Task<Result> GetMoreMsg(std::int32_t convId, std::int64_t lastMsgId);

    std::string GetMsgTableName(std::int32_t convId) const;
    const std::string& RecordTableName();
    /// The player's conversations: each friend's, then the team's.
    static std::vector<std::int32_t> GetAllConvIds();

    /// Applies a reply's "data" (conversation id → "msgs", "minMsgId"); returns the conversations
    /// that gained stored messages. Unread counts grow only when `isNewMsg`.
    std::vector<std::int32_t> ProcessConvs(const engine::Value& data, bool isNewMsg);
    std::int64_t LargestLocalId(std::int32_t convId) const;

protected:
    void Construct() override;
    void Release() override;

private:
    void OnCommand(engine::ValueDict map, std::string rawText);
    void OnDisconnected() {}
    void OnReconnected() {}

    std::vector<Message> ReadMessages(const char* sql, std::int32_t convId, std::optional<std::int64_t> below) const;
    void LoadConversation(std::int32_t convId);
    void EnsureMsgTable(std::int32_t convId) const;
    /// Stores and merges one conversation's entries of a reply; true when some were new.
    bool ProcessMsgs(std::int32_t convId, const engine::ValueList* entries, std::int64_t minMsgId, bool isNewMsg);
    /// Stores the messages in one transaction and drops from the list those already stored.
    bool SaveMsgs(std::vector<Message>& msgs, std::int64_t minMsgId, std::int32_t convId, bool countUnread);
    void MergeMsg(std::int32_t convId, const std::vector<Message>& msgs, bool isNewMsg);
    static std::string ClientId();

    std::map<std::int32_t, std::vector<Message>> AllMsgs;
    std::map<std::int32_t, std::int32_t> UnreadMsgCount;
    std::map<std::int32_t, std::int64_t> MinMsgId;
    std::optional<std::string> _recordTableName;
    bool _initialised = false;
};

} // namespace Zarn::Realtime

// The chat's realtime commands. A conversation is synced from the largest id the client stores,
// so that a client back from a dropped link gets every message it missed, in order; older history
// comes a page at a time. Only a member reads a conversation; the world room is open to every
// signed-in client, which joins it after each login.
#include "services/game/social/chat/chat_friends.h"
#include "services/game/social/chat/chat_links.h"
#include "services/game/social/chat/chat_store.h"
#include "services/realtime/realtime_commands.h"
#include "services/server_context.h"

#include "engine/base/value_list.h"

namespace Zarn::Services {
namespace {

constexpr std::int32_t kBadArguments = 400;
constexpr std::int32_t kNotYours = 403;
constexpr std::int32_t kNoSuchRoom = 404;

void Refuse(RealtimeCommand& command, std::int32_t code, const std::string& why) {
    command.reply.Set("code", code);
    command.reply.Set("msg", why);
}

std::optional<std::int64_t> Int(const engine::ValueDict& message, const char* key) {
    const engine::Value* value = message.Find(key);
    if (value == nullptr || !value->IsInteger())
        return std::nullopt;
    return value->ToInt64();
}

std::optional<std::int32_t> ConvId(std::int64_t value) {
    if (value <= 0 || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

/// Message entries as the channel sends them; the room names its id "msgId", a conversation "id".
engine::Value Entries(const std::vector<ChatEntry>& entries, const char* idKey = "id") {
    auto list = std::make_shared<engine::ValueList>();
    for (const ChatEntry& entry : entries) {
        auto item = std::make_shared<engine::ValueDict>();
        item->Set(idKey, entry.id);
        item->Set("from", entry.from);
        item->Set("data", entry.data);
        item->Set("timestamp", entry.timestamp);
        list->Add(engine::Value(item));
    }
    return engine::Value(list);
}

engine::Value Conversation(ChatStore& store, std::int32_t convId, const std::vector<ChatEntry>& msgs) {
    auto conv = std::make_shared<engine::ValueDict>();
    conv->Set("msgs", Entries(msgs));
    conv->Set("minMsgId", store.MinMsgId(convId));
    return engine::Value(conv);
}

/// The caller's player, or a refusal when the client id names none.
std::optional<std::int64_t> Caller(RealtimeCommand& command) {
    const auto player = ChatLinks::PlayerOf(command.clientId);
    if (!player)
        Refuse(command, kNotYours, "the client id names no player");
    return player;
}

void SyncConvsMsg(RealtimeCommand& command) {
    const auto me = Caller(command);
    if (!me)
        return;
    const engine::Value* conv = command.message.Find("conv");
    const auto wanted = conv != nullptr ? conv->AsDict() : nullptr;
    if (wanted == nullptr)
        return Refuse(command, kBadArguments, "conv is not an object");
    ChatStore store(command.server.Database());
    std::vector<std::pair<std::int32_t, std::int64_t>> convs;
    for (const auto& entry : *wanted) {
        std::optional<std::int32_t> convId;
        try {
            std::size_t used = 0;
            const long long id = std::stoll(entry.key, &used);
            convId = used == entry.key.size() ? ConvId(id) : std::nullopt;
        } catch (const std::exception&) {
        }
        if (!convId || !entry.value.IsInteger())
            return Refuse(command, kBadArguments, "a conversation id or local id is not a whole number");
        // A conversation that is not the caller's fails the whole sync: nothing is answered for it.
        if (!ChatMembers::IsMember(command.server, *convId, *me))
            return Refuse(command, kNotYours, "not the caller's conversation");
        convs.emplace_back(*convId, entry.value.ToInt64());
    }
    auto data = std::make_shared<engine::ValueDict>();
    for (const auto& [convId, localId] : convs)
        data->Set(std::to_string(convId), Conversation(store, convId, store.After(convId, localId)));
    command.reply.Set("data", engine::Value(data));
}

/// The one conversation a command names, when it is the caller's.
std::optional<std::int32_t> OwnConversation(RealtimeCommand& command, ChatStore& store) {
    const auto me = Caller(command);
    if (!me)
        return std::nullopt;
    const auto raw = Int(command.message, "convId");
    const auto convId = raw ? ConvId(*raw) : std::nullopt;
    if (!convId) {
        Refuse(command, kBadArguments, "convId is not a conversation id");
        return std::nullopt;
    }
    if (!ChatMembers::IsMember(command.server, *convId, *me)) {
        Refuse(command, kNotYours, "not the caller's conversation");
        return std::nullopt;
    }
    return convId;
}

void Answer(RealtimeCommand& command, ChatStore& store, std::int32_t convId, const std::vector<ChatEntry>& msgs) {
    auto data = std::make_shared<engine::ValueDict>();
    data->Set(std::to_string(convId), Conversation(store, convId, msgs));
    command.reply.Set("data", engine::Value(data));
}

void SyncConvMsg(RealtimeCommand& command) {
    ChatStore store(command.server.Database());
    const auto convId = OwnConversation(command, store);
    if (!convId)
        return;
    const auto localId = Int(command.message, "localId");
    if (!localId)
        return Refuse(command, kBadArguments, "localId is not a whole number");
    Answer(command, store, *convId, store.After(*convId, *localId));
}

void GetMoreMsg(RealtimeCommand& command) {
    ChatStore store(command.server.Database());
    const auto convId = OwnConversation(command, store);
    if (!convId)
        return;
    const auto msgId = Int(command.message, "msgId");
    if (!msgId)
        return Refuse(command, kBadArguments, "msgId is not a whole number");
    Answer(command, store, *convId, store.Before(*convId, *msgId));
}

/// The room a command names: only the world room exists.
bool WorldRoom(RealtimeCommand& command) {
    const engine::Value* room = command.message.Find("convId");
    if (room != nullptr && room->Is<std::string>() && room->Get<std::string>() == kWorldChatRoom)
        return true;
    Refuse(command, kNoSuchRoom, "no such chat room");
    return false;
}

void JoinCR(RealtimeCommand& command) {
    if (!WorldRoom(command) || !Caller(command))
        return;
    ChatStore store(command.server.Database());
    store.JoinRoom(kWorldChatRoom, command.clientId);
    const engine::Value* history = command.message.Find("getHistoryMsg");
    if (history != nullptr && history->Is<bool>() && history->Get<bool>())
        command.reply.Set("historyMsg", Entries(store.RoomHistory(kWorldChatRoom), "msgId"));
}

void GetCRHistoryMsg(RealtimeCommand& command) {
    if (!WorldRoom(command) || !Caller(command))
        return;
    command.reply.Set("historyMsg", Entries(ChatStore(command.server.Database()).RoomHistory(kWorldChatRoom), "msgId"));
}

const RealtimeCommandEntry kSyncConvsMsg("SyncConvsMsg", &SyncConvsMsg);
const RealtimeCommandEntry kSyncConvMsg("SyncConvMsg", &SyncConvMsg);
const RealtimeCommandEntry kGetMoreMsg("GetMoreMsg", &GetMoreMsg);
const RealtimeCommandEntry kJoinCR("JoinCR", &JoinCR);
const RealtimeCommandEntry kGetCRHistoryMsg("GetCRHistoryMsg", &GetCRHistoryMsg);

} // namespace
} // namespace Zarn::Services

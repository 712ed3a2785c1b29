// A chat message as another player's client wrote it and the realtime server passed it on: the
// body text, read the way the chat lists read it, and a reply's conversations, stored and merged
// the way the message store keeps them. Whatever the bytes hold, the receiver's own keys never
// come from the sender, a body written back reads the same, and a conversation that arrives twice
// is stored, listed and counted once.

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_client.h"
#include "game/core/storage/sqlite_helper.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/social/chat/im_mgr.h"
#include "game/social/chat/message.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace {

using Zarn::Realtime::ChatMessageExtensions;
using Zarn::Realtime::IMMgr;

cw_fuzz::ClientWorld world("cw_fuzz_chat_body");
IMMgr* store = nullptr;

void CheckBody(const std::string& text) {
    const auto body = ChatMessageExtensions::ParseReceivedBody(text);
    if (body == nullptr)
        return;
    for (const char* key : {"SenderId", "ServerTimestamp", "_type"})
        cw_fuzz::Check(!body->Contains(key), "a receiver's key came from the sender");
    // Whatever a list reads from a body of the wrong shape, it takes the default and goes on.
    (void)ChatMessageExtensions::ReadOrDefault<std::string>(*body, "TextContent", "");
    (void)ChatMessageExtensions::ReadOrDefault<std::int32_t>(*body, "SenderTeamId", 0);
    (void)ChatMessageExtensions::ReadOrDefault<std::int64_t>(*body, "ServerTimestamp", 0);
    (void)ChatMessageExtensions::ReadOrDefault<bool>(*body, "IsVip", false);
    const std::string written = engine::Json::Write(engine::Value(body));
    const auto again = ChatMessageExtensions::ParseReceivedBody(written);
    cw_fuzz::Check(again != nullptr && engine::Json::Write(engine::Value(again)) == written,
                   "a body written back reads otherwise");

    // A stored message answers for its sender and time with the server's values.
    Zarn::Realtime::Message message("im_msg_fuzz");
    message.id = 31;
    message.SenderId = 42;
    message.CreateAt = 1700000000;
    message.Content = text;
    message.WrapperMsg();
    cw_fuzz::Check(message.MsgDict() != nullptr, "a body that parses was not listed");
    const auto& listed = *message.MsgDict();
    cw_fuzz::Check(ChatMessageExtensions::ReadOrDefault<std::int32_t>(listed, "SenderId", 0) == 42,
                   "the sender of a stored message is not the server's");
    cw_fuzz::Check(ChatMessageExtensions::ReadOrDefault<std::int64_t>(listed, "ServerTimestamp", 0) ==
                       1700000000LL * 1000,
                   "the time of a stored message is not the server's");
}

void CheckStore(const engine::Value& data) {
    const auto convs = data.AsDict();
    if (convs == nullptr)
        return;
    std::vector<std::int32_t> ids;
    for (const auto& entry : *convs) {
        try {
            std::size_t used = 0;
            const long long id = std::stoll(entry.key, &used);
            if (used == entry.key.size() && id >= INT32_MIN && id <= INT32_MAX)
                ids.push_back(static_cast<std::int32_t>(id));
        } catch (const std::exception&) {
        }
    }
    try {
        store->ProcessConvs(data, true);
        std::vector<std::int32_t> unread;
        std::vector<std::size_t> listed;
        for (std::int32_t id : ids) {
            unread.push_back(store->GetUnreadMsgCount(id));
            const auto* msgs = store->GetMsgs(id);
            listed.push_back(msgs == nullptr ? 0 : msgs->size());
            if (msgs != nullptr && !msgs->empty()) {
                cw_fuzz::Check(msgs->back().id <= store->LargestLocalId(id), "a listed message is not stored");
                for (std::size_t i = 1; i < msgs->size(); ++i)
                    cw_fuzz::Check((*msgs)[i - 1].id < (*msgs)[i].id, "a conversation lists out of order or twice");
            }
        }
        const auto added = store->ProcessConvs(data, true);
        cw_fuzz::Check(added.empty(), "messages that arrived twice were added twice");
        for (std::size_t i = 0; i < ids.size(); ++i) {
            cw_fuzz::Check(store->GetUnreadMsgCount(ids[i]) == unread[i], "messages that arrived twice counted twice");
            const auto* msgs = store->GetMsgs(ids[i]);
            cw_fuzz::Check((msgs == nullptr ? 0 : msgs->size()) == listed[i],
                           "messages that arrived twice were listed twice");
        }
    } catch (const std::exception& error) {
        // One malformed entry must not cost the reply's other messages.
        engine::Log::Exception(error, "fuzz chat store");
        cw_fuzz::Check(false, "a reply's conversations threw");
    }
    // Each input starts from an empty store.
    const auto db = Zarn::SqliteHelperMgr::Helper();
    for (std::int32_t id : ids)
        db->ExecuteSql("DROP TABLE IF EXISTS " + Zarn::SqliteHelper::QuoteIdentifier(store->GetMsgTableName(id)),
                       false);
    db->ExecuteSql("DELETE FROM " + Zarn::SqliteHelper::QuoteIdentifier(store->RecordTableName()), false);
    store->Logout();
    store->Init();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world.Start();
    engine::GameObject& realtime = engine::GameObject::Create("Realtime");
    realtime.AddComponent<Zarn::Realtime::Realtime>();
    realtime.AddComponent<Zarn::Realtime::RealtimeMgr>().ClientId = "fuzz";
    store = &engine::GameObject::Create("IM").AddComponent<IMMgr>();
    store->Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckBody(text);
    if (const auto parsed = engine::Json::TryParse(text))
        CheckStore(*parsed);
    world.RunFrame();
    return 0;
}

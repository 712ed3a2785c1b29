#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// Builds the body of an outgoing chat message: the text as typed and who sends it, with the
/// team's keys only while the sender is in a team. The server adds sender, id and time.
class MessageUtils {
public:
    static engine::ValueDict GetChatMsg(const std::string& text);
};

} // namespace Zarn

namespace Zarn::Realtime {

/// Reads the fields of a chat message body by canonical name. A body may hold a field under its
/// long key, the short key of the current writer or the key added on receipt; the alias table
/// maps each canonical name to those keys, tried in order, and only when the name itself is
/// absent. Whole numbers arrive as 64-bit integers and are narrowed when they fit.
///
///     GetMessageContent(body, "SenderId", 0)      // "from", then "_sendId", "_senderId", "_sid"
///
/// `GetMessageContent` raises a cast failure for a value of another type; the chat lists and
/// rows read with `ReadOrDefault`, which takes the default instead, so that one malformed body
/// from another player cannot break every rebuild of a list. A JSON null reads as absent.
class ChatMessageExtensions {
public:
    static bool GetMessageContent(const engine::ValueDict& map, std::string_view key, bool defaultValue);
    static std::int32_t GetMessageContent(const engine::ValueDict& map, std::string_view key,
                                          std::int32_t defaultValue);
    static std::int64_t GetMessageContent(const engine::ValueDict& map, std::string_view key,
                                          std::int64_t defaultValue);
    static std::string GetMessageContent(const engine::ValueDict& map, std::string_view key,
                                         const std::string& defaultValue);
    static std::string GetMessageContent(const engine::ValueDict& map, std::string_view key, const char* defaultValue) {
        return GetMessageContent(map, key, std::string(defaultValue));
    }

    template <typename T>
    static T ReadOrDefault(const engine::ValueDict& map, std::string_view key, const T& defaultValue);
    static std::string ReadOrDefault(const engine::ValueDict& map, std::string_view key, const char* defaultValue) {
        return ReadOrDefault<std::string>(map, key, defaultValue);
    }

    /// Parses a received body; none when the text is not a JSON object. The keys that only the
    /// receiver may set ("SenderId", "ServerTimestamp" and the local entries' "_type") are removed,
    /// so that what the sender wrote cannot stand in for the server's sender and time.
    static std::shared_ptr<engine::ValueDict> ParseReceivedBody(const std::string& text);

private:
    /// The value read for the key: its own entry, else the first alias present; null for none.
    static const engine::Value* Find(const engine::ValueDict& map, std::string_view key);
};

} // namespace Zarn::Realtime

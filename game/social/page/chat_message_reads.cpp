#include "game/social/page/chat_message_reads.h"

#include "engine/base/ordered_dict.h"
#include "game/social/chat/chat_message_extensions.h"

namespace ZarnGUI {

using Zarn::Realtime::ChatMessageExtensions;

std::int64_t ChatMessageReads::Int(const engine::ValueDict& message, std::string_view key, std::int64_t fallback) {
    return ChatMessageExtensions::ReadOrDefault(message, key, fallback);
}

std::string ChatMessageReads::Text(const engine::ValueDict& message, std::string_view key) {
    return ChatMessageExtensions::ReadOrDefault(message, key, std::string());
}

} // namespace ZarnGUI

/*
 * Looks up one message key at a time, in two steps: find the value, then convert it, with a
 * default should either step fail.
 */
#include "game/social/page/chat_message_reads.h"

#include "engine/base/ordered_dict.h"

namespace ZarnGUI {

std::int64_t ChatMessageReads::Int(const engine::ValueDict& message, std::string_view key, std::int64_t fallback) {
    const engine::Value* value = message.Find(key);
    if (value == nullptr || !value->IsInteger())
        return fallback;
    // An integer that TryToInt64 cannot give also becomes the fallback.
    return value->TryToInt64().value_or(fallback);
}

std::string ChatMessageReads::Text(const engine::ValueDict& message, std::string_view key) {
    const engine::Value* value = message.Find(key);
    if (value == nullptr)
        return {};
    return value->TryGet<std::string>().value_or(std::string());
}

} // namespace ZarnGUI

#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZarnGUI {

/// Reads of a chat message's keys that never throw: another player wrote the body, so a key
/// that is missing or holds a value of the wrong kind reads as the default.
struct ChatMessageReads {
    static std::int64_t Int(const engine::ValueDict& message, std::string_view key, std::int64_t fallback);
    static std::string Text(const engine::ValueDict& message, std::string_view key);
};

} // namespace ZarnGUI

/*
 * Turns a stored message into the parsed body that pages read, and into a line of text.
 */
#include "game/social/chat/message.h"

#include "game/social/chat/chat_message_extensions.h"

#include <limits>

namespace Zarn::Realtime {

void Message::WrapperMsg() {
    _msgDict = ChatMessageExtensions::ParseReceivedBody(Content);
    if (_msgDict == nullptr)
        return;
    // A time too far out to hold in milliseconds reads as none.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
    // The bound is checked before multiplying, as signed overflow is undefined; 1700000000 seconds
    // become 1700000000000 milliseconds.
    _msgDict->Set("_stm", CreateAt > kLimit || CreateAt < -kLimit ? std::int64_t{0} : CreateAt * 1000);
    _msgDict->Set("from", SenderId);
    _msgDict->Set("msgId", id);
}

std::string Message::ToString() const {
    return "id:" + std::to_string(id) + ", SenderId:" + std::to_string(SenderId) + ",  Content:" + Content +
           ", CreateAt:" + std::to_string(CreateAt);
}

} // namespace Zarn::Realtime

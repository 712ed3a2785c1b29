#include "game/social/chat/message.h"

#include "game/social/chat/chat_message_extensions.h"

namespace Zarn::Realtime {

void Message::WrapperMsg() {
    _msgDict = ChatMessageExtensions::ParseReceivedBody(Content);
    if (_msgDict == nullptr)
        return;
    _msgDict->Set("_stm", CreateAt * 1000);
    _msgDict->Set("from", SenderId);
    _msgDict->Set("msgId", id);
}

std::string Message::ToString() const {
    return "id:" + std::to_string(id) + ", SenderId:" + std::to_string(SenderId) + ",  Content:" + Content +
           ", CreateAt:" + std::to_string(CreateAt);
}

} // namespace Zarn::Realtime

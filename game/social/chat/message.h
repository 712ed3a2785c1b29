#pragma once

#include "game/core/storage/db_model.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn::Realtime {

/// One stored message of a friend or team conversation: a row of the conversation's own table,
/// whose id is the server's message id, unique and rising within the conversation. The body is
/// kept as the JSON text it came as; `WrapperMsg` parses it for the pages.
class Message : public DBModel<Message> {
public:
    using DBModel::DBModel;

    std::int32_t SenderId = 0;
    std::string Content;
    /// The server's time of the message, in Unix seconds.
    std::int64_t CreateAt = 0;

    /// Parses `Content` into the body the pages read and adds the receipt keys: "_stm" (the time
    /// in milliseconds), "from" (the sender) and "msgId". A body that is no JSON object leaves
    /// none, and such a message is not listed.
    void WrapperMsg();
    const std::shared_ptr<engine::ValueDict>& MsgDict() const { return _msgDict; }
    std::string ToString() const;

private:
    std::shared_ptr<engine::ValueDict> _msgDict;
};

} // namespace Zarn::Realtime

/*
 * Answers the mail page's row interface straight from the row's own fields, so a status the
 * handler changes shows at the next call, and formats the whole row as one line for logs.
 */
#include "game/mail/sys_mail.h"

#include <fmt/core.h>

namespace Zarn {

std::int32_t SysMail::GetReadStatus() const {
    return ReadStatus;
}
std::string SysMail::GetTitle() const {
    return Title;
}
std::string SysMail::GetContent() const {
    return Content;
}
std::int32_t SysMail::GetCreateAt() const {
    return CreateAt;
}
std::int32_t SysMail::GetSenderId() const {
    return SenderId;
}
std::int64_t SysMail::GetId() const {
    return id;
}

std::string SysMail::ToString() const {
    return fmt::format("id:{}, 标题:{}, 内容:{}, 附件:{}, 时间戳: {}, ReadStatus:{}, ReceiveStatus:{}", id, Title,
                       Content, Attachment, CreateAt, ReadStatus, ReceiveStatus);
}

} // namespace Zarn

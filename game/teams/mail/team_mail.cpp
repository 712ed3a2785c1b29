#include "game/teams/mail/team_mail.h"

#include <fmt/core.h>

namespace Zarn {

std::int32_t TeamMail::GetReadStatus() const {
    return ReadStatus;
}
std::string TeamMail::GetTitle() const {
    return Title;
}
std::string TeamMail::GetContent() const {
    return Content;
}
std::int32_t TeamMail::GetCreateAt() const {
    return CreateAt;
}
std::int32_t TeamMail::GetSenderId() const {
    return SenderId;
}
std::int64_t TeamMail::GetId() const {
    return id;
}

std::string TeamMail::ToString() const {
    return fmt::format("id:{}, 标题:{}, 内容:{}, SenderTitle:{}, SenderName:{}, CreateAt:{}", id, Title, Content,
                       SenderTitle, SenderName, CreateAt);
}

} // namespace Zarn

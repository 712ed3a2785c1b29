#pragma once

#include "game/core/storage/db_model.h"
#include "game/mail/mail_status.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// A mail the team's commander or a deputy sent to every member. Its fields are the columns of
/// the player's team-mail table and the keys of a mail in a reply; `id` is the server's mail id.
struct TeamMail : DBModel<TeamMail>, IMail {
    using DBModel::DBModel;

    std::string SenderName;
    /// The sender's `TeamTitleEnum` value when he sent it.
    std::int32_t SenderTitle = 0;
    std::string Title;
    std::string Content;
    std::int32_t CreateAt = 0;
    std::int32_t ReceiverId = 0;
    std::int32_t SenderId = 0;
    std::int32_t ReadStatus = MailStatus::kUnread;

    std::int32_t GetReadStatus() const override;
    std::string GetTitle() const override;
    std::string GetContent() const override;
    std::int32_t GetCreateAt() const override;
    std::int32_t GetSenderId() const override;
    std::int64_t GetId() const override;
    /// For logs.
    std::string ToString() const;
};

} // namespace Zarn

#pragma once

#include "game/core/storage/db_model.h"
#include "game/mail/mail_status.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// A mail the game server sent the player, some with a reward attachment. Its fields are the
/// columns of the player's system-mail table and the keys of a mail in a reply; `id` is the
/// server's mail id.
struct SysMail : DBModel<SysMail>, IMail {
    using DBModel::DBModel;

    /// Plain text, or a language-text key beginning "MT_".
    std::string Title;
    /// Plain text, a language-text key beginning "MC_", or "@@:" and a JSON object.
    std::string Content;
    std::int32_t CreateAt = 0;
    std::int32_t ReceiverId = 0;
    std::int32_t SenderId = 0;
    std::int32_t ReadStatus = MailStatus::kUnread;
    /// The attachment's rewards, "key:amount" joined by ","; empty without one.
    std::string Attachment;
    /// As the server gives it; the client keeps it and never reads it.
    std::int32_t Type = 0;
    std::int32_t ReceiveStatus = MailStatus::kNothingToReceive;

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

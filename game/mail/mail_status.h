#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// The states every mail table keeps: whether a mail was read, and whether its attachment waits
/// to be received. The numbers are stored in the players' tables, so they never change.
namespace MailStatus {
constexpr std::int32_t kUnread = 0;
constexpr std::int32_t kRead = 1;
constexpr std::int32_t kNothingToReceive = 0;
constexpr std::int32_t kAttachmentWaiting = 1;
constexpr std::int32_t kReceived = 2;
} // namespace MailStatus

/// What the mail page shows of a mail row, whichever box it comes from.
class IMail {
public:
    virtual ~IMail() = default;
    virtual std::int32_t GetReadStatus() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual std::string GetContent() const = 0;
    virtual std::int32_t GetCreateAt() const = 0;
    virtual std::int32_t GetSenderId() const = 0;
    virtual std::int64_t GetId() const = 0;
};

} // namespace Zarn

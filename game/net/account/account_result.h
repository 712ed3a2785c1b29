#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// A reply of the account service: 0 is success; the client itself gives -99999 (no link, or
/// the time limit) and -99998 (a reply it cannot read). A reply object without "code" under a
/// success status is a success.
struct AccountResult {
    static constexpr std::int32_t kTransportFailure = -99999;
    static constexpr std::int32_t kUnreadable = -99998;

    std::int32_t code = 0;
    std::optional<std::string> msg;
    std::string userId;
    std::string session;
    std::string username;

    bool Success() const { return code == 0; }

    /// Reads a reply body; `httpError` is whether it came with an error status, where a body
    /// without "code" cannot be taken for a success. Nothing for a body it cannot read.
    static std::optional<AccountResult> Parse(std::string_view body, bool httpError);
};

} // namespace Zarn

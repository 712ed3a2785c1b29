#pragma once

#include <cstdint>

namespace Zarn::Services {

/// The account service's own reply codes. 0 is success; the client shows the others through the
/// language keys "AcountResult_" followed by the number.
enum class AccountCode : std::int32_t {
    Ok = 0,
    WrongAccountOrPassword = 201,
    AccountExists = 202,
    CodeInvalid = 203,
    CodeExpired = 204,
    SessionInvalid = 205,
    BadRequest = 206,
    AlreadyBound = 207,
    TooManyAttempts = 208,
    Unavailable = 209,
    EmailNotVerified = 216,
};

} // namespace Zarn::Services

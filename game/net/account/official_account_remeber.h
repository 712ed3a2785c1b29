#pragma once

#include <optional>
#include <string>

namespace Zarn {

/// The session token and user name of the last official-account login, so that the next start
/// logs in without the password. The token is kept in the device's protected store, never in the
/// preference file; a token that an earlier version left there (as Base64) moves over on first read.
class OfficialAccountRemeber {
public:
    static constexpr const char* kSessionName = "OfficialSessionToken";
    static constexpr const char* kUserNameKey = "OfficialUserName";

    /// An empty token is ignored.
    static void RememberSession(const std::optional<std::string>& token);
    static void RememberUserName(const std::string& userName);
    static std::string GetUserName();
    static std::optional<std::string> GetSession();
    /// Forgets the token; the user name stays.
    static void Clear();
};

} // namespace Zarn

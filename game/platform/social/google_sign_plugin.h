#pragma once

#include <optional>
#include <string>

namespace Zarn {

/// The device's Google sign-in kit, which answers through the scene object named at `Init`
/// ("GoogleSignInSuccess" with the account's JSON, "GoogleSignInFailed" with an error text). A
/// desktop has no such kit: nobody is ever signed in, and a sign-in is answered "unavailable"
/// through the failure path at once.
class GoogleSignPlugin {
public:
    static constexpr const char* kUnavailable = "unavailable";

    static void Init(const std::string& receiverName);
    static void SignIn();
    static void SilentSignIn();
    static void SignOut();
    static bool IsSignedIn() { return false; }
    /// None while nobody is signed in.
    static std::optional<std::string> GetAccountId() { return std::nullopt; }

private:
    static inline std::string _receiver;
};

} // namespace Zarn

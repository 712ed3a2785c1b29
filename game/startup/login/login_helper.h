#pragma once

#include <functional>
#include <string>

namespace Zarn {

class UserAccountMgr;

/// Signs the player in to the account service when the login scene asks, and hands the result
/// to it. By the platform and the way the player logged in last time it logs in again without
/// asking (a remembered official session) or shows the account login page; every successful
/// path ends in `CallLevel1AccountLoginSuccess`.
class LoginHelper {
public:
    using Action = std::function<void()>;

    static Zarn::UserAccountMgr& UserAccountMgr();
    static void PlatformCheck();
    /// The China builds' sign-in through the channel service, once the state service has it open.
    static void ChannelSdkLogin();
    static bool ShowAccountLoginTip();
    static void SessionLogin(const std::string& sessionToken, bool revoke, Action failure);
    /// The account login of every guest and external account. It stores no login type: its
    /// callers store one first.
    static void ThirdPartLogin(const std::string& accountId, const std::string& thirdPart,
                               bool thirdPartAccountAsUserId, bool revoke, Action failure, Action success);
    static void CallLevel1AccountLoginSuccess();
    /// Shows the account login page, in the login scene only.
    static void ShowAccountLoginPage();
    /// The account login page again, when an account page gave up (a refused binding, a closed
    /// mail notice) and no other account page or dialog is left for the player to answer.
    static void ShowAccountLoginPageWhenNoneUp();
    static void ShowBindingPage();
    /// The maintenance notice whose one button quits the game.
    static void ShowMaintainQuitPage();
};

} // namespace Zarn

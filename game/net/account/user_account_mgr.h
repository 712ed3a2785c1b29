#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/net/account/account_result.h"
#include "game/net/account/user_account_settings.h"

#include <functional>
#include <optional>
#include <string>

namespace Zarn {

/// The client of the account service and the only code that talks to it: one operation per
/// request, each a JSON POST to a path under "/user/" with the extras every request carries,
/// calling back exactly once, on the main thread on a later frame, with an `AccountResult`.
/// A login reply that succeeds without a proper user id (missing or under 32 characters) is
/// handed back as the unreadable reply it is (-99998); a longer id, an account whose deletion is
/// pending, passes unchanged. Passwords, tokens, codes and account or user ids never reach the log.
class UserAccountMgr : public engine::Component {
public:
    using Callback = std::function<void(const AccountResult&)>;

    std::optional<UserAccountSettings> Settings;
    std::function<std::optional<UserAccountSettings>(const std::string&)> SettingsLoader;
#ifdef NDEBUG
    bool ShowLog = false;
#else
    bool ShowLog = true;
#endif
    engine::ValueDict ExtraParams;
    bool ExtraParamCanReplaceParam = false;

    /// The client of the run: the one in the loaded scenes, else a new one on an object
    /// "UserAccountMgr" that survives scene loads, with the extras of this build.
    static UserAccountMgr& Get();

    void AddExtraParam(const engine::ValueDict& extras);
    void AddExtraParam(const std::string& key, engine::Value value);

    void Login(const std::string& phone, const std::string& password, bool revoke, Callback callback);
    void LoginEmail(const std::string& email, const std::string& password, bool revoke, Callback callback);
    void LoginWithSession(const std::string& sessionToken, bool revoke, Callback callback);
    void OneKeyLoginWithToken(const std::string& token, bool revoke, Callback callback);
    void ThirdPartLogin(const std::string& accountId, const std::string& thirdPart, bool thirdPartAccountAsUserId,
                        bool revoke, Callback callback);
    void RequestSmsCode(const std::string& phone, Callback callback);
    void SignUp(const std::string& phone, const std::string& smsCode, const std::string& password, Callback callback);
    void SignUpToBinding(const std::string& phone, const std::string& smsCode, const std::string& password,
                         Callback callback);
    void SignUpEmail(const std::string& email, const std::string& password, Callback callback);
    void VerifyEmail(const std::string& email, Callback callback);
    void LoginEmailToBinding(const std::string& email, const std::string& password, Callback callback);
    void ForgotPassword(const std::string& phone, Callback callback);
    /// `phone` is the number `ForgotPassword` sent the code to: the service counts wrong codes
    /// against it.
    void ResetPassword(const std::string& phone, const std::string& smsCode, const std::string& newPassword,
                       Callback callback);
    void ResetPasswordEmail(const std::string& email, Callback callback);
    void BindingAcount(const std::string& phone, const std::string& password, const std::string& userId,
                       Callback callback);
    void BindingAcountEmail(const std::string& email, const std::string& password, const std::string& userId,
                            Callback callback);
    void BindingAccountWithSession(const std::string& session, const std::string& userId, Callback callback);
    void UnregisterOfficialAccount(const std::string& sessionToken, const std::string& userId, Callback callback);
    void UnregisterThirdPartAccount(const std::string& accountId, const std::string& thirdPart,
                                    const std::string& userId, Callback callback);

    /// The body as sent: the fields, then the extras merged in.
    engine::ValueDict AddExtra(engine::ValueDict body) const;
    /// Whole seconds from UTC to local time, rounded up.
    static std::int64_t ZoneSeconds();

private:
    void CheckUserAccountSettings();
    const std::string& Game();
    void Send(std::string_view path, engine::ValueDict body, bool isLogin, Callback callback);
    engine::Routine Exchange(std::string url, std::string body, int timeout, bool isLogin, Callback callback);
};

} // namespace Zarn

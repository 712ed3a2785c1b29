#include "game/net/account/user_account_mgr.h"

#include "game/data/config/about.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/net/http_transport.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/base/dont_destroy.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loader.h"
#include "game/data/config/game_config.h"
#include "game/net/log_mask.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace Zarn {
namespace {

constexpr std::size_t kUserIdLength = 32;

engine::ValueDict Fields(std::initializer_list<std::pair<const char*, engine::Value>> fields) {
    engine::ValueDict body;
    for (const auto& [key, value] : fields)
        body.Set(key, value);
    return body;
}

} // namespace

UserAccountMgr& UserAccountMgr::Get() {
    if (UserAccountMgr* existing = engine::Object::FindObjectOfType<UserAccountMgr>())
        return *existing;
    engine::GameObject& object = engine::GameObject::Create("UserAccountMgr");
    object.AddComponent<DontDestroy>();
    UserAccountMgr& client = object.AddComponent<UserAccountMgr>();
    client.SettingsLoader = [](const std::string& name) { return Loader::UserAccountSettingsLoader(name); };
    client.AddExtraParam("version", GameConfig::Version());
    client.AddExtraParam("platform", GameConfig::PlatformName());
    client.AddExtraParam("channel", GameConfig::ChannelId());
    client.AddExtraParam("language", static_cast<std::int32_t>(LanguageManager::CurrentLanguage));
    client.AddExtraParam("zone", ZoneSeconds());
    if (const auto about = About::Load())
        client.AddExtraParam("versionCode", about->VersionCode);
    if (ABManager::AssetBundleManifest) {
        client.AddExtraParam("abVersion", ABManager::AssetBundleManifest->Version);
        client.AddExtraParam("abVersionCode", ABManager::AssetBundleManifest->VersionCode);
    }
    return client;
}

std::int64_t UserAccountMgr::ZoneSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    utc.tm_isdst = 0;
    // timegm reads both broken-down times as UTC: their difference is the local offset.
    const double difference = std::difftime(timegm(&local), timegm(&utc));
    return static_cast<std::int64_t>(std::ceil(difference));
}

void UserAccountMgr::AddExtraParam(const engine::ValueDict& extras) {
    for (const auto& [key, value] : extras)
        ExtraParams.Set(key, value);
}

void UserAccountMgr::AddExtraParam(const std::string& key, engine::Value value) {
    ExtraParams.Set(key, std::move(value));
}

engine::ValueDict UserAccountMgr::AddExtra(engine::ValueDict body) const {
    for (const auto& [key, value] : ExtraParams) {
        if (!body.Contains(key))
            body.Set(key, value);
        else if (ExtraParamCanReplaceParam)
            body.Set(key, value);
        else
            engine::Log::Error("Extra Param Contain Exist Key : " + key);
    }
    return body;
}

void UserAccountMgr::CheckUserAccountSettings() {
    if (!Settings && SettingsLoader)
        Settings = SettingsLoader("UserAccountSettings");
    if (!Settings)
        throw engine::InvalidOperationError("_userAccountSettings not Loaded");
}

void UserAccountMgr::Send(std::string_view path, engine::ValueDict body, bool isLogin, Callback callback) {
    CheckUserAccountSettings();
    const std::string text =
        engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(AddExtra(std::move(body)))));
    if (ShowLog) {
        engine::Log::Info(fmt::format("Account request {}: {} bytes", path, text.size()));
        engine::Log::Debug(LogMask::Json(text));
    }
    StartRoutine(Exchange(Settings->Url(path), text, Settings->Timeout, isLogin, std::move(callback)));
}

engine::Routine UserAccountMgr::Exchange(std::string url, std::string body, int timeout, bool isLogin,
                                         Callback callback) {
    engine::HttpRequest request;
    request.url = url;
    request.method = "POST";
    request.body = std::move(body);
    request.contentType = "application/json";
    request.timeoutSeconds = timeout;
    const engine::HttpResponse response = co_await engine::HttpTransport::Default().Send(std::move(request));
    AccountResult result;
    if (response.failure == engine::HttpFailure::HttpStatus || response.Ok()) {
        if (ShowLog) {
            engine::Log::Info(
                fmt::format("Account reply {}: status {}, {} bytes", url, response.status, response.body.size()));
            engine::Log::Debug(url + "\n" + LogMask::Json(response.body));
        }
        const auto read = AccountResult::Parse(response.body, !response.Ok());
        result = read ? *read : AccountResult{AccountResult::kUnreadable};
        if (isLogin && result.Success() && result.userId.size() < kUserIdLength)
            result = AccountResult{AccountResult::kUnreadable};
    } else {
        if (ShowLog)
            engine::Log::Info(url + "\n" + response.error);
        result.code = AccountResult::kTransportFailure;
    }
    // The reply is never handed back in the frame that sent the request.
    co_await engine::NextFrame{};
    if (callback)
        callback(result);
}

const std::string& UserAccountMgr::Game() {
    CheckUserAccountSettings();
    return Settings->Game;
}

void UserAccountMgr::Login(const std::string& phone, const std::string& password, bool revoke, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/login",
         Fields(
             {{"phoneNumber", phone}, {"password", password}, {"game", Game()}, {"revokeUnregisterDirectly", revoke}}),
         true, std::move(callback));
}

void UserAccountMgr::LoginEmail(const std::string& email, const std::string& password, bool revoke, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/loginemail",
         Fields({{"email", email}, {"password", password}, {"game", Game()}, {"revokeUnregisterDirectly", revoke}}),
         true, std::move(callback));
}

void UserAccountMgr::LoginWithSession(const std::string& sessionToken, bool revoke, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/loginwithsession",
         Fields({{"sessionToken", sessionToken}, {"game", Game()}, {"revokeUnregisterDirectly", revoke}}), true,
         std::move(callback));
}

void UserAccountMgr::OneKeyLoginWithToken(const std::string& token, bool revoke, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/oneKeyloginwithtoken",
         Fields({{"token", token}, {"game", Game()}, {"revokeUnregisterDirectly", revoke}}), true, std::move(callback));
}

void UserAccountMgr::ThirdPartLogin(const std::string& accountId, const std::string& thirdPart,
                                    bool thirdPartAccountAsUserId, bool revoke, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/thirdpartlogin",
         Fields({{"accountId", std::string(engine::NumberParse::Trim(accountId))},
                 {"thirdPart", thirdPart},
                 {"game", Game()},
                 {"thirdPartAccountAsUserId", thirdPartAccountAsUserId},
                 {"revokeUnregisterDirectly", revoke}}),
         true, std::move(callback));
}

void UserAccountMgr::RequestSmsCode(const std::string& phone, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/requestSmsCode", Fields({{"phoneNumber", phone}}), false, std::move(callback));
}

void UserAccountMgr::SignUp(const std::string& phone, const std::string& smsCode, const std::string& password,
                            Callback callback) {
    CheckUserAccountSettings();
    Send("/user/signup",
         Fields({{"phoneNumber", phone}, {"password", password}, {"game", Game()}, {"smsCode", smsCode}}), false,
         std::move(callback));
}

void UserAccountMgr::SignUpToBinding(const std::string& phone, const std::string& smsCode, const std::string& password,
                                     Callback callback) {
    CheckUserAccountSettings();
    Send("/user/signuptobinding",
         Fields({{"phoneNumber", phone}, {"password", password}, {"game", Game()}, {"smsCode", smsCode}}), false,
         std::move(callback));
}

void UserAccountMgr::SignUpEmail(const std::string& email, const std::string& password, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/signupemail", Fields({{"email", email}, {"password", password}, {"game", Game()}}), false,
         std::move(callback));
}

void UserAccountMgr::VerifyEmail(const std::string& email, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/verifyemail", Fields({{"email", email}}), false, std::move(callback));
}

void UserAccountMgr::LoginEmailToBinding(const std::string& email, const std::string& password, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/loginemailtobinding", Fields({{"email", email}, {"password", password}, {"game", Game()}}), false,
         std::move(callback));
}

void UserAccountMgr::ForgotPassword(const std::string& phone, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/forgotpassword", Fields({{"phoneNumber", phone}}), false, std::move(callback));
}

void UserAccountMgr::ResetPassword(const std::string& phone, const std::string& smsCode, const std::string& newPassword,
                                   Callback callback) {
    CheckUserAccountSettings();
    Send("/user/resetpassword", Fields({{"newPassword", newPassword}, {"smsCode", smsCode}, {"phoneNumber", phone}}),
         false, std::move(callback));
}

void UserAccountMgr::ResetPasswordEmail(const std::string& email, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/resetpasswordwithemail", Fields({{"email", email}}), false, std::move(callback));
}

void UserAccountMgr::BindingAcount(const std::string& phone, const std::string& password, const std::string& userId,
                                   Callback callback) {
    CheckUserAccountSettings();
    Send("/user/bindingacount",
         Fields({{"phoneNumber", phone}, {"password", password}, {"game", Game()}, {"userId", userId}}), false,
         std::move(callback));
}

void UserAccountMgr::BindingAcountEmail(const std::string& email, const std::string& password,
                                        const std::string& userId, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/bindingacountemail",
         Fields({{"email", email}, {"password", password}, {"game", Game()}, {"userId", userId}}), false,
         std::move(callback));
}

void UserAccountMgr::BindingAccountWithSession(const std::string& session, const std::string& userId,
                                               Callback callback) {
    CheckUserAccountSettings();
    Send("/user/bindingacountwithsession", Fields({{"session", session}, {"game", Game()}, {"userId", userId}}), false,
         std::move(callback));
}

void UserAccountMgr::UnregisterOfficialAccount(const std::string& sessionToken, const std::string& userId,
                                               Callback callback) {
    CheckUserAccountSettings();
    Send("/user/unregisterofficialaccount",
         Fields({{"sessionToken", sessionToken}, {"userId", userId}, {"game", Game()}}), false, std::move(callback));
}

void UserAccountMgr::UnregisterThirdPartAccount(const std::string& accountId, const std::string& thirdPart,
                                                const std::string& userId, Callback callback) {
    CheckUserAccountSettings();
    Send("/user/unregisterthirdpartaccount",
         Fields({{"accountId", std::string(engine::NumberParse::Trim(accountId))},
                 {"thirdPart", thirdPart},
                 {"userId", userId},
                 {"game", Game()}}),
         false, std::move(callback));
}

} // namespace Zarn

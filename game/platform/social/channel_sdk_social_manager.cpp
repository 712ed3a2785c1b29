/*
 * Bridges callback-style sign-in to a channel service that answers later by text message. A
 * request stores its callback and starts a routine that waits for the service before calling it.
 * The answers arrive at the two external-call methods, which parse the text, read its code and act
 * on it. Sign-in and age queries each have one callback slot, so a newer request replaces the one
 * waiting. A success empties the slot before calling, while a failed sign-in leaves it filled.
 */
#include "game/platform/social/channel_sdk_social_manager.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/local/temp_data.h"
#include "game/net/account/identifys.h"
#include "game/platform/sdk/channel_sdk_android_binding.h"
#include "game/platform/sdk/channel_sdk_binding.h"
#include "game/platform/sdk/channel_sdk_utils.h"
#include "game/ui/pages/dialog_page.h"

#include <charconv>

namespace Zarn {

ChannelSdkSocialManager* ChannelSdkSocialManager::Inst() {
    return ComponentSingletonAC<ChannelSdkSocialManager>::Inst();
}

void ChannelSdkSocialManager::Construct() {
    // The object must carry the name registered with the service below, since the answers are
    // addressed by that name. It is also kept across scene loads, so an answer that comes after a
    // scene change still finds it.
    GetGameObject().SetName(kObjectName);
    ChannelSdkUtils::registerActionCallback(ChannelSdkUtils::ChannelSdkType::Init, kObjectName, "InitExternalCall");
    ChannelSdkUtils::registerActionCallback(ChannelSdkUtils::ChannelSdkType::User, kObjectName, "UserExternalCall");
    engine::Object::DontDestroyOnLoad(&GetGameObject());
    editorSocialId = Identifys::DeviceId().value_or(std::string());
}

// Drops both callbacks, so that nothing their owners captured is kept or called after release.
void ChannelSdkSocialManager::Release() {
    signCallback = nullptr;
    queryAntiAddictionCallback = nullptr;
}

bool ChannelSdkSocialManager::Authed() const {
    return ChannelSdkBinding::IsLogined();
}

std::string ChannelSdkSocialManager::GetUserId() const {
    return ChannelSdkBinding::GetUserId();
}

// Answers at once when already signed in, without touching a callback that is waiting. Otherwise
// the new callback takes the slot and the sign-in routine starts.
void ChannelSdkSocialManager::Authenticate(const std::string& custom, SignCallback callback) {
    engine::Log::Info("Authenticate : " + custom + " , " + (Authed() ? "True" : "False"));
    if (Authed()) {
        if (callback)
            callback(true, GetUserId());
        return;
    }
    // Stored before the routine starts, because the routine can fail before its first wait and
    // would then find no one to tell.
    signCallback = std::move(callback);
    StartRoutine(Login(custom));
}

// The text is taken by value: the routine can be suspended for many frames, and a reference to the
// caller's string could be dangling by then.
engine::Routine ChannelSdkSocialManager::Login(std::string custom) {
    if (!ChannelSdkAndroidBinding::Present()) {
        // No channel service on this device: nothing will ever answer, so say so now.
        LoginFailed(kUnavailable);
        co_return;
    }
    // Gives up control each frame until the service is started, so the game keeps running
    // meanwhile.
    while (!ChannelSdkBinding::IsInited())
        co_await engine::NextFrame{};
    // The agreement call is made only where the service has that method, and it comes before the
    // sign-in call.
    if (ChannelSdkBinding::IsSupportMethod("agreeUserAgreement"))
        ChannelSdkBinding::AgreeUserAgreement();
    // Only an Official build passes the custom text on; elsewhere it has no effect.
    if (GameConfig::GetPlatform() == Platform::Official)
        ChannelSdkBinding::LoginCustom(custom);
    else
        ChannelSdkBinding::Login();
}

// Only asks for the sign-out; the account switch follows when the service reports it to
// UserExternalCall.
void ChannelSdkSocialManager::Logout() {
    ChannelSdkBinding::Logout();
}

void ChannelSdkSocialManager::QueryAntiAddiction(AgeCallback callback) {
    queryAntiAddictionCallback = std::move(callback);
    ChannelSdkBinding::QueryAntiAddition();
}

// Retry starts the service again, and that attempt is answered through InitExternalCall too, so
// another failure brings the dialog back.
void ChannelSdkSocialManager::ShowInitFailedDialog() {
    ZarnGUI::DialogPage::Show("Tip", "LoginFailed", "", "Retry", [] { ChannelSdkBinding::Init(); }, false, false);
}

void ChannelSdkSocialManager::InitExternalCall(const std::string& message) {
    engine::Log::Info("InitExternalCall(" + message + ")");
    const auto result = ChannelSdkUtils::stringToDictionary(message);
    // A message without a readable code counts as a failed start, since an empty optional is
    // unequal to the success code.
    if (ChannelSdkUtils::ReadCode(result) != static_cast<std::int32_t>(ChannelSdkCode::CODE_INIT_SUCCESS))
        ShowInitFailedDialog();
}

void ChannelSdkSocialManager::UserExternalCall(const std::string& message) {
    engine::Log::Info("UserExternalCall(" + message + ")");
    const auto result = ChannelSdkUtils::stringToDictionary(message);
    // Here an unreadable code is ignored, unlike in InitExternalCall, because it cannot be matched
    // to any request.
    const std::optional<std::int32_t> code = ChannelSdkUtils::ReadCode(result);
    if (!code)
        return;
    const auto found = result.find("msg");
    const std::string text = found != result.end() ? found->second : std::string();
    // On the YYB channel a failed, cancelled or timed-out sign-in and a finished sign-out are
    // deliberately passed over below; the other codes are handled alike on each channel.
    const bool yyb = GameConfigExtensions::IsYYBChannel();
    switch (static_cast<ChannelSdkCode>(*code)) {
    case ChannelSdkCode::CODE_UNINIT:
        ShowInitFailedDialog();
        break;
    case ChannelSdkCode::CODE_LOGIN_SUCCESS:
        LoginSuccess(text);
        break;
    case ChannelSdkCode::CODE_LOGIN_FAIL:
    case ChannelSdkCode::CODE_LOGIN_CANCEL:
    case ChannelSdkCode::CODE_LOGIN_TIMEOUT:
        if (!yyb)
            LoginFailed(text);
        break;
    case ChannelSdkCode::CODE_LOGOUT_SUCCESS:
        if (!yyb)
            Utils::SwitchAccount();
        break;
    case ChannelSdkCode::CODE_EXIT:
        Utils::QuitGame();
        break;
    case ChannelSdkCode::CODE_QUERYANTIADDICTION_SUCCESS: {
        // The whole text must be a number: "17" gives 17, while "17a", an empty text or a number
        // too large for an int gives 0. The query still counts as answered, so the callback gets
        // true with that age.
        int age = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), age);
        if (error != std::errc() || end != text.data() + text.size())
            age = 0;
        // The slot is emptied before the call, so a repeated answer is not delivered twice and a
        // new query made inside the callback keeps its own callback.
        if (auto callback = std::exchange(queryAntiAddictionCallback, nullptr))
            callback(true, age);
        break;
    }
    case ChannelSdkCode::CODE_QUERYANTIADDICTION_FAIL:
        if (auto callback = std::exchange(queryAntiAddictionCallback, nullptr))
            callback(false, 0);
        break;
    // Ends the sign-in as failed, with the code's name as the message in place of the service's
    // text.
    case ChannelSdkCode::CODE_REAL_NAME_REG_FAILED:
        LoginFailed("CODE_REAL_NAME_REG_FAILED");
        break;
    case ChannelSdkCode::CODE_YYB_LOGINGKICKOUT:
        Utils::Logout();
        break;
    default:
        break;
    }
}

// Completes a sign-in; in an Official build the message is also read for the player's "sdkName".
// Text that is no JSON object costs only that name, and the sign-in still succeeds.
void ChannelSdkSocialManager::LoginSuccess(const std::string& message) {
    if (GameConfig::GetPlatform() == Platform::Official) {
        const std::optional<engine::Value> parsed = engine::Json::TryParse(message);
        const auto dict = parsed ? parsed->AsDict() : nullptr;
        if (!dict)
            engine::Log::Warning("The channel service's sign-in text is no JSON object");
        else if (const engine::Value* name = dict->Find("sdkName"))
            TempData::Inst()->Put("SDKNickName", *name);
    }
    // Called last, so the callback can already find the nickname in TempData.
    if (auto callback = std::exchange(signCallback, nullptr))
        callback(true, GetUserId());
}

void ChannelSdkSocialManager::LoginFailed(const std::string& message) {
    // The callback stays: the service may still report a sign-in after a failed attempt.
    // A copy is called: the callback may start a new sign-in, which replaces the pending one.
    if (const SignCallback callback = signCallback)
        callback(false, message);
}

} // namespace Zarn

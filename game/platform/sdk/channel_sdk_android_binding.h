#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// The game's side of the channel service that an app-store build carries on its phone: the
/// methods of the game's activity that reach the store's login, account and age services. A
/// desktop carries no such service, so here every call does nothing and every query answers
/// false or empty text: nothing claims a sign-in, an exit or a report that did not happen.
class ChannelSdkAndroidBinding {
public:
    /// Whether this device has the channel service at all.
    static bool Present() { return false; }

    static void InitSDK() {}
    static bool IsSDKInited() { return false; }
    static void Login() {}
    static void LoginCustom(const std::string&) {}
    static void Logout() {}
    static void AgreeUserAgreement() {}
    static bool IsSupportMethod(const std::string&) { return false; }
    static void CallMethod(const std::string&, const std::vector<std::string>&) {}
    static void QueryAntiAddiction();
    static void RealNameRegister();
    static void Share(const std::string&) {}
    static void SetDebug(bool) {}
    static std::string GetChannelId() { return {}; }
    static std::string GetChannel_ChannelId() { return {}; }
    static std::string GetUserId() { return {}; }
    static std::string GetAppId() { return {}; }
    static bool IsLogined() { return false; }
    static bool IsSupportExit() { return false; }
    static void Exit() {}
    static bool IsSupportAccountCenter() { return false; }
    static void ShowAccountCenter() {}
    static bool IsSupportLogout() { return false; }
    static bool IsSupportSubmitExtraData() { return false; }
    static void SubmitExtraData(const std::string&) {}

    /// The message handler's registration of a result receiver.
    static void RegisterActionResultCallback(std::int32_t, const std::string&, const std::string&) {}
};

} // namespace Zarn

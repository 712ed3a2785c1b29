#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

/// The channel service of the China and Official builds, as the rest of the game calls it:
/// sign-in, exit, the player's age and the role report. Off a phone with the service every
/// operation does nothing and every query gives false or empty text.
class ChannelSdkBinding {
public:
    static void Init();
    static bool IsInited();
    static void Login();
    static void LoginCustom(const std::string& paramStr);
    static void Logout();
    static void AgreeUserAgreement();
    static bool IsSupportMethod(const std::string& method);
    static void CallMethod(const std::string& methodName, const std::vector<std::string>& args = {});
    static void QueryAntiAddition();
    static void RealNameRegister();
    /// Shares the dictionary, sent as one JSON text; the answer comes on the Share stream.
    static void Share(const std::map<std::string, std::string>& data);
    static void SetDebug(bool debug);
    static std::string GetChannelId();
    /// The sub-channel id, cached once the service names one; until then the build's channel id,
    /// asked again each time.
    static std::string GetChannel_ChannelId();
    static std::string GetUserId();
    static std::string GetAppId();
    static bool IsLogined();
    /// The role report ("submitExtraData"), sent only where the service supports it.
    static void SubmitUserData(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                               const std::string& moneyNum, std::int64_t roleCTime);
    /// The role report's JSON text, keys in the order the service expects.
    static std::string RoleDataJson(const std::string& roleId, const std::string& roleName,
                                    const std::string& roleLevel, const std::string& moneyNum, std::int64_t roleCTime);

private:
    static inline std::string channel_channelId;
};

} // namespace Zarn

/*
 * Hands the game's channel calls to ChannelSdkAndroidBinding, mostly with the arguments unchanged
 * and no state kept. Share and RoleDataJson first turn their data into JSON text, since the layer
 * below takes a single string. GetChannel_ChannelId keeps the one piece of state, a cached id.
 * SubmitUserData joins the pieces: it asks for support, builds the role text and sends it through
 * CallMethod.
 */
#include "game/platform/sdk/channel_sdk_binding.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/data/config/game_config.h"
#include "game/platform/sdk/channel_sdk_android_binding.h"

#include <memory>

namespace Zarn {

void ChannelSdkBinding::Init() {
    ChannelSdkAndroidBinding::InitSDK();
}

bool ChannelSdkBinding::IsInited() {
    return ChannelSdkAndroidBinding::IsSDKInited();
}

void ChannelSdkBinding::Login() {
    ChannelSdkAndroidBinding::Login();
}

void ChannelSdkBinding::LoginCustom(const std::string& paramStr) {
    ChannelSdkAndroidBinding::LoginCustom(paramStr);
}

void ChannelSdkBinding::Logout() {
    ChannelSdkAndroidBinding::Logout();
}

void ChannelSdkBinding::AgreeUserAgreement() {
    ChannelSdkAndroidBinding::AgreeUserAgreement();
}

bool ChannelSdkBinding::IsSupportMethod(const std::string& method) {
    return ChannelSdkAndroidBinding::IsSupportMethod(method);
}

// Makes no support check of its own, so callers ask IsSupportMethod with the same name first, as
// SubmitUserData does below.
void ChannelSdkBinding::CallMethod(const std::string& methodName, const std::vector<std::string>& args) {
    ChannelSdkAndroidBinding::CallMethod(methodName, args);
}

void ChannelSdkBinding::QueryAntiAddition() {
    ChannelSdkAndroidBinding::QueryAntiAddiction();
}

void ChannelSdkBinding::RealNameRegister() {
    ChannelSdkAndroidBinding::RealNameRegister();
}

void ChannelSdkBinding::Share(const std::map<std::string, std::string>& data) {
    auto dict = std::make_shared<engine::ValueDict>();
    // A std::map is walked in key order, so the entries are added sorted by key, whatever order
    // the caller filled them in.
    for (const auto& [key, value] : data)
        dict->Set(key, value);
    ChannelSdkAndroidBinding::Share(engine::Json::Write(engine::Value(dict)));
}

void ChannelSdkBinding::SetDebug(bool debug) {
    ChannelSdkAndroidBinding::SetDebug(debug);
}

std::string ChannelSdkBinding::GetChannelId() {
    return ChannelSdkAndroidBinding::GetChannelId();
}

std::string ChannelSdkBinding::GetChannel_ChannelId() {
    // Only an id from the service is stored. The build's channel id is returned but not kept,
    // because a cached fallback would stop this test from asking again and hide an id that the
    // service names later.
    if (channel_channelId.empty())
        channel_channelId = ChannelSdkAndroidBinding::GetChannel_ChannelId();
    return channel_channelId.empty() ? GameConfig::ChannelId() : channel_channelId;
}

std::string ChannelSdkBinding::GetUserId() {
    return ChannelSdkAndroidBinding::GetUserId();
}

std::string ChannelSdkBinding::GetAppId() {
    return ChannelSdkAndroidBinding::GetAppId();
}

bool ChannelSdkBinding::IsLogined() {
    return ChannelSdkAndroidBinding::IsLogined();
}

std::string ChannelSdkBinding::RoleDataJson(const std::string& roleId, const std::string& roleName,
                                            const std::string& roleLevel, const std::string& moneyNum,
                                            std::int64_t roleCTime) {
    auto dict = std::make_shared<engine::ValueDict>();
    dict->Set("dataType", "3");
    dict->Set("roleId", roleId);
    dict->Set("roleName", roleName);
    dict->Set("roleLevel", roleLevel);
    dict->Set("serverId", "1");
    dict->Set("serverName", "1");
    dict->Set("moneyNum", moneyNum);
    // Set as a 64-bit number, while the role's id, name, level and money are passed as texts.
    dict->Set("roleCTime", roleCTime);
    return engine::Json::Write(engine::Value(dict));
}

void ChannelSdkBinding::SubmitUserData(const std::string& roleId, const std::string& roleName,
                                       const std::string& roleLevel, const std::string& moneyNum,
                                       std::int64_t roleCTime) {
    // Tested before the text is built, so an unsupported report costs nothing. Repeated calls with
    // the same role are not filtered here; RoleDataManager does that for its own reports.
    if (!IsSupportMethod("submitExtraData"))
        return;
    CallMethod("submitExtraData", {RoleDataJson(roleId, roleName, roleLevel, moneyNum, roleCTime)});
}

} // namespace Zarn

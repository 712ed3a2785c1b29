/*
 * Neither request reaches a service: each leaves one line in the log and returns.
 */
#include "game/platform/sdk/channel_sdk_android_binding.h"

#include "engine/base/log.h"

namespace Zarn {

void ChannelSdkAndroidBinding::QueryAntiAddiction() {
    engine::Log::Info("queryAntiAddiction");
}

void ChannelSdkAndroidBinding::RealNameRegister() {
    engine::Log::Info("realNameRegister");
}

} // namespace Zarn

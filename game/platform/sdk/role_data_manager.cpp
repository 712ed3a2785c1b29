/*
 * Sends the player's role to the channel service when the player or level has changed.
 * SubmitUserData compares and remembers the pair first, then checks platform and support, and only
 * then has RoleData build the text, with the creation time from CreateTime. The remembered pair is
 * static and starts at 0 and 0.
 */
#include "game/platform/sdk/role_data_manager.h"

#include "engine/base/date_time.h"
#include "game/core/time/time_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/user_profile.h"
#include "game/platform/sdk/channel_sdk_binding.h"

#include <charconv>
#include <cmath>

namespace Zarn {

bool RoleDataManager::Changed(std::int32_t playerId, std::int32_t level) {
    if (playerId == _playerId && level == _level)
        return false;
    _playerId = playerId;
    _level = level;
    return true;
}

std::int64_t RoleDataManager::CreateTime(const std::string& createAt) {
    // The game server writes the creation time as Unix seconds already.
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(createAt.data(), createAt.data() + createAt.size(), seconds);
    // A date also begins with digits, but from_chars stops at its first separator, so the end
    // check sends it on to the date parser.
    if (!createAt.empty() && error == std::errc() && end == createAt.data() + createAt.size())
        return seconds;
    const auto parsed = engine::DateTime::TryParse(createAt);
    if (!parsed)
        return 0;
    // The text is UTC+8 clock time, so 28800 seconds come off: 08:00 there is 00:00 UTC.
    const double unix = TimeManager::GetUnixTimeStamp(*parsed) - 8 * 3600.0;
    return static_cast<std::int64_t>(std::trunc(unix));
}

std::string RoleDataManager::RoleData() {
    const UserProfile& user = UserProfile::Inst();
    return ChannelSdkBinding::RoleDataJson(std::to_string(user.id()), user.UserAlias(), std::to_string(user.Level()),
                                           std::to_string(user.Diamond()), CreateTime(user.CreateAt()));
}

void RoleDataManager::SubmitUserData() {
    const UserProfile& user = UserProfile::Inst();
    if (!Changed(user.id(), user.Level()))
        return;
    if (GameConfig::GetPlatform() != Platform::China || !ChannelSdkBinding::IsSupportMethod("submitExtraData"))
        return;
    ChannelSdkBinding::CallMethod("submitExtraData", {RoleData()});
}

} // namespace Zarn

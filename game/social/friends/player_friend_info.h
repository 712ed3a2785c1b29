#pragma once

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// One player of a friend list, as the server describes him: never more than his public fields.
struct PlayerBriefInfo {
    std::int32_t id = 0;
    std::string UserAlias;
    std::int32_t Exp = 0;
    std::string Avatar;
    /// Medal points; -1 is shown as 100.
    std::int32_t Medal = 0;
    std::int32_t TeamId = 0;
    std::string TeamName;
    std::string TeamAvatar;
};

/// An entry of the friend lists: the player and what the list knows of him.
struct PlayerFriendInfo : PlayerBriefInfo {
    /// Time of the application or of the last match, Unix seconds.
    double timestamp = 0.0;
    std::int32_t commonFriendCount = 0;
    /// The private conversation with this friend, 0 for none.
    std::int32_t convId = 0;
    double lastLoginTime = 0.0;
    /// VIP end, Unix seconds.
    double vipTime = 0.0;
    bool hasSMPrivilege = false;

    /// Reads one object of a reply list; missing keys give 0, an empty text or false.
    static PlayerFriendInfo FromReply(const engine::ValueDict& entry);
    /// VIP while the end lies after the server time.
    bool IsVip() const;
};

} // namespace Zarn

#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace Zarn::Services {

/// Who is online, in a group or in a battle, for the players who follow them. A client follows a
/// set of player ids ("FollowOS"), or asks once ("GetOS"), and hears of every later change of a
/// followed player through the "OSC" push. Only the players of the asker's circle (friends,
/// recent opponents, team, group) are his to follow: anyone else he names reads as offline. A player's state is 0
/// offline, 1 idle, 2 in a group and 3 in a battle; it goes to 1 on login and 0 when the link closes, and the client
/// reports battles itself ("UpdateOS"). Players are known by the last part of their client id. Used on the server's
/// thread only.
class PresenceBoard {
public:
    using Push = std::function<void(const std::string& clientId, engine::ValueDict push)>;
    using InGroup = std::function<bool(const std::string& clientId)>;
    /// The player ids whose state the client may read.
    using Circle = std::function<std::set<std::int32_t>(const std::string& clientId)>;

    PresenceBoard(Push push, InGroup inGroup, Circle circle)
        : _push(std::move(push)), _inGroup(std::move(inGroup)), _circle(std::move(circle)) {}

    void LoggedIn(const std::string& clientId);
    void LoggedOut(const std::string& clientId);
    /// Group changes move a player between idle and in a group.
    void Refresh(const std::string& clientId);

    /// The reply's "state" map for these ids; false for a malformed list.
    bool Follow(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply);
    bool Get(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply) const;
    bool Update(const std::string& clientId, const engine::ValueDict& args);

    std::int32_t StateOf(std::int32_t playerId) const;
    /// The client id of an online player, for pushes meant for that player alone.
    std::optional<std::string> ClientOf(std::int32_t playerId) const;
    static std::optional<std::int32_t> PlayerIdOf(const std::string& clientId);

private:
    static constexpr std::size_t kMaxIds = 512;

    struct Online {
        std::string clientId;
        std::int32_t reported = 1;
    };

    void Announce(std::int32_t playerId);
    bool StatesOf(const std::string& clientId, const engine::Value* ids, engine::ValueDict& reply,
                  std::set<std::int32_t>* into) const;

    Push _push;
    InGroup _inGroup;
    Circle _circle;
    std::map<std::int32_t, Online> _online;
    std::map<std::string, std::set<std::int32_t>> _follows;
    std::map<std::int32_t, std::int32_t> _lastSent;
};

} // namespace Zarn::Services

#pragma once

#include "engine/base/ordered_dict.h"
#include "game/core/base/component_singleton.h"
#include "game/realtime/command_result.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Realtime {

/// Online states of other players: 0 offline or unknown, 1 idle, 2 in a group, 3 in a battle.
enum class OnlineState : std::int32_t { Offline = 0, Idle = 1, Group = 2, Battle = 3 };

/// Follows the online state of the players the client cares about. After every login the server
/// is asked to follow the player's friends, recent opponents and team mates ("FollowOS"); their
/// changes arrive as "OSC" pushes; players that pages ask about later are followed in one request
/// on the next frame. A new followed set forgets the states of players outside it, so that a
/// player followed on demand before a reconnection is followed again when next asked about.
class OnlineStateMgr : public ComponentSingleton<OnlineStateMgr> {
public:
    void Subs();
    static std::vector<std::int32_t> GetListenerIds(const std::vector<std::int32_t>& friends,
                                                    const std::vector<std::int32_t>& recent,
                                                    const std::vector<std::int32_t>& team, std::int32_t ownId);
    void FollowOnlineState(const std::vector<std::int32_t>& playerIds, bool append);
    void RequestOnlineState(const std::vector<std::int32_t>& playerIds);
    void AddFollow(std::int32_t playerId) { FollowOnlineState({playerId}, true); }
    void ChangeOnlineState(std::int32_t newState);
    void UpdateOnlineState(const std::vector<std::int32_t>& playerIds, const CommandResult& result);
    /// Follows the players asked about since the last frame, in one request.
    void FollowCached();

    std::int32_t GetState(std::int32_t playerId);
    bool Online(std::int32_t playerId);
    void Clear();

    static std::int32_t GetOnlineState(std::int32_t playerId);
    static std::int32_t GetOnlineIntState(std::int32_t playerId) { return GetOnlineState(playerId); }
    static bool IsOnline(std::int32_t playerId);
    static std::int32_t OrderByOnline(std::int32_t playerId);

    const std::optional<std::vector<std::int32_t>>& ListenerIds() const { return _listenerIds; }

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override { FollowCached(); }

private:
    void OnCommand(engine::ValueDict map, std::string rawText);
    void OnDisconnected() {}
    std::optional<std::int32_t> Known(std::int32_t playerId);

    std::optional<std::vector<std::int32_t>> _listenerIds;
    std::optional<std::vector<std::int32_t>> _cachedIds;
    std::map<std::int32_t, std::int32_t> _onlineState;
};

} // namespace Zarn::Realtime

#pragma once

#include "engine/relay/relay_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The room the client is in, as far as the client knows it: its name and options, its custom
/// properties, its members and which of them is the master client. The relay transport keeps
/// it up to date online; an offline room lives on this client alone.
class RelayRoom {
public:
    RelayRoom() = default;
    RelayRoom(std::string name, RelayRoomOptions options, bool isOffline);

    const std::string& Name() const { return _name; }
    bool IsOffline() const { return _isOffline; }
    const RelayRoomOptions& Options() const { return _options; }
    std::uint8_t MaxPlayers() const { return _options.MaxPlayers; }
    bool IsOpen() const { return _options.IsOpen; }
    bool IsVisible() const { return _options.IsVisible; }

    const ValueDict& CustomProperties() const { return _options.CustomRoomProperties; }
    void SetCustomProperty(const std::string& key, Value value);

    const std::vector<RelayPlayer>& Players() const { return _players; }
    /// The member with this actor number; null when there is none.
    const RelayPlayer* GetPlayer(std::int32_t actorNumber) const;
    const RelayPlayer* LocalPlayer() const;
    /// Adds the member, or replaces the one with the same actor number.
    void AddOrUpdatePlayer(RelayPlayer player);
    bool RemovePlayer(std::int32_t actorNumber);

    std::int32_t MasterClientId() const { return _masterClientId; }
    void SetMasterClientId(std::int32_t actorNumber) { _masterClientId = actorNumber; }

private:
    std::string _name;
    RelayRoomOptions _options;
    bool _isOffline = false;
    std::vector<RelayPlayer> _players;
    std::int32_t _masterClientId = 0;
};

} // namespace engine

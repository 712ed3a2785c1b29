/*
 * Keeps the room's member list and custom properties in memory, changing only this local copy;
 * nothing here sends anything. Members are found by linear search, with the actor number as their
 * identity.
 */
#include "engine/relay/relay_room.h"

#include <algorithm>

namespace engine {

RelayRoom::RelayRoom(std::string name, RelayRoomOptions options, bool isOffline)
    : _name(std::move(name)), _options(std::move(options)), _isOffline(isOffline) {}

void RelayRoom::SetCustomProperty(const std::string& key, Value value) {
    _options.CustomRoomProperties.Set(key, std::move(value));
}

const RelayPlayer* RelayRoom::GetPlayer(std::int32_t actorNumber) const {
    const auto it = std::find_if(_players.begin(), _players.end(),
                                 [actorNumber](const RelayPlayer& p) { return p.ActorNumber == actorNumber; });
    // Points into the vector, so adding or removing members can leave it dangling; don't keep it
    // across such calls.
    return it == _players.end() ? nullptr : &*it;
}

const RelayPlayer* RelayRoom::LocalPlayer() const {
    const auto it = std::find_if(_players.begin(), _players.end(), [](const RelayPlayer& p) { return p.IsLocal; });
    return it == _players.end() ? nullptr : &*it;
}

void RelayRoom::AddOrUpdatePlayer(RelayPlayer player) {
    for (RelayPlayer& existing : _players) {
        if (existing.ActorNumber == player.ActorNumber) {
            // Replaces the whole record, properties included, but keeps the member's position in
            // the list.
            existing = std::move(player);
            return;
        }
    }
    _players.push_back(std::move(player));
}

bool RelayRoom::RemovePlayer(std::int32_t actorNumber) {
    // False means nobody had that number; the master client id stays unchanged either way.
    return std::erase_if(_players, [actorNumber](const RelayPlayer& p) { return p.ActorNumber == actorNumber; }) > 0;
}

} // namespace engine

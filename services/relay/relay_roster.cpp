/*
 * Holds two independent tables keyed by room name, one of admitted users and one of room data. One
 * mutex guards both, and what is read out is a copy, so callers keep nothing that points into the
 * tables.
 */
#include "services/relay/relay_roster.h"

namespace Zarn::Services {

void RelayRoster::Admit(const std::string& room, const std::vector<std::string>& userIds) {
    const std::lock_guard lock(_mutex);
    auto& members = _members[room];
    // The set ignores users already listed, so admitting the same user twice changes nothing.
    members.insert(userIds.begin(), userIds.end());
}

void RelayRoster::Forget(const std::string& room) {
    const std::lock_guard lock(_mutex);
    _members.erase(room);
    _data.erase(room);
}

void RelayRoster::SetRoomData(const std::string& room, std::string data) {
    const std::lock_guard lock(_mutex);
    _data[room] = std::move(data);
}

std::optional<std::string> RelayRoster::RoomData(const std::string& room) const {
    const std::lock_guard lock(_mutex);
    const auto found = _data.find(room);
    // No entry gives no value, which differs from data that was written as empty text.
    if (found == _data.end())
        return std::nullopt;
    return found->second;
}

bool RelayRoster::IsAdmitted(const std::string& room, const std::string& userId) const {
    const std::lock_guard lock(_mutex);
    const auto found = _members.find(room);
    return found != _members.end() && found->second.contains(userId);
}

// Looks through each room's list, so the cost grows with the number of rooms.
std::vector<std::string> RelayRoster::RoomsOf(const std::string& userId) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> rooms;
    for (const auto& [room, members] : _members)
        if (members.contains(userId))
            rooms.push_back(room);
    return rooms;
}

} // namespace Zarn::Services

#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Zarn::Services {

/// Who may enter which relay room, and what the room is for. Matchmaking names a room's members
/// and writes its room data before it sends them the room; the relay admits a user to a room, to
/// create, join or rejoin it, only when this names them, and gives the room the data written
/// here rather than whatever its creator sends. Safe to use from any thread: matchmaking writes from the realtime
/// channel's thread and the relay reads from its own.
class RelayRoster {
public:
    /// Adds members to a room's list (the list is made on first use).
    void Admit(const std::string& room, const std::vector<std::string>& userIds);
    /// The room's data as matchmaking wrote it (the JSON its members were sent).
    void SetRoomData(const std::string& room, std::string data);
    std::optional<std::string> RoomData(const std::string& room) const;
    /// Drops a room's list and data; the relay does so itself when the room closes.
    void Forget(const std::string& room);
    bool IsAdmitted(const std::string& room, const std::string& userId) const;
    /// The rooms whose lists name the user, in name order.
    std::vector<std::string> RoomsOf(const std::string& userId) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::set<std::string>> _members;
    std::map<std::string, std::string> _data;
};

} // namespace Zarn::Services

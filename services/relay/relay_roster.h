#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Zarn::Services {

/// Who may enter which relay room. Matchmaking names a room's members before it sends them the
/// room; the relay admits a user to a room, to create, join or rejoin it, only when this names
/// them. Safe to use from any thread: matchmaking writes from the realtime channel's thread and
/// the relay reads from its own.
class RelayRoster {
public:
    /// Adds members to a room's list (the list is made on first use).
    void Admit(const std::string& room, const std::vector<std::string>& userIds);
    /// Drops a room's list; the relay does so itself when the room closes.
    void Forget(const std::string& room);
    bool IsAdmitted(const std::string& room, const std::string& userId) const;
    /// The rooms whose lists name the user, in name order.
    std::vector<std::string> RoomsOf(const std::string& userId) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::set<std::string>> _members;
};

} // namespace Zarn::Services

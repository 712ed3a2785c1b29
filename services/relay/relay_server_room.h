#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/relay/relay_types.h"
#include "services/relay/relay_room_plugin.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Services {

/// A seat in a relay room. An inactive member has no link but keeps the seat, actor number and
/// properties until the room's player time-to-live runs out (never, for -1).
struct RelayServerMember {
    std::int32_t actor = 0;
    std::string userId;
    /// The member's link while active; 0 while inactive.
    std::uint32_t link = 0;
    bool inactive = false;
    std::int64_t inactiveSinceMs = 0;
    engine::ValueDict properties;
};

/// One room of the relay server: its options and properties, its seats and its master client.
/// Actor numbers start at 1 and are never handed out twice in a room. The master is always an
/// active member while there is one: when the master leaves or goes inactive, the active member
/// with the lowest actor number takes over. A room with no active member closes once its
/// empty-room time-to-live has passed. Pure bookkeeping; the server does the talking.
class RelayServerRoom {
public:
    RelayServerRoom(std::string name, engine::RelayRoomOptions options, std::int64_t nowMs);

    const std::string& Name() const { return _name; }
    const engine::RelayRoomOptions& Options() const { return _options; }
    void MergeProperties(const engine::ValueDict& changed);

    const std::vector<RelayServerMember>& Members() const { return _members; }
    RelayServerMember* Member(std::int32_t actor);
    const RelayServerMember* Member(std::int32_t actor) const;
    RelayServerMember* MemberOf(const std::string& userId);
    std::size_t ActiveCount() const;

    /// Why a user cannot take a new seat; nothing when they can.
    std::optional<std::int16_t> RefuseNewSeat() const;
    RelayServerMember& Seat(const std::string& userId, std::uint32_t link);
    /// An inactive member takes their seat again, on a new link.
    void Reactivate(RelayServerMember& member, std::uint32_t link);
    /// Leaves the seat to come back to, when the room keeps seats at all; else the member goes.
    /// Returns whether the seat was kept.
    bool Deactivate(std::int32_t actor, std::int64_t nowMs);
    void Remove(std::int32_t actor, std::int64_t nowMs);
    /// Removes the inactive members whose time is up, and returns their actor numbers.
    std::vector<std::int32_t> ExpireInactive(std::int64_t nowMs);
    bool IsExpired(std::int64_t nowMs) const;

    std::int32_t MasterClient() const { return _master; }
    /// Hands the master to an active member; false for anyone else.
    bool SetMasterClient(std::int32_t actor);
    /// After a change of members: the new master's actor number when the master changed.
    std::optional<std::int32_t> SettleMaster();

    engine::RelayPlayer Player(const RelayServerMember& member) const;

    std::vector<std::unique_ptr<RelayRoomPlugin>>& Plugins() { return _plugins; }

private:
    void NoteEmpty(std::int64_t nowMs);

    std::string _name;
    engine::RelayRoomOptions _options;
    std::vector<RelayServerMember> _members;
    std::int32_t _nextActor = 1;
    std::int32_t _master = 0;
    std::int64_t _emptySinceMs = 0;
    std::vector<std::unique_ptr<RelayRoomPlugin>> _plugins;
};

} // namespace Zarn::Services

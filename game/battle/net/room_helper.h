#pragma once

#include "engine/relay/relay_types.h"
#include "engine/scene/task.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// The game's room flows over the room client: joining the battle room that matchmaking named,
/// with the options and properties such a room carries, and the record of the last battle room,
/// with which a player whose game ended during a battle gets back into it at the next login.
///
/// The record is one global preference, "server:room:expiry:user-id hash". It is ignored and
/// cleared once it has expired, is malformed or belongs to another account.
class RoomHelper {
public:
    static constexpr std::uint16_t Port = 5055;
    static constexpr const char* LastRoomKey = "LastRoom";
    static constexpr const char* kCurrentScene = "CurrentScene";
    /// How long a rejoined room has to answer with its battle before the player goes on.
    static constexpr double kRejoinAnswerSeconds = 10.0;

    struct LastRoom {
        std::string server;
        std::string roomName;
    };

    /// Not listed in the lobby, open, no player limit; a player who drops stays an inactive member
    /// for the room's life, and the room runs the battle plugin.
    static engine::RelayRoomOptions GetRoomOptions();
    /// Tells the room which scene the local player is in.
    static void SetCurrentScene();

    /// The plane a player takes into a battle of that mode: the activity's chosen plane, or for
    /// the versus battles the current plane (auto-start) or the one shown in the hangar, else the
    /// mode's chosen plane, else the basic plane.
    static std::string GetCurrentPlane(std::int32_t gameMode, std::int32_t actMode, std::int32_t stage, bool autoStart,
                                       std::int32_t regionId);

    static engine::Task<bool> JoinOrCreateRoom(std::string server, std::string roomName, std::string roomData,
                                               bool encrypt);

    /// Nothing is stored for an expiry below 1.
    static void SaveLastRoom(const std::string& server, const std::string& roomName, std::int64_t expiry);
    static void ClearLastRoom();
    /// The last room, when a record of this account is there and has not expired.
    static std::optional<LastRoom> HasUnfinishedBattle();
    /// True once the client is back in the last room and its battle loads; a failed rejoin, or a
    /// room whose battle is over, clears the record and disconnects, so that the next login does
    /// not try again.
    static engine::Task<bool> JoinUnfinishedBattle();
};

} // namespace Zarn

#pragma once

#include "engine/base/delegate.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/relay/relay_types.h"
#include "engine/scene/task.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// The awaitable face of the relay client: connecting to a master server, creating, joining,
/// rejoining and leaving rooms, and raising battle events. Each operation asks the client for one
/// step and then watches the detailed state that the room plugin reports once per frame until
/// it settles: in a room is success, back on the master server or disconnected is failure. The
/// outcome is true or false, never an error; the operations have no time limit of their own.
///
/// Raising an event in offline mode hands it to the local room plugin instead of the network.
class RoomClient {
public:
    using StateWatcher = engine::Delegate<void(engine::RelayClientState)>;

    static inline bool ShowLog = false;

    static engine::Task<bool> ConnectToRoomAsync(std::string address, std::uint16_t port);
    /// An empty name lets the service name the room.
    static engine::Task<bool> CreatRoomAsync(std::string roomName, engine::RelayRoomOptions options,
                                             engine::RelayLobby lobby = {});
    static engine::Task<bool> JoinRoomAsync(std::string roomName);
    static engine::Task<bool> RejoinRoomAsync(std::string roomName, bool rejoinOnly);
    static engine::Task<bool> JoinOrCreateRoom(std::string roomName, engine::RelayRoomOptions options,
                                               engine::RelayLobby lobby = {});
    static engine::Task<bool> JoinRandomRoomAsync(engine::RelayLobby lobby, std::string filter);

    static engine::Task<bool> ConnectToRoomAndCreateRoomAsync(std::string address, std::uint16_t port,
                                                              std::string roomName, engine::RelayRoomOptions options,
                                                              engine::RelayLobby lobby = {});
    static engine::Task<bool> ConnectToRoomAndJoinRoomAsync(std::string address, std::uint16_t port,
                                                            std::string roomName);
    static engine::Task<bool> ConnectToRoomAndRejoinRoomAsync(std::string address, std::uint16_t port,
                                                              std::string roomName, bool rejoinOnly);
    static engine::Task<bool> ConnectToRoomAndJoinOrCreateRoomAsync(std::string address, std::uint16_t port,
                                                                    std::string roomName,
                                                                    engine::RelayRoomOptions options,
                                                                    engine::RelayLobby lobby = {});

    /// Switches to offline mode and enters a local room that holds the battle's room data and the
    /// player's unit data, which the local room plugin plays from.
    static void CreateOfflineRoom(engine::ByteDict roomData, engine::ByteDict unitData);

    static void RaiseEvent(std::uint8_t code, const engine::Value& content, bool sendReliable = true,
                           const engine::RelayRaiseEventOptions& options = {});

    /// Subscribes a watcher that completes `source` once the state settles.
    static StateWatcher MonitorClientStateChange(engine::TaskSource<bool> source);

    /// Whether a room name has the form of a GUID (8-4-4-4-12 hexadecimal digits, braces allowed).
    static bool IsGuidName(const std::string& name);

    static inline const char* kOfflineRoomData = "OfflineRoomData";
    static inline const char* kOfflineUnitData = "OfflineUnitData";

private:
    class Connection;

    /// Set while the client leaves one master server for another: the disconnection it caused
    /// is followed by the connection to the requested one.
    static inline bool _changingMasterServer = false;
};

} // namespace Zarn

#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Where the relay client stands, in detail. Room operations wait for the states that end them:
/// `Joined` (in a room), `ConnectedToMasterServer` (ready for room operations, or back from a
/// failed one) and `Disconnected`; everything else is a step under way.
enum class RelayClientState : std::uint8_t {
    PeerCreated,
    ConnectingToMasterServer,
    Authenticating,
    ConnectedToMasterServer,
    Joining,
    Joined,
    Leaving,
    Disconnecting,
    Disconnected,
};

/// The transport's own view of the link.
enum class RelayConnectionState : std::uint8_t { Disconnected, Connecting, Connected, Disconnecting, Initialising };

enum class RelayDisconnectCause : std::uint8_t {
    None,
    ExceptionOnConnect,
    ServerTimeout,
    ClientTimeout,
    DisconnectByServer,
    DisconnectByClient,
    CustomAuthenticationFailed,
    OperationNotAllowedInCurrentState,
};

/// What the client logs of its own doing: errors only, informational lines, or everything.
enum class RelayLogLevel : std::uint8_t { ErrorsOnly = 0, Informational = 1, Full = 2 };
/// What the transport logs of its traffic.
enum class RelayPeerDebugLevel : std::uint8_t { Off = 0, Error = 1, Warning = 2, Info = 3, All = 5 };

/// Who checks a connecting user: nobody, or the game's own service behind the relay, which is
/// handed the parameters in the order they were added.
enum class RelayAuthType : std::uint8_t { None, Custom };

struct RelayAuthValues {
    RelayAuthType AuthType = RelayAuthType::None;
    std::string UserId;
    std::vector<std::pair<std::string, std::string>> Parameters;
    /// The proof that the user is who the id says, handed to the service apart from the
    /// parameters; empty sends none.
    std::string Token;

    void AddAuthParameter(std::string key, std::string value) {
        Parameters.emplace_back(std::move(key), std::move(value));
    }
};

/// A lobby: the relay's named list of rooms that random joins draw from.
struct RelayLobby {
    enum class Kind : std::uint8_t { Default, SqlLobby };
    std::string Name;
    Kind Type = Kind::Default;
};

/// How a room is made. Time-to-live values are milliseconds; a player time-to-live of -1 keeps an
/// inactive member's seat for the room's whole life.
struct RelayRoomOptions {
    bool IsVisible = true;
    bool IsOpen = true;
    /// 0 means no limit.
    std::uint8_t MaxPlayers = 0;
    std::int32_t PlayerTtl = 0;
    std::int32_t EmptyRoomTtl = 0;
    ValueDict CustomRoomProperties;
    std::vector<std::string> CustomRoomPropertiesForLobby;
    /// The server plugins the room runs.
    std::vector<std::string> Plugins;
};

enum class RelayMatchmakingMode : std::uint8_t { FillRoom, SerialMatching, RandomMatching };

/// Rejoining: only as one's own inactive member, or joining when there is no such member.
enum class RelayRejoinMode : std::uint8_t { RejoinOnly, JoinOrRejoin };

/// A room member as the client sees it. Actor numbers start at 1; 0 is the room itself (the
/// server's plugin, or the local plugin of an offline room).
struct RelayPlayer {
    std::int32_t ActorNumber = 0;
    std::string NickName;
    std::string UserId;
    bool IsInactive = false;
    bool IsLocal = false;
    ValueDict CustomProperties;
};

enum class RelayReceivers : std::uint8_t { Others, All, MasterClient };

struct RelayRaiseEventOptions {
    RelayReceivers Receivers = RelayReceivers::Others;
    std::uint8_t InterestGroup = 0;
};

struct RelaySendOptions {
    bool Reliability = false;
    std::uint8_t Channel = 0;
    bool Encrypt = false;
};

/// The parameter key under which every event carries its content.
inline constexpr std::uint8_t kRelayCustomDataKey = 245;

} // namespace engine

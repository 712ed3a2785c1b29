#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/relay/relay_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// The messages that the relay client and the relay server exchange over ENet. Every packet is
/// one message: an operation byte, its body, and, when the sender checks datagrams, a CRC-32 of
/// both. Bodies are `RelayCodec` text-keyed tables, except for events, whose parameters pass
/// through untouched. docs/relay.md describes every message.
///
/// Reading is for untrusted bytes: anything malformed reads as nothing, never as an error.
class RelayWire {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::uint16_t kDefaultPort = 5055;
    static constexpr std::uint8_t kReliableChannel = 0;
    static constexpr std::uint8_t kUnreliableChannel = 1;
    static constexpr std::uint8_t kChannelCount = 2;
    /// Larger packets are refused by both ends before they are read.
    static constexpr std::size_t kMaxPacket = 64 * 1024;
    /// Set in the operation byte when a CRC-32 trailer follows.
    static constexpr std::uint8_t kCrcFlag = 0x80;

    enum class Op : std::uint8_t {
        // Client to server.
        Authenticate = 1,
        CreateRoom,
        JoinRoom,
        JoinOrCreateRoom,
        JoinRandomRoom,
        RejoinRoom,
        LeaveRoom,
        SetMasterClient,
        SetRoomProperties,
        SetPlayerProperties,
        RaiseEvent,
        Ping,
        // Server to client.
        AuthAccepted = 32,
        AuthRefused,
        RoomCreated,
        RoomJoined,
        RoomFailed,
        RoomLeft,
        PlayerEntered,
        PlayerLeft,
        PlayerActivity,
        MasterClientSwitched,
        RoomPropertiesChanged,
        PlayerPropertiesChanged,
        Event,
        Pong,
    };

    /// The codes of failed room operations.
    static constexpr std::int16_t kOperationInvalid = -2;
    static constexpr std::int16_t kNotMatched = 32755;
    static constexpr std::int16_t kGameDoesNotExist = 32758;
    static constexpr std::int16_t kNoRandomMatchFound = 32760;
    static constexpr std::int16_t kGameClosed = 32764;
    static constexpr std::int16_t kGameFull = 32765;
    static constexpr std::int16_t kGameIdAlreadyExists = 32766;

    struct Message {
        Op op = Op::Ping;
        std::span<const std::uint8_t> body;
        bool checked = false;
    };

    static Bytes Frame(Op op, std::span<const std::uint8_t> body, bool withCrc);
    static Bytes FrameTable(Op op, const ValueDict& table, bool withCrc);
    /// Nothing for an empty or oversized packet, an unknown operation or a wrong CRC.
    static std::optional<Message> Read(std::span<const std::uint8_t> packet);
    /// The table of a message body; null when the body is no table.
    static std::shared_ptr<ValueDict> ReadTable(std::span<const std::uint8_t> body);

    /// A raised event from the client: code, receivers, then the parameter bytes.
    static Bytes RaiseEventBody(std::uint8_t code, RelayReceivers receivers, std::span<const std::uint8_t> parameters);
    struct RaisedEvent {
        std::uint8_t code = 0;
        RelayReceivers receivers = RelayReceivers::Others;
        std::span<const std::uint8_t> parameters;
    };
    static std::optional<RaisedEvent> ReadRaiseEvent(std::span<const std::uint8_t> body);

    /// An event as the server hands it on: code, sender's actor number, then the parameter bytes.
    static Bytes EventBody(std::uint8_t code, std::int32_t sender, std::span<const std::uint8_t> parameters);
    struct Delivered {
        std::uint8_t code = 0;
        std::int32_t sender = 0;
        std::span<const std::uint8_t> parameters;
    };
    static std::optional<Delivered> ReadEvent(std::span<const std::uint8_t> body);

    // Room options and members as tables; reading them back is lenient, so a missing or mistyped
    // entry keeps its default.
    static ValueDict OptionsTable(const RelayRoomOptions& options);
    static RelayRoomOptions ReadOptions(const ValueDict& table);
    static ValueDict PlayerTable(const RelayPlayer& player);
    static RelayPlayer ReadPlayer(const ValueDict& table);

    // Lenient reads of one table entry.
    static std::string Text(const ValueDict& table, const char* key);
    static std::int64_t Integer(const ValueDict& table, const char* key, std::int64_t fallback = 0);
    static bool Flag(const ValueDict& table, const char* key, bool fallback = false);
    static ValueDict Table(const ValueDict& table, const char* key);
};

} // namespace engine

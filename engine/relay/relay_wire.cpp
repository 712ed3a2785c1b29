/*
 * Builds and parses relay packets. On the way out, a table or an event body goes through Frame,
 * which puts the operation byte in front and can add a CRC-32 behind. On the way in, Read checks
 * that envelope first, and its body then goes to ReadTable, ReadRaiseEvent or ReadEvent. Read and
 * the two event readers return spans into the caller's packet, not copies, so the packet must
 * outlive them.
 */
#include "engine/relay/relay_wire.h"

#include "engine/base/errors.h"
#include "engine/base/value_list.h"
#include "engine/relay/relay_codec.h"

#include <zlib.h>

namespace engine {

namespace {

constexpr std::size_t kCrcSize = 4;
// These bounds follow the ends of the two runs in Op, so an operation appended after Ping or Pong
// is refused by Read until the matching bound moves.
constexpr std::uint8_t kFirstClientOp = static_cast<std::uint8_t>(RelayWire::Op::Authenticate);
constexpr std::uint8_t kLastClientOp = static_cast<std::uint8_t>(RelayWire::Op::Ping);
constexpr std::uint8_t kFirstServerOp = static_cast<std::uint8_t>(RelayWire::Op::AuthAccepted);
constexpr std::uint8_t kLastServerOp = static_cast<std::uint8_t>(RelayWire::Op::Pong);

std::uint32_t Crc(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

// Writes the most significant byte first whatever the machine's byte order: 258 goes out as 00 00
// 01 02, and -1 as FF FF FF FF, which ReadInt32 turns back into -1.
void PutInt32(RelayWire::Bytes& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// The span must hold at least four bytes; Read and ReadEvent check that before calling.
std::int32_t ReadInt32(std::span<const std::uint8_t> bytes) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = (bits << 8) | bytes[i];
    return static_cast<std::int32_t>(bits);
}

// Refuses 0, the gap from 13 to 31, and anything above 45. Operations of both directions pass, so
// an end that takes only one kind must check that itself.
bool KnownOp(std::uint8_t op) {
    return (op >= kFirstClientOp && op <= kLastClientOp) || (op >= kFirstServerOp && op <= kLastServerOp);
}

std::shared_ptr<ValueList> TextList(const std::vector<std::string>& texts) {
    auto list = std::make_shared<ValueList>();
    for (const std::string& text : texts)
        list->Add(Value(text));
    return list;
}

// Skips entries that are not strings, so the result can be shorter than the stored list and later
// texts move up.
std::vector<std::string> ReadTextList(const ValueDict& table, const char* key) {
    std::vector<std::string> texts;
    const Value* found = table.Find(key);
    const auto list = found ? found->AsList() : nullptr;
    if (!list)
        return texts;
    for (std::size_t i = 0; i < list->Count(); ++i)
        if ((*list)[i].Type() == ValueType::String)
            texts.push_back((*list)[i].Get<std::string>());
    return texts;
}

} // namespace

RelayWire::Bytes RelayWire::Frame(Op op, std::span<const std::uint8_t> body, bool withCrc) {
    Bytes packet;
    packet.reserve(1 + body.size() + (withCrc ? kCrcSize : 0));
    // The flag goes in before the checksum is taken, so the CRC covers it too: Ping is 12, sent as
    // 0x0C plain or 0x8C checked.
    packet.push_back(static_cast<std::uint8_t>(op) | (withCrc ? kCrcFlag : 0));
    packet.insert(packet.end(), body.begin(), body.end());
    if (withCrc)
        PutInt32(packet, static_cast<std::int32_t>(Crc(packet)));
    return packet;
}

RelayWire::Bytes RelayWire::FrameTable(Op op, const ValueDict& table, bool withCrc) {
    return Frame(op, RelayCodec::Encode(Value(std::make_shared<ValueDict>(table))), withCrc);
}

std::optional<RelayWire::Message> RelayWire::Read(std::span<const std::uint8_t> packet) {
    if (packet.empty() || packet.size() > kMaxPacket)
        return std::nullopt;
    const bool checked = (packet[0] & kCrcFlag) != 0;
    const std::uint8_t op = packet[0] & static_cast<std::uint8_t>(~kCrcFlag);
    if (!KnownOp(op))
        return std::nullopt;
    std::span<const std::uint8_t> rest = packet.subspan(1);
    if (checked) {
        // Guards the subtractions and span cuts below; the shortest checked packet is five bytes,
        // an operation byte and the trailer.
        if (rest.size() < kCrcSize)
            return std::nullopt;
        // Starts at the operation byte, not at the body, to match what Frame summed.
        const auto covered = packet.first(packet.size() - kCrcSize);
        if (static_cast<std::uint32_t>(ReadInt32(packet.last(kCrcSize))) != Crc(covered))
            return std::nullopt;
        rest = rest.first(rest.size() - kCrcSize);
    }
    return Message{static_cast<Op>(op), rest, checked};
}

std::shared_ptr<ValueDict> RelayWire::ReadTable(std::span<const std::uint8_t> body) {
    try {
        return RelayCodec::Decode(body).AsDict();
    } catch (const Error&) {
        return nullptr;
    }
}

RelayWire::Bytes RelayWire::RaiseEventBody(std::uint8_t code, RelayReceivers receivers,
                                           std::span<const std::uint8_t> parameters) {
    Bytes body{code, static_cast<std::uint8_t>(receivers)};
    body.insert(body.end(), parameters.begin(), parameters.end());
    return body;
}

std::optional<RelayWire::RaisedEvent> RelayWire::ReadRaiseEvent(std::span<const std::uint8_t> body) {
    // MasterClient serves as the highest receiver value, so a receiver numbered above it is
    // refused here. A body of exactly two bytes is valid and has empty parameters.
    if (body.size() < 2 || body[1] > static_cast<std::uint8_t>(RelayReceivers::MasterClient))
        return std::nullopt;
    return RaisedEvent{body[0], static_cast<RelayReceivers>(body[1]), body.subspan(2)};
}

RelayWire::Bytes RelayWire::EventBody(std::uint8_t code, std::int32_t sender,
                                      std::span<const std::uint8_t> parameters) {
    // Code 7 from actor 2 starts 07 00 00 00 02, the five-byte header that ReadEvent asks for.
    Bytes body{code};
    PutInt32(body, sender);
    body.insert(body.end(), parameters.begin(), parameters.end());
    return body;
}

std::optional<RelayWire::Delivered> RelayWire::ReadEvent(std::span<const std::uint8_t> body) {
    if (body.size() < 5)
        return std::nullopt;
    return Delivered{body[0], ReadInt32(body.subspan(1, 4)), body.subspan(5)};
}

// The keys must match those in ReadOptions exactly: a misspelt one raises no error there and only
// leaves a default.
ValueDict RelayWire::OptionsTable(const RelayRoomOptions& options) {
    ValueDict table;
    table.Set("visible", options.IsVisible);
    table.Set("open", options.IsOpen);
    table.Set("max", static_cast<std::int32_t>(options.MaxPlayers));
    table.Set("playerTtl", options.PlayerTtl);
    table.Set("emptyTtl", options.EmptyRoomTtl);
    table.Set("props", Value(std::make_shared<ValueDict>(options.CustomRoomProperties)));
    table.Set("lobbyProps", Value(TextList(options.CustomRoomPropertiesForLobby)));
    table.Set("plugins", Value(TextList(options.Plugins)));
    return table;
}

RelayRoomOptions RelayWire::ReadOptions(const ValueDict& table) {
    RelayRoomOptions options;
    // Passes true because Flag otherwise falls back to false, which would hide and close a room
    // whose table lacks these entries.
    options.IsVisible = Flag(table, "visible", true);
    options.IsOpen = Flag(table, "open", true);
    const std::int64_t max = Integer(table, "max");
    // Counts outside a byte become 0 instead of wrapping: 260 would otherwise turn into 4.
    options.MaxPlayers = max >= 0 && max <= 255 ? static_cast<std::uint8_t>(max) : 0;
    options.PlayerTtl = static_cast<std::int32_t>(Integer(table, "playerTtl"));
    options.EmptyRoomTtl = static_cast<std::int32_t>(Integer(table, "emptyTtl"));
    options.CustomRoomProperties = Table(table, "props");
    options.CustomRoomPropertiesForLobby = ReadTextList(table, "lobbyProps");
    options.Plugins = ReadTextList(table, "plugins");
    return options;
}

ValueDict RelayWire::PlayerTable(const RelayPlayer& player) {
    ValueDict table;
    table.Set("actor", player.ActorNumber);
    table.Set("nick", player.NickName);
    table.Set("user", player.UserId);
    table.Set("inactive", player.IsInactive);
    table.Set("props", Value(std::make_shared<ValueDict>(player.CustomProperties)));
    return table;
}

RelayPlayer RelayWire::ReadPlayer(const ValueDict& table) {
    RelayPlayer player;
    player.ActorNumber = static_cast<std::int32_t>(Integer(table, "actor"));
    player.NickName = Text(table, "nick");
    player.UserId = Text(table, "user");
    player.IsInactive = Flag(table, "inactive");
    player.CustomProperties = Table(table, "props");
    return player;
}

std::string RelayWire::Text(const ValueDict& table, const char* key) {
    const Value* found = table.Find(key);
    return found != nullptr && found->Type() == ValueType::String ? found->Get<std::string>() : std::string();
}

// A value of another type takes the fallback, and so does an integer for which TryToInt64 gives
// nothing.
std::int64_t RelayWire::Integer(const ValueDict& table, const char* key, std::int64_t fallback) {
    const Value* found = table.Find(key);
    if (found == nullptr || !found->IsInteger())
        return fallback;
    return found->TryToInt64().value_or(fallback);
}

bool RelayWire::Flag(const ValueDict& table, const char* key, bool fallback) {
    const Value* found = table.Find(key);
    return found != nullptr && found->Type() == ValueType::Bool ? found->Get<bool>() : fallback;
}

// Returns a copy, so adding or removing entries in the result leaves the stored table as it was.
ValueDict RelayWire::Table(const ValueDict& table, const char* key) {
    const Value* found = table.Find(key);
    const auto dict = found ? found->AsDict() : nullptr;
    return dict ? *dict : ValueDict();
}

} // namespace engine

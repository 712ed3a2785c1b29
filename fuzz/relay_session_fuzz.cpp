// What links send the relay server, in any order and any number: logins right and wrong, room
// requests, properties, raised events, pings, closed links and time passing, through the relay's
// own rules. Each record of the input is one step from one of four links, either raw packet bytes
// or a well-formed message whose fields the input chooses, so that a run reaches rooms, seats and
// masters quickly and then bends them. After every step: each packet the relay sent reads back,
// every seat that a link holds is its own user's and active, a room's master is an active member
// whenever it has one, only admitted users sit in a room, and only a good token logs a user in.

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/relay/relay_codec.h"
#include "engine/relay/relay_wire.h"
#include "fuzz/fuzz_check.h"
#include "services/relay/relay_roster.h"
#include "services/relay/relay_server_room.h"
#include "services/relay/relay_sessions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>

namespace {

using engine::RelayWire;
using engine::ValueDict;
using Op = RelayWire::Op;
using Zarn::Services::RelayServerRoom;
using Zarn::Services::RelaySessions;

// Plays a scripted crowd against one RelaySessions: the input's bytes drive four link slots, and
// each step hands the relay a packet, a closed link or a later time. Reader cuts the bytes into
// steps, Message turns most of them into a framed packet, and Links catches what the relay sends
// back, so no socket or real clock is involved. Roster, relay, links and time are built anew for
// each input, so a failing case repeats on its own. The order in which fields are read gives a
// saved case its meaning; reordering the reads turns it into another case.
constexpr std::size_t kLinks = 4;
/// The users a link may claim: three matched into both rooms, one matched nowhere.
const std::array<std::string, 4> kUsers = {"cw_h_1", "cw_h_2", "cw_h_3", "cw_h_4"};
const std::array<std::string, 3> kRooms = {"battle-a", "battle-b", "nowhere"};
const std::array<std::string, 4> kPropertyKeys = {"RoomData", "Encrypt", "CurrentScene", "x"};

// Message and the relay's token check both build the token here, so they agree on the right one;
// changing only one side would keep the well-formed logins from being accepted.
std::string TokenOf(const std::string& user) {
    return "proof-" + user;
}

/// Whatever the relay sends, kept per link, every packet checked on the way.
class Links final : public Zarn::Services::RelayLinks {
public:
    void Send(std::uint32_t link, std::span<const std::uint8_t> packet, bool) override {
        const auto message = RelayWire::Read(packet);
        cw_fuzz::Check(message.has_value(), "the relay sent a packet that does not read back");
        if (message->op == Op::AuthAccepted)
            accepted.insert(link);
    }
    void Close(std::uint32_t link) override { closed.insert(link); }

    // Only grows, which is enough because link ids are never reused: an id found here was itself
    // told so, not an earlier link of its slot.
    std::set<std::uint32_t> accepted;
    std::set<std::uint32_t> closed;
};

/// Reads the input's records one byte or field at a time; past the end everything reads as 0.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : _data(data) {}
    bool More() const { return _at < _data.size(); }
    std::uint8_t Byte() { return _at < _data.size() ? _data[_at++] : 0; }
    // Gives at most what is left: with 10 bytes of input and 7 read, a request for 5 returns 3.
    // _at never passes the size, so the subspan stays in range. The result is a view into the
    // input, not a copy.
    std::span<const std::uint8_t> Bytes(std::size_t count) {
        const std::size_t n = std::min(count, _data.size() - std::min(_at, _data.size()));
        const auto bytes = _data.subspan(std::min(_at, _data.size()), n);
        _at += n;
        return bytes;
    }

private:
    std::span<const std::uint8_t> _data;
    std::size_t _at = 0;
};

engine::Value Shared(ValueDict table) {
    return engine::Value(std::make_shared<ValueDict>(std::move(table)));
}

// The low two bits pick the type and the whole byte shapes most values: 8 gives the integer 8, 5
// gives "vvvvv", 21 an empty string, and 7 a list holding the byte 7.
engine::Value SmallValue(std::uint8_t choice) {
    switch (choice % 4) {
    case 0:
        return engine::Value(static_cast<std::int32_t>(choice));
    case 1:
        return engine::Value(std::string(choice % 7, 'v'));
    case 2:
        return engine::Value(choice % 2 == 0);
    default: {
        auto list = std::make_shared<engine::ValueList>();
        list->Add(engine::Value(static_cast<std::uint8_t>(choice)));
        return engine::Value(list);
    }
    }
}

ValueDict Options(Reader& in) {
    engine::RelayRoomOptions options;
    // One byte sets several fields: 0x2D gives a visible, open room with a PlayerTtl of 4000 (bits
    // 2 and 3 make 3), an EmptyRoomTtl of 500 (bits 4 and 5 make 2) and no property, as bit 6 is
    // clear. Bit 1 closes the room, so a zero byte still makes an open one.
    const std::uint8_t bits = in.Byte();
    options.IsVisible = (bits & 1) != 0;
    options.IsOpen = (bits & 2) == 0;
    options.MaxPlayers = static_cast<std::uint8_t>(in.Byte() % 6);
    const std::int32_t ttls[] = {0, -1, 500, 4000};
    options.PlayerTtl = ttls[(bits >> 2) % 4];
    options.EmptyRoomTtl = ttls[(bits >> 4) % 4];
    if ((bits & 0x40) != 0)
        options.CustomRoomProperties.Set(kPropertyKeys[in.Byte() % kPropertyKeys.size()], SmallValue(in.Byte()));
    return RelayWire::OptionsTable(options);
}

/// The packet of one well-formed message of the kind chosen.
RelayWire::Bytes Message(std::uint8_t kind, Reader& in, bool checked) {
    ValueDict table;
    const auto room = [&] { return kRooms[in.Byte() % kRooms.size()]; };
    switch (kind) {
    case 1: {
        const std::string& user = kUsers[in.Byte() % kUsers.size()];
        // Picks both the token and the claimed id. Multiples of 3 give the right token, a
        // remainder of 1 some user's token, which may still be the right one, and 2 none. With 10
        // the token is the fourth user's (10 / 3 is 3) and, 10 being a multiple of 5, UserId names
        // the third user whatever "user" says.
        const std::uint8_t how = in.Byte();
        table.Set("user", user);
        if (how % 3 == 0)
            table.Set("token", TokenOf(user));
        else if (how % 3 == 1)
            table.Set("token", TokenOf(kUsers[(how / 3) % kUsers.size()]));
        ValueDict parameters;
        parameters.Set("UserId", how % 5 == 0 ? kUsers[how % kUsers.size()] : user);
        table.Set("params", Shared(std::move(parameters)));
        return RelayWire::FrameTable(Op::Authenticate, table, checked);
    }
    case 2:
    case 4:
        table.Set("name", room());
        table.Set("options", Shared(Options(in)));
        return RelayWire::FrameTable(kind == 2 ? Op::CreateRoom : Op::JoinOrCreateRoom, table, checked);
    case 3:
        table.Set("name", room());
        return RelayWire::FrameTable(Op::JoinRoom, table, checked);
    case 5:
        return RelayWire::FrameTable(Op::JoinRandomRoom, table, checked);
    case 6:
        table.Set("name", room());
        table.Set("rejoinOnly", (in.Byte() & 1) != 0);
        return RelayWire::FrameTable(Op::RejoinRoom, table, checked);
    case 7:
        table.Set("inactive", (in.Byte() & 1) != 0);
        return RelayWire::FrameTable(Op::LeaveRoom, table, checked);
    case 8:
        table.Set("actor", static_cast<std::int32_t>(in.Byte() % 6));
        return RelayWire::FrameTable(Op::SetMasterClient, table, checked);
    case 9:
    case 10: {
        ValueDict props;
        props.Set(kPropertyKeys[in.Byte() % kPropertyKeys.size()], SmallValue(in.Byte()));
        if (kind == 10)
            table.Set("actor", static_cast<std::int32_t>(in.Byte() % 6));
        table.Set("props", Shared(std::move(props)));
        return RelayWire::FrameTable(kind == 9 ? Op::SetRoomProperties : Op::SetPlayerProperties, table, checked);
    }
    case 11: {
        // This body is no table: a code, a receiver choice and up to 15 raw bytes, which need not
        // decode as event parameters.
        const std::uint8_t code = in.Byte();
        const auto receivers = static_cast<engine::RelayReceivers>(in.Byte() % 4);
        const auto parameters = in.Bytes(in.Byte() % 16);
        return RelayWire::Frame(Op::RaiseEvent, RelayWire::RaiseEventBody(code, receivers, parameters), checked);
    }
    // Kinds 12 and 15 end here as pings; 0, 13 and 14 are handled by the main loop and never reach
    // Message.
    default:
        table.Set("client", static_cast<std::int64_t>(in.Byte()));
        return RelayWire::FrameTable(Op::Ping, table, checked);
    }
}

/// What must hold between any two steps.
void CheckSeats(const RelaySessions& relay, const Zarn::Services::RelayRoster& roster, const Links& links,
                const std::array<std::uint32_t, kLinks>& ids) {
    for (const std::uint32_t link : ids) {
        const std::string user = relay.UserOf(link);
        if (!user.empty())
            cw_fuzz::Check(links.accepted.contains(link), "a link counts as logged in without being told so");
        // The seat is followed from both ends: what the relay says of the link, then the room's
        // own record of that actor, which must point back to the same link and user.
        const auto [roomName, actor] = relay.SeatOf(link);
        if (roomName.empty())
            continue;
        const RelayServerRoom* room = relay.FindRoom(roomName);
        cw_fuzz::Check(room != nullptr, "a link sits in a room that is gone");
        const auto* member = room->Member(actor);
        cw_fuzz::Check(member != nullptr && !member->inactive && member->link == link,
                       "a link's seat is not its own active seat");
        cw_fuzz::Check(member->userId == user, "a seat belongs to another user than its link's");
    }
    for (const std::string& name : kRooms) {
        const RelayServerRoom* room = relay.FindRoom(name);
        if (room == nullptr)
            continue;
        // Members can be listed while inactive. A room where all are inactive passes without a
        // master; one active member is enough to require an active one.
        bool anyActive = false;
        for (const auto& member : room->Members()) {
            anyActive = anyActive || !member.inactive;
            cw_fuzz::Check(roster.IsAdmitted(name, member.userId), "a user sits in a room he was not matched into");
        }
        const auto* master = room->Member(room->MasterClient());
        cw_fuzz::Check(!anyActive || (master != nullptr && !master->inactive),
                       "a room with active members has no active master");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zarn::Services::RelayRoster roster;
    for (const char* name : {"battle-a", "battle-b"})
        roster.Admit(name, {kUsers[0], kUsers[1], kUsers[2]});
    Zarn::Services::RelayServerOptions options;
    options.roomOnlyEvents = {15, 67, 70, 71, 99};
    Links links;
    // The token check below holds this set by reference, so it is declared before the relay and
    // outlives it.
    std::set<std::string> goodLogins;
    RelaySessions relay(
        options,
        [&](const std::string& user, const std::string& token) {
            const bool good = token == TokenOf(user);
            if (good)
                goodLogins.insert(user);
            return good;
        },
        roster, links);

    std::int64_t now = 1000;
    std::array<std::uint32_t, kLinks> ids{};
    std::uint32_t next = 1;
    for (std::uint32_t& id : ids) {
        id = next++;
        relay.Opened(id, now);
    }
    Reader in(std::span<const std::uint8_t>(data, size));
    // Each pass takes at least the head byte, so the loop ends for any input; a record cut short
    // reads its missing fields as 0.
    while (in.More()) {
        const std::uint8_t head = in.Byte();
        // The head byte packs the step: 0xD1 is kind 1 on slot 1, checked, on the unreliable
        // channel. With kLinks at 4 the remainder keeps bits 4 and 5 alone; a count that does not
        // divide 16 would mix the two flag bits into the slot.
        const std::size_t slot = (head >> 4) % kLinks;
        const std::uint8_t kind = head & 0x0F;
        const bool checked = (head & 0x40) != 0;
        const std::uint8_t channel = (head & 0x80) != 0 ? RelayWire::kUnreliableChannel : RelayWire::kReliableChannel;
        switch (kind) {
        case 0:
            relay.Received(ids[slot], channel, in.Bytes(in.Byte()), now);
            break;
        case 13:
            // Time moves only here, by 0 to 25500, and never back.
            now += 100 * static_cast<std::int64_t>(in.Byte());
            relay.Tick(now);
            break;
        case 14:
            relay.Closed(ids[slot], now);
            // The new link has to log in for itself. CheckSeats follows only the ids in use, so a
            // member left behind by the old link is seen through the room's member list alone.
            ids[slot] = next++;
            relay.Opened(ids[slot], now);
            break;
        default: {
            const RelayWire::Bytes packet = Message(kind, in, checked);
            relay.Received(ids[slot], channel, packet, now);
            break;
        }
        }
        CheckSeats(relay, roster, links, ids);
        // goodLogins only grows and is kept by user, so this asks whether the user gave his token
        // at some time in this input, on whichever link.
        for (const std::uint32_t link : ids) {
            const std::string user = relay.UserOf(link);
            cw_fuzz::Check(user.empty() || goodLogins.contains(user), "a user logged in without his token");
        }
    }
    return 0;
}

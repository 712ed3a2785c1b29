/*
 * Checks the framing of relay messages: a packet is built from an operation and a body, optionally
 * with a checksum, and read back in two steps. Read validates the packet and yields the operation
 * and body, then a reader for that kind of body extracts its fields. Malformed input gives an
 * empty optional or a null table instead of an exception. Room options are the exception to
 * strictness, since an entry that does not fit is replaced by its default.
 */
#include "engine/relay/relay_wire.h"

#include <gtest/gtest.h>

namespace {

using engine::RelayWire;
using Op = RelayWire::Op;

TEST(RelayWire, MessagesReadBackWithAndWithoutChecksums) {
    engine::ValueDict table;
    table.Set("name", "battle-1");
    for (const bool withCrc : {false, true}) {
        const auto packet = RelayWire::FrameTable(Op::JoinRoom, table, withCrc);
        const auto message = RelayWire::Read(packet);
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->op, Op::JoinRoom);
        // The message itself says whether it carried a checksum, so the reader needs no setting
        // that matches the sender's.
        EXPECT_EQ(message->checked, withCrc);
        const auto back = RelayWire::ReadTable(message->body);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(RelayWire::Text(*back, "name"), "battle-1");
    }
}

TEST(RelayWire, MalformedPacketsReadAsNothing) {
    auto corrupted = RelayWire::FrameTable(Op::Ping, {}, true);
    // One flipped bit after the first byte is enough for the checksum to disagree, although the
    // operation is still valid.
    corrupted[1] ^= 0x01;
    // In order: no bytes, operation 0, an unknown operation, a checksum flag with too few bytes
    // behind it, the damaged packet, and a packet one byte over the limit.
    const std::vector<RelayWire::Bytes> refused = {
        {},        {0},
        {0x7F},    {static_cast<std::uint8_t>(Op::Ping) | RelayWire::kCrcFlag, 1, 2},
        corrupted, RelayWire::Bytes(RelayWire::kMaxPacket + 1, static_cast<std::uint8_t>(Op::Ping)),
    };
    for (const auto& packet : refused)
        EXPECT_FALSE(RelayWire::Read(packet).has_value()) << packet.size();
    EXPECT_EQ(RelayWire::ReadTable(std::vector<std::uint8_t>{18, 0, 5}), nullptr);
}

TEST(RelayWire, EventBodiesCarryTheirParametersUntouched) {
    // The wire layer passes the parameters on as raw bytes, so they have to come back identical
    // without being decoded.
    const std::vector<std::uint8_t> parameters = {19, 0, 1, 245, 5, 0, 0, 0, 7};
    const auto raisedBody = RelayWire::RaiseEventBody(24, engine::RelayReceivers::MasterClient, parameters);
    const auto raised = RelayWire::ReadRaiseEvent(raisedBody);
    ASSERT_TRUE(raised.has_value());
    EXPECT_EQ(raised->code, 24);
    EXPECT_EQ(raised->receivers, engine::RelayReceivers::MasterClient);
    EXPECT_TRUE(std::ranges::equal(raised->parameters, parameters));

    // A negative sender checks that the number keeps its sign on the way.
    const auto deliveredBody = RelayWire::EventBody(24, -3, parameters);
    const auto delivered = RelayWire::ReadEvent(deliveredBody);
    ASSERT_TRUE(delivered.has_value());
    EXPECT_EQ(delivered->sender, -3);
    EXPECT_TRUE(std::ranges::equal(delivered->parameters, parameters));

    EXPECT_FALSE(RelayWire::ReadRaiseEvent(std::vector<std::uint8_t>{24}).has_value());
    EXPECT_FALSE(RelayWire::ReadRaiseEvent(std::vector<std::uint8_t>{24, 3}).has_value());
    // Three bytes follow the code, one short of the 32-bit sender.
    EXPECT_FALSE(RelayWire::ReadEvent(std::vector<std::uint8_t>{24, 0, 0, 0}).has_value());
}

TEST(RelayWire, RoomOptionsAndPlayersSurviveTheTrip) {
    engine::RelayRoomOptions options;
    // IsOpen is left alone, so its default of true is seen to survive beside the changed fields.
    options.IsVisible = false;
    options.MaxPlayers = 8;
    options.PlayerTtl = -1;
    options.EmptyRoomTtl = 30000;
    options.CustomRoomProperties.Set("RoomData", 3);
    options.CustomRoomPropertiesForLobby = {"RoomData", "Encrypt"};
    options.Plugins = {"BattlePlugin"};
    const auto back = RelayWire::ReadOptions(RelayWire::OptionsTable(options));
    EXPECT_FALSE(back.IsVisible);
    EXPECT_TRUE(back.IsOpen);
    EXPECT_EQ(back.MaxPlayers, 8);
    EXPECT_EQ(back.PlayerTtl, -1);
    EXPECT_EQ(back.EmptyRoomTtl, 30000);
    EXPECT_EQ(back.CustomRoomProperties.At("RoomData").ToInt32(), 3);
    EXPECT_EQ(back.CustomRoomPropertiesForLobby, options.CustomRoomPropertiesForLobby);
    EXPECT_EQ(back.Plugins, options.Plugins);

    // Out-of-range and mistyped entries keep their defaults.
    engine::ValueDict odd;
    // Cutting 300 to eight bits would give 44, a believable but wrong limit, so the default of 0
    // is expected instead.
    odd.Set("max", 300);
    odd.Set("open", "yes");
    const auto lenient = RelayWire::ReadOptions(odd);
    EXPECT_EQ(lenient.MaxPlayers, 0);
    EXPECT_TRUE(lenient.IsOpen);
}

} // namespace

// Relay packets arrive from any link before it has authenticated, and from other players' clients
// afterwards: the same reads serve the relay server and the client. A malformed packet reads as
// nothing; what does read frames again into a packet that reads back to the same message.

#include "engine/base/log.h"
#include "engine/relay/relay_codec.h"
#include "engine/relay/relay_wire.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

namespace {

using engine::RelayWire;

// The event parameters are the room's own records; their decoder refuses bad bytes by throwing.
void DecodeParameters(std::span<const std::uint8_t> parameters) {
    try {
        (void)engine::RelayCodec::Decode(parameters);
    } catch (const std::exception&) {
    }
}

void ReadBody(const RelayWire::Message& message) {
    switch (message.op) {
    case RelayWire::Op::RaiseEvent:
        if (const auto raised = RelayWire::ReadRaiseEvent(message.body))
            DecodeParameters(raised->parameters);
        return;
    case RelayWire::Op::Event:
        if (const auto delivered = RelayWire::ReadEvent(message.body))
            DecodeParameters(delivered->parameters);
        return;
    default:
        break;
    }
    const auto table = RelayWire::ReadTable(message.body);
    if (!table)
        return;
    (void)RelayWire::ReadOptions(RelayWire::Table(*table, "options"));
    (void)RelayWire::ReadPlayer(RelayWire::Table(*table, "player"));
    (void)RelayWire::ReadOptions(*table);
    (void)RelayWire::ReadPlayer(*table);
    (void)RelayWire::Text(*table, "room");
    (void)RelayWire::Integer(*table, "actor");

    // A table that reads frames again and reads back the same.
    const RelayWire::Bytes again = RelayWire::FrameTable(message.op, *table, message.checked);
    const auto reread = RelayWire::Read(again);
    cw_fuzz::Check(reread.has_value() && reread->op == message.op, "a framed table does not read back");
    const auto table2 = RelayWire::ReadTable(reread->body);
    cw_fuzz::Check(table2 != nullptr, "a framed table's body is no table");
    cw_fuzz::Check(RelayWire::FrameTable(message.op, *table2, message.checked) == again,
                   "a table changes on a second round trip");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> packet(data, size);
    if (const auto message = RelayWire::Read(packet))
        ReadBody(*message);
    return 0;
}

// Relay packets arrive from any link before it has authenticated, and from other players' clients
// afterwards: the same reads serve the relay server and the client. A malformed packet reads as
// nothing; what does read frames again into a packet that reads back to the same message. A
// raised event goes on to a battle room's referee in the middle of a fight, raised by the room's
// master, who flies every plane there, so the referee reads whatever the event holds.

#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/relay/relay_codec.h"
#include "engine/relay/relay_wire.h"
#include "fuzz/fuzz_check.h"
#include "game/battle/net/custom_types.h"
#include "services/cloudwing_server.h"
#include "services/core/server_clock.h"
#include "services/relay/plugin/battle_desk.h"
#include "services/relay/plugin/battle_room_plugin.h"
#include "services/relay/relay_room_plugin.h"
#include "services/relay/relay_server_room.h"
#include "services/server_options.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>

namespace {

using engine::RelayWire;

// Declared first, so that it goes after the server that writes into it.
cw_fuzz::ScratchFolder data("cw_fuzz_relay");
Zarn::Services::ServerClock serverClock;
std::unique_ptr<Zarn::Services::CloudwingServer> server;
std::unique_ptr<Zarn::Services::BattleDesk> desk;

/// A one-a-side battle whose only member is the master: the seat's client id names no player, so
/// both planes are computer pilots, flown by the master.
constexpr const char* kRoomData =
    R"({"gameMode":1,"actMode":0,"stage":1,"seats":1,"master":"fuzz_pilot",)"
    R"("players":[{"cid":"fuzz_pilot","camp":1,"group":"g","aps":{}}],"bots":{"1":0,"2":1}})";

/// The room as the relay keeps it; what the referee raises is dropped.
class Host final : public Zarn::Services::RelayRoomHost {
public:
    explicit Host(Zarn::Services::RelayServerRoom& room) : _room(room) {}
    const Zarn::Services::RelayServerRoom& Room() const override { return _room; }
    void RaiseEvent(std::uint8_t, std::span<const std::uint8_t>, bool, const std::vector<std::int32_t>&) override {}

private:
    Zarn::Services::RelayServerRoom& _room;
};

/// A fresh room for each event, brought to its fight as the relay brings it: created, joined,
/// gathered, loaded (nobody reports in, so the load wait runs out) and fighting.
void RaiseInFight(std::uint8_t code, std::span<const std::uint8_t> parameters) {
    constexpr std::int64_t kStartMs = 1000000;
    engine::RelayRoomOptions options;
    options.CustomRoomProperties.Set("RoomData", kRoomData);
    Zarn::Services::RelayServerRoom room("fuzz_room", options, kStartMs);
    Host host(room);
    Zarn::Services::BattleRoomPlugin referee(*desk);
    referee.OnCreated(host);
    const std::int32_t actor = room.Seat("fuzz_pilot", 1).actor;
    (void)room.SettleMaster();
    referee.OnJoined(host, actor, false);
    referee.OnTick(host, kStartMs);
    const std::int64_t fightMs = kStartMs + Zarn::Services::BattleRoomPlugin::kLoadWaitMs;
    referee.OnTick(host, fightMs);
    (void)referee.OnEvent(host, actor, code, parameters);
    referee.OnTick(host, fightMs + Zarn::Services::BattleRoomPlugin::kSyncTimeMs);
}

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
        if (const auto raised = RelayWire::ReadRaiseEvent(message.body)) {
            DecodeParameters(raised->parameters);
            RaiseInFight(raised->code, raised->parameters);
        }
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
    // The event parameters carry the battle's own records.
    Zarn::CustomTypes::Register();
    // The referee's desk reads the shipped tables on a server of this process's own.
    setenv(engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR, 0);
    const auto pid = static_cast<unsigned>(getpid());
    Zarn::Services::ServerOptions serverOptions;
    serverOptions.address = "127." + std::to_string(1 + (pid >> 16) % 254) + "." + std::to_string((pid >> 8) & 0xFF) +
                            "." + std::to_string(pid & 0xFF);
    serverOptions.port = 0;
    serverOptions.relayPort = 0;
    serverOptions.dataFolder = data.Path().string();
    server = std::make_unique<Zarn::Services::CloudwingServer>(serverOptions, serverClock);
    server->Start();
    desk = std::make_unique<Zarn::Services::BattleDesk>(*server);
    // The server stops before the registries that its start filled go at exit.
    std::atexit([] {
        desk.reset();
        server.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> packet(data, size);
    if (const auto message = RelayWire::Read(packet))
        ReadBody(*message);
    return 0;
}

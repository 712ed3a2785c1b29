#pragma once

#include <cstdint>
#include <string>

namespace Zarn::Services {

class ServerContext;

/// Who hears how a battle room ended, by game mode: a feature whose battles decide something
/// beyond the players' pay (a region's owner) registers its listener from its own file. Called on
/// the server's thread with the room's name and the winning camp (1 red, 2 blue, 0 a draw).
class RoomOutcomes {
public:
    using Listener = void (*)(ServerContext& server, const std::string& roomName, std::uint8_t winner);
    static void Register(std::int32_t gameMode, Listener listener);
    static void Tell(ServerContext& server, std::int32_t gameMode, const std::string& roomName, std::uint8_t winner);
};

struct RoomOutcomeEntry {
    RoomOutcomeEntry(std::int32_t gameMode, RoomOutcomes::Listener listener) {
        RoomOutcomes::Register(gameMode, listener);
    }
};

} // namespace Zarn::Services

#pragma once

#include <cstdint>
#include <string>

namespace Zarn::Services {

class ServerContext;

/// The two camps' scores when the room ended.
struct RoomScores {
    std::int32_t red = 0;
    std::int32_t blue = 0;
};

/// Who hears how a battle room ended, by game mode: a feature whose battles decide something
/// beyond the players' pay (a region's owner) registers its listener from its own file. Called on
/// the server's thread with the room's name, the winning camp (1 red, 2 blue, 0 a draw) and the
/// two camps' scores.
class RoomOutcomes {
public:
    using Scores = RoomScores;
    using Listener = void (*)(ServerContext& server, const std::string& roomName, std::uint8_t winner, Scores scores);
    static void Register(std::int32_t gameMode, Listener listener);
    static void Tell(ServerContext& server, std::int32_t gameMode, const std::string& roomName, std::uint8_t winner,
                     Scores scores = {});
};

struct RoomOutcomeEntry {
    RoomOutcomeEntry(std::int32_t gameMode, RoomOutcomes::Listener listener) {
        RoomOutcomes::Register(gameMode, listener);
    }
};

} // namespace Zarn::Services

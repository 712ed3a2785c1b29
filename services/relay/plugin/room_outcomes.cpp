/*
 * Keeps one listener per game mode for the whole process and hands a room's result to the one for
 * its mode.
 */
#include "services/relay/plugin/room_outcomes.h"

#include <map>

namespace Zarn::Services {
namespace {

// Built on first use, so registering during static initialisation works too.
std::map<std::int32_t, RoomOutcomes::Listener>& Listeners() {
    static std::map<std::int32_t, RoomOutcomes::Listener> listeners;
    return listeners;
}

} // namespace

void RoomOutcomes::Register(std::int32_t gameMode, Listener listener) {
    // A later listener for the same mode replaces the earlier one.
    Listeners()[gameMode] = listener;
}

void RoomOutcomes::Tell(ServerContext& server, std::int32_t gameMode, const std::string& roomName, std::uint8_t winner,
                        Scores scores) {
    // A mode without a listener is passed over silently.
    if (const auto found = Listeners().find(gameMode); found != Listeners().end())
        found->second(server, roomName, winner, scores);
}

} // namespace Zarn::Services

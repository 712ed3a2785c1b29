#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/scene/routine.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>

namespace Zarn {

/// The room's plugin for offline battles: it plays, on this client, the part that the room's
/// plugin on the relay server plays online, as far as an offline battle needs it. Half a second
/// after the local room is entered it sends the start-load event with the room data; it answers
/// the loaded battle scene with the player's unit; it echoes fire and damage back. Its events
/// reach the game through the room plugin's dispatch, like the server's, as sender 0.
///
/// It lives in the scene from before an offline room is made until the battle ends.
class RoomPluginServer : public ComponentSingleton<RoomPluginServer> {
public:
    static constexpr std::int32_t RoomActorNr = 0;
    static constexpr float kStartLoadDelay = 0.5f;

    /// What the game raises while offline comes here instead of the network.
    static void OnRaiseEvent(std::uint8_t code, const engine::Value& content);
    static void StartLoadBattlefield();
    /// Hands one event to the game; false when not offline or nobody receives events.
    static bool BroadcastEventToAll(std::uint8_t code, const engine::Value& data);

protected:
    void Construct() override;
    void Release() override;

private:
    void OnJoinedRoom();
    engine::Routine StartLoadAfterDelay();

    /// The local room's custom property of that name, as a table (empty when absent).
    static engine::ByteDict RoomTable(const char* property);
};

} // namespace Zarn

#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Services {

/// One human seat of a battle room as matchmaking filled it: whose it is, on which side, from
/// which group, with the properties the player published in the group (keys are the battle
/// protocol's byte keys, written as decimal text in the group and read back as bytes here).
struct BattleSeat {
    std::string clientId;
    /// 1 red, 2 blue.
    std::uint8_t camp = 0;
    std::string groupId;
    engine::ByteDict actorProperties;
};

/// What matchmaking tells a battle room in its "RoomData" property (JSON, as text or as a list
/// of bytes): the game mode and its act mode and stage, the seats per side, the group master,
/// the human seats, and how many computer pilots fill each side.
struct BattleRoomData {
    static constexpr std::size_t kMaxSeatsPerSide = 4;

    std::int32_t gameMode = 0;
    std::int32_t actMode = 0;
    std::int32_t stage = 0;
    std::int32_t seats = 0;
    std::string master;
    std::vector<BattleSeat> players;
    std::int32_t redBots = 0;
    std::int32_t blueBots = 0;
    /// The players of the last battle meet again: the clients load the battle anew even when its
    /// terrain is still loaded.
    bool rematch = false;
    /// A friendly group's battle: it moves no medals, pays no kill gold and counts no kills for
    /// the team chest.
    bool friendly = false;
    /// The region a territory battle is fought for; 0 in other battles.
    std::int32_t territoryId = 0;
    /// A territory battle's attacking team and the region's holder (0 for its computer guard).
    std::int64_t bidder = 0;
    std::int64_t owner = 0;

    /// Nothing for a property that is no such JSON object, names a side other than 1 or 2, or fills
    /// a side beyond its seats: such a room is not refereed.
    static std::optional<BattleRoomData> Parse(const engine::Value& property);
    /// The JSON text of the property, whichever way it travelled.
    static std::optional<std::string> Text(const engine::Value& property);
};

} // namespace Zarn::Services

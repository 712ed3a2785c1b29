#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"
#include "game/net/rpc_code.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Zarn::Services {

/// The player's campaign map as the server keeps it: the "MapStatus" profile text the client
/// reads, plus "done", how many missions of each position's list were won. The positions and
/// their missions come from "mapPosCfg" ("terrain,building type,code,code..."): a mission
/// position shows its first unwon code and, once all are won, its last one again; a boss position
/// holds one boss, shown once a player level of "mapRefresh" has opened it and kept, after its
/// defeat, as the player's resource base. A boss also leaves a chest at its position ("box"),
/// received once.
class ServerMap {
public:
    /// Reads the player's stored map (an empty one when there is none).
    explicit ServerMap(GameCall& call);

    /// Places the buildings for the player's level and stamps the refresh time.
    void Refresh();
    /// Whether the position shows the building of that game mode and level now ("A_B": mode
    /// 300 + A, level B), so that a battle of it can begin.
    bool Holds(const std::string& posId, std::int32_t gameMode, std::int32_t level);
    /// A won battle at the position: the mission makes way for the next, or the boss is captured
    /// and starts producing. Ignored unless the position holds that level's building now.
    void WinBattle(const std::string& posId, std::int32_t level);
    /// Collects the base's stored resource on the server's clock; refuses a position that is no
    /// captured base of that level, and a base that has produced nothing yet.
    std::int32_t Collect(const std::string& posId, std::int32_t level, const std::string& nextResource);
    /// Takes the chest waiting at the position, {chest id, league level}; refuses a position
    /// without one, so a repeated request receives nothing.
    std::pair<std::int32_t, std::int32_t> TakeExtraBox(const std::string& posId);
    /// Whether the player has beaten the boss of that level (planes unlocked by a boss open then).
    static bool IsKilledBoss(const PlayerRecord& player, std::int32_t level);
    /// Stores the map and answers it as "MapStatus".
    void Save();

    static constexpr std::int32_t kNotCollectable = MapCode::NotCollectable;
    static constexpr std::int32_t kNothingProduced = MapCode::NothingProduced;
    static constexpr std::int32_t kNoExtraBox = MapCode::NoExtraBox;
    /// The chest a beaten boss leaves at its position.
    static constexpr std::int32_t kBossChestId = 23;

private:
    struct Position {
        std::string posId;
        std::int32_t buildingType = 0;
        std::vector<std::string> codes;
    };
    static std::vector<Position> Positions();
    static std::int32_t LevelOf(const std::string& code);
    engine::ValueDict& Buildings();
    std::vector<std::int32_t> Levels(const char* key) const;
    void SetLevels(const char* key, const std::vector<std::int32_t>& levels);

    GameCall& _call;
    engine::ValueDict _status;
    double _now;
};

} // namespace Zarn::Services

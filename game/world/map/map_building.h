#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {

enum class MapBuildingType : std::int32_t {
    Empty = 0,
    Normal = 2,
    Boss = 3,
    DrGhost = 53,
    ColSato = 54,
    LtGenVictor = 55,
    CommonPayActivity = 56,
    LimitedTimeActivity = 57,
};

/// The enumerator's name; empty for a value that names no building type.
std::string MapBuildingTypeName(MapBuildingType type);
bool IsDefinedMapBuildingType(std::int32_t value);

/// What stands at one position of the campaign map. The activity buildings are plain records;
/// mission and boss buildings carry their battle.
class MapBuilding {
public:
    MapBuilding(MapBuildingType type, std::string posId) : BuildingType(type), PosId(std::move(posId)) {}
    virtual ~MapBuilding() = default;

    MapBuildingType BuildingType;
    std::string PosId;

    virtual std::string ToString() const;
};

/// A mission building, and the base of the boss building: the campaign mode (301 to 309) and the
/// level of that mode's level table its battle is fought at.
class MapBuilding_Common : public MapBuilding {
public:
    using MapBuilding::MapBuilding;

    std::int32_t GameMode = 0;
    std::int32_t MatchLevel = 0;

    std::string ToString() const override;
};

/// A boss building; once beaten it stays as the player's resource base, producing `ResourceType`
/// from `LastCollectTime` on (server Unix seconds).
class MapBuilding_Boss : public MapBuilding_Common {
public:
    static constexpr std::int32_t BOSS_STATE_ACTIVE = 1;
    static constexpr std::int32_t BOSS_STATE_CAPTURE = 2;

    using MapBuilding_Common::MapBuilding_Common;

    std::int32_t State = BOSS_STATE_ACTIVE;
    std::string ResourceType;
    double updateStateTime = 0;
    double LastCollectTime = 0;

    bool IsCaptured() const { return State == BOSS_STATE_CAPTURE; }
    void SetCaptured(bool captured) { State = captured ? BOSS_STATE_CAPTURE : BOSS_STATE_ACTIVE; }
    /// The rarity positions "bx1" to "bx3" hold the common, rare and epic bosses; any other boss
    /// position holds an ordinary one.
    bool IsCommonBoss() const { return !PosId.starts_with("bx"); }
};

/// An extra chest waiting at a position; a `BoxId` of 0 or less is nothing to receive.
struct MapGainExtraBox {
    std::int32_t BoxId = 0;
    std::int32_t BoxLeagueLevel = 0;
};

using MapBuildingPtr = std::shared_ptr<MapBuilding>;

} // namespace Zarn

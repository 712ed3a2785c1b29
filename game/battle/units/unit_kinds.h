#pragma once

#include <cstdint>

namespace Zarn {

/// What a battle unit is, finer than who flies it. Travels as one byte.
enum class SpecificType : std::uint8_t {
    Planes = 0,
    RobotPlanes = 1,
    BossPlanes = 2,
    BalloonBomb = 3,
    AAGun = 4,
    AAMissile = 5,
    RadarUnit = 6,
    Pilotless = 7,
    None = 8,
};

/// The unit kinds as the room plugin names them. Travels as one byte.
enum class RoomUnitType : std::uint8_t {
    Player = 0,
    NPCPlane = 1,
    BossPlane = 2,
    BalloonBomb = 3,
    AAGun = 4,
    AAMissile = 5,
    RadarUnit = 6,
    Pilotless = 7,
};

/// Fixed tuning of battle properties that the property set-up and the missiles read.
struct SupplementPropertyData {
    /// A plane's top speed is its normal speed times this.
    static constexpr float AccArg = 2.0f;
    /// A plane's lowest speed is `SpeedDownBasic` + `SpeedDownArg` / its normal speed.
    static constexpr float SpeedDownBasic = 60.0f;
    static constexpr float SpeedDownArg = 3600.0f;
    /// A missile can hit critically only on a target nearer at launch than `CritBasicDis` plus
    /// its critical chance times `CritAddDis`, and nearer than `CritMaxDis`.
    static constexpr float CritBasicDis = 1000.0f;
    static constexpr float CritAddDis = 1000.0f;
    static constexpr float CritMaxDis = 1500.0f;
    /// Missiles lock from further in the player-against-player modes.
    static constexpr float PvpMissileLockDisScale = 1.2f;
};

} // namespace Zarn

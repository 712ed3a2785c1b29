#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <limits>

namespace Zarn {

/// A hit as the unit that was hit, or the attacker, reports it. The death count pins the hit to
/// one life of the unit, so a hit repeated after a revival is not counted again. Only the three
/// kinds below travel; the kind says where the damage came from.
struct DamageData {
    virtual ~DamageData() = default;

    std::uint8_t HashCode = 0;
    float Damage = 0.0f;
    /// Not sent: the record's kind says it.
    std::uint8_t DamageSource = 0;
    float ClientTime = 0.0f;
    std::uint8_t DieCount = 0;
    std::uint8_t AttackerHashCode = 0;
    float DamageReduce = 0.0f;
    float CritMultiplier = 0.0f;
    /// When this record is to be sent again unless acknowledged; local only.
    float NextSendTime = 0.0f;
};

/// A crash into the ground or the sea. No amount travels: a crash is always fatal, so every
/// record, made here or read from the wire, carries more damage than any unit has hit points.
struct TerrainDamageData : DamageData {
    // Source values of `DamageSource` (battle/flight): terrain 5, cannon 1, missile 2.
    static constexpr std::uint8_t kSource = 5;
    TerrainDamageData() {
        DamageSource = kSource;
        Damage = std::numeric_limits<float>::max();
    }
};

struct CannonDamageData : DamageData {
    static constexpr std::uint8_t kSource = 1;
    CannonDamageData() { DamageSource = kSource; }
    std::int16_t FireId = 0;
    float WeaponColliderSize = 0.0f;
};

struct MissileDamageData : DamageData {
    static constexpr std::uint8_t kSource = 2;
    MissileDamageData() { DamageSource = kSource; }
    std::int16_t FireId = 0;
    float WeaponColliderSize = 0.0f;
    /// The target's distance when the missile was launched.
    float TargetInitDiatance = 0.0f;
    engine::Vector3 TargetForward;
    engine::Vector3 MissileForward;
};

/// A hit as the room tells every client about it, with whether it killed.
struct BroadcastDamageData {
    std::uint8_t HashCode = 0;
    std::uint8_t DamageSource = 0;
    std::uint8_t AttackHashCode = 0;
    float CritMultiplier = 0.0f;
    float Damage = 0.0f;
    std::uint8_t Deadly = 0;
};

} // namespace Zarn

#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// The values of one missile as a battle uses them. The weapon number names it ("M" and the
/// number), and the lock range is kept squared as well.
struct MissileProperty {
    std::uint8_t WeaponId = 0;
    std::string MissileCode;
    std::string WeaponName;
    std::int32_t Count = 0;
    float Damage = 0.0f;
    float ColliderSize = 0.0f;
    float Speed = 0.0f;
    float SpeedUp = 0.0f;
    float LockTime = 0.0f;
    float LockDistance = 0.0f;
    float LockDistanceSqr = 0.0f;
    float LiveTime = 0.0f;
    float MaxRotateAngle = 0.0f;
    float TraceAbility = 0.0f;
    float X2DamageProbability = 0.0f;
    float ElecDamage = 0.0f;
    float ElecDamageProb = 0.0f;
    float ParamY = 0.0f;
    float TraceAbilityAdd = 0.0f;
    float ReloadTime = 0.0f;

    void SetWeaponId(std::uint8_t id) {
        WeaponId = id;
        WeaponName = "M" + std::to_string(id);
    }
    void SetLockDistance(float distance) {
        LockDistance = distance;
        LockDistanceSqr = distance * distance;
    }
};

} // namespace Zarn

#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// The values of one cannon as a battle uses them. The weapon number names it ("C" and the
/// number), and the range is kept squared as well, since hit tests compare squared distances.
struct CannonProperty {
    std::uint8_t WeaponId = 0;
    std::string CannonCode;
    std::string WeaponName;
    float Damage = 0.0f;
    float Distance = 0.0f;
    float DistanceSqr = 0.0f;
    float ColliderSize = 0.0f;
    float Speed = 0.0f;
    float PierceDamage = 0.0f;
    float PierceDamageProb = 0.0f;
    std::int32_t Count = 0;
    float HotTime = 0.0f;
    float ColdTime = 0.0f;
    /// Seconds between two shots.
    float SparkInterval = 0.0f;

    void SetWeaponId(std::uint8_t id) {
        WeaponId = id;
        WeaponName = "C" + std::to_string(id);
    }
    void SetDistance(float distance) {
        Distance = distance;
        DistanceSqr = distance * distance;
    }
};

} // namespace Zarn

#include "game/battle/modes/player_birth_point.h"

#include "engine/math/random.h"
#include "engine/math/vector_ops.h"

namespace Zarn {

// The draw repeats in the rare case of the centre, whose direction is none: a plane born there would
// sit inside the ring's hole.
engine::Vector2 RandomHorizontalDirection() {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const engine::Vector2 inside = engine::Random::Shared().InsideUnitCircle();
        if (inside.SqrMagnitude() > 1e-8f)
            return inside.Normalized();
    }
    return {1.0f, 0.0f};
}

engine::Vector3 PlayerBirthPoint::GetRandomPoint() const {
    const int radius = engine::Random::Shared().Range(minR, maxR);
    const engine::Vector2 direction = RandomHorizontalDirection();
    return {point.x + direction.x * static_cast<float>(radius), point.y,
            point.z + direction.y * static_cast<float>(radius)};
}

int PosAndDis::Compare(const PosAndDis& a, const PosAndDis& b) {
    if (a.dis < b.dis)
        return -1;
    return a.dis > b.dis ? 1 : 0;
}

} // namespace Zarn

/*
 * Wraps angles onto a single 0 to 360 turn and keeps the two limits in ascending order, so the
 * range test can be a plain pair of comparisons.
 */
#include "game/core/math/angle_threshold.h"

#include "engine/base/formatter.h"
#include "engine/math/mathf.h"

#include <utility>

namespace Zarn {

namespace {

constexpr float kTurn = 360.0f;

} // namespace

AngleThreshold::AngleThreshold(float angle1, float angle2)
    : Angle1(engine::Mathf::Repeat(angle1, kTurn)), Angle2(engine::Mathf::Repeat(angle2, kTurn)) {
    // Limits -30 and 45 wrap to 330 and 45, then swap to cover 45 to 330.
    if (Angle2 < Angle1)
        std::swap(Angle1, Angle2);
}

bool AngleThreshold::InRange(float angle) const {
    const float a = engine::Mathf::Repeat(angle, kTurn);
    return Angle1 <= a && a <= Angle2;
}

std::string AngleThreshold::ToString() const {
    return engine::Format("{0}-{1}", Angle1, Angle2);
}

} // namespace Zarn

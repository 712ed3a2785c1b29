/*
 * Orders a float range when it is built, then draws, clamps, scales or prints against it.
 */
#include "game/core/data/threshold.h"

#include "engine/base/formatter.h"
#include "engine/math/random.h"

namespace Zarn {

Threshold::Threshold(float min, float max) : Min(min), Max(max) {
    Validate();
}

void Threshold::Validate() {
    // The pair (5, 2) becomes (2, 2). Code that writes the public fields directly must call this
    // again to restore the order.
    if (Min > Max)
        Min = Max;
}

float Threshold::Random() const {
    return engine::Random::Shared().Range(Min, Max);
}

float Threshold::Clamp(float v) const {
    if (v < Min)
        return Min;
    if (v > Max)
        return Max;
    return v;
}

float Threshold::Progress(float v) const {
    return (v - Min) / (Max - Min);
}

std::string Threshold::ToString() const {
    return engine::Format("({0:F4},{1:F4})", Min, Max);
}

} // namespace Zarn

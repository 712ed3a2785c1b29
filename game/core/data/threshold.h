#pragma once

#include <string>

namespace Zarn {

/// A range of floats from `Min` to `Max`, as the attribute tables, the hangar's attribute bars
/// and the scenery's birds describe theirs. A reversed pair collapses onto `Max` rather than
/// being swapped, so that a mistyped range shows as a single value.
struct Threshold {
    float Min = 0.0f;
    float Max = 0.0f;

    Threshold() = default;
    Threshold(float min, float max);

    /// Restores `Min` ≤ `Max` by the rule of the constructor.
    void Validate();
    /// A uniform float from `Min` to `Max`, both included, from the shared random source.
    float Random() const;
    float Clamp(float v) const;
    /// Where `v` lies from `Min` (0) to `Max` (1), not clamped; not finite for an empty range.
    float Progress(float v) const;
    /// "(Min,Max)", each with four decimals.
    std::string ToString() const;
};

} // namespace Zarn

#pragma once

#include <cstddef>
#include <vector>

namespace Zarn {

/// Picks one value per band of screen aspect ratios: n ascending thresholds and n + 1 values;
/// value i for an aspect below threshold i (the first such i), value n at or above them all.
class AspectBands {
public:
    /// The band's value, or `fallback` when there are no thresholds or the values are not one
    /// more than they.
    template <typename T>
    static T Pick(const std::vector<float>& splitAspects, const std::vector<T>& values, float aspect, T fallback) {
        if (splitAspects.empty() || values.size() != splitAspects.size() + 1)
            return fallback;
        for (std::size_t i = 0; i < splitAspects.size(); ++i)
            if (aspect < splitAspects[i])
                return values[i];
        return values.back();
    }
};

} // namespace Zarn

#pragma once

#include "engine/math/vector.h"

#include <array>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Zarn {

/// The corner arithmetic that the effect and rectangle bases share.
class RectMeasure {
public:
    static engine::Vector2 WorldCentre(const engine::RectTransform& rect);
    /// World corners around `position`, one per offset, at half the size times the offset.
    static void WouldCorners(engine::Vector2 position, engine::Vector2 size,
                             const std::vector<engine::Vector2>& offsets, std::array<engine::Vector3, 4>& out);
    /// Local corners around `centre`, shifted by (0.5 − pivot) × size on each axis.
    static void RectCorners(engine::Vector2 centre, engine::Vector2 size, engine::Vector2 pivot,
                            const std::vector<engine::Vector2>& offsets, std::array<engine::Vector2, 4>& out);
};

} // namespace Zarn

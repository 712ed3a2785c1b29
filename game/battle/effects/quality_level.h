/*
 * Names the graphics and frame rate choices as fixed 32-bit numbers.
 */
#pragma once

#include <cstdint>

namespace Zarn {

enum class QualityLevel : std::int32_t { High = 0, Medium = 1, Low = 2 };
enum class FPSQuality : std::int32_t { FPS_30 = 0, FPS_60 = 1, Unlimited = 2 };

} // namespace Zarn

#pragma once

#include <cstdint>

namespace Zarn {

/// The axis a progress bar grows along.
enum class ProgressBarDirection : std::int32_t { Horizontal = 0, Vertival = 1 };

} // namespace Zarn

#pragma once

#include <cstdint>

namespace Zarn {

/// Whether a broadcast of an event that nobody listens to is an error. The game's own code always
/// broadcasts with `DontRequireListener`; only scripts ask for a listener.
enum class MessengerMode : std::int32_t { DontRequireListener = 0, RequireListener = 1 };

} // namespace Zarn

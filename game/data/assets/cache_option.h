#pragma once

namespace Zarn {

/// Whether one asset load goes through the asset cache: `None` follows the manager-wide switch.
enum class CacheOption { None = 0, UseCache = 1, DontUseCache = 2 };

} // namespace Zarn

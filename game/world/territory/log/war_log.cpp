/*
 * Formats an entry's id and raw JSON content, without its creation time.
 */
#include "game/world/territory/log/war_log.h"

#include <fmt/core.h>

namespace Zarn {

std::string WarLog::ToString() const {
    return fmt::format("id:{}, Content:{}", id, Content);
}

} // namespace Zarn

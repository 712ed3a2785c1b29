/*
 * Formats an entry's id and raw content, leaving out its time.
 */
#include "game/teams/log/team_log.h"

#include <fmt/core.h>

namespace Zarn {

std::string TeamLog::ToString() const {
    return fmt::format("id:{}, Content:{}", id, Content);
}

} // namespace Zarn

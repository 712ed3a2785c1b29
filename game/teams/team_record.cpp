/*
 * Reads nested text from a record and the server's time, each with a fallback for an absent
 * source.
 */
#include "game/teams/team_record.h"

#include "game/core/time/time_manager.h"
#include "game/data/profiles/user_profile_routes.h"

namespace Zarn {

std::optional<std::string> TeamRecord::Text(const engine::ValueDict& record, std::string_view key) {
    // Find is given a std::string, so the view is copied.
    const engine::Value* value = record.Find(std::string(key));
    return value == nullptr ? std::nullopt : UserProfileRoutes::TextOf(*value);
}

double TeamRecord::ServerNow() {
    return TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
}

} // namespace Zarn

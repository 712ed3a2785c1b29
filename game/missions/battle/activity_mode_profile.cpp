/*
 * Keeps the week part of the "ActivityMode" reply: the first day of the server's activity week and
 * a random seed. The route ties that key to the profile, whose Load parses the text and passes the
 * root to LoadWeek. IsUpdatedThisWeek later compares the stored day with the week of the client's
 * clock.
 */
#include "game/missions/battle/activity_mode_profile.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/user_profile_routes.h"

#include <fmt/format.h>

namespace Zarn {
namespace {

const UserProfileRoute kActivityMode("ActivityMode", &UserProfileRoutes::LoadJson<ActivityModeProfile>);

} // namespace

bool ActivityModeProfile::IsUpdatedThisWeek() const {
    const engine::DateTime week = TimeManager::Inst()->ClientWeekFirstDay();
    // The days are compared as text, so month and day need their zero padding: March has to read
    // 03.
    return fmt::format("{:04}-{:02}-{:02}", week.Year(), week.Month(), week.Day()) == _lastWeekFirstDay;
}

void ActivityModeProfile::Load(const std::optional<std::string>& jsonContent) {
    const engine::Value root = ParseOrNone(jsonContent);
    LoadWeek(root);
    // PENDING(missions): the Dr Ghost, Col Sato and Lt Gen Victor records read "DrGhost", "ColSato" and "LtGenVictor"
    // here
}

void ActivityModeProfile::LoadWeek(const engine::Value& root) {
    try {
        const auto dict = root.AsDict();
        const engine::Value* week = dict ? dict->Find("week") : nullptr;
        const auto weekDict = week != nullptr ? week->AsDict() : nullptr;
        // A reply without a week object forgets the previous week, and IsUpdatedThisWeek is then
        // false.
        if (!weekDict) {
            _lastWeekFirstDay.clear();
            _randomSeed = -1;
            return;
        }
        const engine::Value* day = weekDict->Find("day");
        const engine::Value* seed = weekDict->Find("seed");
        std::string lastWeekFirstDay = day != nullptr && !day->IsNone() ? day->ToString() : std::string();
        const std::int32_t randomSeed = seed != nullptr ? seed->TryToInt32().value_or(-1) : -1;
        // Stored only after both values were read, so an exception above leaves the old pair
        // whole.
        _lastWeekFirstDay = std::move(lastWeekFirstDay);
        _randomSeed = randomSeed;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "解析周信息出错");
    }
}

} // namespace Zarn

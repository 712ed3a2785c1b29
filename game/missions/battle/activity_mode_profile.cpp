#include "game/missions/battle/activity_mode_profile.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"
#include "game/missions/battle/limited_time_activity_profile.h"
#include "game/missions/battle/officer/gm_officer_profile.h"

#include <fmt/format.h>

namespace Zarn {
namespace {

const UserProfileRoute kActivityMode("ActivityMode", &UserProfileRoutes::LoadJson<ActivityModeProfile>);

} // namespace

bool ActivityModeProfile::IsUpdatedThisWeek() const {
    const engine::DateTime week = TimeManager::Inst()->ClientWeekFirstDay();
    return fmt::format("{:04}-{:02}-{:02}", week.Year(), week.Month(), week.Day()) == _lastWeekFirstDay;
}

void ActivityModeProfile::Load(const std::optional<std::string>& jsonContent) {
    const engine::Value root = ParseOrNone(jsonContent);
    LoadWeek(root);
    const auto dict = root.AsDict();
    const auto part = [&dict](const char* key) { return dict ? DataUtil::TryGetDictionary(dict.get(), key) : nullptr; };
    ProfileMgr::Get<GM_DrGhostProfile>()->LoadProfile(part("DrGhost").get());
    ProfileMgr::Get<GM_ColSatoProfile>()->LoadProfile(part("ColSato").get());
    ProfileMgr::Get<GM_LtGenVictorProfile>()->LoadProfile(part("LtGenVictor").get());
    ProfileMgr::Get<LimitedTimeActivityProfile>()->LoadProfile(root);
    ProfileMgr::Get<CommonPayActivityProfile>()->LoadProfile(root);
}

void ActivityModeProfile::LoadWeek(const engine::Value& root) {
    try {
        const auto dict = root.AsDict();
        const engine::Value* week = dict ? dict->Find("week") : nullptr;
        const auto weekDict = week != nullptr ? week->AsDict() : nullptr;
        if (!weekDict) {
            _lastWeekFirstDay.clear();
            _randomSeed = -1;
            return;
        }
        const engine::Value* day = weekDict->Find("day");
        const engine::Value* seed = weekDict->Find("seed");
        std::string lastWeekFirstDay = day != nullptr && !day->IsNone() ? day->ToString() : std::string();
        const std::int32_t randomSeed = seed != nullptr ? seed->TryToInt32().value_or(-1) : -1;
        _lastWeekFirstDay = std::move(lastWeekFirstDay);
        _randomSeed = randomSeed;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "解析周信息出错");
    }
}

} // namespace Zarn

#pragma once

#include "services/game/activities/activity_calendar.h"

#include "game/activities/common_reward_task_profile.h"
#include "game/activities/reward_tasks/reward_task_tables.h"

#include <memory>
#include <string>
#include <vector>

namespace Zarn::Services {

/// A task activity as the server keeps it: its member of "OAProfile", its table planned for now
/// and a fresh record of its kind to judge by.
struct ServerRewardTask {
    ActivityType type;
    std::string memberKey;
    std::shared_ptr<CommonActivityRewardTaskCfgData> table;
    std::shared_ptr<CommonRewardTaskProfile> record;
};

/// The seven task activities with their tables planned around that time.
std::vector<ServerRewardTask> ServerRewardTasks(std::int64_t unixSeconds);

} // namespace Zarn::Services

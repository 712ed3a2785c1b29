#pragma once

#include "services/game/activities/oa_record.h"
#include "services/game/game_call.h"

#include "game/activities/activity_periods.h"
#include "game/activities/common_reward_task_profile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn::Services {

/// The refusals every claim of the activity centre shares; a family's own refusals have codes of
/// their own.
namespace OACodes {
/// The period named is not open now: over, not begun, or another one.
constexpr std::int32_t kNotOpen = -62101;
/// The period has no task at that index.
constexpr std::int32_t kNoSuchTask = -62102;
/// The goal is not reached.
constexpr std::int32_t kNotDue = -62103;
/// The reward was paid already.
constexpr std::int32_t kReceived = -62104;
} // namespace OACodes

/// The one claim of the activity centre: it judges on the server's own record and clock, pays
/// once and sets the received bit, or refuses with its code and changes nothing.
class OAClaim {
public:
    /// A refusal unless `open` (the period named is the one open now).
    static void RequireOpen(bool open);
    static void RequireDue(bool due);
    static void RequireNotPaid(bool paid);

    /// Hands out a reward string and answers it for the activity reward display (tag "OA").
    static void Pay(GameCall& call, const std::string& reward);

    /// A task of a task activity ([period id, task index]): the period of `table` open now must be
    /// the one named, the task must exist, its record (reset to the period and, for a daily kind,
    /// to the day) must reach the task's amount and not hold its bit. Pays, sets the bit and
    /// writes the record under `memberKey`.
    static void RewardTask(GameCall& call, const std::string& memberKey, CommonRewardTaskProfile& record,
                           const CommonActivityRewardTaskCfgData& table);

    /// Brings a task activity's record to the period open now and to the day, in the record's member;
    /// null when no period is open.
    static std::shared_ptr<const RewardTaskPeriod> Renew(OARecord& oa, const std::string& memberKey,
                                                         CommonRewardTaskProfile& record,
                                                         const CommonActivityRewardTaskCfgData& table);
};

} // namespace Zarn::Services

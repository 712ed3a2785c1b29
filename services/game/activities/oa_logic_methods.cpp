// "OALogic" of the activity centre's core: the claims of the seven task activities ([period id,
// task index]), judged on the server's own record and planned tables, and the confirmation of a
// bulletin ([bulletin id]), which pays a reward bulletin's reward once.
#include "services/game/activities/activity_calendar.h"
#include "services/game/activities/activity_tables.h"
#include "services/game/activities/oa_claim.h"
#include "services/game/activities/oa_record.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/server_context.h"

#include "engine/base/value_list.h"
#include "game/activities/centre/bulletin_cfg_data.h"

#include <algorithm>

namespace Zarn::Services {
namespace {

/// The layouts whose confirmation pays the bulletin's reward.
bool PaysReward(const std::string& layout) {
    return layout == "Reward" || layout == "Promotion2" || layout == "BindAccount";
}

template <ActivityType Type>
void ReceiveTask(GameCall& call) {
    for (ServerRewardTask& task : ServerRewardTasks(call.Server().Clock().NowSeconds())) {
        if (task.type == Type) {
            OAClaim::RewardTask(call, task.memberKey, *task.record, *task.table);
            return;
        }
    }
}

void CheckBulletin(GameCall& call) {
    const std::int32_t id = call.Int32Arg(0);
    OARecord oa(call);
    const auto table = ActivityCalendar::Table<BulletinCfgData>(oa.NowSeconds());
    const auto bulletin = table->GetBulletinCfgItem(id);
    OAClaim::RequireOpen(bulletin != nullptr && bulletin->IsActive(oa.Clock().Now()));
    engine::ValueList& checked = oa.List("Bulletin");
    const bool confirmed = std::any_of(checked.begin(), checked.end(), [id](const engine::Value& value) {
        return value.TryToInt32().value_or(0) == id;
    });
    OAClaim::RequireNotPaid(confirmed);
    checked.Add(engine::Value(id));
    if (PaysReward(bulletin->layout) && !bulletin->reward.empty())
        OAClaim::Pay(call, bulletin->reward);
    oa.Write();
}

const GameMethod kReceiveDailyFF("OALogic:ReceiveDailyFFRwd", &ReceiveTask<ActivityType::DailyFight>);
const GameMethod kReceiveSumFF("OALogic:ReceiveSumFFRwd", &ReceiveTask<ActivityType::SumFight>);
const GameMethod kReceiveBigFight("OALogic:ReceiveBigFightRwd", &ReceiveTask<ActivityType::BigFight>);
const GameMethod kReceiveDailyRecharge("OALogic:ReceiveDailyRechargeRwd", &ReceiveTask<ActivityType::DailyCharge>);
const GameMethod kReceiveSumRecharge("OALogic:ReceiveSumRechargeRwd", &ReceiveTask<ActivityType::SumCharge>);
const GameMethod kReceiveDailyConsume("OALogic:ReceiveDailyConsumeRwd", &ReceiveTask<ActivityType::DailyConsume>);
const GameMethod kReceiveSumConsume("OALogic:ReceiveSumConsumeRwd", &ReceiveTask<ActivityType::SumConsume>);
const GameMethod kCheckBulletin("OALogic:CheckBulletin", &CheckBulletin);

} // namespace
} // namespace Zarn::Services

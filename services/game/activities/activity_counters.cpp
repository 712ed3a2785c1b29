// The task activities' counters, fed by the progress feed: a paid battle counts under "C" (one
// battle), "W" (a win) and "K" (each kill), and a versus battle also under "VC", "VW" and "VK";
// a spent resource counts under "C" and its id ("Cdiamond", "CLJ"). Charges are never counted
// here: no real money is taken. Each count first brings the record to the open period and, for a
// daily kind, to the player's day. Every login does the same for all seven and sends "OAProfile"
// whole.
#include "services/game/activities/activity_tables.h"
#include "services/game/activities/oa_claim.h"
#include "services/game/activities/oa_record.h"
#include "services/game/missions/progress_feed.h"
#include "services/server_context.h"

#include "game/battle/modes/game_mode.h"

namespace Zarn::Services {
namespace {

bool IsFight(ActivityType type) {
    return type == ActivityType::DailyFight || type == ActivityType::SumFight || type == ActivityType::BigFight;
}

bool IsConsume(ActivityType type) {
    return type == ActivityType::DailyConsume || type == ActivityType::SumConsume;
}

bool IsVersus(std::int32_t mode) {
    return mode == static_cast<std::int32_t>(GameMode::PVP_1v1) ||
           mode == static_cast<std::int32_t>(GameMode::PVP_2v2) || mode == static_cast<std::int32_t>(GameMode::PVP_4v4);
}

/// Brings each kind that `counts` to its period and day, lets `add` count into its amounts, and
/// writes the record.
template <typename Add>
void Count(GameCall& call, bool (*counts)(ActivityType), Add add) {
    OARecord oa(call);
    for (ServerRewardTask& task : ServerRewardTasks(oa.NowSeconds())) {
        const auto period = OAClaim::Renew(oa, task.memberKey, *task.record, *task.table);
        if (period == nullptr || counts == nullptr || !counts(task.type))
            continue;
        add(task.record->amountDic);
        task.record->lastUpdateTime = static_cast<double>(oa.NowSeconds());
        oa.Member(task.memberKey) = task.record->ToDict();
    }
    oa.Write();
}

void CountBattle(GameCall& call, const FinishedBattle& battle) {
    Count(call, &IsFight, [&battle](std::map<std::string, std::int32_t>& amounts) {
        const std::int32_t won = battle.won ? 1 : 0;
        const std::int32_t kills = std::max(battle.kills, 0);
        amounts["C"] += 1;
        amounts["W"] += won;
        amounts["K"] += kills;
        if (IsVersus(battle.gameMode)) {
            amounts["VC"] += 1;
            amounts["VW"] += won;
            amounts["VK"] += kills;
        }
    });
}

void CountSpent(GameCall& call, const std::string& resId, std::int32_t amount) {
    Count(call, &IsConsume,
          [&resId, amount](std::map<std::string, std::int32_t>& amounts) { amounts["C" + resId] += amount; });
}

void Renew(GameCall& call) {
    Count(call, nullptr, [](std::map<std::string, std::int32_t>&) {});
}

const ProgressListener kTaskActivities({&CountBattle, &CountSpent, &Renew});

} // namespace
} // namespace Zarn::Services

// "OALogic:ReceiveFundationRwd270": a goal of the growth fund for its diamonds, judged on the
// server's own record and clock by the client's "fundation": while the fund runs, once per goal
// and class, when the player's level (or medals) reaches the goal and the class's recharge target
// is reached. A new account's fund is the three-class one and runs from its registration; its
// free class has no recharge target, and the amount recharged counts only what the server's own
// records hold (there is no real-money purchase).
#include "services/game/activities/oa_claim.h"
#include "services/game/activities/oa_record.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/missions/progress_feed.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/activities/fund/fundation.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"

#include <string>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNoSuchClass = -62311;
constexpr std::int32_t kTargetNotReached = -62312;
/// The recharge targets of the three classes of a new account's fund: the last is free.
constexpr const char* kNewTargets = "19.99/9.99/0";

std::int32_t StoredNumber(const PlayerRecord& player, const char* key) {
    const engine::Value* value = player.profile.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

/// The current season's medals of the stored league record.
std::int32_t SeasonMedals(const PlayerRecord& player) {
    const engine::Value* stored = player.profile.Find("MedalRecord");
    if (stored == nullptr || !stored->Is<std::string>())
        return 0;
    const auto parsed = engine::Json::TryParse(stored->Get<std::string>());
    const auto record = parsed ? parsed->AsDict() : nullptr;
    const auto current = DataUtil::TryGetDictionary(record.get(), "cur");
    return current != nullptr ? DataUtil::TryGetInt(*current, "T") : 0;
}

/// The member, made for an account that has none: the three-class fund from registration.
engine::ValueDict& Fund(OARecord& oa, const PlayerRecord& player) {
    engine::ValueDict& member = oa.Member(FundationProfile::kReplyKey);
    if (member.Find("et") == nullptr) {
        const engine::Value* created = player.profile.Find("CreateAt");
        const auto at = created != nullptr ? created->TryToInt64() : std::nullopt;
        const std::int64_t start = at ? *at : oa.NowSeconds();
        member.Set("et", start + CfgDataCollection::Get<FundationCfgData>()->GetSustain());
        auto masks = std::make_shared<engine::ValueList>();
        for (std::int32_t tier = 0; tier < FundationCfgData::kTiers; ++tier)
            masks->Add(engine::Value(0));
        member.Set("rcv27", engine::Value(masks));
        member.Set("tg", kNewTargets);
        member.Set("amt", 0);
        member.Set("st", 0);
    }
    return member;
}

void ReceiveFundationRwd(GameCall& call) {
    const std::int32_t taskId = call.Int32Arg(0);
    const std::int32_t tier = call.Int32Arg(1);
    const PlayerRecord& player = call.Player();
    OARecord oa(call);
    engine::ValueDict& member = Fund(oa, player);
    FundationProfile fund;
    fund.LoadProfile(&member);
    OAClaim::RequireOpen(fund.IsOpen(static_cast<double>(oa.NowSeconds())));
    const bool tiers = fund.IsRegisterAfter270();
    if (tiers ? tier < 0 || tier >= FundationCfgData::kTiers : tier != -1)
        Fail(kNoSuchClass, "the fund has no such class");
    const auto table = CfgDataCollection::Get<FundationCfgData>();
    const auto& tasks = tiers ? table->TierTasks() : table->SingleTasks();
    if (taskId < 0 || taskId >= static_cast<std::int32_t>(tasks.size()) || taskId >= 31)
        Fail(OACodes::kNoSuchTask, "the fund has no such goal");
    const RewardTaskCfgItem& task = tasks[static_cast<std::size_t>(taskId)];
    const std::int32_t mask = tiers ? fund.GetRecMaskNum(tier) : fund.rcv;
    OAClaim::RequireNotPaid((mask & (1 << taskId)) != 0);
    const std::int32_t done = task.targetType == "m" ? SeasonMedals(player) : StoredNumber(player, "Level");
    OAClaim::RequireDue((task.targetType == "l" || task.targetType == "m") && done >= task.targetAmount);
    if (!fund.AchieveRechargeTarget(tier))
        Fail(kTargetNotReached, "the class's recharge target is not reached");
    std::string reward = task.reward;
    if (tiers) {
        const std::vector<std::string> parts = DataUtil::ParseStringList(task.reward, '/');
        if (tier >= static_cast<std::int32_t>(parts.size()))
            Fail(kNoSuchClass, "the goal pays nothing in that class");
        reward = "R-ZS:" + parts[static_cast<std::size_t>(tier)];
        auto masks = std::make_shared<engine::ValueList>();
        for (std::int32_t t = 0; t < FundationCfgData::kTiers; ++t)
            masks->Add(engine::Value(t == tier ? mask | (1 << taskId) : fund.GetRecMaskNum(t)));
        member.Set("rcv27", engine::Value(masks));
    } else {
        member.Set("rcv", mask | (1 << taskId));
    }
    OAClaim::Pay(call, reward);
    oa.Write();
}

/// Every login sends the fund, made for an account that has none yet.
void OnLogin(GameCall& call) {
    OARecord oa(call);
    Fund(oa, call.Player());
    oa.Write();
}

const GameMethod kReceive("OALogic:ReceiveFundationRwd270", &ReceiveFundationRwd);
const ProgressListener kFundLogin({nullptr, nullptr, &OnLogin});

} // namespace
} // namespace Zarn::Services

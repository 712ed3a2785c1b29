// "OALogic" of the festival family: the festival login's day ([festival id, day]), one a day,
// always the day after the last one claimed, and the festival exchange ([festival id, offer id]),
// which takes the offer's cost from what the player holds and pays its gain, up to the offer's
// limit within the festival. Both judge by the server's own record and its planned tables.
#include "services/game/activities/activity_calendar.h"
#include "services/game/activities/oa_claim.h"
#include "services/game/activities/oa_record.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/store/server_wallet.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/activities/festival/festival_exchange_cfg_data.h"
#include "game/activities/festival/festival_exchange_profile.h"
#include "game/activities/festival/festival_login_rwd_cfg_data.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/config_file_loader.h"

#include <string>

namespace Zarn::Services {
namespace {

/// Today's login gift is taken: the next day's waits for the player's midnight.
constexpr std::int32_t kClaimedToday = -62302;
/// The offer has been exchanged as often as it may be in this festival.
constexpr std::int32_t kExchangedOut = -62303;

constexpr const char* kLoginMember = "FestivalLogin";
constexpr const char* kExchangeMember = "FesExc";

// The festival login and the exchange run a week from Monday, as the task activities do.
constexpr ActivityPlan kWeekly{.cycleDays = 7, .hours = 168, .cyclesBefore = 2, .cyclesAfter = 8};
const ActivityTable kFestivalLogin("festivalLoginRwd", kWeekly);
const ActivityTable kFestivalExchange("festivalExchange", kWeekly);

// The double-diamond promotion is one period, not a list: three days from every other Monday,
// the one running now or else the next.
constexpr ActivityPlan kDoubleDiamond{.cycleDays = 14, .hours = 72, .cyclesBefore = 1, .cyclesAfter = 2};

std::string DoubleDiamondTable(std::int64_t now) {
    const auto shipped = ConfigFileLoader::ConfigLoader("doubleDiamond", true).value_or("{}");
    const auto planned =
        engine::Json::Parse(ActivityCalendar::Planned("[" + shipped + "]", kDoubleDiamond, now)).AsList();
    const auto clockNow = engine::DateTime::FromUnixSeconds(static_cast<double>(now));
    std::shared_ptr<engine::ValueDict> chosen;
    for (const engine::Value& row : *planned) {
        const auto period = row.AsDict();
        const auto start = engine::DateTime::TryParse(period->At("s").ToString());
        if (!start || start->AddHours(period->At("h").ToDouble()) <= clockNow)
            continue;
        chosen = period;
        break;
    }
    return chosen != nullptr ? engine::Json::Write(engine::Value(chosen)) : shipped;
}
const LoginTable kDoubleDiamondTable("doubleDiamond", &DoubleDiamondTable);

void ReceiveFestivalLoginRwd(GameCall& call) {
    const std::int32_t festivalId = call.Int32Arg(0);
    const std::int32_t day = call.Int32Arg(1);
    OARecord oa(call);
    const auto festival =
        ActivityCalendar::Table<FestivalLoginRwdCfgData>(oa.NowSeconds())->GetActiveFestival(oa.Clock().Now());
    OAClaim::RequireOpen(festival != nullptr && festival->id == festivalId);
    const auto days = static_cast<std::int32_t>(festival->rewardList.size());
    if (day < 1 || day > days)
        Fail(OACodes::kNoSuchTask, "the festival has no such day");

    engine::ValueDict& member = oa.Member(kLoginMember);
    const bool ours = DataUtil::TryGetInt(member, "id", 0) == festival->id;
    const std::int32_t claimed = ours ? std::max(DataUtil::TryGetInt(member, "day", 0), 0) : 0;
    const double lastClaim = ours ? DataUtil::TryGetDouble(member, "tm", 0.0) : 0.0;
    OAClaim::RequireNotPaid(day <= claimed);
    OAClaim::RequireDue(day == claimed + 1);
    if (lastClaim > 0.0 && oa.Clock().IsToday(lastClaim))
        Fail(kClaimedToday, "today's login gift is claimed");

    member.Set("id", festival->id);
    member.Set("tm", static_cast<double>(oa.NowSeconds()));
    member.Set("day", day);
    OAClaim::Pay(call, festival->rewardList[static_cast<std::size_t>(day - 1)]);
    oa.Write();
}

void FestivalExchange(GameCall& call) {
    const std::int32_t periodId = call.Int32Arg(0);
    const std::int32_t voucherId = call.Int32Arg(1);
    OARecord oa(call);
    const auto period =
        ActivityCalendar::Table<FestivalExchangeCfgData>(oa.NowSeconds())->GetActivePeriod(oa.Clock().Now());
    OAClaim::RequireOpen(period != nullptr && period->id == periodId);
    const FestivalExchangeVoucher* voucher = period->GetFestivalExchangeVoucher(voucherId);
    if (voucher == nullptr)
        Fail(OACodes::kNoSuchTask, "the festival has no such offer");

    engine::ValueDict& member = oa.Member(kExchangeMember);
    if (DataUtil::TryGetInt(member, "id", 0) != period->id) {
        member = engine::ValueDict();
        member.Set("id", period->id);
    }
    auto counts = DataUtil::TryGetDictionary(&member, "et");
    if (counts == nullptr)
        counts = std::make_shared<engine::ValueDict>();
    const std::string key = std::to_string(voucher->voucherId);
    const engine::Value* held = counts->Find(key);
    const std::int32_t done = held != nullptr ? std::max(held->TryToInt32().value_or(0), 0) : 0;
    if (done >= voucher->maxExchangeTimes)
        Fail(kExchangedOut, "the offer is exchanged out");

    std::vector<ResCost> price;
    for (const RewardContentItem& cost : voucher->fromRes)
        price.emplace_back(FestivalExchangeProfile::ResId(cost), cost.amount);
    ServerWallet(call).Pay(price, false);

    counts->Set(key, done + 1);
    member.Set("et", engine::Value(counts));
    std::string gain;
    for (const RewardContentItem& item : voucher->toRes)
        gain += (gain.empty() ? "" : ",") + item.k1 + "-" + item.k2 + ":" + std::to_string(item.amount);
    OAClaim::Pay(call, gain);
    oa.Write();
}

const GameMethod kReceiveFestivalLogin("OALogic:ReceiveFestivalLoginRwd", &ReceiveFestivalLoginRwd);
const GameMethod kFestivalExchangeMethod("OALogic:FestivalExchange", &FestivalExchange);

} // namespace
} // namespace Zarn::Services

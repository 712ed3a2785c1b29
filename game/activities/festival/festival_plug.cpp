// The festival family in the activity centre: its members of "OAProfile" at their places in the
// fan-out, and how the registry opens, checks and counts the festival login, the exchange and
// the double-diamond promotion.
#include "game/activities/activity_manager.h"
#include "game/activities/festival/double_diamond_cfg_data.h"
#include "game/activities/festival/festival_exchange_cfg_data.h"
#include "game/activities/festival/festival_exchange_profile.h"
#include "game/activities/festival/festival_login_rwd_cfg_data.h"
#include "game/activities/festival/festival_login_rwd_profile.h"
#include "game/activities/oa_profile.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {
namespace {

// The dictionary stays in a local until LoadProfile returns, because only a raw pointer is passed
// on. A missing member, or a value that is no dictionary, arrives there as null; the login record
// then keeps what it holds.
template <typename T>
void LoadRecord(const engine::Value* value) {
    const auto object = value != nullptr ? value->AsDict() : nullptr;
    ProfileMgr::Get<T>()->LoadProfile(object.get());
}

const OAProfileMember kFestivalLogin(6, "FestivalLogin", &LoadRecord<FestivalLoginRwdProfile>);
const OAProfileMember kFestivalExchange(8, "FesExc", &LoadRecord<FestivalExchangeProfile>);

// Hands the period to `info` and reports whether there was one. With no period `info` is left
// untouched, so the answer must be checked before its fields are used.
template <typename Period>
bool OpenOn(ActivityInfo& info, const std::shared_ptr<const Period>& period) {
    if (period == nullptr)
        return false;
    info.OpenOn(*period);
    return true;
}

// 0 stands for no open period.
template <typename Period>
std::int32_t IdOf(const std::shared_ptr<const Period>& period) {
    return period != nullptr ? period->id : 0;
}

// The festival login: one reward a day while its festival is open.
std::shared_ptr<const FestivalLoginCfgItem> LoginFestival(engine::DateTime now) {
    return CfgDataCollection::Get<FestivalLoginRwdCfgData>()->GetActiveFestival(now);
}

// Counts 1 or 0, never more, since the login allows one claim a day.
std::int32_t LoginCanReceive() {
    const auto festival = LoginFestival(ActivityManager::Now());
    if (festival == nullptr)
        return 0;
    double wait = 0.0;
    const std::int32_t day = ProfileMgr::Get<FestivalLoginRwdProfile>()->GetActiveRewardDayIdx(wait);
    // The range check also drops kNoFestival (-1) and kAllClaimed (-2). With 7 rewards, days 1 to
    // 7 pass and day 8 does not; a valid day still counts 0 while `wait` is above 0.
    const bool inFestival = day >= 1 && day <= static_cast<std::int32_t>(festival->rewardList.size());
    return inFestival && wait <= 0.0 ? 1 : 0;
}

const ActivityRuleEntry kFestivalLoginRule({
    ActivityType::FestivalLogin,
    [](ActivityInfo& info, engine::DateTime now) { return OpenOn(info, LoginFestival(now)); },
    [](engine::DateTime now) { return IdOf(LoginFestival(now)); },
    &LoginCanReceive,
    nullptr,
});

// The exchange: every offer that can be taken now counts.
std::shared_ptr<const FestivalExchangePeriod> ExchangeFestival(engine::DateTime now) {
    return CfgDataCollection::Get<FestivalExchangeCfgData>()->GetActivePeriod(now);
}

// Counts offers, not the exchanges left in them: an offer taken once out of 3 times adds 1 if the
// player can afford it. Each offer is judged alone, so two offers paid from the same stock both
// count even if it covers just one.
std::int32_t ExchangeCanReceive() {
    const auto period = ExchangeFestival(ActivityManager::Now());
    if (period == nullptr)
        return 0;
    const auto record = ProfileMgr::Get<FestivalExchangeProfile>();
    std::int32_t count = 0;
    for (const FestivalExchangeVoucher& voucher : period->voucherList) {
        if (record->GetExchangeTimes(voucher.voucherId) < voucher.maxExchangeTimes &&
            FestivalExchangeProfile::CanAfford(voucher))
            ++count;
    }
    return count;
}

// The opening check and the id use the time passed in, while the count asks ActivityManager for
// the current time itself.
const ActivityRuleEntry kFestivalExchangeRule({
    ActivityType::FestivalExchange,
    [](ActivityInfo& info, engine::DateTime now) { return OpenOn(info, ExchangeFestival(now)); },
    [](engine::DateTime now) { return IdOf(ExchangeFestival(now)); },
    &ExchangeCanReceive,
    nullptr,
});

// The double-diamond promotion: announced only, with nothing to claim.
std::shared_ptr<const RewardTaskPeriod> DoublePeriod(engine::DateTime now) {
    return CfgDataCollection::Get<DoubleDiamondCfgData>()->GetActivePeriod(now);
}

// The fourth place, where the two rules above put their claim count, stays null here.
const ActivityRuleEntry kDoubleDiamondRule({
    ActivityType::CNNewYearDouble,
    [](ActivityInfo& info, engine::DateTime now) { return OpenOn(info, DoublePeriod(now)); },
    [](engine::DateTime now) { return IdOf(DoublePeriod(now)); },
    nullptr,
    nullptr,
});

} // namespace
} // namespace Zarn

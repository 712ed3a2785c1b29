// "OALogic" claims of the weekly sign-in and of the newcomer's days, judged on the server's own
// record and clock by the client's "signInReward" and "registerReward": one day a calendar day
// of the player's zone, the next in order only. Every login starts a new week's scheme when the
// player's week has turned, and sends both records.
#include "services/game/activities/oa_record.h"
#include "services/game/activities/sign_in/sign_in_records.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/missions/progress_feed.h"
#include "services/game/store/player_day.h"
#include "services/game/store/server_goods.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/activities/sign_in/sign_in_cfg_data.h"
#include "game/activities/sign_in/sign_in_days.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNotOpen = -62201;
constexpr std::int32_t kNotThatDay = -62202;
constexpr std::int32_t kClaimedToday = -62203;
constexpr std::int32_t kAllClaimed = -62204;
constexpr std::int32_t kWindowOver = -62205;

double Now(GameCall& call) {
    return static_cast<double>(call.Server().Clock().NowSeconds());
}

/// Hands out a reward text (one reward or two joined by ",") for the reward display, which shows
/// it over the page the claim came from.
void Grant(GameCall& call, const std::string& reward, const char* tag) {
    engine::ValueDict shown;
    for (const RewardContentItem& item : CfgDataUtils::ParseRewardList(reward)) {
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        const std::string key = ServerGoods::ShownKey(item.k1, item.k2);
        const engine::Value* before = shown.Find(key);
        shown.Set(key, (before != nullptr ? before->ToInt32() : 0) + item.amount);
    }
    shown.Set("tag", tag);
    call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
}

void ReceiveSignInRwd(GameCall& call) {
    const std::int32_t idx = call.Int32Arg(0);
    const PlayerRecord& player = call.Player();
    const double now = Now(call);
    OARecord oa(call);
    if (!RegisterRecord::Read(oa, player).DailyLoginOpen(player, now))
        Fail(kNotOpen, "the newcomer's days still run");
    SignInRecord record = SignInRecord::Read(oa);
    record.StartWeek(player, now);
    const auto table = CfgDataCollection::Get<SignInCfgData>();
    const auto days = static_cast<std::int32_t>(table->GetWeeklyRewardScheme(record.scheme).size());
    double wait = 0;
    const std::int32_t next =
        SignInDays::NextSignInDay(record.day, days, record.lastClaim, now, PlayerDay::ZoneOffset(player), wait);
    if (next == -1)
        Fail(kAllClaimed, "every day of the week is claimed");
    if (idx != next)
        Fail(kNotThatDay, "that day is not the next one");
    if (wait > 0)
        Fail(kClaimedToday, "a day was claimed today");
    const std::string reward = table->GetDailyReward(record.scheme, idx - 1);
    record.day = idx;
    record.lastClaim = now;
    Grant(call, reward, "SignIn");
    record.Write(oa);
    oa.Write();
}

void ReceiveRegisterReward(GameCall& call) {
    const std::int32_t idx = call.Int32Arg(0);
    const PlayerRecord& player = call.Player();
    const double now = Now(call);
    OARecord oa(call);
    RegisterRecord record = RegisterRecord::Read(oa, player);
    double wait = 0;
    const std::int32_t next = record.NextDay(player, now, wait);
    if (next == -1)
        Fail(kAllClaimed, "every newcomer's day is claimed");
    if (next == -2)
        Fail(kWindowOver, "the newcomer's days are over");
    if (idx != next)
        Fail(kNotThatDay, "that day is not the next one");
    if (wait > 0)
        Fail(kClaimedToday, "a day was claimed today");
    record.day = idx;
    record.lastClaim = now;
    Grant(call, CfgDataCollection::Get<RegisterRewardCfgData>()->GetRewardStr(idx), "SignIn");
    record.Write(oa);
    oa.Write();
}

/// Every login sends both records, the sign-in moved on to the player's current week.
void OnLogin(GameCall& call) {
    const PlayerRecord& player = call.Player();
    OARecord oa(call);
    SignInRecord signIn = SignInRecord::Read(oa);
    signIn.StartWeek(player, Now(call));
    signIn.Write(oa);
    RegisterRecord::Read(oa, player).Write(oa);
    oa.Write();
}

const GameMethod kReceiveSignIn("OALogic:ReceiveSignInRwd", &ReceiveSignInRwd);
const GameMethod kReceiveRegister("OALogic:ReceiveRegisterReward", &ReceiveRegisterReward);
const ProgressListener kSignInLogin({nullptr, nullptr, &OnLogin});

} // namespace
} // namespace Zarn::Services

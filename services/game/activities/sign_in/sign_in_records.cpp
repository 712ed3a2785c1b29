/*
 * Loads the weekly sign-in and the newcomer's days from their members of the activity record, puts
 * them back, and works out which day may be claimed. Read copies a member into a plain struct, the
 * caller or StartWeek changes that copy, and Write sets it into the same OARecord, which the
 * caller must then write itself. Tables supply the schemes and limits, and SignInDays does the day
 * arithmetic with the player's zone offset.
 */
#include "services/game/activities/sign_in/sign_in_records.h"

#include "services/game/store/player_day.h"

#include "engine/base/ordered_dict.h"
#include "game/activities/sign_in/sign_in_cfg_data.h"
#include "game/activities/sign_in/sign_in_days.h"
#include "game/activities/sign_in/sign_in_reward_profile.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"

#include <cmath>
#include <cstdio>

namespace Zarn::Services {
namespace {

/// The player-zone day number of the Monday that begins the week holding `now`.
std::int64_t WeekStartDay(const PlayerRecord& player, double now) {
    // Day 4, a Monday, gives weekday 0 and begins its own week; day 3, a Sunday, gives 6 and goes
    // back to day -3. The second "+ 7) % 7" is for day numbers below -3, where % alone would be
    // negative.
    const std::int64_t day = PlayerDay::DayOf(player, now);
    // Day 0, 1970-01-01, was a Thursday: three days after a Monday.
    const std::int64_t weekday = ((day + 3) % 7 + 7) % 7;
    return day - weekday;
}

// The day number is already counted in the player's zone, so no offset is added here.
std::string DateText(std::int64_t day) {
    const engine::DateTime date = engine::DateTime::FromUnixSeconds(static_cast<double>(day) * 86400.0);
    return date.ToString("yyyy-MM-dd");
}

} // namespace

SignInRecord SignInRecord::Read(OARecord& oa) {
    SignInRecord record;
    const engine::ValueDict& stored = oa.Member(SignInRewardProfile::kReplyKey);
    record.day = DataUtil::TryGetInt(stored, "day");
    record.scheme = DataUtil::TryGetInt(stored, "sch");
    record.lastClaim = DataUtil::TryGetDouble(stored, "tm");
    record.week = DataUtil::TryGetString(stored, "week");
    return record;
}

void SignInRecord::Write(OARecord& oa) const {
    engine::ValueDict& member = oa.Member(SignInRewardProfile::kReplyKey);
    member.Set("day", day);
    member.Set("sch", scheme);
    member.Set("tm", lastClaim);
    member.Set("week", week);
}

// Compares week dates as text. The same date leaves the record alone and answers false; any other
// starts the week again at day 0. lastClaim is kept, so the next claim is still measured against
// the last one, even one from the week before.
bool SignInRecord::StartWeek(const PlayerRecord& player, double now) {
    const std::int64_t start = WeekStartDay(player, now);
    const std::string text = DateText(start);
    if (text == week)
        return false;
    // With 3 schemes, the weeks starting on days 4, 11, 18 and 25 get schemes 0, 1, 2 and 0. An
    // empty table gives scheme 0 and avoids a division by zero.
    const auto schemes = static_cast<std::int64_t>(CfgDataCollection::Get<SignInCfgData>()->rewardList.size());
    week = text;
    day = 0;
    // The schemes take turns, one a week.
    scheme = schemes > 0 ? static_cast<std::int32_t>((start / 7) % schemes) : 0;
    return true;
}

RegisterRecord RegisterRecord::Read(OARecord& oa, const PlayerRecord& player) {
    RegisterRecord record;
    const engine::ValueDict& stored = oa.Member(RegisterRewardProfile::kReplyKey);
    record.registered = DataUtil::TryGetDouble(stored, "reg");
    record.lastClaim = DataUtil::TryGetDouble(stored, "rcv");
    record.day = DataUtil::TryGetInt(stored, "day");
    // Falls back to the profile's "CreateAt", or to 0 when that is missing or no integer. Once
    // Write has stored a positive time, later reads use the stored one.
    if (record.registered <= 0) {
        const engine::Value* created = player.profile.Find("CreateAt");
        const auto at = created != nullptr ? created->TryToInt64() : std::nullopt;
        record.registered = at ? static_cast<double>(*at) : 0.0;
    }
    return record;
}

void RegisterRecord::Write(OARecord& oa) const {
    engine::ValueDict& member = oa.Member(RegisterRewardProfile::kReplyKey);
    member.Set("reg", registered);
    member.Set("rcv", lastClaim);
    member.Set("day", day);
}

double RegisterRecord::OutDateTime(const PlayerRecord& player) const {
    return SignInDays::RegisterOutDateTime(registered, CfgDataCollection::Get<RegisterRewardCfgData>()->MaxAppearDays(),
                                           PlayerDay::ZoneOffset(player));
}

std::int32_t RegisterRecord::NextDay(const PlayerRecord& player, double now, double& wait) const {
    return SignInDays::NextRegisterDay(day, CfgDataCollection::Get<RegisterRewardCfgData>()->RewardDays(),
                                       OutDateTime(player), lastClaim, now, PlayerDay::ZoneOffset(player), wait);
}

bool RegisterRecord::DailyLoginOpen(const PlayerRecord& player, double now) const {
    double wait = 0;
    // The wait from NextDay is dropped; the day code, -1 and -2 included, and lastClaim decide.
    return SignInDays::IsOpenDailyLogin(NextDay(player, now, wait), lastClaim, now, PlayerDay::ZoneOffset(player));
}

} // namespace Zarn::Services

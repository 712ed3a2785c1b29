/*
 * Holds the claim records of the weekly sign-in and the newcomer's days and answers what can be
 * claimed now. LoadProfile fills a record from server data; the queries then combine it with the
 * reward tables, the server clock and the player's zone and leave the day rules to SignInDays. A
 * claim goes to the server first, and its success handler updates the record, so later queries see
 * the day as claimed without another load.
 */
#include "game/activities/sign_in/sign_in_reward_profile.h"

#include "engine/base/ordered_dict.h"
#include "game/activities/sign_in/sign_in_cfg_data.h"
#include "game/activities/sign_in/sign_in_days.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"

#include <exception>

namespace Zarn {

namespace {

double Now() {
    return TimeManager::InstAC()->ServerTimestamp();
}

// Used as the zone offset in seconds that the SignInDays functions expect.
double Zone() {
    return UserProfile::Inst().Zoom();
}

} // namespace

std::shared_ptr<SignInRewardProfile> SignInRewardProfile::Own() {
    return ProfileMgr::Get<SignInRewardProfile>();
}

std::shared_ptr<RegisterRewardProfile> RegisterRewardProfile::Own() {
    return ProfileMgr::Get<RegisterRewardProfile>();
}

void SignInRewardProfile::LoadProfile(const engine::ValueDict* record) {
    // Reset before reading, so a null record or a failed read leaves no claims of an earlier
    // record behind.
    receivedDayIdx = 0;
    RewardScheme = 0;
    lastReceiveTime = 0;
    week.clear();
    if (record == nullptr)
        return;
    try {
        receivedDayIdx = DataUtil::TryGetInt(*record, "day");
        RewardScheme = DataUtil::TryGetInt(*record, "sch");
        lastReceiveTime = DataUtil::TryGetDouble(*record, "tm");
        week = DataUtil::TryGetString(*record, "week");
        // Parsed last, so a week that does not read as a date still leaves the day, scheme and
        // claim time loaded.
        StartDate = engine::DateTime::Parse(week);
    } catch (const std::exception&) {
        // A week that is not a date leaves the start as it was.
    }
}

// The day count comes from the clamped scheme, so a scheme number past the table uses the last
// scheme's length. With no schemes loaded the count is 0 and the answer is -1.
std::int32_t SignInRewardProfile::GetActiveRewardDayIdx(double& timeToWait) const {
    const auto days =
        static_cast<std::int32_t>(CfgDataCollection::Get<SignInCfgData>()->GetWeeklyRewardScheme(RewardScheme).size());
    return SignInDays::NextSignInDay(receivedDayIdx, days, lastReceiveTime, Now(), Zone(), timeToWait);
}

bool SignInRewardProfile::HasReceivedToday() const {
    double wait = 0;
    // A fully claimed scheme also counts as received, since nothing is left to claim. Otherwise a
    // wait above 0 means today's claim is made: after a claim at 09:00 the wait at 10:00 is 14
    // hours, or 50400 seconds.
    return GetActiveRewardDayIdx(wait) == -1 || wait > 0;
}

void SignInRewardProfile::ReceiveSignInRwd(std::int32_t idx, std::function<void()> onSuccess) {
    // The record is the signed-in player's; a login in between drops it for a new one.
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest("OALogic:ReceiveSignInRwd", {engine::Value(idx)}),
                                         [idx, onSuccess = std::move(onSuccess)](const JsonRPCResult&) {
                                             const auto record = ProfileMgr::Get<SignInRewardProfile>();
                                             // The claimed day is stored as sent and not counted
                                             // up, so handling the same reply twice would not
                                             // advance the record by two days.
                                             record->receivedDayIdx = idx;
                                             // Without this the next query would offer the
                                             // following day at once, as the wait depends on the
                                             // last claim time.
                                             record->lastReceiveTime = Now();
                                             // Runs after the record is updated, so a callback
                                             // that redraws from it sees the new state.
                                             if (onSuccess)
                                                 onSuccess();
                                         });
}

void RegisterRewardProfile::LoadProfile(const engine::ValueDict* record) {
    registerTime = 0;
    lastReceiveTime = 0;
    ReceivedDay = 0;
    if (record == nullptr)
        return;
    try {
        registerTime = DataUtil::TryGetDouble(*record, "reg");
        lastReceiveTime = DataUtil::TryGetDouble(*record, "rcv");
        ReceivedDay = DataUtil::TryGetInt(*record, "day");
        // Needs the registration time read above. The end is fixed here from the zone and table at
        // load time, so a later change of either does not move it until the next load.
        outDateTime = SignInDays::RegisterOutDateTime(
            registerTime, CfgDataCollection::Get<RegisterRewardCfgData>()->MaxAppearDays(), Zone());
    } catch (const std::exception&) {
        // What was read before stays.
    }
}

std::int32_t RegisterRewardProfile::GetNextRewardDayIdx(double& timeToWait) const {
    const std::int32_t days = CfgDataCollection::Get<RegisterRewardCfgData>()->RewardDays();
    return SignInDays::NextRegisterDay(ReceivedDay, days, outDateTime, lastReceiveTime, Now(), Zone(), timeToWait);
}

bool RegisterRewardProfile::HasReceivedToday() const {
    double wait = 0;
    // Both negative answers, all days claimed and window over, count as received.
    return GetNextRewardDayIdx(wait) < 0 || wait > 0;
}

void RegisterRewardProfile::ReceiveRegisterReward(std::int32_t dayIdx, std::function<void()> onSuccess) {
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("OALogic:ReceiveRegisterReward", {engine::Value(dayIdx)}),
        [dayIdx, onSuccess = std::move(onSuccess)](const JsonRPCResult&) {
            const auto record = ProfileMgr::Get<RegisterRewardProfile>();
            record->ReceivedDay = dayIdx;
            record->lastReceiveTime = Now();
            if (onSuccess)
                onSuccess();
        });
}

bool RegisterRewardProfile::IsOutOfDate() const {
    return Now() > outDateTime;
}

double RegisterRewardProfile::GetLeftTime() const {
    return outDateTime - Now();
}

// If the last of the days is claimed at 10:00, the next day is -1 but the claim is still today's,
// so this stays false until midnight. When the window closes with days unclaimed, the last claim
// lies on an earlier day and this turns true at once.
bool RegisterRewardProfile::IsOpenDailyLoginReward() const {
    double wait = 0;
    return SignInDays::IsOpenDailyLogin(GetNextRewardDayIdx(wait), lastReceiveTime, Now(), Zone());
}

} // namespace Zarn

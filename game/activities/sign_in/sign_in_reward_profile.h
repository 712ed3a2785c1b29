#pragma once

#include "engine/base/date_time.h"
#include "engine/base/ordered_dict.h"
#include "game/data/profiles/iprofile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Zarn {

/// The player's weekly sign-in, the "SignIn" member of "OAProfile": the days of the scheme the
/// server assigned this week that are claimed, and when the last was. One day may be claimed per
/// calendar day of the player's zone, in order; a day left out skips no reward.
class SignInRewardProfile : public IProfile {
public:
    static constexpr const char* kReplyKey = "SignIn";

    std::int32_t receivedDayIdx = 0;
    std::int32_t RewardScheme = 0;
    double lastReceiveTime = 0;
    std::string week;
    /// The week's first day; keeps its value when "week" does not read as a date.
    engine::DateTime StartDate;

    /// The signed-in player's record.
    static std::shared_ptr<SignInRewardProfile> Own();
    /// Nothing empties the record.
    void LoadProfile(const engine::ValueDict* record);
    /// The day to claim next (from 1), -1 when the scheme is all claimed; `timeToWait` 0 when it
    /// can be claimed now, else the seconds to the player's midnight.
    std::int32_t GetActiveRewardDayIdx(double& timeToWait) const;
    bool HasReceivedToday() const;
    /// Claims day `idx`; the record follows a successful reply only.
    void ReceiveSignInRwd(std::int32_t idx, std::function<void()> onSuccess = {});
};

/// The newcomer's days, the "Register" member of "OAProfile": the registration time, the days
/// claimed and the last claim. While they run the weekly sign-in waits; the day after they end
/// (all claimed, or the window over) `IsOpenDailyLoginReward` turns true for good.
class RegisterRewardProfile : public IProfile {
public:
    static constexpr const char* kReplyKey = "Register";

    double registerTime = 0;
    double lastReceiveTime = 0;
    std::int32_t ReceivedDay = 0;
    /// When the window closes; kept when a record does not read.
    double outDateTime = 0;

    /// The signed-in player's record.
    static std::shared_ptr<RegisterRewardProfile> Own();
    /// Nothing empties the record; the window's end is worked out again from the table.
    void LoadProfile(const engine::ValueDict* record);
    /// The day to claim next (from 1), -1 when all are claimed, -2 when the window is over.
    std::int32_t GetNextRewardDayIdx(double& timeToWait) const;
    bool HasReceivedToday() const;
    void ReceiveRegisterReward(std::int32_t dayIdx, std::function<void()> onSuccess = {});
    double GetRegisterTime() const { return registerTime; }
    bool IsOutOfDate() const;
    /// Seconds until the window closes; negative once it has.
    double GetLeftTime() const;
    bool IsOpenDailyLoginReward() const;
};

} // namespace Zarn

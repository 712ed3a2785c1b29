#pragma once

#include "services/game/activities/oa_record.h"
#include "services/game/game_call.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// The weekly sign-in as the server keeps it, the "SignIn" member of the player's activity record:
/// the days claimed of this week's scheme, the scheme, the last claim and the week's first day.
struct SignInRecord {
    std::int32_t day = 0;
    std::int32_t scheme = 0;
    double lastClaim = 0;
    std::string week;

    static SignInRecord Read(OARecord& oa);
    /// Puts it into the activity record, which the caller writes.
    void Write(OARecord& oa) const;
    /// A new week of the player's calendar starts afresh with the week's scheme.
    bool StartWeek(const PlayerRecord& player, double now);
};

/// The newcomer's days, the "Register" member: registered at, last claim, days claimed.
struct RegisterRecord {
    double registered = 0;
    double lastClaim = 0;
    std::int32_t day = 0;

    /// A player without a record yet registered when the account was made.
    static RegisterRecord Read(OARecord& oa, const PlayerRecord& player);
    void Write(OARecord& oa) const;
    double OutDateTime(const PlayerRecord& player) const;
    /// The day to claim next, -1 all claimed, -2 window over; `wait` 0 when it may be now.
    std::int32_t NextDay(const PlayerRecord& player, double now, double& wait) const;
    /// The newcomer's days are over and none was claimed today: the weekly sign-in runs.
    bool DailyLoginOpen(const PlayerRecord& player, double now) const;
};

} // namespace Zarn::Services

#pragma once

#include "engine/base/value.h"
#include "game/teams/donation/donation_profile.h"
#include "game/teams/donation/donation_request_profile.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// One member of a team as his team's record lists him: name, level and medals, his title, his
/// unclaimed season reward, his blueprint request and donations, and the two join times (the
/// donation rules count from the first; team mail, the team log and territory battles from the
/// second, which a move between the team's own ranks does not reset).
class TeamMember {
public:
    /// A member object of the record; `id` is the player id when the record keys members by it.
    static TeamMember FromRecord(std::int32_t id, const engine::ValueDict* record);

    std::int32_t PlayerId() const { return id; }
    /// True while the member's VIP time runs.
    bool IsVip() const;
    std::string ToString() const;

    std::int32_t id = 0;
    std::string UserAlias;
    std::int32_t Exp = 0;
    std::int32_t Level = 0;
    std::int32_t VSPoint = 0;
    std::int32_t TeamTitle = 0;
    std::int32_t Reward = 0;
    Zarn::DonationRequestProfile DonationRequestProfile;
    Zarn::DonationProfile DonationProfile;
    std::int64_t JoinTeamTime = 0;
    std::int64_t RealyJoinTeamTime = 0;
    std::int64_t Vip = 0;
    bool HasSeasonManualPrivilege = false;
};

/// A player waiting for his admission into a team that approves its members.
struct PendingData {
    std::int32_t id = 0;
    std::int32_t medal = 0;
    std::int64_t time = 0;
    std::string name;
    std::string avatar;
    std::int64_t vipTime = 0;
    bool hasSMPrivilege = false;
};

} // namespace Zarn

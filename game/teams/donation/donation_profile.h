#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Zarn {

/// A team member's donations ("DN" of his member record): the counters of the current period and
/// of all time, the team's weekly count, and, per requester and request, how many blueprints of
/// each plane he gave. The player's own record decides whether he may give one more blueprint to
/// a request, and records a gift ahead of the server; the next team record replaces it all.
///
/// The raw record is kept as the server wrote it: `{"dt": .., "dn": .., "tdn": .., "twdn": {..},
/// "<requester id>": {"<request time>": {"<plane code>": count}}}`.
class DonationProfile {
public:
    /// Reasons a donation is refused, in the order they are checked.
    static constexpr std::int32_t kOwnRequest = 1;
    static constexpr std::int32_t kNewMember = 2;
    static constexpr std::int32_t kPeriodUsedUp = 3;
    static constexpr std::int32_t kCategoryNotAllowed = 4;
    static constexpr std::int32_t kExceedsAllowance = 5;
    static constexpr std::int32_t kRequestLimitReached = 6;
    static constexpr std::int32_t kNoBlueprint = 7;

    /// A text that is no JSON object drops the raw record and keeps the counters.
    void LoadProfile(const std::optional<std::string>& text);
    /// Blueprints of the plane this member gave to that request; 0 for anything missing.
    std::int32_t GetDonationCount(std::int32_t requesterId, std::int64_t requestTime,
                                  const std::string& planeCode) const;
    /// Whether the player may give one blueprint to that request, with the first reason that
    /// stops him (0 when he may).
    bool CanDonation(std::int32_t requesterId, std::int64_t requestTime, const std::string& planeCode,
                     std::int32_t& reason) const;
    /// Records one blueprint given and takes it from the player's stock; false, taking nothing,
    /// when he holds none.
    bool Donation(const std::string& planeCode, std::int32_t requesterId, std::int64_t requestTime);
    /// Seconds left of the current donation period, for display; may clear an expired count.
    std::int64_t DonationCoolingTime();

    const std::shared_ptr<engine::ValueDict>& RawRecord() const { return _record; }

    std::int64_t DonationTime = 0;
    std::int32_t DonationNum = 0;
    std::int32_t TotalDonationNum = 0;
    std::int32_t TeamDonationNum = 0;

private:
    /// The period's count is forgotten once the period since the last donation has run out.
    void ExpirePeriod(double now);

    std::shared_ptr<engine::ValueDict> _record;
};

} // namespace Zarn

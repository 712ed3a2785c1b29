#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// A team member's open blueprint request ("DR" of his member record): the plane he asks for,
/// how many blueprints it may still take, and the team it was posted in. The request time is also
/// its key: with the requester's id it names the request in everyone's donation records. The
/// player's own record also says whether he may post a new request now; the server decides, this
/// only decides what the hub offers.
class DonationRequestProfile {
public:
    /// Reasons a new request is refused.
    static constexpr std::int32_t kNewMember = 1;
    static constexpr std::int32_t kTooSoon = 2;

    /// A text that is no JSON object leaves the request as it was.
    void LoadProfile(const std::optional<std::string>& text);
    /// The request can still take blueprints.
    bool IsValid() const { return ReceiveNum < LimitNum; }
    /// Whether the player may post a request now, with its reason code (0 when he may).
    bool CanRequest(std::int32_t& reason) const;
    /// Seconds until `CanRequest` can pass; never below 0.
    std::int64_t RequestCoolingTime() const;

    std::int64_t RequestTime = 0;
    std::string PlaneCode;
    std::int32_t ReceiveNum = 0;
    std::int32_t LimitNum = 0;
    std::int32_t TeamId = 0;
};

} // namespace Zarn

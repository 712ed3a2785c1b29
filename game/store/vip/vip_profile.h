#pragma once

#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// Whether the player is a VIP, and until when ("Vip", server Unix seconds). The status only
/// starts or grows by a reply, and ends by the clock.
class VipProfile : public IProfile {
public:
    void LoadProfile(std::int64_t expireTime) { ExpireTime = expireTime; }
    bool IsVip() const;
    /// The same test for another player's expiry.
    static bool IsVip(double expireTime);
    /// Seconds of VIP left; 0 or less when the status is over.
    double GetLeftTime() const;
    /// The time left in days, hours and minutes; empty when the status is over.
    std::string GetLeftTimeStr() const;
    static engine::Task<JsonRPCResult> PurchaseVip(std::int32_t vipId);

    std::int64_t ExpireTime = 0;
};

} // namespace Zarn

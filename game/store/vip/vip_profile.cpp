/*
 * Keeps the moment the VIP status ends and works out from the server clock whether it still runs
 * and for how long. Buying only sends a request; the stored end changes through LoadProfile.
 */
#include "game/store/vip/vip_profile.h"

#include "engine/base/date_time.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/net/client.h"

namespace Zarn {
namespace {

// Falls back to the device's UTC time while there is no TimeManager.
double ServerNow() {
    const TimeManager* clock = TimeManager::Exist() ? TimeManager::Inst() : nullptr;
    return clock != nullptr ? clock->ServerTimestamp() : engine::DateTime::UtcNow().ToUnixSeconds();
}

} // namespace

bool VipProfile::IsVip() const {
    return IsVip(static_cast<double>(ExpireTime));
}

// Strictly less, so at the very second of expiry the status is over, in line with GetLeftTime
// giving 0 and GetLeftTimeStr an empty text.
bool VipProfile::IsVip(double expireTime) {
    return ServerNow() < expireTime;
}

double VipProfile::GetLeftTime() const {
    return static_cast<double>(ExpireTime) - ServerNow();
}

std::string VipProfile::GetLeftTimeStr() const {
    const double left = GetLeftTime();
    return left > 0.0 ? TimeFormatter::FormatTime(left, TimeFormatter::TimeUnitType::t1) : std::string();
}

engine::Task<JsonRPCResult> VipProfile::PurchaseVip(std::int32_t vipId) {
    return Client::BlockedRequest("StoreLogic:PurchaseVip", {engine::Value(vipId)});
}

} // namespace Zarn

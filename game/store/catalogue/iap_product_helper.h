#pragma once

#include "engine/base/date_time.h"
#include "game/chests/reward_content_item.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Zarn {

class IAPProduct;
enum class IAPType : std::int32_t;

namespace IAP {

/// The extras that some kinds of package carry beyond the common columns: a diamond pack's
/// first-purchase bonus, the daily rewards of monthly cards and weekly gifts, a weekly gift's
/// effect, an upgrade offer's mutex number and a team gift's red packets. Extras are keyed by the
/// package's `Index` within its kind (daily rewards by package), and the first package of an
/// index wins: later packages of the same index share its extras. The catalogue empties the
/// maps at the start of each load, so a changed table never keeps the extras of an old one.
class IAPProductHelper {
public:
    struct FirstPurchaseInfo {
        std::int32_t Diamond = 0;
        engine::DateTime RefreshTime;
        engine::DateTime LastTime;
    };
    struct TeamGiftInfo {
        std::int32_t RedPacketCount = 0;
        std::int32_t DiamondsInRedPacket = 0;
    };

    static bool TypeValidate(const IAPProduct& package, std::initializer_list<IAPType> kinds);

    static void SetFirstPurchaseRwd(const IAPProduct& package, std::int32_t diamond, engine::DateTime refreshTime,
                                    engine::DateTime lastReset);
    static std::int32_t GetFirstPurchaseRwd(const IAPProduct& package);
    static engine::DateTime GetFirstPurchaseRefreshTime(const IAPProduct& package);
    static engine::DateTime GetFirstPurchaseLastResetTime(const IAPProduct& package);

    static void SetDailyRwd(const IAPProduct& package, const std::string& rewardList);
    static std::vector<RewardContentItem> GetDailyIAPResAsArray(const IAPProduct& package);

    static void SetWeeklyGiftEffect(const IAPProduct& package, const std::string& effect);
    static std::string GetWeeklyGiftEffect(const IAPProduct& package);

    static void SetUpgradeOfferMutex(const IAPProduct& package, std::int32_t mutex);
    static std::int32_t GetUpgradeOfferMutex(const IAPProduct& package);

    static void AddRedPacketInfo(const IAPProduct& package, std::int32_t count, std::int32_t diamonds);
    static std::int32_t GetRedPacketCount(const IAPProduct& package);
    static std::int32_t GetDiamondsInRedPacket(const IAPProduct& package);

    /// Forgets every extra; the catalogue calls it before it reads its rows again.
    static void Clear();
};

} // namespace IAP
} // namespace Zarn

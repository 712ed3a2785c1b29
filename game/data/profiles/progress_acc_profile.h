#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace Zarn {

/// The current and the previous window of one production acceleration.
struct ProgressAccRecordItem {
    double curFromTimestamp = 0.0;
    std::int32_t curDuration = 0;
    double lastFromTimestamp = 0.0;
    std::int32_t lastDuration = 0;
};

/// Time windows in which the server makes a production or a wait run faster ("ProAcc"), by
/// acceleration id, and the production arithmetic of the campaign map's resource buildings.
class ProgressAccProfile : public JsonProfile, public IProfile {
public:
    static constexpr std::int32_t kDiamondAcc = 0;
    static constexpr std::int32_t kGoldAcc = 1;
    static constexpr std::int32_t kExpAcc = 2;
    static constexpr std::int32_t kBlueprintAcc = 3;
    static constexpr std::int32_t kChestAcc = 4;
    static constexpr std::int32_t kDonationAcc = 5;

    /// Null when the server sent no window for the id.
    const ProgressAccRecordItem* GetRecordItem(std::int32_t accId) const;
    /// Strictly inside the current window.
    bool IsAccelerating(std::int32_t accId, double timestamp) const;
    double GetAcceleratingLeft(std::int32_t accId, double timestamp) const;
    static double CalcOverlap(double fromA, double toA, double fromB, double toB);
    /// Accelerated seconds within the span, over both windows.
    double CalcAccelerateSustain(std::int32_t accId, double fromTimestamp, double toTimestamp) const;
    /// Units produced over the span, and the average seconds per unit.
    std::int32_t CalcProduceAmount(std::int32_t accId, double fromTimestamp, double toTimestamp, std::int32_t interval,
                                   std::int32_t amount, std::int32_t& produceOneNeedSeconds) const;
    std::int32_t GetRealDonationRequestDuration() const;

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::map<std::int32_t, ProgressAccRecordItem> _dataDic;
};

} // namespace Zarn

#pragma once

#include "engine/base/date_time.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zarn {

/// A package of the exchange or blueprint-book gifts and how often the player bought it in the
/// current period.
struct ExchangeGift {
    std::int32_t primaryKey = 0;
    std::int32_t boughtCnt = 0;
};

/// The exchange gifts ("ExchangeGift"): two sets of catalogue packages bought with diamonds in
/// periods of their own, the exchange gifts proper for two days (from a player level on) and the
/// blueprint-book gifts for seven.
class ExchangeGiftProfile : public JsonProfile, public IProfile {
public:
    static constexpr double kExchangePeriod = 172800.0;
    static constexpr double kBlueprintBookPeriod = 604800.0;

    engine::DateTime EndTime() const { return _endTime; }
    engine::DateTime bpEndTime() const { return _bpEndTime; }
    /// The exchange gifts (true) or the blueprint-book gifts (false); callers may reorder them.
    std::vector<std::shared_ptr<ExchangeGift>>& GetAllGift(bool exchangeGifts);
    /// The first exchange gift with the key, or none.
    std::shared_ptr<ExchangeGift> GetGift(std::int32_t primaryKey) const;
    /// The first blueprint-book gift with the key, or none.
    std::shared_ptr<ExchangeGift> GetBpGift(std::int32_t primaryKey) const;
    /// The exchange gifts are open from the level that opens blueprint props.
    bool IsOpen() const;

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    engine::DateTime _endTime = engine::DateTime::UnixEpoch();
    engine::DateTime _bpEndTime = engine::DateTime::UnixEpoch();
    std::vector<std::shared_ptr<ExchangeGift>> gifts;
    std::vector<std::shared_ptr<ExchangeGift>> bpGifts;
};

} // namespace Zarn

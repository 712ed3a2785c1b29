#pragma once

#include "engine/base/date_time.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/store/res_cost.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

enum class BlueprintGiftStatus : std::int32_t { CanBuy = 0, Purchased = 1 };

/// One offer of the blueprint gift: blueprints of a plane for a price, bought once.
struct BlueprintGift {
    std::string PlaneId;
    std::int32_t BlueprintAmount = 0;
    ResCost Cost;
    BlueprintGiftStatus Status = BlueprintGiftStatus::CanBuy;
    std::int32_t Index = 0;
};

/// The blueprint gift the server pushed ("BlueprintGift"): a few offers, open for a while from a
/// push that starts on a Wednesday or a Friday of the player's zone. Records are reused by
/// position, so the list may hold more than the current gift; `Count` says how many are current.
class BlueprintGiftProfile : public JsonProfile, public IProfile {
public:
    static constexpr std::array<int, 2> canShowIdx{3, 5};

    engine::DateTime StartTime() const { return _startTime; }
    std::int32_t Duration() const { return _duration; }
    std::int32_t Count() const { return _count; }
    engine::DateTime EndTime() const { return _startTime.AddSeconds(_duration); }
    /// The current offers: the first `Count` records.
    std::vector<std::shared_ptr<BlueprintGift>> GetGiftData() const;
    /// Open while its end is ahead, it has offers and it began on a day it may be shown.
    bool IsOpen() const;
    void DebugLog() const;

protected:
    /// Text that is no object empties the gift. An object without its members, or an offer without
    /// "plane" or "bp", ends the load with an error; `Count` then covers only the offers read.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::vector<std::shared_ptr<BlueprintGift>> bpGift;
    std::vector<std::int32_t> purchaseList;
    bool inShowIdx = false;
    engine::DateTime _startTime = engine::DateTime::UnixEpoch();
    std::int32_t _duration = 0;
    std::int32_t _count = 0;
};

} // namespace Zarn

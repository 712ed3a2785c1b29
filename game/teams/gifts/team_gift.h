#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// One share-out of a member's team gift package, as the team record lists it: who bought it,
/// what the row shows of it, the shares left and who has taken one. Every other member may take
/// one share while shares are left, until a day after the gift was made.
class TeamGift {
public:
    /// A gift of diamonds, and one of a season manual's pass.
    static constexpr std::int32_t kDiamondGift = 0;
    static constexpr std::int32_t kSeasonManualGift = 1;
    /// How long a gift stays open after it was made.
    static constexpr double kLifeSeconds = 86400.0;

    /// The gift of one element of the record's "TeamGift" list; none for an element that is no
    /// object or lacks a key or a number (logged).
    static std::optional<TeamGift> Load(const engine::Value& element);

    /// Seconds until the gift closes by the server clock; 0 or less once it has.
    double GetLeftTime() const;
    bool WasReceivedBy(std::int32_t playerId) const;

    std::int32_t id = 0;
    std::int32_t TycoonId = 0;
    std::string TycoonAilas;
    bool IsVip = false;
    std::int32_t Quantity = 0;
    std::int32_t LeftCount = 0;
    std::int64_t Time = 0;
    std::int32_t GiftType = kDiamondGift;
    std::vector<std::int32_t> ReceiveInfo;
};

} // namespace Zarn

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// Where a region's battle of the week stands.
enum class TerritoryBtState : std::int32_t { Idle = 0, Bid = 1, Arranged = 2, Fighting = 3, Completed = 4 };

/// The live state of one region as the server last told it: its owner, the week's highest bid and
/// bidder, the battle's state and time. Bid values belong to the week of `btSeq`; read them through
/// the `GetCurrent` accessors, which give 0 for another week's values.
struct TerritoryRegionRecord {
    std::int32_t id = 0;
    /// The owning squadron; 0 while the region's computer guard holds it.
    std::int32_t owner = 0;
    /// The week key of the latest bid or battle.
    std::int32_t btSeq = 0;
    TerritoryBtState btState = TerritoryBtState::Idle;
    std::int32_t bidder = 0;
    std::int32_t bidPrice = 0;
    /// The week's bids; once a battle is arranged, the hundreds count the owner's fighters and the
    /// units the bidder's.
    std::int32_t bidCnt = 0;
    /// Unix seconds of the latest bid while the region is bid for, of the battle once arranged.
    double bTime = 0.0;
    /// Unix seconds when the owner took the region.
    double tTime = 0.0;
    std::optional<std::string> TeamName;
    std::int32_t TeamAvatar = 0;
    std::int32_t ColorId = 0;
    std::optional<std::string> BidderTeamName;
    std::int32_t BidderTeamAvatar = 0;
    std::int32_t abandonByTeam = 0;
    std::int32_t abandonSeq = 0;

    /// A sequence below 1 asks for the values whatever their week.
    std::int32_t GetCurrentBidder(std::int32_t seq) const { return OfWeek(seq, bidder); }
    std::int32_t GetCurrentBidPrice(std::int32_t seq) const { return OfWeek(seq, bidPrice); }
    std::int32_t GetCurrentBidCnt(std::int32_t seq) const { return OfWeek(seq, bidCnt); }
    bool IsAbandonByTeam(std::int32_t teamId, std::int32_t seq) const {
        return seq > 0 && teamId == abandonByTeam && seq == abandonSeq;
    }

    std::string ToString() const;

private:
    std::int32_t OfWeek(std::int32_t seq, std::int32_t value) const { return seq < 1 || seq == btSeq ? value : 0; }
};

} // namespace Zarn

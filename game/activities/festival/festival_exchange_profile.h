#pragma once

#include "engine/base/ordered_dict.h"
#include "game/activities/activity_record.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zarn {

struct FestivalExchangeVoucher;

/// How often the player has taken each exchange offer of a festival ("FesExc" inside "OAProfile":
/// {"id" the festival, "et" {offer id: exchanges}}). Counts of another festival than the open one
/// read as none.
class FestivalExchangeProfile : public ActivityRecord {
public:
    /// Reads the record; none empties it.
    void LoadProfile(const engine::ValueDict* object);
    /// Empties the counts when another festival than theirs is open.
    void Refresh();

    std::int32_t Id() const { return _id; }
    /// The exchanges of an offer; none for counts of another festival than the open one.
    std::int32_t GetExchangeTimes(std::int32_t voucherId) const;
    /// One more exchange of an offer that has a count already.
    void AddExchangeTime(std::int32_t voucherId);
    /// Takes one exchange of an offer of the open festival when it is under its limit and every
    /// cost is held: the count rises at once, and is put back when the server refuses.
    void FestivalExchange(std::int32_t voucherId);

    /// The resource id of a cost or gain of an offer, as the player's holdings name it.
    static std::string ResId(const struct RewardContentItem& item);
    /// Whether the player holds every cost of an offer.
    static bool CanAfford(const FestivalExchangeVoucher& voucher);

private:
    std::int32_t _id = 0;
    std::map<std::int32_t, std::int32_t> exchangeTimesDic;
};

} // namespace Zarn

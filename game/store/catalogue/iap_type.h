#pragma once

#include <cstdint>

namespace Zarn {

/// The kinds of store packages. Rows of the catalogue name their kind by member name.
enum class IAPType : std::int32_t {
    Diamond = 0,
    NewPlayerGift = 1,
    MonthlyCard = 2,
    HolidayGift = 3,
    PlaneGift = 4,
    TeamGift = 5,
    UpgradeOffer = 6,
    WeeklyGift = 7,
    BlueprintGift = 8,
    SeasonManual = 9,
    ReturnGift = 10,
    GoodFortune = 11,
    NewbieGift = 12,
    EquipGift = 13,
};

} // namespace Zarn

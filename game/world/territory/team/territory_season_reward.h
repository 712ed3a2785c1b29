#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

namespace ZarnGUI {

/// The diamonds each member of a squadron earns for its place in a territory season's final
/// standings: the first three places have their own, every later place the last. The server pays
/// from the same table.
struct TerritorySeasonReward {
    static constexpr std::int32_t kDiamonds[] = {3000, 1600, 1000, 400};

    static constexpr std::int32_t DiamondsForRank(std::int32_t rank) {
        if (rank <= 0)
            return 0;
        constexpr auto kPlaces = static_cast<std::int32_t>(std::size(kDiamonds));
        return kDiamonds[std::min(rank, kPlaces) - 1];
    }

    /// The reward text ("ZS:<diamonds>") of a place, empty for no place.
    static std::string ForRank(std::int32_t rank) {
        const std::int32_t diamonds = DiamondsForRank(rank);
        return diamonds > 0 ? "ZS:" + std::to_string(diamonds) : std::string();
    }
};

} // namespace ZarnGUI

#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

namespace ZarnGUI {

/// The diamonds each member of a squadron earns for its place in a territory season's final
/// standings: the first three places have their own, and the later ones pay less band by band
/// (4-10, 11-20, 21-50, 51-100); a place past the hundredth pays what the last band pays. The
/// server pays from the same table.
struct TerritorySeasonReward {
    struct Band {
        std::int32_t lastPlace;
        std::int32_t diamonds;
    };
    static constexpr Band kBands[] = {{1, 3000}, {2, 1600}, {3, 1000}, {10, 600}, {20, 400}, {50, 250}, {100, 120}};

    static constexpr std::int32_t DiamondsForRank(std::int32_t rank) {
        if (rank <= 0)
            return 0;
        for (const Band& band : kBands)
            if (rank <= band.lastPlace)
                return band.diamonds;
        return kBands[std::size(kBands) - 1].diamonds;
    }

    /// The reward text ("ZS:<diamonds>") of a place, empty for no place.
    static std::string ForRank(std::int32_t rank) {
        const std::int32_t diamonds = DiamondsForRank(rank);
        return diamonds > 0 ? "ZS:" + std::to_string(diamonds) : std::string();
    }
};

} // namespace ZarnGUI

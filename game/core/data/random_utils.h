#pragma once

#include "engine/math/random.h"

#include <span>
#include <vector>

namespace Zarn {

/// Weighted random choice of items from the shared random source (or an injected one).
class RandomUtils {
public:
    /// Draws `chooseCnt` items, each with a chance in proportion to its weight in `prob` (the
    /// weight of the item at the same index). With `repeat` false an item is chosen at most once
    /// and later draws share out the remaining weight; a draw with no weight left chooses nothing.
    /// Lists of different lengths, or no items, log "invalid args!" and give nothing.
    template <typename T>
    static std::vector<T> RandomChoose(const std::vector<T>& waitForChoose, const std::vector<float>& prob,
                                       int chooseCnt, bool repeat = true,
                                       engine::Random& source = engine::Random::Shared()) {
        std::vector<T> chosen;
        for (int index : ChooseIndices(static_cast<int>(waitForChoose.size()), prob, chooseCnt, repeat, source))
            chosen.push_back(waitForChoose[static_cast<std::size_t>(index)]);
        return chosen;
    }

    /// The indices that `RandomChoose` picks, in the order drawn.
    static std::vector<int> ChooseIndices(int itemCount, std::span<const float> prob, int chooseCnt, bool repeat,
                                          engine::Random& source);
};

} // namespace Zarn

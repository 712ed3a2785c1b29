#include "game/core/data/random_utils.h"

#include "engine/base/log.h"

namespace Zarn {

std::vector<int> RandomUtils::ChooseIndices(int itemCount, std::span<const float> prob, int chooseCnt, bool repeat,
                                            engine::Random& source) {
    std::vector<int> chosen;
    if (itemCount == 0 || static_cast<int>(prob.size()) != itemCount) {
        engine::Log::Error("invalid args!");
        return chosen;
    }
    float total = 0.0f;
    for (float weight : prob)
        total += weight;
    std::vector<bool> taken(prob.size(), false);
    if (!repeat && chooseCnt > itemCount) {
        engine::Log::Warning("chooseCnt is too big!");
        chooseCnt = itemCount;
    }

    for (int draw = 0; draw < chooseCnt; ++draw) {
        int last = -1; // the last item that can still be drawn
        for (int i = 0; i < itemCount; ++i) {
            if (!taken[static_cast<std::size_t>(i)] && prob[static_cast<std::size_t>(i)] > 0.0f)
                last = i;
        }
        if (last < 0)
            continue;
        const float r = source.Range(0.0f, total);
        // The first item whose running sum passes r. Float rounding (and a draw of exactly the
        // total) can leave the sum short of r: that draw falls to the last drawable item rather
        // than to nothing.
        int pick = last;
        float sum = 0.0f;
        for (int i = 0; i < itemCount; ++i) {
            if (taken[static_cast<std::size_t>(i)])
                continue;
            sum += prob[static_cast<std::size_t>(i)];
            if (sum > r) {
                pick = i;
                break;
            }
        }
        chosen.push_back(pick);
        if (!repeat) {
            taken[static_cast<std::size_t>(pick)] = true;
            total -= prob[static_cast<std::size_t>(pick)];
        }
    }
    return chosen;
}

} // namespace Zarn

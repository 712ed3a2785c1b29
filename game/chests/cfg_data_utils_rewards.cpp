/*
 * Turns a comma-separated configuration text into reward items, leaving out pieces that name no
 * reward or give no positive amount.
 */
#include "game/data/tables/cfg_data_utils.h"

#include "game/chests/reward_content_item.h"
#include "game/core/data/data_util.h"

// Reward lists in the configuration texts.
namespace Zarn {

std::vector<RewardContentItem> CfgDataUtils::ParseRewardList(const std::optional<std::string>& rwdStr) {
    std::vector<RewardContentItem> items;
    // An absent text and an empty one both mean no rewards, not an error.
    if (!rwdStr || rwdStr->empty())
        return items;
    for (const std::string& piece : DataUtil::ParseStringList(*rwdStr, ',')) {
        RewardContentItem item(piece);
        // Callers can therefore rely on a non-empty k1 and an amount of at least 1 in each item.
        if (!item.k1.empty() && item.amount > 0)
            items.push_back(std::move(item));
    }
    return items;
}

} // namespace Zarn

#pragma once

#include "game/activities/activity_reward_model.h"
#include "game/chests/reward_content_item.h"
#include "game/ui/binding/collection.h"

#include <string>
#include <vector>

namespace ZarnGUI {

/// The reward tiles of a reward string or list, reusing the collection's tiles; surplus tiles go.
void FillRewardTiles(const std::string& rewardText, Zarn::Collection<ActivityRewardModel>& tiles);
void FillRewardTiles(const std::vector<Zarn::RewardContentItem>& rewards, Zarn::Collection<ActivityRewardModel>& tiles);

} // namespace ZarnGUI

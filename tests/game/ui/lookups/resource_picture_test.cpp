#include "game/chests/reward_content_item.h"
#include "game/ui/lookups/ui_data_utils.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using Zarn::UIDataUtils;

namespace {

// Two resources never share a picture: every name the lookups give for a resource, as a price
// or a reward, belongs to that resource alone. (How the pictures
// themselves are told apart is the art's own check, tests/tools/art/one_picture_test.py.)
TEST(ResourcePictureTest, NoPictureStandsForTwoResources) {
    std::map<std::string, std::set<std::string>> resourcesOf;
    const auto give = [&](const std::string& resource, const std::string& name) {
        if (!name.empty())
            resourcesOf[name].insert(resource);
    };
    for (const auto& [id, icon] : UIDataUtils::resourceIconDic) {
        give(id, UIDataUtils::GetCostSprite(id, true));
        give(id, UIDataUtils::GetCostSprite(id, false));
        give(id, UIDataUtils::GetRewardIcon({"R", id, 1}));
    }
    for (const auto& [id, icon] : UIDataUtils::rewardIconDic) {
        give(id, UIDataUtils::GetRewardIcon({"R", id, 1}));
    }
    ASSERT_GT(resourcesOf.size(), 20u);
    for (const auto& [name, resources] : resourcesOf) {
        std::string listed;
        for (const std::string& resource : resources)
            listed += " " + resource;
        EXPECT_EQ(resources.size(), 1u) << name << " stands for" << listed;
    }
}

} // namespace

/*
 * Checks weighted random picks with and without repeats, drawn from a passed generator or from the
 * shared one. Weights belong to items by position, and an item of weight 0 is never expected in a
 * result. Arguments that do not fit together are logged and give an empty list.
 */
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "game/core/data/random_utils.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using engine::Random;
using Zarn::RandomUtils;

TEST(RandomUtils, WithoutRepeatEachPositiveItemOnce) {
    const std::vector<std::string> items{"a", "b", "c"};
    // Many seeds are tried because the order of the picks may vary while the set may not. Sorting
    // removes that order before comparing.
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Random random(seed);
        std::vector<std::string> chosen = RandomUtils::RandomChoose(items, {1, 0, 1}, 2, false, random);
        std::sort(chosen.begin(), chosen.end());
        ASSERT_EQ(chosen, (std::vector<std::string>{"a", "c"}));
    }
    Random random(1);
    EXPECT_TRUE(RandomUtils::RandomChoose(items, {0, 0, 0}, 1, true, random).empty());
    // A weight that runs out: the third draw has nothing left to choose.
    EXPECT_EQ(RandomUtils::RandomChoose(items, {1, 0, 1}, 3, false, random).size(), 2u);
}

TEST(RandomUtils, WithRepeatFollowsTheWeights) {
    Random random(9);
    const std::vector<int> chosen = RandomUtils::RandomChoose(std::vector<int>{0, 1}, {1, 3}, 4000, true, random);
    ASSERT_EQ(chosen.size(), 4000u);
    const auto ones = std::count(chosen.begin(), chosen.end(), 1);
    // Weight 3 out of a total of 4 gives an expected share of 0.75, about 3000 of 4000 draws. The
    // standard deviation of the share is about 0.007, so 0.03 leaves ample room.
    EXPECT_NEAR(static_cast<double>(ones) / 4000.0, 0.75, 0.03);
}

TEST(RandomUtils, BadArgumentsAreLogged) {
    LogCapture capture;
    EXPECT_TRUE(RandomUtils::RandomChoose(std::vector<int>{1, 2}, {1}, 1).empty());
    EXPECT_TRUE(RandomUtils::RandomChoose(std::vector<int>{}, {}, 1).empty());
    EXPECT_EQ(capture.Count(LogLevel::Error, "invalid args!"), 2);

    // Asking for five without repeats from two items gives both items and a warning, not an empty
    // list.
    std::vector<int> both = RandomUtils::RandomChoose(std::vector<int>{1, 2}, {1, 1}, 5, false);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<int>{1, 2}));
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "chooseCnt is too big!"));
}

TEST(RandomUtils, SeededSharedSourceRepeats) {
    const std::vector<int> items{1, 2, 3, 4, 5};
    const std::vector<float> weights{1, 2, 3, 4, 5};
    Random::Shared().InitState(77);
    const std::vector<int> first = RandomUtils::RandomChoose(items, weights, 10);
    // The first run advanced the shared generator, so it must be set back to the same state before
    // the second.
    Random::Shared().InitState(77);
    EXPECT_EQ(RandomUtils::RandomChoose(items, weights, 10), first);
}

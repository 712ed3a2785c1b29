/*
 * Checks small value types, namely ranges of floats, integers and indices and a value with its
 * probability, together with a generator that must give fixed sequences. The tests pin down
 * limits, text forms, equality and use as a map key. Random draws from a range use the shared
 * source, which is seeded first so that a run can be repeated.
 */
#include "engine/math/random.h"
#include "game/core/data/index_range.h"
#include "game/core/data/int_value_range.h"
#include "game/core/data/random_gen.h"
#include "game/core/data/threshold.h"
#include "game/core/data/value_prob_pair.h"

#include <cmath>
#include <gtest/gtest.h>
#include <unordered_map>
#include <vector>

using Zarn::Threshold;

TEST(Threshold, ReversedPairCollapsesOntoMax) {
    // The two arguments are not swapped. The minimum 5 is cut down to the maximum 2, which leaves
    // a range of zero width.
    const Threshold reversed(5, 2);
    EXPECT_EQ(reversed.Min, 2.0f);
    EXPECT_EQ(reversed.Max, 2.0f);
    const Threshold range(2, 5);
    EXPECT_EQ(range.ToString(), "(2.0000,5.0000)");
    // Progress is not clamped: (6 - 2) / (5 - 2) = 4/3, which is above 1.
    EXPECT_FLOAT_EQ(range.Progress(6), 1.3333333f);
    EXPECT_EQ(range.Clamp(1), 2.0f);
    EXPECT_EQ(range.Clamp(9), 5.0f);
    // The width is 0, so 3 gives 1/0, which is infinite, and 2 gives 0/0, which is not a number.
    // Callers must expect both.
    EXPECT_FALSE(std::isfinite(reversed.Progress(3)));
    EXPECT_TRUE(std::isnan(reversed.Progress(2)));
    engine::Random::Shared().InitState(11);
    for (int i = 0; i < 100; ++i) {
        const float r = range.Random();
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 5.0f);
    }
}

TEST(ValueRanges, TextsEqualityAndKeys) {
    Zarn::IntValueRange gold(10, 20);
    EXPECT_EQ(gold.ToString(), "[IntValueRange: min=10, max=20]");
    // Unlike Threshold, this range keeps reversed limits as given, so (20, 10) is a second key
    // beside (10, 20).
    std::unordered_map<Zarn::IntValueRange, int> amounts{{gold, 1}, {Zarn::IntValueRange(20, 10), 2}};
    EXPECT_EQ(amounts.at(Zarn::IntValueRange(10, 20)), 1);
    // With one argument the maximum becomes 0 and does not stay at 20.
    gold.SetRange(3);
    EXPECT_EQ(gold, Zarn::IntValueRange(3, 0));

    EXPECT_EQ(Zarn::ValueProbPair(1.5f, 0.25f).ToString(), "[ValueProbPair: value=1.5, prob=0.25]");
    EXPECT_EQ(Zarn::ValueProbPair::Zero, Zarn::ValueProbPair(0, 0));

    const Zarn::IndexRange indices{3, 5};
    // Both ends belong to the range.
    for (int i : {3, 4, 5})
        EXPECT_TRUE(indices.Contain(i));
    EXPECT_FALSE(indices.Contain(2));
    EXPECT_FALSE(indices.Contain(6));
}

TEST(RandomGen, SequencesFromSeeds) {
    struct Case {
        int seed;
        std::vector<int> sequence;
    };
    // The sequences are literal numbers, so any change to the generator's arithmetic shows up
    // here. A negative seed gives negative numbers.
    const Case cases[] = {
        {0, {8, 81, 739}},
        {5, {53, 486, 4384, 39467}},
        {1234567, {111111, 8}},
        {-5, {-37, -324, -2906}},
    };
    for (const Case& c : cases) {
        Zarn::RandomGen gen(c.seed);
        std::vector<int> drawn;
        for (std::size_t i = 0; i < c.sequence.size(); ++i)
            drawn.push_back(gen.GetNext());
        EXPECT_EQ(drawn, c.sequence) << c.seed;
    }
}

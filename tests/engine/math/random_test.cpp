/*
 * Checks that Random replays its draws from equal seeds or a restored state, and that ranges and
 * sphere points stay within bounds. Fixed seeds make a failure repeat on the next run.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using engine::Random;

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<float> first, second, third;
    for (int i = 0; i < 20; ++i) {
        first.push_back(a.Value());
        second.push_back(b.Value());
        third.push_back(c.Value());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    // Reseeding and restoring the state replay the draws.
    a.InitState(42);
    EXPECT_EQ(a.Value(), first[0]);
    // Saved before the draw, so restoring it must give that same draw again.
    const Random::State saved = a.GetState();
    const int next = a.Range(0, 1000);
    a.SetState(saved);
    EXPECT_EQ(a.Range(0, 1000), next);
    // The shared source is the one that a run seeds.
    Random::Shared().InitState(7);
    const float shared = Random::Shared().Value();
    EXPECT_EQ(shared, Random(7).Value());
}

TEST(Random, RangesKeepTheirEnds) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = random.Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        seen.insert(n);
        // The first argument stays included and the second excluded even when reversed, so this
        // yields -1 to 3.
        const int reversed = random.Range(3, -2);
        ASSERT_GT(reversed, -2);
        ASSERT_LE(reversed, 3);
        const float f = random.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    // With 2000 draws over five values, a gap here points to a wrong range, not bad luck.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(5.0f, 5.0f), 5.0f);
    // The span is 2³² − 1, more than an int can hold.
    random.Range(INT_MIN, INT_MAX); // must not overflow
}

TEST(Random, SpherePoints) {
    Random random(3);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(random.InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(random.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f);
    }
}

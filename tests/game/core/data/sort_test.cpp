#include "game/core/data/sort.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using Zarn::Sort;

namespace {

using Entry = std::pair<int, char>; // a key and a tag that shows whether equal keys kept their order

bool After(const Entry& a, const Entry& b) {
    return a.first > b.first;
}

} // namespace

TEST(Sort, BubbleSortIsStable) {
    std::vector<int> numbers{3, 1, 2};
    Sort::BubbleSort(numbers, [](int a, int b) { return a > b; });
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

    std::vector<Entry> entries{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    Sort::BubbleSort(entries, After);
    EXPECT_EQ(entries, (std::vector<Entry>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
}

TEST(Sort, QuikSortOrdersAnyInput) {
    const auto greater = [](int a, int b) { return a > b; };
    const std::vector<std::vector<int>> inputs{
        {}, {7}, {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {4, 4, 4, 4, 4}, {5, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5},
    };
    for (std::vector<int> list : inputs) {
        std::vector<int> expected = list;
        std::sort(expected.begin(), expected.end());
        Sort::QuikSort(list, greater);
        EXPECT_EQ(list, expected);
    }
    // A comparison that is true for equal elements is the caller's mistake; the sort still ends
    // within the list.
    std::vector<int> list{3, 3, 1, 3, 2, 3};
    Sort::QuikSort(list, [](int a, int b) { return a >= b; });
    EXPECT_EQ(list.size(), 6u);
}

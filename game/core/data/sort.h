#pragma once

#include <utility>
#include <vector>

namespace Zarn {

/// In-place sorts of a list by the caller's ordering. `comparison(a, b)` is true when a must come
/// after b, and must be false for equal elements. The bubble sort is stable; the quicksort is not,
/// and keeps to the list's bounds even when handed an ordering that is not strict.
class Sort {
public:
    template <typename T, typename Comparison>
    static void BubbleSort(std::vector<T>& sortArray, Comparison comparison) {
        if (sortArray.size() < 2)
            return;
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t i = 0; i + 1 < sortArray.size(); ++i) {
                if (comparison(sortArray[i], sortArray[i + 1])) {
                    std::swap(sortArray[i], sortArray[i + 1]);
                    swapped = true;
                }
            }
        }
    }

    template <typename T, typename Comparison>
    static void QuikSort(std::vector<T>& sortArray, Comparison comparison) {
        if (sortArray.size() < 2)
            return;
        QuikSortMethod(sortArray, 0, static_cast<long>(sortArray.size()) - 1, comparison);
    }

private:
    template <typename T, typename Comparison>
    static void QuikSortMethod(std::vector<T>& a, long left, long right, Comparison& comparison) {
        if (left >= right)
            return;
        const T pivot = a[static_cast<std::size_t>((left + right) / 2)];
        long i = left - 1;
        long j = right + 1;
        for (;;) {
            // The bounds only matter for an ordering that is not strict: a strict one stops both
            // scans on the pivot's value before they could leave the range.
            do {
                ++i;
            } while (i < right && comparison(pivot, a[static_cast<std::size_t>(i)]));
            do {
                --j;
            } while (j > left && comparison(a[static_cast<std::size_t>(j)], pivot));
            if (i >= j)
                break;
            Swap(a, i, j);
        }
        QuikSortMethod(a, left, i - 1, comparison);
        QuikSortMethod(a, j + 1, right, comparison);
    }

    template <typename T>
    static void Swap(std::vector<T>& a, long i, long j) {
        std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
    }
};

} // namespace Zarn

#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Zarn {

/// A range of whole numbers, such as the gold, chip and part amounts of a league chest. Ranges
/// are compared and hashed by both ends, since tables use them as keys.
struct IntValueRange {
    int min = 0;
    int max = 0;

    IntValueRange(int min = 0, int max = 0);
    void SetRange(int min = 0, int max = 0);
    /// "[IntValueRange: min=…, max=…]".
    std::string ToString() const;

    friend bool operator==(const IntValueRange&, const IntValueRange&) = default;
};

} // namespace Zarn

template <>
struct std::hash<Zarn::IntValueRange> {
    std::size_t operator()(const Zarn::IntValueRange& range) const noexcept {
        return std::hash<long long>()((static_cast<long long>(range.min) << 32) ^ static_cast<unsigned int>(range.max));
    }
};

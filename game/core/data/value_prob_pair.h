#pragma once

#include <string>

namespace Zarn {

/// A value and the probability with which it applies, such as a weapon's extra property.
struct ValueProbPair {
    float Value = 0.0f;
    float Prob = 0.0f;

    /// The pair (0, 0).
    static const ValueProbPair Zero;

    ValueProbPair() = default;
    ValueProbPair(float value, float prob);
    /// "[ValueProbPair: value=…, prob=…]".
    std::string ToString() const;

    friend bool operator==(const ValueProbPair&, const ValueProbPair&) = default;
};

} // namespace Zarn

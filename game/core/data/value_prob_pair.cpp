#include "game/core/data/value_prob_pair.h"

#include <fmt/format.h>

namespace Zarn {

const ValueProbPair ValueProbPair::Zero{0.0f, 0.0f};

ValueProbPair::ValueProbPair(float value, float prob) : Value(value), Prob(prob) {}

std::string ValueProbPair::ToString() const {
    return fmt::format("[ValueProbPair: value={}, prob={}]", Value, Prob);
}

} // namespace Zarn

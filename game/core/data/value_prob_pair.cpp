/*
 * Defines the shared zero pair, a constructor that stores both numbers without checking them, and
 * the text form.
 */
#include "game/core/data/value_prob_pair.h"

#include "engine/base/formatter.h"

namespace Zarn {

const ValueProbPair ValueProbPair::Zero{0.0f, 0.0f};

ValueProbPair::ValueProbPair(float value, float prob) : Value(value), Prob(prob) {}

std::string ValueProbPair::ToString() const {
    return engine::Format("[ValueProbPair: value={0}, prob={1}]", Value, Prob);
}

} // namespace Zarn

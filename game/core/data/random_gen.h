#pragma once

namespace Zarn {

/// A fixed sequence of numbers from a seed, for features that must draw the same values again
/// (an officer mission derives its terrain from its seed this way). The rule is fixed, so a seed
/// gives the same numbers on every device and in every run.
class RandomGen {
public:
    explicit RandomGen(int randomSeed);

    /// The next number: (draws so far + 9 × last + 8), remainder by 1,000,000 with the sign kept.
    int GetNext();

private:
    int curValue = 0;
    int flag = 0;
};

} // namespace Zarn

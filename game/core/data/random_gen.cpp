#include "game/core/data/random_gen.h"

#include <cstdint>

namespace Zarn {

namespace {

constexpr std::int64_t kModulus = 1000000;

} // namespace

RandomGen::RandomGen(int randomSeed) : curValue(static_cast<int>(randomSeed % kModulus)) {}

int RandomGen::GetNext() {
    // In 64 bits: the draw count grows without bound and must not overflow the sum.
    curValue = static_cast<int>((std::int64_t{flag} + 9 * std::int64_t{curValue} + 8) % kModulus);
    flag = static_cast<int>(static_cast<std::uint32_t>(flag) + 1u);
    return curValue;
}

} // namespace Zarn

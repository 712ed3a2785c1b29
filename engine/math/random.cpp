#include "engine/math/random.h"

#include <cmath>

namespace engine {

namespace {

std::uint32_t RotateLeft(std::uint32_t x, int bits) {
    return (x << bits) | (x >> (32 - bits));
}

// SplitMix32: spreads one seed over the four state words, so that nearby seeds give unrelated
// streams and the state is never all zero.
std::uint32_t SplitMix(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9e3779b9u);
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    return z ^ (z >> 16);
}

// The 24-bit fractions have exact float values, so every step of the scale is equally likely.
constexpr float kUnitSteps = 16777215.0f; // 2^24 − 1

} // namespace

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::InitState(std::uint32_t seed) {
    for (std::uint32_t& word : _state)
        word = SplitMix(seed);
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = RotateLeft(_state[1] * 5u, 7) * 9u;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

float Random::Value() {
    return static_cast<float>(NextUInt() >> 8) / kUnitSteps;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (min == max)
        return min;
    // The span in 64 bits, so that the full int range does not overflow.
    const bool reversed = max < min;
    const std::int64_t low = reversed ? max : min;
    const std::int64_t span = reversed ? std::int64_t{min} - max : std::int64_t{max} - min;
    const std::uint64_t wide = (std::uint64_t{NextUInt()} << 32) | NextUInt();
    const std::int64_t offset = static_cast<std::int64_t>(wide % static_cast<std::uint64_t>(span));
    return static_cast<int>(reversed ? low + 1 + offset : low + offset);
}

Vector3 Random::InsideUnitSphere() {
    // Rejection from the cube keeps the distribution uniform in volume.
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f)
            return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sqrLength = p.SqrMagnitude();
        if (sqrLength > 1e-6f)
            return p / std::sqrt(sqrLength);
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f)
            return p;
    }
}

} // namespace engine

#pragma once

#include "engine/math/vector.h"

#include <array>
#include <cstdint>

namespace engine {

/// A seedable source of uniform random numbers. The game draws from one shared source,
/// `Random::Shared()`, which a run seeds (`InitState`) so that it repeats; code that wants its
/// own stream, or a test that wants to inject one, takes a `Random&` instead.
///
/// The sequence is xoshiro128** over a state spread from the seed; it is the same on every
/// machine and build.
class Random {
public:
    /// The state after a fresh seed can be read and restored, to replay a stretch of draws.
    using State = std::array<std::uint32_t, 4>;

    explicit Random(std::uint32_t seed = kDefaultSeed) { InitState(seed); }

    /// The process-wide source that the game's random choices use.
    static Random& Shared();

    void InitState(std::uint32_t seed);
    State GetState() const { return _state; }
    void SetState(const State& state) { _state = state; }

    /// The next 32 raw bits.
    std::uint32_t NextUInt();
    /// A float from 0 to 1, both included.
    float Value();
    /// A float from min to max, both included.
    float Range(float min, float max);
    /// An int from min (included) to max (excluded); min when they are equal. With max below
    /// min the range runs from max (excluded) to min (included).
    int Range(int min, int max);
    /// A point inside (or on) the sphere of radius 1.
    Vector3 InsideUnitSphere();
    /// A point on the sphere of radius 1.
    Vector3 OnUnitSphere();
    /// A point inside (or on) the circle of radius 1.
    Vector2 InsideUnitCircle();

private:
    static constexpr std::uint32_t kDefaultSeed = 0x5eed1234u;

    State _state{};
};

} // namespace engine

#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace engine {

/// One live particle, as the system simulates it and as code may read and change it. Positions
/// and velocities are in the system's simulation space; rotation is in degrees about the view
/// axis.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    /// The particle's own random draw (0 ... 1) for settings given as ranges.
    float random = 0.0f;
    /// Size and colour as the over-lifetime settings make them this frame.
    float size = 1.0f;
    Color color = Color::White();

    /// How far through its life it is, 0 ... 1.
    float Age() const { return startLifetime <= 0.0f ? 1.0f : 1.0f - remainingLifetime / startLifetime; }
};

} // namespace engine

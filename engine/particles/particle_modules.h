#pragma once

#include "engine/particles/particle_curve.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class SimulationSpace : std::uint8_t { Local, World };
/// How the object's scale reaches the particles: the whole hierarchy's, its own, or only the
/// emitter shape's.
enum class ScalingMode : std::uint8_t { Hierarchy, Local, Shape };
enum class EmitterShape : std::uint8_t { Sphere, Hemisphere, Cone, Box, Edge };
enum class SheetAnimation : std::uint8_t { WholeSheet, SingleRow };
enum class StopBehavior : std::uint8_t { StopEmittingAndClear, StopEmitting };

/// The settings every particle starts from, and the system's own timing.
struct ParticleMain {
    float duration = 5.0f;
    bool looping = true;
    /// Starts as if it had run a whole loop already.
    bool prewarm = false;
    float startDelay = 0.0f;
    ParticleCurve startLifetime = 5.0f;
    ParticleCurve startSpeed = 5.0f;
    ParticleCurve startSize = 1.0f;
    /// Degrees.
    ParticleCurve startRotation = 0.0f;
    ParticleColor startColor;
    /// Times the world's gravity (9.81 down).
    ParticleCurve gravityModifier = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ScalingMode scalingMode = ScalingMode::Local;
    float simulationSpeed = 1.0f;
    int maxParticles = 1000;
    bool playOnAwake = true;
};

/// Many particles at once, at a time of the loop.
struct ParticleBurst {
    float time = 0.0f;
    int minCount = 10;
    int maxCount = 10;
    /// Repeats; 0 for every `interval` for ever.
    int cycles = 1;
    float interval = 0.01f;
};

struct ParticleEmission {
    bool enabled = true;
    /// Particles a second, read over the loop's duration.
    ParticleCurve rateOverTime = 10.0f;
    /// Particles a unit of distance the object moves (world-space systems).
    ParticleCurve rateOverDistance = 0.0f;
    std::vector<ParticleBurst> bursts;
};

/// Where particles are born and which way they go: out of a sphere or hemisphere (along +z
/// for the half), up a cone along +z, along +z from inside a box, or up (+y) from a line along x.
struct ParticleShape {
    bool enabled = true;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 1.0f;
    /// The cone's half-angle, degrees.
    float angle = 25.0f;
    Vector3 boxSize = Vector3::One();
    /// 0 emits from the surface only, 1 from the whole volume.
    float radiusThickness = 1.0f;
};

struct ParticleVelocityOverLifetime {
    bool enabled = false;
    ParticleCurve x, y, z;
    SimulationSpace space = SimulationSpace::Local;
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    ColorGradient color;
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    /// A factor of the start size.
    ParticleCurve size = 1.0f;
};

struct ParticleRotationOverLifetime {
    bool enabled = false;
    /// Degrees a second.
    ParticleCurve angularVelocity = 0.0f;
};

/// Frames of a texture laid out in tiles, shown over each particle's life.
struct ParticleTextureSheet {
    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    SheetAnimation animation = SheetAnimation::WholeSheet;
    int rowIndex = 0;
    /// Progress through the frames over the particle's life, 0 ... 1; straight through when
    /// left as a constant of 0.
    ParticleCurve frameOverTime = 0.0f;
    float cycleCount = 1.0f;

    int FrameCount() const { return std::max(1, tilesX) * std::max(1, tilesY); }
};

} // namespace engine

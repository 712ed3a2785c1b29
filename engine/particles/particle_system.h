#pragma once

#include "engine/math/random.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_modules.h"
#include "engine/scene/component.h"

#include <span>
#include <vector>

namespace engine {

/// Particles simulated on the CPU: born by rate, distance and bursts from an emitter shape, moved
/// by speed, gravity and velocity over their lives, coloured, sized and turned over their lives,
/// and gone when their life runs out. The live particles are a plain array that code may read and
/// change at any time, and that the particle renderer draws. Settings may change while it runs.
/// It steps by the game's scaled time in its frame hook.
class ParticleSystem : public Component {
public:
    /// The farthest a world-space emitter may move in one step and still have the particles of
    /// that step laid out along its way.
    static constexpr float kMaxSpread = 100.0f;

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleVelocityOverLifetime velocityOverLifetime;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    ParticleRotationOverLifetime rotationOverLifetime;
    ParticleTextureSheet textureSheet;

    /// Starts (or resumes) emitting, with the systems below it when asked.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Runs `seconds` of simulation at once (in steps of at most `kFixedStep` with `fixedTimeStep`),
    /// from the start with `restart`; it leaves the system paused, as a preview.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    /// Emits `count` particles now, whatever the rate.
    void Emit(int count);

    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    bool IsEmitting() const { return _playing && _emitting; }
    /// Stopped and without live particles.
    bool IsStopped() const { return !_playing && _particles.empty(); }
    /// Still emitting or with particles left (itself or, when asked, a child).
    bool IsAlive(bool withChildren = true) const;

    /// Seconds into the current loop.
    float GetTime() const { return _time; }
    void SetTime(float seconds);
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// The live particles, to read and change in place.
    std::vector<Particle>& Particles() { return _particles; }
    const std::vector<Particle>& Particles() const { return _particles; }
    /// Copies up to `out.size()` live particles into `out`; returns how many.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces the live particles with the first `count` of `in` (at most the maximum).
    void SetParticles(std::span<const Particle> in);

    /// The sheet frame a particle shows now (0 without a sheet).
    int SheetFrame(const Particle& particle) const;
    /// Where the world's gravity pulls.
    static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};
    static constexpr float kFixedStep = 0.02f;

    /// The random source of the system's draws; seed it to repeat a run.
    Random random;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Step(float seconds);
    void Emit(int count, float loopProgress);
    void Age(float seconds);
    void Restart();
    template <typename F>
    void ForTree(bool withChildren, F&& f);

    std::vector<Particle> _particles;
    float _time = 0.0f;
    float _delayLeft = 0.0f;
    float _emitDebt = 0.0f;
    float _distanceDebt = 0.0f;
    Vector3 _lastPosition;
    std::vector<int> _burstsDone;
    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
    bool _started = false;
};

} // namespace engine

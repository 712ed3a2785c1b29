/*
 * Particles are born, moved and retired here, in a single array that is also open to outside code.
 * The frame hook passes the frame's time to `Step`, which uses up the start delay, ages the live
 * particles, then emits new ones by rate, distance and burst, so a newborn is first moved in the
 * following step. `Play`, `Stop` and `Simulate` steer this through the playing, emitting and
 * paused flags; a system can go on playing after it stops emitting, until its last particle dies.
 * The number and order of random draws are part of a seeded run's result.
 */
#include "engine/particles/particle_system.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A birth place and unit direction in the emitter's own frame; `Emit` turns them into world space
// when the system simulates there.
struct Birth {
    Vector3 position;
    Vector3 direction;
};

Birth SampleShape(const ParticleShape& shape, Random& random) {
    if (!shape.enabled)
        return {Vector3::Zero(), Vector3::Forward()};
    const float thickness = Mathf::Clamp01(shape.radiusThickness);
    switch (shape.shape) {
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere: {
        // The cube root makes up for the volume growing with the cube of the radius: a draw of
        // 0.125 lands at half the radius, within which an eighth of the volume lies.
        Vector3 direction = random.OnUnitSphere();
        if (shape.shape == EmitterShape::Hemisphere)
            direction.z = std::abs(direction.z);
        // Uniform through the volume, or on the surface only with no thickness.
        const float distance = shape.radius * Mathf::Lerp(1.0f, std::cbrt(random.Value()), thickness);
        return {direction * distance, direction};
    }
    case EmitterShape::Cone: {
        Vector2 disc = random.InsideUnitCircle();
        const float length = std::sqrt(disc.x * disc.x + disc.y * disc.y);
        // Moves the point outwards along its own line as the thickness falls, up to the rim at 0.
        // A point exactly at the centre has no direction to be moved along, so it stays.
        if (length > 0.0f)
            disc = disc * (Mathf::Lerp(1.0f, length, thickness) / length);
        // The clamp keeps the tangent finite. The lean grows with distance from the axis: at 45
        // degrees a rim point leaves at the full 45, while the centre goes straight along +z.
        const float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::kDeg2Rad);
        const Vector3 direction = Vector3{disc.x * spread, disc.y * spread, 1.0f}.Normalized();
        return {Vector3{disc.x, disc.y, 0.0f} * shape.radius, direction};
    }
    case EmitterShape::Box: {
        const Vector3 at{random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f};
        return {Vector3::Scale(at, shape.boxSize), Vector3::Forward()};
    }
    case EmitterShape::Edge:
        return {Vector3{random.Range(-shape.radius, shape.radius), 0, 0}, Vector3::Up()};
    }
    return {Vector3::Zero(), Vector3::Forward()};
}

} // namespace

// With children, this system gets its call through the component list and not separately, so `f`
// does not run on it twice.
template <typename F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        // A paused run carries on where it was, without resetting its clock or bursts.
        if (s._paused && s._playing) {
            s._paused = false;
            return;
        }
        s._paused = false;
        if (s._playing && s._emitting)
            return;
        // This also covers a system that stopped emitting but still has live particles: `Restart`
        // leaves them in place, so they live on beside the new ones.
        s.Restart();
        // The loop runs ordinary steps, about 250 for a 5 second duration, so the start delay and
        // the simulation speed apply to them too.
        if (s.main.prewarm && s.main.looping) {
            for (float t = 0.0f; t < s.main.duration; t += kFixedStep)
                s.Step(kFixedStep);
        }
    });
}

void ParticleSystem::Restart() {
    _started = true;
    _playing = true;
    _emitting = true;
    _paused = false;
    _time = 0.0f;
    _delayLeft = main.startDelay;
    _emitDebt = 0.0f;
    _distanceDebt = 0.0f;
    _burstsDone.assign(emission.bursts.size(), 0);
    // Taking the present position as the last one keeps any movement made before the start from
    // counting as distance to emit over.
    _lastPosition = GetTransform().GetPosition();
}

void ParticleSystem::Pause(bool withChildren) {
    // A system that is not playing does not become paused, so a later `Play` starts it afresh.
    ForTree(withChildren, [](ParticleSystem& s) { s._paused = s._playing; });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& s) {
        s._emitting = false;
        // Unpausing lets the particles that remain age out; `Step` clears `_playing` when the last
        // is gone.
        s._paused = false;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            s._particles.clear();
            s._playing = false;
            s._time = 0.0f;
        } else if (s._particles.empty()) {
            s._playing = false;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

// A system that is not playing is restarted even without `restart`, but then keeps its particles.
// With fixed steps the last one takes the remainder: 0.05 seconds run as 0.02, 0.02 and about
// 0.01. Negative time runs no step.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    ForTree(withChildren, [&](ParticleSystem& s) {
        if (restart || !s._playing) {
            if (restart)
                s._particles.clear();
            s.Restart();
        }
        s._paused = false;
        float left = std::max(0.0f, seconds);
        while (left > 0.0f) {
            const float step = fixedTimeStep ? std::min(left, kFixedStep) : left;
            s.Step(step);
            left -= step;
        }
        s._paused = s._playing;
    });
}

// The progress through the loop is passed on so that start settings given as curves are read at
// the present time; a duration of zero reads them at their beginning.
void ParticleSystem::Emit(int count) {
    if (count > 0)
        Emit(count, main.duration <= 0.0f ? 0.0f : _time / main.duration);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_emitting || !_particles.empty())
        return true;
    if (!withChildren)
        return false;
    for (const ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        // Other systems are asked about themselves alone, since the list already holds the deeper
        // ones.
        if (system != this && system->IsAlive(false))
            return true;
    }
    return false;
}

// Moves the clock and the burst tallies only: live particles are neither aged nor removed.
void ParticleSystem::SetTime(float seconds) {
    _time = std::clamp(seconds, 0.0f, std::max(0.0f, main.duration));
    _burstsDone.assign(emission.bursts.size(), 0);
    // Bursts before the new time count as done.
    for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& burst = emission.bursts[i];
        while ((burst.cycles == 0 || _burstsDone[i] < burst.cycles) &&
               burst.time + float(_burstsDone[i]) * burst.interval < _time)
            ++_burstsDone[i];
    }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), _particles.size());
    std::copy_n(_particles.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> in) {
    // A negative maximum is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned count.
    const std::size_t count = std::min(in.size(), static_cast<std::size_t>(std::max(0, main.maxParticles)));
    _particles.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(count));
}

int ParticleSystem::SheetFrame(const Particle& particle) const {
    if (!textureSheet.enabled)
        return 0;
    const ParticleTextureSheet& sheet = textureSheet;
    const float age = particle.Age();
    const ParticleCurve& over = sheet.frameOverTime;
    float progress = age;
    if (over.mode == CurveMode::TwoCurves)
        progress = over.curveMin.Evaluate(age);
    else if (over.mode == CurveMode::Curve)
        progress = over.curve.Evaluate(age);
    else if (over.constant > 0.0f)
        progress = over.constant - (1.0f - age);
    // Whole cycles are dropped and the fraction kept: with 2 cycles an age of 0.75 gives 1.5,
    // hence 0.5, which is frame 4 of an 8-frame sheet. Subtracting the floor also brings negative
    // progress into range, so -0.25 becomes 0.75.
    progress *= sheet.cycleCount;
    progress -= std::floor(progress);
    const int frames = sheet.FrameCount();
    const int across = std::max(1, sheet.tilesX);
    int frame = 0;
    if (sheet.animation == SheetAnimation::WholeSheet)
        frame = static_cast<int>(std::floor(progress * float(frames)));
    else
        frame = static_cast<int>(std::floor(progress * float(across))) + sheet.rowIndex * across;
    // The double remainder keeps the frame within the sheet even for a negative row: on a 4 by 2
    // sheet, -2 becomes 6.
    return ((frame % frames) + frames) % frames;
}

void ParticleSystem::OnEnabled() {
    // `_started` stays set after the first start, so enabling the object again does not restart a
    // system that was stopped.
    if (main.playOnAwake && !_started)
        Play(false);
}

void ParticleSystem::OnFrame() {
    if (IsPlaying())
        Step(Time::DeltaTime());
}

void ParticleSystem::Step(float seconds) {
    float dt = seconds * std::max(0.0f, main.simulationSpeed);
    // Only the time left over after the delay is simulated: with 0.01 remaining and a step of
    // 0.02, the particles get 0.01.
    if (_delayLeft > 0.0f) {
        _delayLeft -= dt;
        if (_delayLeft > 0.0f)
            return;
        dt = -_delayLeft;
        _delayLeft = 0.0f;
    }
    Age(dt);
    const Vector3 position = GetTransform().GetPosition();
    if (_emitting && emission.enabled) {
        const float duration = std::max(main.duration, 1e-4f);
        const float before = _time;
        _time += dt;
        const float progress = std::min(1.0f, before / duration);
        // The debts carry fractions of a particle between steps: 10 a second at steps of 0.02 adds
        // 0.2 each time, so about every fifth step bears one. The whole part is taken off before
        // `Emit`, so births refused by the maximum are lost, not postponed.
        _emitDebt += std::max(0.0f, emission.rateOverTime.Evaluate(progress, random.Value())) * dt;
        _distanceDebt += std::max(0.0f, emission.rateOverDistance.Evaluate(progress, random.Value())) *
                         Vector3::Distance(position, _lastPosition);
        const int byRate = static_cast<int>(_emitDebt);
        const int byDistance = static_cast<int>(_distanceDebt);
        _emitDebt -= float(byRate);
        _distanceDebt -= float(byDistance);
        // A world-space stream from a moving emitter lays the frame's particles out along the way
        // it came, not in one clump at its present place; a jump (a pooled object placed anew)
        // is no way it came.
        const Vector3 moved = position - _lastPosition;
        const bool spread =
            main.simulationSpace == SimulationSpace::World && moved.SqrMagnitude() < kMaxSpread * kMaxSpread;
        // The count made is measured, not assumed, because the maximum may cut it short. Of four,
        // the first goes back three quarters of the way moved and the last stays at the present
        // place. Bursts come afterwards and are not spread.
        const std::size_t first = _particles.size();
        Emit(byRate + byDistance, progress);
        const std::size_t made = _particles.size() - first;
        if (spread && made > 1) {
            for (std::size_t i = 0; i < made; ++i)
                _particles[first + i].position -= moved * (float(made - 1 - i) / float(made));
        }
        // Bursts may be added while the system runs; the new ones start with no repeats done.
        _burstsDone.resize(emission.bursts.size(), 0);
        for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
            const ParticleBurst& burst = emission.bursts[i];
            // A long step fires each repeat it passed: with time 0, interval 0.5 and three cycles,
            // a first step of 0.6 fires two. The least interval makes the next time advance, so an
            // endless burst leaves the loop.
            while ((burst.cycles == 0 || _burstsDone[i] < burst.cycles) &&
                   burst.time + float(_burstsDone[i]) * std::max(burst.interval, 1e-4f) <= std::min(_time, duration)) {
                Emit(random.Range(burst.minCount, burst.maxCount + 1), progress);
                ++_burstsDone[i];
            }
        }
        if (_time >= duration) {
            if (main.looping) {
                // The overshoot is carried into the next loop, so 5.01 of 5 seconds becomes about
                // 0.01 and the rhythm does not drift.
                _time -= duration;
                _burstsDone.assign(emission.bursts.size(), 0);
            } else {
                _time = duration;
                _emitting = false;
            }
        }
    } else if (_emitting) {
        _time = std::min(_time + dt, std::max(main.duration, 0.0f));
    }
    // Kept up to date even while nothing is emitted, so distance covered with emission switched
    // off is not paid out when it comes back on.
    _lastPosition = position;
    if (!_emitting && _particles.empty())
        _playing = false;
}

void ParticleSystem::Emit(int count, float loopProgress) {
    const Transform& transform = GetTransform();
    const bool world = main.simulationSpace == SimulationSpace::World;
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < main.maxParticles; ++i) {
        Particle p;
        // This draw stays with the particle for its over-lifetime settings. The start settings
        // below take a fresh draw each, so that a large size does not go along with a high speed.
        p.random = random.Value();
        const Birth birth = SampleShape(shape, random);
        const float speed = main.startSpeed.Evaluate(loopProgress, random.Value());
        p.position = world ? transform.TransformPoint(birth.position) : birth.position;
        p.velocity = (world ? transform.TransformDirection(birth.direction) : birth.direction) * speed;
        // The least lifetime keeps the division in `Particle::Age` meaningful when the setting
        // gives zero or less.
        p.startLifetime = std::max(1e-4f, main.startLifetime.Evaluate(loopProgress, random.Value()));
        p.remainingLifetime = p.startLifetime;
        p.startSize = main.startSize.Evaluate(loopProgress, random.Value());
        p.rotation = main.startRotation.Evaluate(loopProgress, random.Value());
        p.startColor = main.startColor.Evaluate(loopProgress, random.Value());
        p.size = p.startSize;
        p.color = p.startColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Age(float seconds) {
    if (_particles.empty() || seconds <= 0.0f)
        return;
    const Transform& transform = GetTransform();
    const bool worldSystem = main.simulationSpace == SimulationSpace::World;
    for (Particle& p : _particles) {
        p.remainingLifetime -= seconds;
        // The last step may take the remaining life below zero; the clamp has the curves read at 1
        // then, not past their end.
        const float age = Mathf::Clamp01(p.Age());
        const Vector3 pull = kGravity * main.gravityModifier.Evaluate(age, p.random);
        // Gravity is the world's: in local space it is turned into the system's frame.
        p.velocity += (worldSystem ? pull : transform.InverseTransformDirection(pull)) * seconds;
        // This velocity is worked out anew each step and added to the movement alone. Adding it to
        // `p.velocity` would make it pile up like an acceleration.
        Vector3 extra;
        if (velocityOverLifetime.enabled) {
            const auto& v = velocityOverLifetime;
            extra = {v.x.Evaluate(age, p.random), v.y.Evaluate(age, p.random), v.z.Evaluate(age, p.random)};
            if (v.space != main.simulationSpace)
                extra = worldSystem ? transform.TransformDirection(extra) : transform.InverseTransformDirection(extra);
        }
        p.position += (p.velocity + extra) * seconds;
        float spin = p.angularVelocity;
        if (rotationOverLifetime.enabled)
            spin += rotationOverLifetime.angularVelocity.Evaluate(age, p.random);
        p.rotation += spin * seconds;
        // Without an over-lifetime setting, size and colour stay as set, by birth or by code.
        if (sizeOverLifetime.enabled)
            p.size = p.startSize * sizeOverLifetime.size.Evaluate(age, p.random);
        if (colorOverLifetime.enabled)
            p.color = p.startColor * colorOverLifetime.color.Evaluate(age);
    }
    // Dead particles go after the loop, since erasing within it would upset the iteration. The
    // survivors keep their order but may shift to lower indices.
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

} // namespace engine

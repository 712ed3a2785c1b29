/*
 * Steps particle systems through frames of known length and checks counts, motion, birth places,
 * sheet frames and playback control. Each test takes a quiet, seeded system from the fixture,
 * changes its settings, activates its object and then advances time with Frame or Frames. Expected
 * numbers follow from rate times elapsed time or from the share of a particle's life that has
 * passed, so changing a step length means working them out again.
 */
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

using namespace engine;

namespace {

// Adds a system factory to the scene fixture and lifts the frame time cap, so that a step of 0.1 s
// counts in full.
class ParticleTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Time::SetMaximumDeltaTime(10.0f);
        Frame();
    }

    // Returns a system on a new, inactive object, so a test can finish its settings before
    // SetActive(true) starts it. With no emission over time and a life of 10 s, the particles
    // present are those the test asked for, and they outlast most of the short runs here.
    ParticleSystem& NewSystem() {
        GameObject& object = GameObject::Create("Effect");
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.random.InitState(3);
        system.main.startLifetime = 10.0f;
        system.emission.rateOverTime = 0.0f;
        return system;
    }
};

TEST_F(ParticleTest, CountsFollowRateBurstsAndTheCap) {
    ParticleSystem& system = NewSystem();
    system.emission.rateOverTime = 20.0f;
    // Two cycles 0.25 s apart fire at 0.5 s and 0.75 s, with exactly 7 particles each.
    system.emission.bursts.push_back({.time = 0.5f, .minCount = 7, .maxCount = 7, .cycles = 2, .interval = 0.25f});
    system.GetGameObject().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    Frames(4, 0.1);
    // 20 a second over 0.4 s gives 8; the later checks add the same rate to the bursts, as in 18 +
    // 14 at 0.9 s.
    EXPECT_EQ(system.ParticleCount(), 8);
    Frames(2, 0.1); // the first burst at 0.5
    EXPECT_EQ(system.ParticleCount(), 12 + 7);
    Frames(3, 0.1); // the second at 0.75
    EXPECT_EQ(system.ParticleCount(), 18 + 14);
    // Another second at this rate would bring 32 to 52, and none are old enough to die, so a count
    // of 40 shows the cap at work.
    system.main.maxParticles = 40; // settings change while it runs
    Frames(10, 0.1);
    EXPECT_EQ(system.ParticleCount(), 40);
}

TEST_F(ParticleTest, ParticlesDieWithTheirLifetimeAndTheSystemStops) {
    ParticleSystem& system = NewSystem();
    system.main.looping = false;
    system.main.duration = 1.0f;
    system.main.startLifetime = ParticleCurve::Range(0.5f, 1.5f);
    system.emission.bursts.push_back({.time = 0.0f, .minCount = 50, .maxCount = 50});
    system.GetGameObject().SetActive(true);
    // A short first step fires the burst at time 0 while all 50 are still younger than the
    // shortest life of 0.5 s.
    Frame(0.01);
    ASSERT_EQ(system.ParticleCount(), 50);
    for (const Particle& p : system.Particles()) {
        EXPECT_GE(p.startLifetime, 0.5f);
        EXPECT_LE(p.startLifetime, 1.5f);
    }
    // At 1.01 s the duration is over and emission has ended, but lives range from 0.5 to 1.5 s, so
    // only some particles are gone.
    Frames(10, 0.1);
    EXPECT_GT(system.ParticleCount(), 0);
    EXPECT_LT(system.ParticleCount(), 50);
    EXPECT_FALSE(system.IsEmitting());
    // At 1.61 s even the longest life is over; with no particles left the system counts as
    // stopped.
    Frames(6, 0.1);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleTest, MotionGravityAndOverLifetimeSettings) {
    ParticleSystem& system = NewSystem();
    system.main.startSpeed = 2.0f;
    system.main.gravityModifier = 1.0f;
    system.main.startColor = Color{1, 0.5f, 0, 1};
    system.shape.shape = EmitterShape::Cone;
    // With no angle and no radius the cone shrinks to its axis, so the birth point and direction
    // are known exactly.
    system.shape.angle = 0.0f;
    system.shape.radius = 0.0f;
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = ParticleCurve::Over(AnimationCurve::Linear(0, 1, 1, 0));
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color.keys = {{0, Color::White()}, {1, Color::Clear()}};
    system.rotationOverLifetime.enabled = true;
    system.rotationOverLifetime.angularVelocity = 90.0f;
    system.GetGameObject().SetActive(true);
    system.Emit(1);
    Frames(5, 0.1); // 0.5 s of its 10 s life
    const Particle& p = system.Particles().at(0);
    EXPECT_NEAR(p.position.z, 1.0f, 1e-4f);          // straight up the cone's axis at 2 a second
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f); // falling
    // A twentieth of the life has passed, so size and alpha have dropped from 1 to 0.95. The
    // gradient multiplies the start colour, which makes green 0.5 × 0.95.
    EXPECT_NEAR(p.size, 0.95f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.95f, 1e-4f);
    EXPECT_NEAR(p.color.g, 0.5f * 0.95f, 1e-4f);
    EXPECT_NEAR(p.rotation, 45.0f, 1e-3f);
}

TEST_F(ParticleTest, ShapesKeepBirthsInside) {
    struct Case {
        EmitterShape shape;
        float maxDistance;
    };
    // A box of side 2 reaches furthest at its corners, √3 or about 1.7321 from the centre; the
    // other shapes are bounded by the radius of 2.
    for (const Case& c :
         {Case{EmitterShape::Sphere, 2.0f}, Case{EmitterShape::Hemisphere, 2.0f}, Case{EmitterShape::Cone, 2.0f},
          Case{EmitterShape::Box, 1.7321f}, Case{EmitterShape::Edge, 2.0f}}) {
        ParticleSystem& system = NewSystem();
        system.main.startSpeed = 0.0f;
        system.shape.shape = c.shape;
        system.shape.radius = 2.0f;
        system.shape.boxSize = {2, 2, 2};
        system.GetGameObject().SetActive(true);
        system.Emit(200);
        // No frame runs between Emit and this loop, so these are the birth positions.
        for (const Particle& p : system.Particles()) {
            ASSERT_LE(p.position.Magnitude(), c.maxDistance + 1e-4f) << int(c.shape);
            if (c.shape == EmitterShape::Hemisphere)
                ASSERT_GE(p.position.z, 0.0f);
            if (c.shape == EmitterShape::Edge)
                ASSERT_EQ(p.position.y, 0.0f);
        }
    }
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSystem& local = NewSystem();
    ParticleSystem& world = NewSystem();
    world.main.simulationSpace = SimulationSpace::World;
    for (ParticleSystem* s : {&local, &world}) {
        s->main.startSpeed = 0.0f;
        s->shape.enabled = false;
        s->GetGameObject().SetActive(true);
        // Emitted before the object moves, so both particles are born at the origin and only the
        // simulation space tells them apart afterwards.
        s->Emit(1);
        s->GetTransform().SetPosition({5, 0, 0});
    }
    Frame(0.1);
    EXPECT_EQ(local.Particles()[0].position, Vector3::Zero()); // moves with its object
    EXPECT_EQ(world.Particles()[0].position, Vector3::Zero()); // stays where it was born
    // Turned on after the first move has been stepped, so only the 5 units from x = 5 to 10 count:
    // 5 × 2 = 10 births.
    world.emission.rateOverDistance = 2.0f;
    world.GetTransform().SetPosition({10, 0, 0});
    Frame(0.1);
    EXPECT_EQ(world.ParticleCount(), 1 + 10);
}

TEST_F(ParticleTest, AMovingWorldSpaceStreamLaysEachFramesParticlesAlongItsWay) {
    ParticleSystem& world = NewSystem();
    world.main.simulationSpace = SimulationSpace::World;
    world.main.startSpeed = 0.0f;
    world.shape.enabled = false;
    world.emission.rateOverTime = 100.0f;
    world.GetGameObject().SetActive(true);
    Frame(0.1);
    // New particles go to the end of the list, so this count is also the index of the next frame's
    // first one. At 100 a second a 0.1 s frame adds 10.
    const int before = world.ParticleCount();
    world.GetTransform().SetPosition({20, 0, 0});
    Frame(0.1);
    const auto& particles = world.Particles();
    ASSERT_EQ(world.ParticleCount(), before + 10);
    // Evenly along the 20 units moved, the last at the emitter: a line, not a bead.
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(particles[before + i].position.x, 2.0f * float(i + 1), 1e-4f) << "particle " << i;

    // A jump is no way the emitter came: the frame's particles start where it now is.
    world.GetTransform().SetPosition({20 + ParticleSystem::kMaxSpread * 2, 0, 0});
    Frame(0.1);
    for (int i = world.ParticleCount() - 10; i < world.ParticleCount(); ++i)
        EXPECT_FLOAT_EQ(particles[i].position.x, 20 + ParticleSystem::kMaxSpread * 2);
}

TEST_F(ParticleTest, SheetFramesFollowProgress) {
    ParticleSystem& system = NewSystem();
    system.textureSheet.enabled = true;
    system.textureSheet.tilesX = 4;
    system.textureSheet.tilesY = 2;
    Particle p;
    p.startLifetime = 1.0f;
    struct Case {
        SheetAnimation animation;
        int row;
        float cycles;
        float age;
        int frame;
    };
    // The sheet has 8 tiles. At age 0.6, 0.6 × 8 = 4.8 gives frame 4; row 1 starts at frame 4, and
    // half of its 4 tiles adds 2, giving 6. Two cycles turn 0.6 into 1.2, whose fraction 0.2 × 8 =
    // 1.6 gives frame 1.
    const Case cases[] = {{SheetAnimation::WholeSheet, 0, 1, 0.6f, 4},
                          {SheetAnimation::SingleRow, 1, 1, 0.5f, 6},
                          {SheetAnimation::WholeSheet, 0, 2, 0.6f, 1},
                          {SheetAnimation::WholeSheet, 0, 1, 0.0f, 0},
                          {SheetAnimation::SingleRow, 1, 1, 0.99f, 7}};
    for (const Case& c : cases) {
        system.textureSheet.animation = c.animation;
        system.textureSheet.rowIndex = c.row;
        system.textureSheet.cycleCount = c.cycles;
        // Progress is read from the remaining life, so the age is set by subtracting it from the
        // start life of 1.
        p.remainingLifetime = 1.0f - c.age;
        EXPECT_EQ(system.SheetFrame(p), c.frame) << c.age << " " << c.cycles;
    }
}

TEST_F(ParticleTest, CpuEditsLastAndPreviewPausesUntilPlay) {
    ParticleSystem& system = NewSystem();
    system.main.playOnAwake = false;
    system.main.startSpeed = 0.0f;
    system.shape.enabled = false;
    system.emission.bursts.push_back({.time = 0.0f, .minCount = 3, .maxCount = 3});
    system.GetGameObject().SetActive(true);
    EXPECT_FALSE(system.IsPlaying());
    // The burst at time 0 must fire exactly once across this preview and the Play that follows.
    system.SetTime(0.0f);
    system.Simulate(0.0f, true, false);
    system.Play();
    Frame(0.05);
    ASSERT_EQ(system.ParticleCount(), 3);
    // Sized to the cap, so there is room for as many particles as the system may hold.
    std::vector<Particle> copy(system.main.maxParticles);
    const int count = system.GetParticles(copy);
    ASSERT_EQ(count, 3);
    copy[1].position = {1, 2, 3};
    copy[1].velocity = {0, 10, 0};
    copy[2].remainingLifetime = 0.0f; // gone at the next step
    // Only the filled part goes back; the rest of the buffer holds default particles.
    system.SetParticles(std::span(copy).first(count));
    system.Particles()[0].color = Color::Red();
    Frame(0.1);
    ASSERT_EQ(system.ParticleCount(), 2);
    // From y = 2 at 10 a second, 0.1 s adds 1. The index is still 1 because the particle that
    // expired came after it.
    EXPECT_NEAR(system.Particles()[1].position.y, 3.0f, 1e-4f);
    EXPECT_EQ(system.Particles()[0].color, Color::Red());
    system.Pause();
    Frame(0.1);
    // Without the pause another 0.1 s would have carried it to 4.
    EXPECT_NEAR(system.Particles()[1].position.y, 3.0f, 1e-4f);
    // Clearing as well as stopping lets the system count as stopped at once, although its
    // particles had most of their life left.
    system.Stop(true, StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system.IsStopped());
}

} // namespace

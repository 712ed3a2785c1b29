/*
 * Plays map effects on a clock moved by hand and checks how they are found, how long they last and
 * when their callbacks run; two more tests check plain map rules for battle outcomes and flag
 * size. Effect builds a unit that does not start by itself, and Run then advances the clock and
 * the engine together. The tests run a few frames after building a unit and before looking it up
 * or playing it.
 */
#include "engine/particles/particle_system.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/world/territory/map/map_mgr.h"
#include "game/world/territory/map/map_mount_point_ui.h"
#include "game/world/territory/map/particle_unit.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

class MapEffects : public ::testing::Test {
protected:
    // The engine keeps to this clock and is built with its address, so the clock must be declared
    // first: members are constructed in the order of their declaration.
    engine::ManualClock clock;
    engine::Engine engine{&clock};

    void SetUp() override {
        engine::SceneManager::Register("Empty", [](engine::Scene) {});
    }

    ParticleUnit& Effect(const std::string& name, std::int32_t index, bool looping) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& system = object.AddComponent<engine::ParticleSystem>();
        system.main.looping = looping;
        system.main.duration = 0.3f;
        system.main.startLifetime = 0.5f;
        system.main.playOnAwake = false;
        auto& unit = object.AddComponent<ParticleUnit>();
        unit.unitName = name;
        unit.subIndex = index;
        // The particles are collected by hand once the system is set up and the unit has its name
        // and index.
        unit.CollectParticles();
        return unit;
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            // The clock moves before the frame runs, so each frame sees a sixtieth of a second
            // gone by.
            clock.Advance(1.0 / 60.0);
            engine.RunFrame();
        }
    }
};

TEST_F(MapEffects, UnitsAreFoundByNameAndRegionAndOnlyWhileEnabled) {
    ParticleUnit& a = Effect("Fighting", 1011, true);
    ParticleUnit& b = Effect("Fighting", 1012, true);
    Run(0.05f);
    EXPECT_EQ(ParticleUnit::GetUnit("Fighting", 1011), &a);
    EXPECT_EQ(ParticleUnit::GetUnit("Fighting", 1012), &b);
    EXPECT_EQ(ParticleUnit::GetUnit("WinTeam", 1011), nullptr);
    EXPECT_TRUE(ParticleUnit::Play("Fighting", 1012, nullptr));
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_FALSE(a.IsPlaying()) << "each region plays its own";
    b.GetGameObject().SetActive(false);
    EXPECT_FALSE(ParticleUnit::Exist("Fighting", 1012)) << "a hidden effect is not found";
    EXPECT_FALSE(ParticleUnit::Play("Fighting", 1012, nullptr));
    EXPECT_FLOAT_EQ(ParticleUnit::ParticleDuration(&a), -1.0f) << "a looping effect has no end";
    EXPECT_FLOAT_EQ(ParticleUnit::ParticleDuration(nullptr), 0.0f);
}

TEST_F(MapEffects, ACallbackRunsOnceWhenTheEffectHasPlayedOut) {
    ParticleUnit& unit = Effect("WinTeam", 7, false);
    Run(0.05f);
    // The system emits for 0.3 and its particles live 0.5; the reported length is the longer of
    // the two and not their sum of 0.8.
    EXPECT_FLOAT_EQ(ParticleUnit::ParticleDuration("WinTeam", 7), 0.5f);
    int calls = 0;
    ASSERT_TRUE(unit.Play([&] { ++calls; }));
    Run(0.1f);
    EXPECT_EQ(calls, 0) << "still playing";
    Run(2.0f);
    EXPECT_EQ(calls, 1);
    // Further frames after the end would expose a callback that was kept and called again.
    Run(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(MapEffects, TheOutcomeOfABattleNamesItsChangeOfHands) {
    const struct {
        std::int32_t result, camp, status;
    } cases[] = {{1, 1, 1}, {-1, 1, 2}, {0, 1, 2}, {1, 2, 3}, {0, 2, 4}, {-1, 2, 4}};
    // Within each camp only a result of 1 stands apart: 0 and -1 give the same status.
    for (const auto& c : cases)
        EXPECT_EQ(MapMgr::TransferStatus(c.result, c.camp), c.status) << c.result << " " << c.camp;
}

// The map scales a marker from once to twice its size as the camera moves away; its flag shrinks
// by as much, so that the flag keeps its size on the map at both ends of the range.
TEST_F(MapEffects, AFlagKeepsItsSizeOnTheMapAsTheMarkerGrows) {
    // The flag's own scale falls evenly from 0.6 to 0.3 while the marker grows from 1 to 2. At the
    // ends that gives 1 * 0.6 and 2 * 0.3, both 0.6; halfway it is 1.5 * 0.45 = 0.675, so the flag
    // swells a little in between.
    const struct {
        float rate, shown;
    } cases[] = {{0.0f, 0.6f}, {1.0f, 0.6f}, {0.5f, 0.675f}};
    for (const auto& c : cases) {
        MapMountPointUI::TeamAvatarScaleSet(c.rate);
        const float marker = 1.0f + c.rate;
        EXPECT_FLOAT_EQ(marker * MapMountPointUI::BaseScale[0], c.shown) << c.rate;
        EXPECT_FLOAT_EQ(marker * MapMountPointUI::BaseScale[4], c.shown * 0.35f / 0.3f) << c.rate;
    }
    // BaseScale is static and outlives the test, so it is put back to its value at rate 0 for
    // whoever reads it next.
    MapMountPointUI::TeamAvatarScaleSet(0.0f);
}

} // namespace
} // namespace Zarn

/*
 * Runs whole seeded battles and judges the pilots by their results rather than by single
 * decisions. One test pits two enemies against an idle player on each terrain, one lets two teams
 * of pilots fight each other, and one repeats a fight to check that the seed decides it. Every
 * battle after the first in a test follows an explicit TearDown and SetUp, so it starts on a fresh
 * scene, and the last SetUp leaves the fixture ready for the TearDown that the test framework
 * calls itself.
 */
#include "ai_fight_fixture.h"

#include "engine/scene/ref.h"
#include "engine/scene/time.h"
#include "game/battle/flight/ai/ai_utilities.h"

#include <cstdio>

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

// Over seeded fights on every terrain the enemies find the idle player, hit it and shoot it
// down, and hardly ever fly into the ground on the way.
class AIFightOnTerrain : public AIFightTest, public ::testing::WithParamInterface<TerrainName> {};

// Runs once per terrain and adds up three seeds, so the limits at the end apply to each terrain on
// its own.
TEST_P(AIFightOnTerrain, EnemiesChaseHitAndKillAnIdlePlayerWithoutFlyingIntoTheGround) {
    int kills = 0;
    int fights = 0;
    int crashes = 0;
    int enemies = 0;
    for (std::uint32_t seed : {11u, 23u, 37u}) {
        SCOPED_TRACE(seed);
        // Fight reports killTime as absolute game time, so the start is noted here and subtracted
        // when printing.
        const double start = engine::Time::GameTime();
        const Outcome outcome = Fight(GetParam(), seed);
        ++fights;
        kills += outcome.playerKilled ? 1 : 0;
        crashes += outcome.crashes;
        enemies += outcome.enemies;
        EXPECT_GT(outcome.shots, 0) << "the enemies fired their cannons";
        EXPECT_LT(outcome.closest, 600.0f) << "the enemies closed in";
        std::printf("fight %s seed %u: killed %d after %.1f s, %d shots, %d launches, %d of %d enemies crashed\n",
                    Zarn::ToString(GetParam()).c_str(), seed, outcome.playerKilled ? 1 : 0, outcome.killTime - start,
                    outcome.shots, outcome.launches, outcome.crashes, outcome.enemies);
        TearDown();
        SetUp();
    }
    EXPECT_EQ(kills, fights) << "every fight ends with the idle player shot down";
    // Three fights with two enemies each give 6 enemies, so the limit is 0.05 * 6 + 0.5 = 0.8: not
    // a single crash passes on a terrain. The added half only matters with more enemies: 10 would
    // give 1.0 and 11 would give 1.05, the first count to allow one crash.
    EXPECT_LT(static_cast<float>(crashes), 0.05f * static_cast<float>(enemies) + 0.5f);
}

// The generator names each case after its terrain; the framework needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Terrains, AIFightOnTerrain,
                         ::testing::Values(TerrainName::HL, TerrainName::HG, TerrainName::HM, TerrainName::XS,
                                           TerrainName::HY, TerrainName::DXG, TerrainName::PY),
                         [](const auto& info) { return Zarn::ToString(info.param); });

// Three computer pilots a side over every terrain: the planes that go down are shot down, and
// fewer than one in twenty of them flies into the ground or the sea.
TEST_F(AIFightTest, PilotsFightingEachOtherAreShotDownRatherThanFlyIntoTheGround) {
    int deaths = 0;
    int crashes = 0;
    for (TerrainName terrain : {TerrainName::HL, TerrainName::HG, TerrainName::HM, TerrainName::XS, TerrainName::HY,
                                TerrainName::DXG, TerrainName::PY}) {
        SCOPED_TRACE(Zarn::ToString(terrain));
        engine::Random::Shared().InitState(7u);
        // Resets the pilots' clock and shared choices, which Fight does by hand for the choices;
        // this test builds its battle without Fight.
        AIUtilities::StartBattle();
        OpenTerrain(terrain);
        registry = BattlefieldUnitsMgr::Inst();
        std::vector<engine::Ref<AIPlaneAction>> pilots;
        for (int i = 0; i < 3; ++i) {
            // The columns stand at x = -400, 0 and 400. Blue flies at 1200, 1350 and 1500 and
            // faces +z; Red starts 5000 units ahead, 100 higher, and faces back. Hashes 30 to 32
            // and 40 to 42 keep the planes distinct.
            const float x = -400.0f + 400.0f * static_cast<float>(i);
            pilots.emplace_back(&Enemy({x, 1200.0f + 150.0f * static_cast<float>(i), -2500.0f},
                                       engine::Quaternion::Identity(), static_cast<std::uint8_t>(30 + i), 5,
                                       Camp::Blue));
            pilots.emplace_back(&Enemy({x, 1300.0f + 150.0f * static_cast<float>(i), 2500.0f},
                                       engine::Quaternion::Euler(0.0f, 180.0f, 0.0f),
                                       static_cast<std::uint8_t>(40 + i)));
        }
        // Missiles that hurt, so that fights end within the time.
        for (auto& pilot : pilots)
            pilot->MissileProperty.Damage = 300.0f;
        std::vector<bool> down(pilots.size(), false);
        int shotDown = 0;
        int crashed = 0;
        // 150 seconds at kStep are 4500 frames; the loop runs them all, even when one side is
        // gone.
        for (int frame = 0; frame < static_cast<int>(150.0 / kStep); ++frame) {
            Frame(kStep);
            engine::SceneCollider::StepContacts();
            for (std::size_t i = 0; i < pilots.size(); ++i) {
                if (down[i])
                    continue;
                AIPlaneAction* plane = pilots[i].Get();
                // Death is tested before the ground, so a pilot already shot down that then falls
                // to earth is not counted as a crash. A reference that has become null counts as
                // shot down too.
                if (plane == nullptr || !plane->IsAlive()) {
                    down[i] = true;
                    ++shotDown;
                } else if (UnderGround(plane->GetTransform().GetPosition())) {
                    down[i] = true;
                    ++crashed;
                    plane->GetGameObject().SetActive(false);
                }
            }
        }
        std::printf("pilots over %s: %d shot down, %d crashed of %zu\n", Zarn::ToString(terrain).c_str(), shotDown,
                    crashed, pilots.size());
        deaths += shotDown + crashed;
        crashes += crashed;
        TearDown();
        SetUp();
    }
    std::printf("pilots over every terrain: %d of %d deaths were crashes\n", crashes, deaths);
    EXPECT_GE(deaths, 7) << "the pilots fight";
    // The limit grows with the deaths: 7 deaths allow no crash (0.35), 21 allow one (1.05), and
    // all 42 pilots down would allow two (2.1).
    EXPECT_LT(static_cast<float>(crashes), 0.05f * static_cast<float>(deaths));
}

TEST_F(AIFightTest, TheSameSeedGivesTheSameFight) {
    const Outcome first = Fight(TerrainName::HM, 5u, 40.0);
    TearDown();
    SetUp();
    const Outcome second = Fight(TerrainName::HM, 5u, 40.0);
    // A fatal check, because the loop below indexes both lists by the size of the first.
    ASSERT_EQ(first.enemyPositions.size(), second.enemyPositions.size());
    for (std::size_t i = 0; i < first.enemyPositions.size(); ++i) {
        EXPECT_FLOAT_EQ(first.enemyPositions[i].x, second.enemyPositions[i].x);
        EXPECT_FLOAT_EQ(first.enemyPositions[i].y, second.enemyPositions[i].y);
        EXPECT_FLOAT_EQ(first.enemyPositions[i].z, second.enemyPositions[i].z);
    }
    EXPECT_EQ(first.shots, second.shots);
    EXPECT_FLOAT_EQ(first.playerHp, second.playerHp);
}

} // namespace Zarn::testing_flight

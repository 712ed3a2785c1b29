/*
 * Builds a repeatable air battle for the AI tests and measures how it went. SetUp writes the AI
 * tables and creates the unit registry; OpenTerrain then builds the ground and records the sea
 * level, while Player and Enemy put planes in the air and enter them in that registry. Fight joins
 * these steps, runs frames and contacts until the player dies or time is up, and returns plain
 * values that outlive the scene. Each Fight adds its own terrain and planes, so a second one in
 * the same test needs TearDown and SetUp in between.
 */
#pragma once

#include "../flight_fixture.h"
#include "tests/game/battle/terrain/packed_terrain.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/scene_collider.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/terrain/terrain_data.h"
#include "game/battle/flight/ai/ai_control.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_ms_mid.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_plane_hierarchy_keeper.h"
#include "game/battle/flight/ai/search_target_state.h"
#include "game/battle/modes/terrain_name.h"
#include "game/battle/terrain/terrain_scene.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/scene/layer_mgr.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Zarn::testing_flight {

/// A sky scene over a packed terrain with the shipped pilot tables: an idle player plane and
/// computer enemies registered with the battle's unit registry, run frame by frame with the
/// contacts stepped, and what the fight did counted.
class AIFightTest : public FlightTest {
protected:
    // Thirty frames make a second, so Fight's default of 300 seconds comes to at most 9000 frames.
    static constexpr double kStep = 1.0 / 30.0;

    // What one Fight did, copied out of the scene. killTime is the absolute game time at which the
    // loop ended, also when the player survived, so a caller that wants a duration subtracts the
    // time at the start. closest begins huge so that the first measured distance replaces it.
    struct Outcome {
        bool playerKilled = false;
        double killTime = 0.0;
        float playerHp = 0.0f;
        int enemies = 0;
        int crashes = 0;
        int shots = 0;
        int launches = 0;
        float closest = 1.0e9f;
        std::vector<engine::Vector3> enemyPositions;
    };

    void SetUp() override {
        FlightTest::SetUp();
        for (const char* table :
             {"aiMoveStateParam", "aiMoveStateWeight", "aiEtcParam", "aiActionPara", "aiPlaneAttr", "etcParam"})
            WriteConfig(table, Shipped(table));
        // Register dereferences this pointer, so the registry has to exist before the first plane
        // is made.
        registry = &engine::GameObject::Create("registry").AddComponent<BattlefieldUnitsMgr>();
        // An offline battle: this client flies the pilots.
        engine::RelayClient::SetOfflineMode(true);
    }
    void TearDown() override {
        // The offline switch is static and would otherwise carry over into tests run later in the
        // same process.
        engine::RelayClient::SetOfflineMode(false);
        FlightTest::TearDown();
    }

    // Reads the whole table as raw bytes from the built content directory; a file that does not
    // open yields an empty string rather than an error.
    static std::string Shipped(const std::string& table) {
        std::ifstream file(std::string(CW_BUILD_CONTENT_DIR) + "/config/" + table + ".json", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    static std::shared_ptr<engine::TerrainData> PackedTerrain(TerrainName terrain) {
        return testing_support::PackedTerrain(terrain);
    }

    void OpenTerrain(TerrainName terrain) {
        auto data = PackedTerrain(terrain);
        ASSERT_NE(data, nullptr);
        // The sea level has to be read before data is moved into the scene below, which leaves the
        // pointer empty.
        seaLevel = data->SeaLevel();
        auto& scene = engine::GameObject::Create(Zarn::ToString(terrain)).AddComponent<TerrainScene>();
        scene.terrain = terrain;
        scene.Build(std::move(data));
    }

    static void MakeHittable(engine::GameObject& object) {
        object.SetLayer(LayerMgr::Layer_FightUnit());
        object.AddComponent<engine::BoxCollider>().SetSize({12.0f, 4.0f, 12.0f});
    }

    // The fields are filled in before AddToList, so the registry is handed a complete unit. The
    // hash tells planes apart: Player takes 9, and Fight gives its enemies 20 and 21.
    UnitManager& Register(engine::GameObject& object, Camp camp, UnitType type, std::uint8_t hash) {
        auto& unit = object.AddComponent<UnitManager>();
        unit.Camp = camp;
        unit.UnitType = type;
        unit.SpecificType = SpecificType::Planes;
        unit.HashCode = hash;
        registry->AddToList(unit);
        return unit;
    }

    /// The idle player: flies on, never steers or fires.
    PlayerPlaneAction& Player(engine::Vector3 position) {
        PlayerPlaneAction& plane = MakePlane(position);
        MakeHittable(plane.GetGameObject());
        Register(plane.GetGameObject(), Camp::Blue, UnitType::PlayerPlane, 9);
        return plane;
    }

    static CannonProperty EnemyCannon() {
        CannonProperty cannon = DefaultCannon();
        cannon.Damage = 12.0f;
        cannon.ColliderSize = 3.0f;
        return cannon;
    }

    static MissileProperty EnemyMissile() {
        MissileProperty missile = DefaultMissile();
        missile.Speed = 600.0f;
        missile.TraceAbility = 30.0f;
        missile.ColliderSize = 4.0f;
        missile.MaxRotateAngle = 60.0f;
        missile.SetLockDistance(2000.0f);
        return missile;
    }

    /// A computer enemy of the AI id as unit creation sets one up: keeper, control and actor,
    /// then its unit data.
    AIPlaneAction& Enemy(engine::Vector3 position, engine::Quaternion rotation, std::uint8_t hash,
                         std::int32_t aiId = 5, Camp camp = Camp::Red) {
        engine::GameObject& root = engine::GameObject::Create("Enemy" + std::to_string(hash));
        root.GetTransform().SetPosition(position);
        root.GetTransform().SetRotation(rotation);
        engine::GameObject::Create("Fighter", &root.GetTransform());
        MakeHittable(root);
        root.AddComponent<AIPlaneHierarchyKeeper>();
        root.AddComponent<AIControl>();
        auto& action = root.AddComponent<AIPlaneAction>();
        // The unit has to exist before InitUnitAction, which takes it along with the data; the
        // data repeats the same hash and camp so that the two agree.
        UnitManager& unit = Register(root, camp, UnitType::AIPlane, hash);
        action.GameMode = 301;
        PlaneProperty plane = DefaultPlane();
        plane.NormalSpeed = 220.0f;
        plane.MaxSpeed = 320.0f;
        plane.MinSpeed = 140.0f;
        plane.RotateSpeed = 55.0f;
        engine::ByteDict data;
        data.Set(CloudMsgKey::HashCode, engine::Value(hash));
        data.Set(CloudMsgKey::Camp, engine::Value(static_cast<std::uint8_t>(camp)));
        // The three property objects are made anew for each enemy, so no two enemies are handed
        // the same one.
        data.Set(CloudMsgKey::UnitProperty, engine::Value(std::make_shared<PlaneProperty>(plane)));
        data.Set(CloudMsgKey::CannonProperty, engine::Value(std::make_shared<CannonProperty>(EnemyCannon())));
        data.Set(CloudMsgKey::MissileProperty, engine::Value(std::make_shared<MissileProperty>(EnemyMissile())));
        data.Set(AIPlaneAction::kAIIdKey, engine::Value(aiId));
        action.InitUnitAction(data, unit);
        return action;
    }

    /// Whether the plane is at or under the ground or the sea.
    bool UnderGround(engine::Vector3 position) const {
        if (position.y <= seaLevel)
            return true;
        engine::RaycastHit hit;
        const int mask = (1 << LayerMgr::Layer_Terrain()) | (1 << LayerMgr::Layer_Water());
        // The ray starts at 6000 and ends at -1000, so it finds the surface even when the plane
        // has already sunk below it. With ground at 100, a plane at 101 counts as down (100 >= 99)
        // and one at 103 as flying (100 < 101).
        if (!engine::PhysicsWorld::Main().Raycast({position.x, 6000.0f, position.z}, engine::Vector3::Down(), &hit,
                                                  7000.0f, mask, engine::QueryTriggerInteraction::Collide))
            return false;
        return hit.point.y >= position.y - 2.0f;
    }

    /// One fight of an idle player against two enemies ahead of it, until the player dies or
    /// the time is up.
    Outcome Fight(TerrainName terrain, std::uint32_t seed, double seconds = 300.0) {
        // The random state and the two statics after it outlive a scene; left over from an earlier
        // fight, they would let the same seed play out differently.
        engine::Random::Shared().InitState(seed);
        SearchTargetState::lastWaitTimeIndex = 0;
        AIMs_mid::ignoreStateList.clear();
        OpenTerrain(terrain);
        PlayerPlaneAction& player = Player({0.0f, 1100.0f, -2500.0f});
        std::vector<AIPlaneAction*> enemies{
            &Enemy({-600.0f, 800.0f, 2500.0f}, engine::Quaternion::Euler(0.0f, 180.0f, 0.0f), 20),
            &Enemy({700.0f, 1300.0f, 2800.0f}, engine::Quaternion::Euler(0.0f, 200.0f, 0.0f), 21)};
        Outcome outcome;
        outcome.enemies = static_cast<int>(enemies.size());
        std::vector<bool> crashed(enemies.size(), false);
        const int frames = static_cast<int>(seconds / kStep);
        for (int frame = 0; frame < frames && player.IsAlive(); ++frame) {
            Frame(kStep);
            // Contacts are stepped after every frame, so hits are settled before the positions are
            // examined and before the loop tests whether the player is alive.
            engine::SceneCollider::StepContacts();
            for (std::size_t i = 0; i < enemies.size(); ++i) {
                engine::GameObject& object = enemies[i]->GetGameObject();
                // A crash is counted once per enemy, and an enemy no longer active in the scene is
                // neither measured nor counted as crashed.
                if (crashed[i] || !object.IsActiveInHierarchy())
                    continue;
                const engine::Vector3 at = object.GetTransform().GetPosition();
                outcome.closest =
                    std::min(outcome.closest, engine::Vector3::Distance(at, player.GetTransform().GetPosition()));
                if (UnderGround(at)) {
                    crashed[i] = true;
                    ++outcome.crashes;
                    // Taken out of the scene but not destroyed, so its counters and position can
                    // still be read after the loop.
                    object.SetActive(false);
                }
            }
        }
        outcome.playerKilled = !player.IsAlive();
        outcome.killTime = engine::Time::GameTime();
        outcome.playerHp = player.HP;
        // Crashed enemies are included here: their shots and launches count, and their position is
        // the one they ended at.
        for (AIPlaneAction* enemy : enemies) {
            outcome.shots += enemy->CannonShots;
            outcome.launches += enemy->MissileLaunches;
            outcome.enemyPositions.push_back(enemy->GetTransform().GetPosition());
        }
        return outcome;
    }

    BattlefieldUnitsMgr* registry = nullptr;
    // Set by OpenTerrain; until then UnderGround compares heights with 0.
    float seaLevel = 0.0f;
};

} // namespace Zarn::testing_flight

/*
 * Sets up an offline battle in which a test can create planes and step time by hand. SetUp writes
 * the configuration, clears shared flight and damage state, creates the battlefield registry and
 * opens the templates, and TearDown restores what was shared. MakePlane then assembles a player
 * plane and Target an idle enemy, both handing their data to a UnitManager that initialises them.
 * Tests advance the world with Frame, Frames or Seconds and read the components directly.
 */
#pragma once

#include "engine/base/value.h"
#include "engine/input/input.h"
#include "engine/physics/scene_collider.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/fighter_on_contact.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/battle/flight/player_aerobatic_control.h"
#include "game/battle/flight/player_auto_pilot.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/battle/flight/speed_control.h"
#include "game/battle/flight/weapons/missile_target.h"
#include "game/battle/flight/weapons/target_locker_manager.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/scene/layer_mgr.h"
#include "game/core/scene/project_layers.h"
#include "game/core/scene/transform_helper.h"
#include "game/data/profile_fixture.h"

#include "support/shipped_bundles.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace Zarn::testing_flight {

/// A player plane on a placeholder hierarchy of the anchors the flight needs, with its unit
/// data, in an engine on a manual clock and a content folder of the test's own.
class FlightTest : public testing_support::ProfileFixture {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        // Has to run first: the lines below write configuration and create objects in the
        // environment it prepares.
        ProfileFixture::SetUp();
        // The shipped application constants: gravity share 0.2, boost 12 energy a second, the
        // crash altitudes per terrain.
        std::ifstream shipped(std::string(CW_SOURCE_DIR) + "/content/config/data/tables/appCfg.json", std::ios::binary);
        WriteConfig("appCfg", std::string(std::istreambuf_iterator<char>(shipped), {}));
        WriteConfig("flycontrolparam", "{}");
        // Calibration and limits here are static and would otherwise carry over from an earlier
        // test.
        FlightAcceleration::Reset();
        ProjectLayers::Apply();
        // Offline, as the campaign: the message bridge applies every hit at once on the units
        // the battlefield's registry holds.
        _wasOffline = engine::RelayClient::OfflineMode();
        engine::RelayClient::SetOfflineMode(true);
        // Hash codes start again from the same numbers in each test, so hits remembered from an
        // earlier one must not be matched with this test's units.
        CloudMsgBridge_Offline::ForgetAppliedDamage();
        engine::GameObject::Create("Battlefield").AddComponent<BattlefieldUnitsMgr>();
        // Bullets, tracers, missiles and their smoke are copied from the shipped battle templates;
        // opening them takes frames, but no game time.
        testing_support::ShippedBundles::Open({"gameetc.ab"}, [this] { Frame(0.0); });
    }
    void TearDown() override {
        // The bundles are closed while the engine can still run frames; the base tear-down
        // therefore comes last.
        testing_support::ShippedBundles::Close([this] { Frame(); });
        engine::RelayClient::SetOfflineMode(_wasOffline);
        engine::Input::Main().SetAccelerationReading({0.0f, 0.0f, -1.0f});
        FlightAcceleration::Reset();
        ProfileFixture::TearDown();
    }

    // Adding 0.5 rounds to the nearest whole frame. 0.6 / 0.02 gives 30 even if the division lands
    // a hair below it, where plain truncation would lose a frame.
    void Seconds(double seconds, double frame = kFrame) { Frames(static_cast<int>(seconds / frame + 0.5), frame); }

    // Tests rely on these numbers: a speed of 200 moves the plane 4 units in a 0.02 s frame, and
    // the rotate speed of 40 is the turn rate at full deflection.
    static PlaneProperty DefaultPlane() {
        PlaneProperty plane;
        plane.OriginalHP = 1000.0f;
        plane.MaxEnergy = 100.0f;
        plane.EnergyAddPerSec = 5.0f;
        plane.NormalSpeed = 200.0f;
        plane.MaxSpeed = 300.0f;
        plane.MinSpeed = 100.0f;
        plane.RotateSpeed = 40.0f;
        plane.Acceleration = 1.0f;
        return plane;
    }
    static CannonProperty DefaultCannon() {
        CannonProperty cannon;
        cannon.SetWeaponId(7);
        cannon.Damage = 10.0f;
        cannon.SetDistance(1500.0f);
        cannon.ColliderSize = 2.0f;
        cannon.Speed = 1500.0f;
        // The largest signed 32-bit value, so ammunition does not run out in a test.
        cannon.Count = 2147483647;
        cannon.HotTime = 3.0f;
        cannon.ColdTime = 2.0f;
        cannon.SparkInterval = 0.1f;
        return cannon;
    }
    // Sets only identity, count, reload time and lock distance; a test that needs a certain damage
    // or flight speed sets it on the returned copy.
    static MissileProperty DefaultMissile() {
        MissileProperty missile;
        missile.SetWeaponId(3);
        missile.Count = 10;
        missile.ReloadTime = 5.0f;
        missile.SetLockDistance(1200.0f);
        return missile;
    }

    /// Builds the plane at `position` heading along +z and initialises its actor.
    PlayerPlaneAction& MakePlane(engine::Vector3 position = {0.0f, 1000.0f, 0.0f}, PlaneProperty plane = DefaultPlane(),
                                 CannonProperty cannon = DefaultCannon(), MissileProperty missile = DefaultMissile(),
                                 bool twoGuns = true) {
        engine::GameObject& root = engine::GameObject::Create("Player");
        root.GetTransform().SetPosition(position);
        const auto child = [](engine::GameObject& parent, const char* name) -> engine::GameObject& {
            return engine::GameObject::Create(name, &parent.GetTransform());
        };
        engine::GameObject& cameraOffset = child(root, "CameraOffset");
        child(cameraOffset, "CameraAero");
        engine::GameObject& fighter = child(root, "FighterRotate");
        engine::GameObject& aero = child(fighter, "AeroRotate");
        engine::GameObject& layerX = child(aero, "LayerX");
        child(layerX, "Master");
        engine::GameObject& gun = child(root, "CannonGun");
        gun.GetTransform().SetLocalPosition({-2.0f, 0.0f, 3.0f});
        // The muzzle flash starts hidden; it is still found by name further down, where the keeper
        // is given it.
        child(gun, "GunFire").SetActive(false);
        // Without the second gun the lookup of "CannonGun2" below finds nothing, and the keeper's
        // second pair of references is not assigned here.
        if (twoGuns) {
            engine::GameObject& gun2 = child(root, "CannonGun2");
            gun2.GetTransform().SetLocalPosition({2.0f, 0.0f, 3.0f});
            child(gun2, "GunFire").SetActive(false);
        }
        engine::GameObject& leftMount = child(root, "ML0");
        engine::GameObject& rightMount = child(root, "MR0");

        // The actor comes first, as on the plane template: it refills energy before the speed
        // control spends it, so a boost that ends this frame refills from the next.
        auto& action = root.AddComponent<PlayerPlaneAction>();
        root.AddComponent<SpeedControl>();
        root.AddComponent<PlayerControl5>();
        root.AddComponent<PlayerAutoPilot>();
        root.AddComponent<PlayerAerobaticControl>();
        root.AddComponent<ExecuteOrder>();
        root.AddComponent<TargetLockerManager>();
        auto& keeper = root.AddComponent<PlayerPlaneHierarchyKeeper>();
        keeper.CannonGun = gun.GetTransform();
        // The result is used without a null check, so the child's name must match the one given
        // when it was created.
        keeper.GunFire = TransformHelper::FindChild(gun.GetTransform(), "GunFire")->GetGameObject();
        if (engine::Transform* gun2 = TransformHelper::FindChild(root.GetTransform(), "CannonGun2")) {
            keeper.CannonGun2 = gun2;
            keeper.GunFire2 = TransformHelper::FindChild(*gun2, "GunFire")->GetGameObject();
        }
        keeper.LeftMissiles[0] = leftMount.GetTransform();
        keeper.RightMissiles[0] = rightMount.GetTransform();
        auto& unit = root.AddComponent<UnitManager>();
        // Linked before InitUnitManager, which needs to know whose data it is filling in.
        unit.Action = action;
        // Runs after the assignments by hand, so it only has to deal with the references still
        // open.
        keeper.FillMissingReferences();

        engine::ByteDict data;
        // Planes get 9, 10, 11 and so on within a test. Up to eleven of them stay below 20, the
        // default code of Target; a twelfth would share it.
        data.Set(CloudMsgKey::HashCode, engine::Value(static_cast<std::uint8_t>(9 + _planes++)));
        data.Set(CloudMsgKey::Camp, engine::Value(std::uint8_t{2}));
        data.Set(CloudMsgKey::UnitProperty, engine::Value(std::make_shared<PlaneProperty>(plane)));
        data.Set(CloudMsgKey::CannonProperty, engine::Value(std::make_shared<CannonProperty>(cannon)));
        data.Set(CloudMsgKey::MissileProperty, engine::Value(std::make_shared<MissileProperty>(missile)));
        CannonProperty freeCannon = DefaultCannon();
        // The free weapons use id 1, while the default cannon has 7 and the default missile 3, so
        // a test can tell which one is in use.
        freeCannon.SetWeaponId(1);
        data.Set(CloudMsgKey::FreeCannonProperty, engine::Value(std::make_shared<CannonProperty>(freeCannon)));
        MissileProperty freeMissile = DefaultMissile();
        freeMissile.SetWeaponId(1);
        data.Set(CloudMsgKey::FreeMissileProperty, engine::Value(std::make_shared<MissileProperty>(freeMissile)));
        data.Set(CloudMsgKey::UnitCode, engine::Value(std::string("C01")));
        data.Set(CloudMsgKey::IsMyself, engine::Value(true));
        unit.InitUnitManager(data);
        action.GameMode = 301;
        return action;
    }

    /// An enemy of `camp` around `centre`: a unit the size of a small plane with a lock receiver,
    /// flown by nobody, registered with the battlefield.
    PlaneActionBase& Target(engine::Vector3 centre, Camp camp = Camp::Red, std::uint8_t hashCode = 20,
                            float hp = 100.0f) {
        engine::GameObject& object = engine::GameObject::Create("Enemy");
        object.GetTransform().SetPosition(centre);
        object.SetLayer(LayerMgr::Layer_FightUnit());
        // The box is what a missile's contact meets: 12 wide, 4 high and 12 long around the given
        // centre.
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({12.0f, 4.0f, 12.0f});
        auto& action = object.AddComponent<TargetPlane>();
        auto& unit = object.AddComponent<UnitManager>();
        unit.Action = action;
        object.AddComponent<MissileTarget>();
        unit.Keeper = object.AddComponent<TargetKeeper>();
        engine::ByteDict data;
        data.Set(CloudMsgKey::HashCode, engine::Value(hashCode));
        data.Set(CloudMsgKey::Camp, engine::Value(static_cast<std::uint8_t>(camp)));
        data.Set(CloudMsgKey::UnitType, engine::Value(static_cast<std::uint8_t>(UnitType::AIPlane)));
        PlaneProperty plane = DefaultPlane();
        plane.OriginalHP = hp;
        data.Set(CloudMsgKey::UnitProperty, engine::Value(std::make_shared<PlaneProperty>(plane)));
        unit.InitUnitManager(data);
        // Set after initialisation, so the target starts with exactly `hp` whatever the set-up
        // left there.
        action.HP = hp;
        return action;
    }

    // Reports no speed, in keeping with a target that stays where it was put.
    struct TargetPlane : PlaneActionBase {
        float GetSpeed() const override { return 0.0f; }
    };
    /// A computer plane's keeper in miniature: it only takes the object away at death.
    struct TargetKeeper : PlaneHierarchyKeeper {
        // The same scale of one for any missile name, so the keeper needs no table of missile
        // sizes.
        engine::Vector3 GetMissileScale(const std::string&) const override { return engine::Vector3::One(); }
    };

    // Both shortcuts dereference the component unchecked; they suit planes from MakePlane, which
    // adds the two.
    static SpeedControl& Speed(PlayerPlaneAction& plane) { return *plane.GetComponent<SpeedControl>(); }
    static PlayerControl5& Control(PlayerPlaneAction& plane) { return *plane.GetComponent<PlayerControl5>(); }

private:
    bool _wasOffline = false;
    // Counts the planes made by this fixture object. The test framework creates a new object for
    // each test, so the numbering starts over.
    int _planes = 0;
};

} // namespace Zarn::testing_flight

/*
 * Drives the ground units of a battle, from the level tables that describe them to the guns,
 * missile sites, radars and balloon bombs built from those tables. The first tests load table text
 * straight into the config classes and read rows back. The fixture then writes small tables of its
 * own, lets EtcUnitPropertySetUp turn a row into property records, adds the identity keys and
 * passes the result to InitUnitManager, which gives the unit its action. From there the tests
 * advance frames and watch targets, shot counts and hit points. A unit's components must be in
 * place and its keeper filled before InitUnitManager runs.
 */
#include "../flight_fixture.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/scene_collider.h"
#include "game/battle/flight/ground/aa_gun_action.h"
#include "game/battle/flight/ground/aa_gun_attr_cfg_data.h"
#include "game/battle/flight/ground/aa_gun_control.h"
#include "game/battle/flight/ground/aa_gun_hierarchy_keeper.h"
#include "game/battle/flight/ground/aa_missile_action.h"
#include "game/battle/flight/ground/aa_missile_attr_cfg_data.h"
#include "game/battle/flight/ground/aa_missile_control.h"
#include "game/battle/flight/ground/aa_missile_hierarchy_keeper.h"
#include "game/battle/flight/ground/balloon_bomb_action.h"
#include "game/battle/flight/ground/balloon_bomb_attr_cfg_data.h"
#include "game/battle/flight/ground/balloon_bomb_control.h"
#include "game/battle/flight/ground/balloon_bomb_hierarchy_keeper.h"
#include "game/battle/flight/ground/etc_unit_property_set_up.h"
#include "game/battle/flight/ground/radar_attr_cfg_data.h"
#include "game/battle/flight/ground/radar_unit_action.h"
#include "game/battle/flight/ground/radar_unit_hierarchy_keeper.h"
#include "game/battle/flight/ground/virtual_barrel.h"
#include "game/battle/flight/weapons/missile_target.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/missile_property.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Zarn::testing_flight {

namespace {

// Reads a whole shipped table through stream iterators, unchanged because the mode is binary. A
// file that can't be opened gives an empty string rather than an error, so a wrong name shows up
// later, in the load or in the level checks.
std::string Shipped(const char* name) {
    std::ifstream file((std::string(CW_SOURCE_DIR) + "/content/config/battle/flight/ground/") + name + ".json",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

// Two kinds of absence are kept apart here: a level whose object lacks keys still has a row,
// filled with zeros, while a level that isn't in the table gives a null pointer.
TEST(GroundUnitTablesTest, RowsReadByLevelWithMissingKeysAsZero) {
    AAGunAttrCfgData guns;
    // Level 7 is an empty object on purpose: it counts towards the two rows and reads as hp 0,
    // whereas level 3, which isn't listed, has no row at all.
    guns.LoadConfig(std::string(R"({"2":{"hp":900,"dmg":12.5,"hot":3,"frq":5,"mItv":2,"xItv":4,"gold":70},"7":{}})"));
    ASSERT_EQ(guns.Rows().size(), 2u);
    const AAGunAttr* gun = guns.GetAAGunAttr(2);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->hp, 900);
    EXPECT_FLOAT_EQ(gun->damage, 12.5f);
    EXPECT_FLOAT_EQ(gun->minInterval, 2.0f);
    EXPECT_FLOAT_EQ(gun->maxInterval, 4.0f);
    EXPECT_EQ(guns.GetAAGunAttr(7)->hp, 0);
    EXPECT_EQ(guns.GetAAGunAttr(3), nullptr);

    AAMissileAttrCfgData sites;
    // The reload list is one comma-separated string, so "1.5,2,3" becomes three floats. Level 2
    // has no such key; its list stays empty and the random pick falls back to a fixed 2 seconds
    // instead of indexing into nothing.
    sites.LoadConfig(std::string(R"({"1":{"rldSpd":"1.5,2,3","lkRng":2000},"2":{"hp":5}})"));
    EXPECT_EQ(sites.GetAAMissileAttr(1)->reloadSpd, (std::vector<float>{1.5f, 2.0f, 3.0f}));
    EXPECT_TRUE(sites.GetAAMissileAttr(2)->reloadSpd.empty());
    EXPECT_FLOAT_EQ(sites.GetAAMissileAttr(2)->GetRandomReloadSpd(), 2.0f) << "no reload list reloads in 2 s";

    RadarAttrCfgData radars;
    radars.LoadConfig(std::string(R"({"3":{"hp":"400","mlr":0.3,"mls":0.5}})"));
    EXPECT_EQ(radars.GetRadarUnitAttr(3)->hp, 400) << "a number's text reads too";
    // The row gives two of the three jamming values, so the third one reads as zero.
    EXPECT_FLOAT_EQ(radars.GetRadarUnitAttr(3)->iMissileTraceAbility, 0.0f);

    BalloonBombAttrCfgData bombs;
    bombs.LoadConfig(std::string(R"({"1":{"armor":100,"dmg":300},"2":"skipped"})"));
    ASSERT_EQ(bombs.Rows().size(), 1u) << "an entry that is no object is skipped";
    EXPECT_EQ(bombs.GetBalloonBombAttr(1)->damage, 300);
}

// A load is all or nothing: the rows of the last good load stay in place until a new text has been
// read to its end without an error.
TEST(GroundUnitTablesTest, ABadFileFailsTheLoadAndKeepsTheOldRows) {
    BalloonBombAttrCfgData bombs;
    bombs.LoadConfig(std::string(R"({"1":{"armor":100}})"));
    // The three texts fail in different ways: a level that is no number, a root that is an array,
    // and a fractional level after a valid one. The last matters most, since level 2 has been
    // offered before "1.5" fails, and it must not show up beside the old row.
    for (const char* text : {R"({"x":{"armor":5}})", R"([1,2])", R"({"2":{"armor":5},"1.5":{}})"}) {
        EXPECT_THROW(bombs.LoadConfig(std::string(text)), engine::FormatError) << text;
        ASSERT_EQ(bombs.Rows().size(), 1u) << text;
        EXPECT_EQ(bombs.GetBalloonBombAttr(1)->armor, 100) << text;
    }
}

// Checks the real game data rather than test text, so an edit to the shipped tables that drops a
// level or blanks a needed value fails here.
TEST(GroundUnitTablesTest, ShippedTablesHoldEveryLevelWithHitPointsAndAWeapon) {
    AAGunAttrCfgData guns;
    guns.LoadConfig(Shipped("etcUnit_AAGunAttr"));
    AAMissileAttrCfgData sites;
    sites.LoadConfig(Shipped("etcUnit_AAMissileAttr"));
    RadarAttrCfgData radars;
    radars.LoadConfig(Shipped("etcUnit_RadarAttr"));
    BalloonBombAttrCfgData bombs;
    bombs.LoadConfig(Shipped("etcUnit_balloonBomb"));
    // The pointer is asserted before the fields are read, because a missing level returns null and
    // the next line would dereference it.
    for (int level = 1; level <= 10; ++level) {
        ASSERT_NE(guns.GetAAGunAttr(level), nullptr) << level;
        EXPECT_GT(guns.GetAAGunAttr(level)->hp, 0);
        // The frequency has to be above zero because the time between shots is derived from it as
        // one divided by the frequency.
        EXPECT_GT(guns.GetAAGunAttr(level)->frequency, 0.0f);
        // The pause between bursts is drawn from this range, so its lower end may not lie above
        // its upper end.
        EXPECT_LE(guns.GetAAGunAttr(level)->minInterval, guns.GetAAGunAttr(level)->maxInterval);
        ASSERT_NE(sites.GetAAMissileAttr(level), nullptr) << level;
        EXPECT_GT(sites.GetAAMissileAttr(level)->lockSpeed, 0.0f);
        // A filled list keeps the shipped sites off the 2 second fallback used for rows without
        // reload times.
        EXPECT_FALSE(sites.GetAAMissileAttr(level)->reloadSpd.empty());
        ASSERT_NE(radars.GetRadarUnitAttr(level), nullptr) << level;
        ASSERT_NE(bombs.GetBalloonBombAttr(level), nullptr) << level;
        EXPECT_GT(bombs.GetBalloonBombAttr(level)->damage, 0);
    }
}

/// Ground units built as the unit layer builds them, from level tables the test writes, among
/// target planes of the fixture.
class GroundUnitsTest : public FlightTest {
protected:
    // Guns, sites and radars get level 1 and the balloon bomb level 2, and nothing else. Tests
    // that ask for level 9 count on that gap, so adding levels here can change what they prove.
    void SetUp() override {
        FlightTest::SetUp();
        // With frq 5 a shot leaves every 0.2 s, and with hot 3 a burst lasts about 3 s, which
        // makes some 15 shots. The pause between bursts is 2 to 4 s.
        WriteConfig(
            "etcUnit_AAGunAttr",
            R"({"1":{"hp":500,"dmg":20,"hot":3,"rng":1500,"frq":5,"spd":1000,"prs":6,"mItv":2,"xItv":4,"gold":40}})");
        // The reload list holds the single value 3, so the random choice has one outcome and the
        // launch rhythm can be tested to fractions of a second.
        WriteConfig(
            "etcUnit_AAMissileAttr",
            R"({"1":{"hp":500,"dmg":50,"lkSpd":2,"lkRng":2000,"ta":1,"spd":300,"acc":100,"xAn":60,"rldSpd":"3","gold":60}})");
        WriteConfig("etcUnit_RadarAttr", R"({"1":{"hp":700,"mlr":0.3,"mls":0.5,"mta":0.2,"gold":50}})");
        WriteConfig("etcUnit_balloonBomb", R"({"2":{"armor":100,"dmg":300,"gold":20}})");
    }

    // Builds the property table a unit is initialised from. Fill adds the records derived from the
    // level row, and the keys set below add who the unit is. The camp is fixed to Red, so Blue
    // planes are the enemies in these tests. A failed Fill is reported but doesn't stop the test.
    engine::ByteDict Table(SpecificType type, std::int32_t level, std::uint8_t hashCode) {
        engine::ByteDict table;
        EXPECT_TRUE(EtcUnitPropertySetUp::Fill(table, type, level));
        table.Set(CloudMsgKey::HashCode, engine::Value(hashCode));
        table.Set(CloudMsgKey::Camp, engine::Value(static_cast<std::uint8_t>(Camp::Red)));
        table.Set(CloudMsgKey::UnitType, engine::Value(UnitType::Etc));
        table.Set(CloudMsgKey::SpecificType, engine::Value(type));
        // The level doubles as the AI id, which is why the gun test expects GetAIId to be 1.
        table.Set(CloudMsgKey::AIId, engine::Value(level));
        return table;
    }

    /// A gun or missile site: a turret child with its barrel, the keeper, the control, the unit.
    template <typename Keeper, typename Control>
    UnitManager& Turret(SpecificType type, engine::Vector3 at, std::uint8_t hashCode = 40) {
        // The order below matters. The turret with its barrel, the control, the keeper and the
        // unit manager are all attached first, then the keeper fills in its references, and
        // InitUnitManager comes last because it sets up the action on the finished object. The
        // level is always 1, the one level the fixture writes for guns and sites.
        engine::GameObject& object = engine::GameObject::Create("Ground");
        object.GetTransform().SetPosition(at);
        engine::GameObject& turret = engine::GameObject::Create("Turret", &object.GetTransform());
        turret.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        auto& barrel = turret.AddComponent<VirtualBarrel>();
        // The barrel turns the transform it sits on, so aiming moves the turret child and leaves
        // the ground object as it was placed.
        barrel.barrelTrans = turret.GetTransform();
        barrel.rotateSpeed = 720.0f;
        object.AddComponent<Control>();
        auto& keeper = object.AddComponent<Keeper>();
        auto& unit = object.AddComponent<UnitManager>();
        keeper.FillMissingReferences();
        unit.InitUnitManager(Table(type, 1, hashCode));
        return unit;
    }

    // Puts up a box on the terrain layer that can stand between a gun and a plane. The position is
    // the centre of the box and the size is its full extent, so half of it lies on either side.
    static engine::GameObject& Hill(engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject& hill = engine::GameObject::Create("Hill");
        hill.GetTransform().SetPosition(at);
        hill.SetLayer(LayerMgr::Layer_Terrain());
        hill.AddComponent<engine::BoxCollider>().SetSize(size);
        return hill;
    }

    // Contacts are stepped after the frame, so a shell is tested against the planes at the
    // positions that frame has just given it.
    void FramesWithContacts(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
            engine::SceneCollider::StepContacts();
        }
    }
};

// Follows table values into the records the weapons use, several of which are converted on the way
// instead of copied.
TEST_F(GroundUnitsTest, TheUnitRecordsComeFromTheLevelRow) {
    engine::ByteDict gun = Table(SpecificType::AAGun, 1, 40);
    const auto cannon = gun.Find(CloudMsgKey::CannonProperty)->AsObject<CannonProperty>();
    ASSERT_NE(cannon, nullptr);
    // The row's 5 shots a second become an interval of 1 / 5 = 0.2 s.
    EXPECT_FLOAT_EQ(cannon->SparkInterval, 0.2f);
    // The range is stored squared, 1500 x 1500 = 2,250,000, so it has to be compared with a
    // squared distance.
    EXPECT_FLOAT_EQ(cannon->DistanceSqr, 1500.0f * 1500.0f);
    EXPECT_EQ(cannon->WeaponName, "C1");
    EXPECT_FLOAT_EQ(gun.Find(CloudMsgKey::UnitProperty)->AsObject<AAGunProperty>()->MaxInterval, 4.0f);

    engine::ByteDict site = Table(SpecificType::AAMissile, 1, 41);
    const auto missile = site.Find(CloudMsgKey::MissileProperty)->AsObject<MissileProperty>();
    // The lock speed of 2 is inverted in the same way: 1 / 2 = 0.5 s to lock.
    EXPECT_FLOAT_EQ(missile->LockTime, 0.5f);
    EXPECT_FLOAT_EQ(missile->LiveTime, 8.0f);
    EXPECT_EQ(missile->WeaponName, "M1");

    // The capture has to exist before Fill runs, or the error it logs for the missing level would
    // not be seen.
    engine::LogCapture log;
    engine::ByteDict none;
    EXPECT_FALSE(EtcUnitPropertySetUp::Fill(none, SpecificType::RadarUnit, 9));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "no ground unit"));
    EXPECT_EQ(EtcUnitPropertySetUp::KillGold(SpecificType::AAMissile, 1), 60);
    // A level without a row is worth no gold; unlike Fill, this lookup reports it by its result of
    // 0.
    EXPECT_EQ(EtcUnitPropertySetUp::KillGold(SpecificType::AAGun, 9), 0);
}

// Walks one gun through a full cycle: the opening pause, a burst, and the pause after it. The
// pause length is random within its range, so the test waits for changes of state and checks
// bounds instead of fixed moments.
TEST_F(GroundUnitsTest, AGunPausesThenFiresBurstsOfItsHeatBudgetAndHitsItsTarget) {
    UnitManager& gun = Turret<AAGunHierarchyKeeper, AAGunControl>(SpecificType::AAGun, {0.0f, 0.0f, 0.0f});
    auto* action = dynamic_cast<AAGunAction*>(gun.Action.Get());
    ASSERT_NE(action, nullptr) << "the unit layer gave the gun its behaviour";
    EXPECT_EQ(action->HP, 500.0f);
    EXPECT_EQ(action->GetAIId(), 1);
    EXPECT_TRUE(action->IsCooling()) << "a gun starts in a pause";
    // The plane is 500 away, from sides of 300 and 400, well within the range of 1500. Its huge
    // hit points keep it alive, so the burst isn't cut short by the death of its target.
    PlaneActionBase& plane = Target({0.0f, 300.0f, 400.0f}, Camp::Blue, 20, 100000.0f);

    // The first pause lasts 2 to 4 s: nothing is fired within 1.9 s.
    FramesWithContacts(95);
    // The target is already taken during the pause; the pause holds back the fire, not the search.
    EXPECT_EQ(action->target.Get(), &plane.GetTransform());
    EXPECT_EQ(action->LastCannonFireId(), 0);
    // By 4.2 s the burst has begun; a burst of 3 s at 5 shots a second is about 15 shots.
    int shots = 0;
    bool sawBurst = false;
    // The loop ends on the first cooling frame after a burst was seen. At 0.02 s a frame, 500
    // frames are 10 s, more than the longest pause of 4 s and the burst of 3 s together, so a gun
    // that works can't run into the limit.
    for (int i = 0; i < 500 && !(sawBurst && action->IsCooling()); ++i) {
        FramesWithContacts(1);
        sawBurst = sawBurst || !action->IsCooling();
    }
    shots = action->LastCannonFireId();
    EXPECT_TRUE(sawBurst);
    // One shot either way of 15 is allowed, because the start and end of a burst fall on whole
    // frames.
    EXPECT_GE(shots, 14);
    EXPECT_LE(shots, 16);
    // These 80 frames are 1.6 s, less than the shortest pause of 2 s, so the count must stand
    // still.
    FramesWithContacts(80);
    EXPECT_EQ(action->LastCannonFireId(), shots) << "the pause after the burst lasts at least 2 s";
    EXPECT_LT(plane.HP, 100000.0f) << "a still target on the barrel's line is hit";
}

// The planes are placed so that choosing by distance alone would go wrong twice: the nearest is a
// friend and the next is hidden. The right answer is the farthest of the three.
TEST_F(GroundUnitsTest, TheGunTakesTheNearestEnemyItCanSeeAndIgnoresItsOwnSide) {
    UnitManager& gun = Turret<AAGunHierarchyKeeper, AAGunControl>(SpecificType::AAGun, {0.0f, 0.0f, 0.0f});
    auto* action = dynamic_cast<AAGunAction*>(gun.Action.Get());
    Target({0.0f, 0.0f, 200.0f}, Camp::Red, 21);  // its own side, nearest of all
    Target({0.0f, 0.0f, 500.0f}, Camp::Blue, 22); // behind the hill
    PlaneActionBase& far = Target({0.0f, 0.0f, -600.0f}, Camp::Blue, 23);
    // The hill fills z from 340 to 360 and reaches 100 to both sides and upwards, so it cuts the
    // line from the gun to the plane at 500 and leaves the one at -600 in plain view.
    Hill({0.0f, 0.0f, 350.0f}, {200.0f, 200.0f, 20.0f});
    Frame();
    EXPECT_EQ(action->target.Get(), &far.GetTransform());

    // An enemy beyond the cannon's range is taken, then dropped by the aim step: never fired at.
    far.GetTransform().SetPosition({0.0f, 0.0f, -2000.0f});
    // Six seconds pass, longer than the longest opening pause of 4 s, so a gun willing to shoot at
    // 2000 would have begun by now.
    for (int i = 0; i < 300; ++i)
        Frame();
    EXPECT_EQ(action->LastCannonFireId(), 0);
}

// The launch counter is read just before and just after the reload time runs out, which pins the
// rhythm to about 3 s from both sides.
TEST_F(GroundUnitsTest, AMissileSiteLaunchesAtItsReloadRhythmWithinLockRange) {
    Seconds(5.0); // game time runs from the start of the application, long before a battle
    UnitManager& site = Turret<AAMissileHierarchyKeeper, AAMissileControl>(SpecificType::AAMissile, {0, 0, 0});
    auto* action = dynamic_cast<AAMissileAction*>(site.Action.Get());
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(site.IsVirtual) << "its missiles steer from their first frame";
    // The plane is about 943 away, inside the lock range of 2000, and has enough hit points to
    // outlast the missiles.
    PlaneActionBase& plane = Target({0.0f, 500.0f, 800.0f}, Camp::Blue, 20, 100000.0f);
    Seconds(0.1);
    EXPECT_EQ(action->LastMissileFireId(), 1) << "the first launch comes as soon as a target is in range";
    // This brings the time since the target appeared to 2.9 s, just short of the reload; the next
    // 0.3 s takes it to 3.2 s, past it.
    Seconds(2.8);
    EXPECT_EQ(action->LastMissileFireId(), 1);
    Seconds(0.3);
    EXPECT_EQ(action->LastMissileFireId(), 2) << "a reload list of 3 launches every 3 s";

    // At about 3041 the plane is out of lock range. The wait of 3.5 s is longer than one reload,
    // so a site that held on to its target would have launched a third time.
    plane.GetTransform().SetPosition({0.0f, 500.0f, 3000.0f});
    Seconds(3.5);
    EXPECT_EQ(action->target.Get(), nullptr) << "out of lock range the target is dropped";
    EXPECT_EQ(action->LastMissileFireId(), 2);
}

// The jamming values live on the MissileTarget component, where a locker reads them. Initialising
// the radar has to carry them there from its property record.
TEST_F(GroundUnitsTest, ARadarHandsItsJammingToItsMissileTarget) {
    engine::GameObject& object = engine::GameObject::Create("Radar");
    auto& receiver = object.AddComponent<MissileTarget>();
    auto& keeper = object.AddComponent<RadarUnitHierarchyKeeper>();
    auto& unit = object.AddComponent<UnitManager>();
    // The receiver is set by hand before the remaining references are filled in.
    keeper.MissileTarget = receiver;
    keeper.FillMissingReferences();
    unit.InitUnitManager(Table(SpecificType::RadarUnit, 1, 42));
    auto* action = dynamic_cast<RadarUnitAction*>(unit.Action.Get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->HP, 700.0f);
    EXPECT_EQ(action->GetSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(receiver.InterferMLockRng, 0.3f);
    EXPECT_FLOAT_EQ(receiver.InterferMLockSpd, 0.5f);
}

// The bomb and the plane hurt each other: the plane loses the bomb's damage and the bomb loses the
// hit points it has left. The trigger handler is called directly, so no contact step is needed.
TEST_F(GroundUnitsTest, ABalloonBombTradesItsDamageForItsRemainingHitPointsWithAnEnemyOnly) {
    engine::GameObject& object = engine::GameObject::Create("Balloon");
    // The collider is attached before the keeper fills its references, because the keeper has to
    // find it on the object.
    auto& trigger = object.AddComponent<engine::CapsuleCollider>();
    auto& control = object.AddComponent<BalloonBombControl>();
    auto& keeper = object.AddComponent<BalloonBombHierarchyKeeper>();
    auto& unit = object.AddComponent<UnitManager>();
    keeper.FillMissingReferences();
    EXPECT_EQ(keeper.Collider_.Get(), &trigger);
    unit.InitUnitManager(Table(SpecificType::BalloonBomb, 2, 43));
    auto* bomb = dynamic_cast<BalloonBombAction*>(unit.Action.Get());
    ASSERT_NE(bomb, nullptr);
    // The control passes trigger events to this action, so both must refer to the same object.
    ASSERT_EQ(control.Action_.Get(), bomb);
    // With 40 left out of 100, the test can tell the remaining hit points from the full ones.
    bomb->HP = 40.0f; // shot at before

    PlaneActionBase& friendPlane = Target({0, 0, 0}, Camp::Red, 20, 1000.0f);
    control.OnTriggerEnter(*friendPlane.GetComponent<engine::BoxCollider>());
    EXPECT_EQ(friendPlane.HP, 1000.0f) << "its own side flies through";
    EXPECT_EQ(bomb->HP, 40.0f);

    PlaneActionBase& enemy = Target({0, 0, 0}, Camp::Blue, 21, 1000.0f);
    control.OnTriggerEnter(*enemy.GetComponent<engine::BoxCollider>());
    // 1000 less the bomb's 300 leaves 700; the bomb's own loss plays no part in what the plane
    // takes.
    EXPECT_EQ(enemy.HP, 700.0f);
    EXPECT_LE(bomb->HP, 0.0f) << "exactly its remaining 40";
    EXPECT_FALSE(bomb->IsAlive());
}

} // namespace Zarn::testing_flight

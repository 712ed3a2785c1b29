/*
 * Checks how the player's plane spends energy on special moves, reduces damage, regains hit points
 * and dies. Properties are filled in before MakePlane receives them, while energy, hit points and
 * game mode are set directly on the plane to reach each case. Damage is either computed with
 * ModifyDamage alone or sent through the message bridge, which finds the plane by its hash code.
 */
#include "flight_fixture.h"

#include "game/battle/net/damage_data.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

using PlayerPlaneActionTest = FlightTest;

TEST_F(PlayerPlaneActionTest, SpecialMovesArePaidOnlyAboveTheirCost) {
    PlaneProperty property = DefaultPlane();
    property.MotionConsumeReduce = 0.25f;
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0}, property);
    struct Case {
        float energy;
        bool paid;
        float left;
    };
    // A need of 40 costs 30 with a quarter off.
    const Case cases[] = {{30.0f, false, 30.0f}, {30.5f, true, 0.5f}, {100.0f, true, 70.0f}};
    // The first call only asks and the second pays: 100 ends at 70, one payment of 30 for two
    // calls. Exactly 30 is refused, as the energy must exceed the cost.
    for (const Case& c : cases) {
        plane.NowEnergy = c.energy;
        EXPECT_EQ(plane.IsEnoughEnergyForSpecialMove(40.0f), c.paid) << c.energy;
        EXPECT_EQ(plane.CanDoSpecialMove(40.0f), c.paid) << c.energy;
        EXPECT_FLOAT_EQ(plane.NowEnergy, c.left) << c.energy;
    }
}

TEST_F(PlayerPlaneActionTest, ResistancesAddUpAndNeverHealTheTarget) {
    PlaneProperty property = DefaultPlane();
    property.CannonDmgReduce = 0.2f;
    property.MissileDmgReduce = 0.5f;
    property.Aero_DmgRdc = 0.9f;
    property.HighEnergy_DmgRdc = 0.1f;
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0}, property);
    plane.NowEnergy = 50.0f; // below the high-energy share

    EXPECT_FLOAT_EQ(plane.ModifyDamage(100.0f, DamageSource::Cannon), 80.0f);
    EXPECT_FLOAT_EQ(plane.ModifyDamage(100.0f, DamageSource::Missile), 50.0f);
    EXPECT_FLOAT_EQ(plane.ModifyDamage(100.0f, DamageSource::Terrain), 100.0f) << "no reduction, passed unchanged";
    // The shares are summed before they are applied: 0.2 + 0.1 leaves 70, where multiplying them
    // one after the other would leave 72.
    plane.NowEnergy = 90.0f;
    EXPECT_FLOAT_EQ(plane.ModifyDamage(100.0f, DamageSource::Cannon), 70.0f) << "the high-energy reduction adds";
    // The roll adds 0.9 while the energy is still high, so 0.2 + 0.1 + 0.9 = 1.2, which unfloored
    // would give -20 damage and heal the plane.
    Control(plane).StartAerobatic(AerobaticType::RollLeft, true);
    EXPECT_FLOAT_EQ(plane.ModifyDamage(100.0f, DamageSource::Cannon), 0.0f) << "1.2 of the damage: floored at 0";
}

TEST_F(PlayerPlaneActionTest, HitPointsRegenerateOfflineOnly) {
    PlaneProperty property = DefaultPlane();
    property.ArmorRecoverPerSec = 10.0f;
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0}, property);
    plane.HP = 990.0f;
    Seconds(0.5);
    // Half a second at 10 per second restores 5; the tolerance of 0.25 allows for 0.025 seconds of
    // frame rounding.
    EXPECT_NEAR(plane.HP, 995.0f, 0.25f);
    // Another full second would reach 1005 without the cap.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(plane.HP, 1000.0f) << "capped at the original hit points";

    plane.GameMode = 1; // a versus battle
    plane.HP = 990.0f;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(plane.HP, 990.0f);
}

TEST_F(PlayerPlaneActionTest, AFatalHitKillsOnceAndResetsTheControls) {
    PlayerPlaneAction& plane = MakePlane();
    Frame();
    Speed(plane).SpeedUpAction(true);
    // No damage amount is set, so the message's defaults must be enough to kill.
    TerrainDamageData crash;
    EXPECT_EQ(crash.DamageSource, static_cast<std::uint8_t>(DamageSource::Terrain));
    crash.HashCode = plane.HashCode;
    Game::Container().MsgBridge().ApplyDamage(crash);
    EXPECT_FALSE(plane.IsAlive());
    EXPECT_FALSE(Speed(plane).isSpeedUp) << "death releases the buttons";
    // Compared with the value left by the first hit and not with 0, so the check holds wherever
    // the fatal hit leaves the hit points.
    const float hp = plane.HP;
    Game::Container().MsgBridge().ApplyDamage(crash);
    EXPECT_EQ(plane.HP, hp) << "a dead plane takes no more damage";
}

} // namespace Zarn::testing_flight

// The HUD's rules that a player reads off the screen: the readouts, the lock display's paths, the
// health colours, the radar's arrows, the missile warning's pace and the kill feed's lines.
#include "game/battle/hud/arrow_behaviour.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/hud/kill_info_mgr.h"
#include "game/battle/hud/lock_rect_move.h"
#include "game/battle/hud/missile_radar.h"
#include "game/battle/hud/network_display_params.h"
#include "game/battle/hud/target_rect.h"
#include "game/battle/modes/game_mode.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using Zarn::ArrowBehaviour;
using Zarn::HUDPage;
using Zarn::KillInfoMgr;
using Zarn::LockRectMove;

TEST(HudReadouts, SpeedMovesInStepsOfTenWithHalvesToEven) {
    const struct {
        float raw;
        int shown;
    } cases[] = {{253.9f, 250}, {255.0f, 260}, {245.0f, 240}, {0.0f, 0}, {4.9f, 0}, {9.99f, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(HUDPage::DisplaySpeed(c.raw, 1.0f), c.shown) << c.raw;
    EXPECT_EQ(HUDPage::DisplaySpeed(200.0f, 7.2f), 1440);
}

TEST(HudReadouts, AltitudeRoundsDownToTens) {
    EXPECT_EQ(HUDPage::DisplayHeight(1234.6f), 1230);
    EXPECT_EQ(HUDPage::DisplayHeight(9.4f), 0);
    EXPECT_EQ(HUDPage::DisplayHeight(1239.5f), 1240);
    // Below the sea the readout still steps down, never up towards 0.
    EXPECT_EQ(HUDPage::DisplayHeight(-3.0f), -10);
    EXPECT_EQ(HUDPage::DisplayHeight(-20.0f), -20);
}

TEST(HudReadouts, ManoeuvreEnergyAfterReductions) {
    EXPECT_FLOAT_EQ(HUDPage::NeededEnergy(30.0f, 0.1f, 0.2f), 21.0f);
    EXPECT_FLOAT_EQ(HUDPage::NeededEnergy(30.0f, 0.0f, 0.0f), 30.0f);
}

TEST(HudReadouts, SwipeDirectionIsLeftStrictlyBetweenUpAndDown) {
    EXPECT_TRUE(HUDPage::IsHorizontalLeft(-1.0f, 0.2f));
    EXPECT_FALSE(HUDPage::IsHorizontalLeft(1.0f, -0.2f));
    EXPECT_FALSE(HUDPage::IsHorizontalLeft(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(HUDPage::NormalizeAngle360(-90.0f), 270.0f);
}

TEST(HudNetwork, StatesByPing) {
    EXPECT_EQ(Zarn::NetworkDisplayParams::StateOf(300), 0);
    EXPECT_EQ(Zarn::NetworkDisplayParams::StateOf(301), 1);
    EXPECT_EQ(Zarn::NetworkDisplayParams::StateOf(600), 1);
    EXPECT_EQ(Zarn::NetworkDisplayParams::StateOf(601), 2);
}

TEST(LockDisplay, NearTargetsGetWiderSpiralsAndLongerApproaches) {
    LockRectMove lock;
    EXPECT_FLOAT_EQ(LockRectMove::CurveRadius(1300.0f), 45.0f);
    EXPECT_FLOAT_EQ(lock.StraightLength(1300.0f), 200.0f);
    EXPECT_FLOAT_EQ(LockRectMove::CurveRadius(50.0f), LockRectMove::MaxRadius);
    EXPECT_FLOAT_EQ(LockRectMove::CurveRadius(3000.0f), LockRectMove::MinRadius);
    EXPECT_FLOAT_EQ(lock.StraightLength(50.0f), lock.MaxStraightLen);
    EXPECT_FLOAT_EQ(lock.StraightLength(3000.0f), lock.MinStraightLen);
}

TEST(LockDisplay, PathsRunThroughTheirPointsAndEndAtRest) {
    const std::vector<Vector3> straight{{100.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}};
    EXPECT_NEAR(LockRectMove::PointOnPath(straight, 0.0f).x, 100.0f, 1e-4f);
    EXPECT_NEAR(LockRectMove::PointOnPath(straight, 0.5f).x, 60.0f, 1e-4f);
    EXPECT_NEAR(LockRectMove::PointOnPath(straight, 1.0f).x, 20.0f, 1e-4f);
    const std::vector<Vector3> curve{{0.0f, 0.0f, 0.0f}, {10.0f, 5.0f, 0.0f}, {20.0f, 0.0f, 0.0f}};
    const Vector3 middle = LockRectMove::PointOnPath(curve, 0.5f);
    EXPECT_NEAR(middle.x, 10.0f, 1e-4f);
    EXPECT_NEAR(middle.y, 5.0f, 1e-4f);
    EXPECT_NEAR(LockRectMove::PointOnPath(curve, 1.0f).x, 20.0f, 1e-4f);
}

TEST(TargetFrames, FriendlyBarsRunFromRedThroughYellowToGreen) {
    const std::vector<engine::Color> colours = Zarn::TargetRect().BloodColors;
    const engine::Color half = Zarn::TargetRect::BloodColor(colours, 0.5f);
    EXPECT_FLOAT_EQ(half.r, 1.0f);
    EXPECT_FLOAT_EQ(half.g, 1.0f);
    EXPECT_FLOAT_EQ(half.b, 0.0f);
    const engine::Color most = Zarn::TargetRect::BloodColor(colours, 0.75f);
    EXPECT_FLOAT_EQ(most.r, 0.5f);
    EXPECT_FLOAT_EQ(most.g, 1.0f);
    const engine::Color full = Zarn::TargetRect::BloodColor(colours, 1.0f);
    EXPECT_FLOAT_EQ(full.r, 0.0f);
    EXPECT_FLOAT_EQ(full.g, 1.0f);
    EXPECT_FLOAT_EQ(Zarn::TargetRect::BloodColor(colours, -1.0f).g, 0.0f);
}

TEST(RadarArrows, HiddenInViewAndPointingOutside) {
    EXPECT_FLOAT_EQ(ArrowBehaviour::GetRotateZAngle2({0.5f, 0.5f, 100.0f}), -1.0f);
    EXPECT_FLOAT_EQ(ArrowBehaviour::GetRotateZAngle2({0.995f, 0.5f, 100.0f}), 270.0f);
    // Behind the camera the point is mirrored: a unit behind and to the right points left.
    EXPECT_FLOAT_EQ(ArrowBehaviour::GetRotateZAngle2({0.9f, 0.5f, -100.0f}), 180.0f + 270.0f);
    EXPECT_FALSE(ArrowBehaviour::IsInCameraViewport(ArrowBehaviour::GetRelativePoint({0.5f, 0.5f, -1.0f})));
}

TEST(RadarArrows, DistanceFromTheCentreAndSize) {
    EXPECT_FLOAT_EQ(ArrowBehaviour::RadialDistanceFor(200.0f), 303.0f);
    EXPECT_FLOAT_EQ(ArrowBehaviour::RadialDistanceFor(900.0f), 253.0f);
    EXPECT_FLOAT_EQ(ArrowBehaviour::RadialDistanceFor(-200.0f), 354.0f);
    EXPECT_FLOAT_EQ(ArrowBehaviour::RadialDistanceFor(-900.0f), 422.0f);
    EXPECT_FLOAT_EQ(ArrowBehaviour::SizeFactor(0.0f), 1.5f);
    EXPECT_FLOAT_EQ(ArrowBehaviour::SizeFactor(2000.0f * 2000.0f), 0.5f);
}

TEST(MissileWarning, BeepsFasterAsTheThreatCloses) {
    EXPECT_FLOAT_EQ(Zarn::MissileRadar::Sustain(300.0f * 300.0f), 0.12f);
    EXPECT_FLOAT_EQ(Zarn::MissileRadar::Sustain(5000.0f * 5000.0f), 1.0f);
    EXPECT_NEAR(Zarn::MissileRadar::Sustain(1000.0f * 1000.0f), 0.8f, 1e-5f);
}

TEST(KillFeed, LinesByWhoTookPart) {
    using Party = KillInfoMgr::Party;
    const auto mode = Zarn::GameMode::PVP_2v2;
    // Weapons: a player's kill of a computer plane, a computer's of a player, a player's of a player.
    EXPECT_FALSE(KillInfoMgr::KillMessage(1, Party::Computer, "", Party::Player, "Ace", mode).empty());
    EXPECT_FALSE(KillInfoMgr::KillMessage(2, Party::Player, "Ace", Party::Computer, "", mode).empty());
    EXPECT_FALSE(KillInfoMgr::KillMessage(2, Party::Player, "Ace", Party::Player, "Bee", mode).empty());
    EXPECT_TRUE(KillInfoMgr::KillMessage(1, Party::Computer, "", Party::Computer, "", mode).empty());
    // Crashes: a player's is told, a computer plane's is not.
    EXPECT_FALSE(KillInfoMgr::KillMessage(5, Party::Player, "Ace", Party::None, "", mode).empty());
    EXPECT_TRUE(KillInfoMgr::KillMessage(5, Party::Computer, "", Party::None, "", mode).empty());
    EXPECT_TRUE(KillInfoMgr::KillMessage(0, Party::Computer, "", Party::Player, "Ace", mode).empty());
}

} // namespace

// The HUD's rules that a player reads off the screen: the readouts, the lock display's paths, the
// health colours, where the frames' labels and the reticle stand, the radar's arrows, the missile warning's pace and
// the kill feed's lines.
#include "game/battle/hud/arrow_behaviour.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/hud/kill_info_mgr.h"
#include "game/battle/hud/lock_rect_move.h"
#include "game/battle/hud/missile_radar.h"
#include "game/battle/hud/network_display_params.h"
#include "game/battle/hud/reticle_control.h"
#include "game/battle/hud/target_rect.h"
#include "game/battle/hud/target_rect_mgr.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/modes/game_mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

// A frame by the screen's edge is held in far enough that its brackets, its name above and its
// bars and distance below stay whole; one well inside stays on its unit.
TEST(TargetFrames, AFrameByTheEdgeStaysWholeOnTheScreen) {
    const engine::Vector2 screen{1440.0f, 810.0f};
    const struct {
        engine::Vector2 at, expected;
    } cases[] = {
        {{100.0f, -50.0f}, {100.0f, -50.0f}},
        {{-720.0f, 0.0f}, {-644.0f, 0.0f}},
        {{700.0f, 400.0f}, {644.0f, 293.0f}},
        {{0.0f, -405.0f}, {0.0f, -281.0f}},
    };
    for (const auto& c : cases) {
        const engine::Vector2 placed = Zarn::TargetRect::KeepInside(c.at, screen);
        EXPECT_FLOAT_EQ(placed.x, c.expected.x) << c.at.x << ", " << c.at.y;
        EXPECT_FLOAT_EQ(placed.y, c.expected.y) << c.at.x << ", " << c.at.y;
    }
}

// Frames of close units: the nearest keeps its name and distance, a farther one whose words would
// run into the nearer's words or brackets loses its own, and frames apart keep theirs whatever
// their order in the list.
TEST(TargetFrames, TheNearerFrameKeepsItsWordsWhereTheyWouldMeet) {
    using Spot = Zarn::TargetRectMgr::LabelSpot;
    // A frame 120 wide with its centre at x, y: a name 160 wide above it, a distance 100 wide below.
    const auto spot = [](float x, float y, float range, float nameWidth = 160.0f) {
        return Spot{{x - 60.0f, y - 60.0f, 120.0f, 120.0f},
                    {x - nameWidth * 0.5f, y + 68.0f, nameWidth, 40.0f},
                    {x - 50.0f, y - 99.0f, 100.0f, 36.0f},
                    range};
    };
    const struct {
        const char* what;
        std::vector<Spot> spots;
        std::vector<bool> shown;
    } cases[] = {
        {"apart", {spot(0, 0, 900), spot(400, 0, 300)}, {true, true}},
        {"side by side, names meeting", {spot(0, 0, 900), spot(130, 0, 300)}, {false, true}},
        {"the farther listed first or last alike", {spot(130, 0, 300), spot(0, 0, 900)}, {true, false}},
        {"a name on the nearer's brackets", {spot(0, 0, 300), spot(0, -100, 900)}, {true, false}},
        {"a nameless nearer frame still holds its brackets", {spot(0, 0, 300, 0), spot(100, -20, 900)}, {true, false}},
        {"a hidden middle frame gives way to the farthest where they do not meet",
         {spot(0, 0, 100), spot(140, 0, 200), spot(280, 0, 300)},
         {true, false, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Zarn::TargetRectMgr::LabelsShown(c.spots), c.shown) << c.what;

    // Names a few pixels apart: shown ones stay shown, hidden ones wait until they stand clear.
    const std::vector<Spot> edge{spot(0, 0, 900), spot(164, 0, 300)};
    EXPECT_EQ(Zarn::TargetRectMgr::LabelsShown(edge), (std::vector<bool>{true, true}));
    EXPECT_EQ(Zarn::TargetRectMgr::LabelsShown(edge, {true, false}), (std::vector<bool>{false, true}))
        << "the far name hidden a frame ago does not come back at the very edge";
    const std::vector<Spot> apart{spot(0, 0, 900), spot(190, 0, 300)};
    EXPECT_EQ(Zarn::TargetRectMgr::LabelsShown(apart, {true, false}), (std::vector<bool>{true, true}));
}

// A target frame's brackets and words on the screen, and whether they stand over what they must
// keep clear of.
struct FrameCase {
    const char* what;
    engine::Rect frame, name, distance;
    bool over;
};

// A frame gives way to the HUD: its brackets or its shown words on a control or a banner fade it
// out there, words beside a round button's edge do not, and the fade takes a few frames each way.
TEST(TargetFrames, AFrameFadesOutWhereItsBracketsOrWordsMeetAControl) {
    using Mgr = Zarn::TargetRectMgr;
    const engine::Rect button{1000.0f, 300.0f, 100.0f, 100.0f}; // a round button's square box
    const engine::Rect banner{400.0f, 500.0f, 480.0f, 90.0f};
    const std::vector<engine::Rect> controls{button, banner};
    const engine::Rect none{};
    const FrameCase cases[] = {
        {"in open sky", {600.0f, 200.0f, 80.0f, 80.0f}, {580.0f, 290.0f, 120.0f, 30.0f}, none, false},
        {"brackets on the button", {980.0f, 320.0f, 80.0f, 80.0f}, none, none, true},
        {"only the name under the banner", {600.0f, 400.0f, 80.0f, 80.0f}, {580.0f, 490.0f, 120.0f, 30.0f}, none, true},
        {"the distance in the round button's empty corner",
         {880.0f, 380.0f, 80.0f, 80.0f},
         none,
         {940.0f, 384.0f, 70.0f, 14.0f},
         false},
        {"the distance on the button's disc",
         {880.0f, 320.0f, 80.0f, 80.0f},
         none,
         {960.0f, 340.0f, 70.0f, 24.0f},
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mgr::Meets(Mgr::Cover(c.frame, c.name, c.distance), controls), c.over) << c.what;

    EXPECT_FLOAT_EQ(Mgr::FadeStep(1.0f, true, 0.05f), 0.6f) << "fading, not gone at once";
    EXPECT_FLOAT_EQ(Mgr::FadeStep(0.6f, true, 0.1f), Mgr::kOverControlAlpha) << "and then gone";
    EXPECT_FLOAT_EQ(Mgr::kOverControlAlpha, 0.0f) << "nothing of it left over the control";
    EXPECT_FLOAT_EQ(Mgr::FadeStep(0.0f, false, 0.05f), 0.4f);
    EXPECT_FLOAT_EQ(Mgr::FadeStep(0.9f, false, 0.5f), 1.0f) << "whole again, no further";
}

// A frame that would stand on a control or a plate stands aside instead: the shortest way to
// just past the edge of what it meets, never out of the safe frame nor onto another control;
// where no such place is near, it stays and fades.
TEST(TargetFrames, AFrameOnAControlStandsAsideWithinTheSafeFrame) {
    using Mgr = Zarn::TargetRectMgr;
    const engine::Rect safe{16.0f, 16.0f, 1248.0f, 688.0f};
    const engine::Rect boost{990.0f, 300.0f, 100.0f, 100.0f};
    const engine::Rect brake{990.0f, 440.0f, 100.0f, 100.0f};
    const engine::Rect objectives{24.0f, 560.0f, 190.0f, 140.0f};
    const std::vector<engine::Rect> controls{boost, brake, objectives};
    const float gap = Mgr::kAsideGap;
    const struct {
        const char* what;
        engine::Rect cover;
        std::optional<engine::Vector2> move;
    } cases[] = {
        {"in open sky it stays", {600.0f, 300.0f, 100.0f, 120.0f}, engine::Vector2{0.0f, 0.0f}},
        {"over the boost button's left half it steps left",
         {950.0f, 320.0f, 80.0f, 60.0f},
         engine::Vector2{990.0f - gap - 1030.0f, 0.0f}},
        {"under the objectives' lower edge it steps down, not out of the screen",
         {40.0f, 520.0f, 80.0f, 100.0f},
         engine::Vector2{0.0f, 560.0f - gap - 620.0f}},
        {"held at the edge, past the safe frame, under the objectives: it steps down along the edge",
         {10.0f, 590.0f, 90.0f, 90.0f},
         engine::Vector2{0.0f, 560.0f - gap - 680.0f}},
        {"between the speed buttons it goes past them both, not onto the other",
         {995.0f, 380.0f, 90.0f, 80.0f},
         engine::Vector2{990.0f - gap - 1085.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const std::optional<engine::Vector2> move = Mgr::AsideShift(c.cover, controls, safe);
        ASSERT_EQ(move.has_value(), c.move.has_value()) << c.what;
        EXPECT_FLOAT_EQ(move->x, c.move->x) << c.what;
        EXPECT_FLOAT_EQ(move->y, c.move->y) << c.what;
        const engine::Rect moved{c.cover.x + move->x, c.cover.y + move->y, c.cover.width, c.cover.height};
        EXPECT_FALSE(Mgr::Overlaps(moved, controls)) << c.what;
    }
    // A plate as wide as the screen leaves it no place within reach: it fades there instead.
    const std::vector<engine::Rect> band{{0.0f, 200.0f, 1280.0f, 600.0f}};
    EXPECT_FALSE(Mgr::AsideShift({600.0f, 450.0f, 80.0f, 80.0f}, band, safe).has_value());
}

TEST(TargetFrames, AFrameFadesOutWhereItsBracketsOrWordsStandOnTheOwnPlane) {
    using Mgr = Zarn::TargetRectMgr;
    // The own plane from behind, on a 1280 by 720 screen: wing tips, fuselage and fin.
    const std::vector<engine::Vector2> plane{{470.0f, 280.0f}, {810.0f, 280.0f}, {640.0f, 230.0f}, {640.0f, 300.0f},
                                             {640.0f, 360.0f}, {600.0f, 250.0f}, {680.0f, 250.0f}};
    const engine::Rect none{};
    const FrameCase cases[] = {
        {"on the fuselage", {610.0f, 270.0f, 60.0f, 60.0f}, none, none, true},
        {"above the fin, where the reticle stands", {610.0f, 380.0f, 60.0f, 60.0f}, none, none, false},
        {"only the name across a wing", {740.0f, 300.0f, 60.0f, 60.0f}, {730.0f, 270.0f, 100.0f, 24.0f}, none, true},
        {"beside the wing tip", {880.0f, 260.0f, 60.0f, 60.0f}, {870.0f, 330.0f, 100.0f, 24.0f}, none, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mgr::HoldsAny(Mgr::Cover(c.frame, c.name, c.distance), plane), c.over) << c.what;
    EXPECT_FALSE(Mgr::HoldsAny({0.0f, 0.0f, 1280.0f, 720.0f}, {})) << "no plane, nothing to keep clear of";
}

// A plane far enough off to be a speck at 720 lines shows its outline in its frame; one near
// enough to make out does not.
TEST(TargetFrames, AFarPlaneIsDrawnTooSmallToMakeOutAndANearOneIsNot) {
    using Zarn::TargetRect;
    const auto pixels = [](float distance) {
        return TargetRect::DrawnPixels(TargetRect::kPlaneLength, distance, 60.0f, 720.0f);
    };
    EXPECT_NEAR(pixels(900.0f), 9.7f, 0.1f);
    EXPECT_LT(pixels(900.0f), TargetRect::kSpeckPixels);
    EXPECT_GT(pixels(200.0f), TargetRect::kSpeckPixels);
    EXPECT_NEAR(pixels(450.0f) * 2.0f, pixels(225.0f) * 1.0f, 0.01f) << "half as far, twice as long";
    EXPECT_GT(pixels(0.0f), TargetRect::kSpeckPixels) << "at the camera it is anything but a speck";
}

// The reticle rises only as far as the plane's outline needs to stand clear of its ring: a fin
// tip just under it lifts it, points off to the side or far below leave it where it aims.
TEST(Reticle, RisesClearOfThePlaneOnlyWhereItWouldTouch) {
    using Zarn::ReticleControl;
    const float reach = ReticleControl::kReach + ReticleControl::kClearance;
    EXPECT_FLOAT_EQ(ReticleControl::LiftClear({0.0f, 0.0f}, {}), 0.0f);
    EXPECT_FLOAT_EQ(ReticleControl::LiftClear({0.0f, 0.0f}, {{0.0f, -reach - 1.0f}, {reach + 1.0f, 0.0f}}), 0.0f);
    // The fin tip straight under the ring, 30 units below its centre.
    EXPECT_FLOAT_EQ(ReticleControl::LiftClear({0.0f, 0.0f}, {{0.0f, -30.0f}, {5.0f, -80.0f}}), reach - 30.0f);
    // A point off centre needs less: the ring's round edge passes it lower.
    const float off = ReticleControl::LiftClear({0.0f, 0.0f}, {{reach * 0.6f, -reach * 0.5f}});
    EXPECT_NEAR(off, reach * 0.8f - reach * 0.5f, 1e-3f);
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

TEST(CentreLabels, StackBelowTheMissileWarning) {
    using Zarn::TextManager;
    const float gap = TextManager::kStackGap;
    // The autopilot's notice (plate from 320 down to 260) under a banner whose foot is at 320.
    const std::vector<TextManager::Stacked> autopilot{{320.0f, 60.0f}};
    EXPECT_EQ(TextManager::StackDown(std::nullopt, autopilot), std::vector<float>{0.0f});
    EXPECT_EQ(TextManager::StackDown(320.0f, autopilot), std::vector<float>{gap});
    EXPECT_EQ(TextManager::StackDown(500.0f, autopilot), std::vector<float>{0.0f});
    // With the mode's title up too, given lowest first: the notice goes under the banner and the
    // title under the notice, each a gap apart; with no banner only the title moves.
    const std::vector<TextManager::Stacked> both{{296.0f, 92.0f}, {320.0f, 60.0f}};
    EXPECT_EQ(TextManager::StackDown(320.0f, both), (std::vector<float>{296.0f - (320.0f - gap - 60.0f - gap), gap}));
    EXPECT_EQ(TextManager::StackDown(std::nullopt, both), (std::vector<float>{296.0f - (320.0f - 60.0f - gap), 0.0f}));
}

TEST(KillFeed, ThePlayerIsToldHowThePlaneWentDown) {
    // Flying into the ground, the sea or another plane is a crash; a shell or a missile shoots down.
    const std::string crashed = KillInfoMgr::PlayerDownMessage(5);
    const std::string shotDown = KillInfoMgr::PlayerDownMessage(2);
    EXPECT_FALSE(crashed.empty());
    EXPECT_NE(crashed, shotDown);
    EXPECT_EQ(KillInfoMgr::PlayerDownMessage(4), crashed);
    EXPECT_EQ(KillInfoMgr::PlayerDownMessage(1), shotDown);
}

} // namespace

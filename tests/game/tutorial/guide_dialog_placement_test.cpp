#include "engine/math/rect.h"
#include "game/tutorial/battle/battlefield_guide_dialog_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZarnGUI {
namespace {

using engine::Rect;
using View = BattlefieldGuideDialog_View;

// The guide as the lesson's template places it on a 1920 wide screen, y up from the bottom: the
// figure with its name plate in the upper left, the speech box to its right.
const Rect kFigure = Rect::MinMaxRect(20, 568, 380, 960);
const Rect kBox = Rect::MinMaxRect(392, 808, 1272, 944);
const std::vector<Rect> kGuide{kFigure, kBox};
constexpr float kRoomRight = 1920;

// The left speed buttons of a tilt flight, boost above brake, each with its caption below it.
const Rect kBoost = Rect::MinMaxRect(5, 536, 245, 768);
const Rect kBrake = Rect::MinMaxRect(5, 256, 245, 488);
// The stick, low on the left, and the fire buttons on the right.
const Rect kStick = Rect::MinMaxRect(60, 192, 420, 540);
const Rect kFire = Rect::MinMaxRect(1700, 256, 1900, 768);

bool Clear(const std::vector<Rect>& parts, const std::vector<Rect>& controls, float shift) {
    for (Rect part : parts) {
        part.x += shift;
        for (const Rect& control : controls)
            if (part.Overlaps(control))
                return false;
    }
    return true;
}

TEST(GuideDialogPlacement, StaysInItsCornerWhenNoControlIsUnderIt) {
    EXPECT_EQ(View::ClearShift(kGuide, {}, kRoomRight), 0.0f);
    EXPECT_EQ(View::ClearShift(kGuide, {kStick, kBrake, kFire}, kRoomRight), 0.0f);
}

TEST(GuideDialogPlacement, MovesRightOfTheLeftSpeedButtons) {
    const std::vector<Rect> controls{kBoost, kBrake, kFire};
    const float shift = View::ClearShift(kGuide, controls, kRoomRight);
    EXPECT_FLOAT_EQ(shift, kBoost.XMax() + View::kControlClearance - kFigure.XMin());
    EXPECT_TRUE(Clear(kGuide, controls, shift));
}

TEST(GuideDialogPlacement, MovesPastEveryControlThatTheFirstStepWouldLandOn) {
    // A player's layout with a second button just right of the boost, at the figure's height.
    const Rect beside = Rect::MinMaxRect(260, 600, 440, 780);
    const std::vector<Rect> controls{kBoost, beside};
    const float shift = View::ClearShift(kGuide, controls, kRoomRight);
    EXPECT_FLOAT_EQ(shift, beside.XMax() + View::kControlClearance - kFigure.XMin());
    EXPECT_TRUE(Clear(kGuide, controls, shift));
}

TEST(GuideDialogPlacement, NarrowsTheBoxOnANarrowScreenButNotBelowItsLeast) {
    // A 4:3 screen: the shifted box's right edge would pass the screen's, but the box may narrow.
    const float shift = View::ClearShift(kGuide, {kBoost}, 1440);
    EXPECT_FLOAT_EQ(shift, kBoost.XMax() + View::kControlClearance - kFigure.XMin());
    // With no room for the narrowest box beside the buttons, the guide stays where it was drawn.
    EXPECT_EQ(View::ClearShift(kGuide, {kBoost}, kBox.XMin() + 300), 0.0f);
}

TEST(GuideDialogPlacement, KeepsItsRoomFromAControlJustTouched) {
    // A control whose edge lies within the clearance of the figure counts as under it.
    const Rect near = Rect::MinMaxRect(0, 600, kFigure.XMin() - View::kControlClearance / 2, 700);
    EXPECT_GT(View::ClearShift(kGuide, {near}, kRoomRight), 0.0f);
}

} // namespace
} // namespace ZarnGUI

#include "game/season/tips/main_page_scroll_tip.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

// A stroke across the tip card: long enough in UI units and more across than up or down.
TEST(ScrollTipSwipe, StepsByDirectionAndLength) {
    struct Case {
        engine::Vector2 move;
        float scale;
        std::int32_t step;
    };
    const Case cases[] = {
        {{-120.0f, 0.0f}, 1.0f, 1},    // to the left: the next tip
        {{120.0f, 10.0f}, 1.0f, -1},   // to the right: the previous tip
        {{-80.0f, 0.0f}, 1.0f, 0},     // exactly the threshold is not past it
        {{-60.0f, 0.0f}, 1.5f, 1},     // 60 pixels are 90 UI units on a small screen
        {{-100.0f, 0.0f}, 0.5f, 0},    // and 50 on a large one
        {{-100.0f, 160.0f}, 1.0f, 0},  // more up than across
        {{-100.0f, -100.0f}, 1.0f, 0}, // a diagonal is neither left nor right
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainPage_ScrollTip::SwipeStep(c.move, c.scale, 80.0f), c.step) << c.move.x << ", " << c.move.y;
}

} // namespace
} // namespace ZarnGUI

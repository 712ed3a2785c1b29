/*
 * Checks the gesture recognizers from injected pointer, touch and wheel events to the gestures
 * they report. Each simulated frame first updates the Input, which turns raw events into touches,
 * and then the GestureHub, which passes them to its recognizers; a listener records what comes
 * out. Time moves only with these frames, so holds, double taps and speeds are exact and do not
 * depend on the clock.
 */
#include "engine/input/gestures/drag_recognizer.h"
#include "engine/input/gestures/gesture_hub.h"
#include "engine/input/gestures/long_press_recognizer.h"
#include "engine/input/gestures/pinch_recognizer.h"
#include "engine/input/gestures/swipe_recognizer.h"
#include "engine/input/gestures/tap_recognizer.h"
#include "engine/input/gestures/twist_recognizer.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A flat copy of one reported gesture. Fields that do not belong to its kind keep their defaults.
struct Seen {
    std::string name;
    GesturePhase phase;
    Vector2 position;
    int taps = 0;
    SwipeDirection direction = SwipeDirection::None;
    float velocity = 0.0f;
    float delta = 0.0f;
};

class GesturesTest : public ::testing::Test {
protected:
    Input input;
    GestureHub hub;
    std::vector<Seen> seen;
    float time = 0.0f;

    void SetUp() override {
        // At 160 dots per inch, 160 / 2.54 gives the 63 pixels.
        input.SetScreenDpi(160.0f); // 1 cm is 63 pixels
        hub.Add(std::make_unique<TapRecognizer>());
        auto doubleTap = std::make_unique<TapRecognizer>();
        // Both tap recognizers see the same clicks, so the second needs its own name to be told
        // apart.
        doubleTap->eventName = "OnDoubleTap";
        doubleTap->requiredTaps = 2;
        hub.Add(std::move(doubleTap));
        hub.Add(std::make_unique<SwipeRecognizer>());
        hub.Add(std::make_unique<LongPressRecognizer>());
        hub.Add(std::make_unique<PinchRecognizer>());
        hub.Add(std::make_unique<TwistRecognizer>());
        hub.AddListener([this](Gesture& gesture) {
            Seen s{gesture.EventName(), gesture.phase, gesture.position};
            // As gives null for another kind of gesture, so at most one branch fills in its
            // fields.
            if (auto* tap = gesture.As<TapGesture>()) {
                s.taps = tap->taps;
            } else if (auto* swipe = gesture.As<SwipeGesture>()) {
                s.direction = swipe->direction;
                s.velocity = swipe->velocity;
            } else if (auto* pinch = gesture.As<PinchGesture>()) {
                s.delta = pinch->delta;
            }
            seen.push_back(s);
        });
    }

    // The input has to be updated first, since the hub reads the touches of the current frame from
    // it.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            time += kFrame;
            input.Update(time);
            hub.Update(input);
        }
    }

    int Count(std::string_view name) const {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.name == name; }));
    }

    // Down and up are injected together but seen in separate frames, so two frames are needed to
    // finish the click.
    void Click(Vector2 at) {
        input.InjectPointerDown(at);
        input.InjectPointerUp(at);
        Frame(2);
    }
};

TEST_F(GesturesTest, AClickIsATapAndTwoQuickOnesADoubleTap) {
    Click({100, 100});
    ASSERT_EQ(Count("OnTap"), 1);
    EXPECT_EQ(seen[0].taps, 1);
    EXPECT_EQ(seen[0].position, (Vector2{100, 100}));
    EXPECT_EQ(Count("OnDoubleTap"), 0);

    Click({104, 98});
    // The second click is reported both as a tap and as a double tap.
    EXPECT_EQ(Count("OnTap"), 2);
    ASSERT_EQ(Count("OnDoubleTap"), 1);
    EXPECT_EQ(seen.back().taps, 2);

    // Too late, or too far away, for a double.
    Frame(30);
    // Thirty frames are half a second, too long after the last click. The next click is quick
    // enough but 296 pixels away.
    Click({104, 98});
    Click({400, 98});
    EXPECT_EQ(Count("OnDoubleTap"), 1);
    EXPECT_EQ(Count("OnLongPress"), 0);
}

TEST_F(GesturesTest, ASwipeHasItsDirectionAndSpeed) {
    struct Case {
        Vector2 move;
        SwipeDirection direction;
    };
    // The y axis points up. Directions have some tolerance: {-20, 120} is about 9 degrees off the
    // vertical and still Up, and {90, 100} is 3 degrees off the diagonal.
    const Case cases[] = {
        {{120, 0}, SwipeDirection::Right},
        {{0, 120}, SwipeDirection::Up},
        {{-20, 120}, SwipeDirection::Up},
        {{-100, -100}, SwipeDirection::LowerLeftDiagonal},
        {{90, 100}, SwipeDirection::UpperRightDiagonal},
    };
    std::int64_t finger = 1;
    for (const Case& c : cases) {
        // Drops the swipe of the case before, which would spoil the count.
        seen.clear();
        const Vector2 start{600, 300};
        input.InjectTouchDown(finger, start);
        Frame();
        for (int step = 1; step <= 4; ++step) {
            input.InjectTouchMove(finger, start + c.move * (static_cast<float>(step) / 4.0f));
            Frame();
        }
        input.InjectTouchUp(finger, start + c.move);
        Frame();
        ++finger;
        ASSERT_EQ(Count("OnSwipe"), 1) << c.move.x << ", " << c.move.y;
        const Seen& swipe = *std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.name == "OnSwipe"; });
        EXPECT_EQ(swipe.direction, c.direction);
        // The finger lands in one frame, moves in the next four and lifts in the sixth, so five
        // frame times pass: 120 pixels in 5/60 s are 1440 pixels a second.
        EXPECT_NEAR(swipe.velocity, c.move.Magnitude() / (5 * kFrame), 1.0f);
    }

    // Too short to be a swipe; a second finger spoils it.
    seen.clear();
    // Thirty pixels are less than half a centimetre at this density.
    input.InjectTouchDown(50, {600, 300});
    Frame();
    input.InjectTouchMove(50, {630, 300});
    Frame();
    input.InjectTouchUp(50, {630, 300});
    Frame();
    input.InjectTouchDown(51, {600, 300});
    Frame();
    input.InjectTouchMove(51, {680, 300});
    input.InjectTouchDown(52, {620, 320});
    Frame();
    input.InjectTouchUp(51, {700, 300});
    input.InjectTouchUp(52, {620, 320});
    Frame(2);
    EXPECT_EQ(Count("OnSwipe"), 0);
}

TEST_F(GesturesTest, TheWheelPinchesAroundThePointer) {
    input.InjectPointerMove({300, 200});
    input.InjectWheel(2.0f);
    Frame(); // two fingers touch down around the pointer
    ASSERT_EQ(input.TouchCount(), 2);
    // The sum is twice the pointer's position, so the pointer lies midway between the fingers.
    EXPECT_EQ(input.GetTouch(0).position + input.GetTouch(1).position, (Vector2{600, 400}));
    Frame(); // and part
    ASSERT_EQ(Count("OnPinch"), 1);
    EXPECT_EQ(seen.back().phase, GesturePhase::Started);
    EXPECT_GT(seen.back().delta, 0.0f);

    input.InjectWheel(-1.0f);
    Frame();
    // Turning the wheel back continues the same pinch with a negative delta instead of starting
    // another.
    EXPECT_EQ(seen.back().phase, GesturePhase::Updated);
    EXPECT_LT(seen.back().delta, 0.0f);

    Frame(20); // the wheel rests: the pinch ends, the fingers lift
    EXPECT_EQ(seen.back().phase, GesturePhase::Ended);
    EXPECT_EQ(input.TouchCount(), 0);
    // The two made-up fingers must not be taken for a tap or a twist when they land and lift.
    EXPECT_EQ(Count("OnTap"), 0);
    EXPECT_EQ(Count("OnTwist"), 0);
}

TEST_F(GesturesTest, OneWheelNotchPinchesOverSeveralFrames) {
    // A single notch must reach a listener as pinch updates, not only as a start and an end.
    input.InjectPointerMove({300, 200});
    input.InjectWheel(1.0f);
    Frame(60);
    int updates = 0;
    float spread = 0.0f;
    // Only updates are added up; the deltas of the start and the end are left out.
    for (const auto& pinch : seen) {
        if (pinch.phase == GesturePhase::Updated) {
            ++updates;
            spread += pinch.delta;
        }
    }
    EXPECT_GE(updates, 2);
    EXPECT_GT(spread, 0.0f);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(GesturesTest, AHeldStillFingerIsALongPressOnce) {
    input.InjectTouchDown(7, {500, 500});
    // The hold falls due between 50 frames, about 0.83 s, and 70 frames, about 1.17 s. Ninety more
    // show that it is not repeated.
    Frame(50);
    EXPECT_EQ(Count("OnLongPress"), 0);
    Frame(20);
    EXPECT_EQ(Count("OnLongPress"), 1);
    Frame(90);
    input.InjectTouchUp(7, {500, 500});
    Frame();
    EXPECT_EQ(Count("OnLongPress"), 1);
    // Lifting the finger after a long hold is not a tap.
    EXPECT_EQ(Count("OnTap"), 0);
}

TEST_F(GesturesTest, TheTouchFilterKeepsFingersAwayAndDragsFollowTheFinger) {
    // The filter returns true for touches to let through, here those right of x = 200, so the
    // click at 100 reaches no recognizer.
    hub.SetGlobalTouchFilter([](int, Vector2 position) { return position.x > 200; });
    Click({100, 100});
    EXPECT_TRUE(seen.empty());

    hub.Add(std::make_unique<DragRecognizer>());
    input.InjectPointerDown({400, 400});
    Frame();
    for (int i = 1; i <= 3; ++i) {
        // Three moves of 20 pixels: the first starts the drag, the other two update it, and the
        // lift ends it.
        input.InjectPointerMove({400.0f + 20.0f * static_cast<float>(i), 400});
        Frame();
    }
    input.InjectPointerUp({460, 400});
    Frame();
    std::vector<GesturePhase> phases;
    // Other recognizers watch the same finger and may report too, so only drags are picked out.
    for (const Seen& s : seen) {
        if (s.name == "OnDrag") {
            phases.push_back(s.phase);
        }
    }
    EXPECT_EQ(phases,
              (std::vector{GesturePhase::Started, GesturePhase::Updated, GesturePhase::Updated, GesturePhase::Ended}));
}

} // namespace
} // namespace engine

/*
 * Checks how injected touches become swipe events, first with a private input and gesture hub and
 * then through the process-wide ones that ExtGestures uses. Each simulated frame advances the
 * time, updates the input and then lets the hub read it, so a touch has an effect once a frame has
 * run. The recogniser works with distances in centimetres that are turned into pixels by the
 * screen density. Its minimum decides which strokes are long enough, and its maximum decides
 * whether a swipe is reported while the finger is still down or when it lifts. The later fixture
 * shares global state between tests and therefore clears it in a fixed order.
 */
#include "engine/input/gestures/gesture_hub.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/input/ext_gestures.h"
#include "game/battle/input/present_swipe_recognizer.h"
#include "game/battle/input/update_swip_gesture_param.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::SwipeDirection;
using engine::Vector2;
using Zarn::PresentSwipeGesture;
using Zarn::PresentSwipeRecognizer;

constexpr float kFrame = 1.0f / 60.0f;
// At 254 dots per inch a centimetre is 100 pixels.
constexpr float kDpi = 254.0f;

// Holds plain copies of what the gesture said at the moment of the event, so later frames cannot
// alter what a test has recorded.
struct Seen {
    SwipeDirection direction;
    SwipeDirection sub;
    Vector2 move;
    bool holdOn;
};

class PresentSwipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.SetScreenDpi(kDpi);
        // The hub takes ownership and the fixture keeps a plain pointer for configuration, valid
        // as long as the hub keeps the recogniser.
        recognizer = &hub.Add(std::make_unique<PresentSwipeRecognizer>());
        hub.SetScreenDpi(kDpi);
        // Limits of 25 and 25.1 pixels: the maximum lies just above the minimum, which switches on
        // recognition during the movement.
        Configure(0.25f, 0.251f);
        // The handler captures this, which is sound because the hub is a member of the same
        // fixture and goes away with it.
        hub.AddHandler(PresentSwipeRecognizer::kEventName, [this](engine::Gesture& gesture) {
            auto& swipe = *gesture.As<PresentSwipeGesture>();
            seen.push_back({swipe.Direction(), swipe.SubHorizDirection(), swipe.Move(), swipe.HoldOn()});
        });
    }

    // A maximum above the minimum reports the swipe as soon as the finger has gone that far. With
    // an equal or zero maximum, as some tests set it, nothing is reported before the lift.
    // UpdateParam has to follow the two assignments for the new limits to apply.
    void Configure(float minCm, float maxCm) {
        recognizer->MinDistance = minCm;
        recognizer->MaxDistance = maxCm;
        recognizer->UpdateParam();
    }
    // The input has to be updated before the hub, or the hub would see the touches of the previous
    // frame.
    void Frame() {
        time += kFrame;
        input.Update(time);
        hub.Update(input);
    }
    // One finger from `from` along `path` points, a frame each, then up (or left down).
    void Stroke(std::int64_t finger, Vector2 from, const std::vector<Vector2>& path, bool lift = true) {
        // The touch gets a frame of its own before it moves, so the stroke begins at `from` and
        // not at the first point of the path.
        input.InjectTouchDown(finger, from);
        Frame();
        for (Vector2 point : path) {
            input.InjectTouchMove(finger, point);
            Frame();
        }
        if (lift) {
            // The finger lifts where it last was, which is the starting point for an empty path.
            // One frame delivers the lift and a second one lets the recogniser settle before the
            // next stroke.
            input.InjectTouchUp(finger, path.empty() ? from : path.back());
            Frame();
            Frame();
        }
    }
    // The start is left out and the end included: a move of {0, 30} in 3 steps gives offsets of
    // 10, 20 and 30 pixels.
    static std::vector<Vector2> Line(Vector2 from, Vector2 move, int steps) {
        std::vector<Vector2> points;
        for (int i = 1; i <= steps; ++i)
            points.push_back(from + move * (static_cast<float>(i) / static_cast<float>(steps)));
        return points;
    }

    engine::Input input;
    engine::GestureHub hub;
    PresentSwipeRecognizer* recognizer = nullptr;
    std::vector<Seen> seen;
    float time = 0.0f;
};

TEST_F(PresentSwipeTest, ASwipeIsRecognisedWhileTheFingerStillMoves) {
    ASSERT_NEAR(recognizer->MinDistanceInPixels(), 25.0f, 0.01f);
    const Vector2 start{500, 300};
    // 10 pixels a frame: past 25.1 pixels on the third frame, with the finger still down.
    Stroke(1, start, Line(start, {0, 30}, 3), false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].direction, SwipeDirection::Up);
    // The stroke has no horizontal part at all, and zero counts as the right half.
    EXPECT_EQ(seen[0].sub, SwipeDirection::Right);
    EXPECT_TRUE(seen[0].holdOn);

    // Moving on starts a new segment where the finger is, which is recognised again.
    const std::vector<Vector2> onward = Line(start + Vector2{0, 30}, {0, 60}, 6);
    for (Vector2 point : onward) {
        input.InjectTouchMove(1, point);
        Frame();
    }
    EXPECT_GE(seen.size(), 2u);
    // The finger has travelled 90 pixels in total. A move below 40 shows that the latest swipe is
    // measured from the start of its own segment, not from the touch down.
    EXPECT_LT(seen.back().move.Magnitude(), 40.0f);
    input.InjectTouchUp(1, onward.back());
    Frame();
}

TEST_F(PresentSwipeTest, DirectionsFollowTheEightSectorsWithTheirHorizontalHalf) {
    struct Case {
        Vector2 move;
        SwipeDirection direction;
        SwipeDirection sub;
    };
    // Each move is recognised on its third of four frames, for example at 30 of 40 pixels. The 10
    // or so pixels that remain are too short for another segment, which is why exactly one event
    // is expected. The move {-6, 40} leans about 8.5 degrees from the vertical, so it is still Up,
    // while its sub direction is already Left.
    const Case cases[] = {
        {{40, 0}, SwipeDirection::Right, SwipeDirection::Right},
        {{-40, 0}, SwipeDirection::Left, SwipeDirection::Left},
        {{-6, 40}, SwipeDirection::Up, SwipeDirection::Left},
        {{0, -40}, SwipeDirection::Down, SwipeDirection::Right},
        {{30, 30}, SwipeDirection::UpperRightDiagonal, SwipeDirection::Right},
        {{-30, -30}, SwipeDirection::LowerLeftDiagonal, SwipeDirection::Left},
    };
    std::int64_t finger = 1;
    for (const Case& c : cases) {
        seen.clear();
        const Vector2 start{600, 400};
        // A new finger id for each stroke keeps the cases apart.
        Stroke(finger++, start, Line(start, c.move, 4));
        ASSERT_EQ(seen.size(), 1u) << c.move.x << "," << c.move.y;
        EXPECT_EQ(seen[0].direction, c.direction) << c.move.x << "," << c.move.y;
        EXPECT_EQ(seen[0].sub, c.sub) << c.move.x << "," << c.move.y;
    }
}

TEST_F(PresentSwipeTest, WithoutAHoldDistanceOnlyTheLiftRecognisesAndShortOrBentStrokesFail) {
    // With both limits equal, 80 pixels of movement stay silent until the finger lifts, and the
    // event then has HoldOn false.
    Configure(0.25f, 0.25f);
    const Vector2 start{400, 400};
    Stroke(1, start, Line(start, {80, 0}, 8), false);
    EXPECT_TRUE(seen.empty());
    input.InjectTouchUp(1, start + Vector2{80, 0});
    Frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].direction, SwipeDirection::Right);
    EXPECT_FALSE(seen[0].holdOn);

    seen.clear();
    // 20 pixels stay below the minimum of 25, so even the lift reports nothing.
    Stroke(2, start, Line(start, {20, 0}, 4));
    EXPECT_TRUE(seen.empty());

    // Straight for 80 pixels, then straight up: the stroke turns by far more than 25 degrees.
    Configure(0.25f, 0.0f);
    // The second leg starts where the first one ends, giving one unbroken stroke with a right
    // angle in it. Both legs are well over the minimum length, so the bend is what makes it fail.
    std::vector<Vector2> bent = Line(start, {80, 0}, 8);
    for (Vector2 point : Line(start + Vector2{80, 0}, {0, 120}, 8))
        bent.push_back(point);
    Stroke(3, start, bent);
    EXPECT_TRUE(seen.empty());
}

TEST_F(PresentSwipeTest, ASecondFingerFailsTheSwipe) {
    // Recognition has to wait for the lift here. With the limits from SetUp, the first 30 pixels
    // would already have been reported before the second finger arrived.
    Configure(0.25f, 0.0f);
    const Vector2 start{400, 400};
    Stroke(1, start, Line(start, {30, 0}, 3), false);
    input.InjectTouchDown(2, start + Vector2{40, 10});
    Frame();
    input.InjectTouchMove(1, start + Vector2{60, 0});
    input.InjectTouchMove(2, start + Vector2{70, 10});
    Frame();
    // The first finger has moved 60 pixels in a straight line and would count as a swipe by
    // itself; the second touch is what rules it out.
    input.InjectTouchUp(1, start + Vector2{60, 0});
    input.InjectTouchUp(2, start + Vector2{70, 10});
    Frame();
    Frame();
    EXPECT_TRUE(seen.empty());
}

// Runs ExtGestures against the global input and gesture hub instead of private ones, so its
// strokes take the same route as touches on a device.
class ExtGesturesTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        object = &engine::GameObject::Create("Gestures");
        gestures = &object->AddComponent<Zarn::ExtGestures>();
        // The event is static and the subscriber captures this, so it must be cleared before the
        // fixture is destroyed.
        Zarn::ExtGestures::OnPresentSwipeEvt.Add(
            [this](PresentSwipeGesture& swipe) { directions.push_back(swipe.Direction()); });
    }
    // The subscriber goes first, then the component, then the scene. The hub is cleared last, so
    // no recogniser or handler is left over for the next test.
    void TearDown() override {
        Zarn::ExtGestures::OnPresentSwipeEvt.Clear();
        engine::Object::DestroyImmediate(object);
        UITest::TearDown();
        engine::GestureHub::Main().Clear();
    }
    void DeviceFrame() {
        time += kFrame;
        engine::Input::Main().Update(time);
        engine::GestureHub::Main().Update(engine::Input::Main());
    }
    // A stroke of 120 pixels to the left from `start`, injected as real touches.
    void SwipeLeft(std::int64_t finger, Vector2 start) {
        engine::Input& input = engine::Input::Main();
        input.InjectTouchDown(finger, start);
        DeviceFrame();
        for (int step = 1; step <= 12; ++step) {
            input.InjectTouchMove(finger, start - Vector2{10.0f * static_cast<float>(step), 0});
            DeviceFrame();
        }
        input.InjectTouchUp(finger, start - Vector2{120, 0});
        DeviceFrame();
        DeviceFrame();
    }

    engine::GameObject* object = nullptr;
    Zarn::ExtGestures* gestures = nullptr;
    std::vector<SwipeDirection> directions;
    float time = 100.0f;
};

TEST_F(ExtGesturesTest, TheHubPublishesInjectedSwipesToItsSubscribers) {
    ASSERT_NE(gestures->PresentSwipe(), nullptr);
    // The shared settings reach the recogniser.
    EXPECT_FLOAT_EQ(gestures->PresentSwipe()->MaxDistance, Zarn::UpdateSwipGestureParam::MaxDistance);
    EXPECT_EQ(gestures->PresentSwipe()->maxSimultaneousGestures, 3);

    SwipeLeft(7, {300, 500});
    // A stroke of 120 pixels may be reported in several segments, depending on the shared
    // settings. The test therefore asks for at least one event and for the same direction in each.
    ASSERT_FALSE(directions.empty());
    for (SwipeDirection direction : directions)
        EXPECT_EQ(direction, SwipeDirection::Left);
    // Only a finger that has just touched down may join the recognisers.
    EXPECT_FALSE(Zarn::ExtGestures::IsTouchedGUI(42, {300, 500}));
}

TEST_F(ExtGesturesTest, ATouchThatStartsOnAControlNeverReachesTheRecognisers) {
    engine::GameObject& system = engine::GameObject::Create("EventSystem");
    system.AddComponent<engine::EventSystem>();
    engine::Canvas& canvas = MakeCanvas();
    // A HUD button in the middle of the screen.
    Add<engine::UIImage>(Child(canvas.GetRectTransform(), "Button", {0, 0}, {300, 200}));
    // Runs a frame of the UI fixture, so the button is in place before the first touch is tested
    // against it.
    Frame();

    // Where the touch begins is what decides. The second stroke has the same length and direction
    // but starts away from the button, which shows that the position blocked the first one and
    // that the refusal does not extend to a later finger.
    SwipeLeft(3, {1000, 540});
    EXPECT_TRUE(directions.empty());
    SwipeLeft(4, {1600, 900});
    EXPECT_FALSE(directions.empty());
}

} // namespace

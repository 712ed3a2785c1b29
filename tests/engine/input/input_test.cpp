/*
 * Checks how Input turns injected events into touches, keys, tilt and text, and how a KeyMap lets
 * the keyboard stand in for fingers and tilting. Injected events take effect at the next Update,
 * which also moves each touch on through its phases, so the tests inject, update and then look. A
 * control resolver supplies the screen position of a named control on which a mapped key puts a
 * finger. The key map tests also check that faults in the JSON are reported by name.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/input/gestures/gesture_hub.h"
#include "engine/input/gestures/swipe_recognizer.h"
#include "engine/input/input.h"
#include "engine/input/key_map.h"
#include "engine/input/keys.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

// One key or more for each kind of mapping: A and W tilt, Up swipes from the middle of the screen,
// and Space holds a finger on the control called Fire.
constexpr std::string_view kMap = R"({
  "swipeDistanceCm": 1.5, "swipeFrames": 4, "swipeOrigin": [0.5, 0.5],
  "keys": {
    "A": {"tilt": "x", "amount": -0.6},
    "W": {"tilt": "y", "amount": 0.6},
    "Up": {"swipe": "up"},
    "Space": {"finger": "Fire"}
  }
})";

TEST(InputTest, TheKeyMapTiltsSwipesAndHoldsAFingerOnAControlAtOnce) {
    Input input;
    input.SetScreenDpi(160.0f);
    input.SetScreenSize(1280, 720);
    input.SetKeyMap(KeyMap::Parse(kMap, "test"));
    // An empty optional tells the input that there is no control of that name.
    input.SetControlResolver([](std::string_view control) -> std::optional<Vector2> {
        return control == "Fire" ? std::optional<Vector2>(Vector2{1180, 100}) : std::nullopt;
    });
    GestureHub hub;
    int upSwipes = 0;
    // The fire finger holds a gesture of its own; the swipe needs another.
    hub.Add(std::make_unique<SwipeRecognizer>()).maxSimultaneousGestures = 3;
    hub.AddHandler("OnSwipe", [&](Gesture& gesture) {
        upSwipes += gesture.As<SwipeGesture>()->direction == SwipeDirection::Up ? 1 : 0;
    });
    float time = 0.0f;
    const auto frame = [&] {
        time += 1.0f / 60.0f;
        input.Update(time);
        hub.Update(input);
    };

    input.InjectKeyDown("A");
    input.InjectKeyDown("W");
    input.InjectKeyDown("Space");
    // B is not in the map and stands for an ordinary key.
    input.InjectKeyDown("B");
    frame();
    // Both tilts act together, each on its own axis, and z stays at -1.
    const Vector3 tilt = input.Acceleration();
    EXPECT_NEAR(tilt.x, -0.6f, 1e-6f);
    EXPECT_NEAR(tilt.y, 0.6f, 1e-6f);
    EXPECT_NEAR(tilt.z, -1.0f, 1e-6f);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{1180, 100}));
    // Mapped keys are not keys; others are.
    EXPECT_FALSE(input.GetKey("A"));
    EXPECT_FALSE(input.GetKeyDown("Space"));
    EXPECT_TRUE(input.GetKeyDown("B"));

    input.InjectKeyDown("Up");
    // Eight frames leave room for the swipe of four frames to land, move and lift, so that only
    // the fire finger is left afterwards.
    for (int i = 0; i < 8; ++i) {
        frame();
        EXPECT_TRUE(input.Touches().front().IsDown()); // the fire finger stays down throughout
    }
    EXPECT_EQ(upSwipes, 1);
    EXPECT_EQ(input.TouchCount(), 1);

    input.InjectKeyUp("Space");
    input.InjectKeyUp("A");
    frame();
    // A lifted finger is still listed for one frame as Ended and is gone in the next.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_NEAR(input.Acceleration().x, 0.0f, 1e-6f);
    frame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, FingersBackKeyAndText) {
    Input input;
    // A click between two frames is seen down for one frame, then up.
    input.InjectPointerDown({10, 10});
    input.InjectPointerUp({10, 10});
    input.Update(0.1f);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, Input::kMouseFingerId);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // No new event is needed: the lift was held back so that the frame before could show the touch
    // as Began.
    input.Update(0.2f);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    input.Update(0.3f);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_THROW(input.GetTouch(0), IndexError);

    // Real touches keep their order, move with deltas and count quick taps.
    input.InjectTouchDown(900, {50, 50});
    input.InjectTouchDown(901, {300, 50});
    input.Update(0.4f);
    input.InjectTouchMove(901, {310, 60});
    input.Update(0.5f);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    // From {300, 50} to {310, 60} since the last update.
    EXPECT_EQ(input.GetTouch(1).deltaPosition, (Vector2{10, 10}));
    input.InjectTouchUp(900, {50, 50});
    input.Update(0.6f);
    // Lands 2 pixels from where finger 900 lifted one update earlier, so it counts as a second
    // tap. Finger 901 is older and now has index 0, which puts this one at 1.
    input.InjectTouchDown(902, {52, 50});
    input.Update(0.7f);
    EXPECT_EQ(input.GetTouch(1).tapCount, 2);
    // Without focus no lift may ever arrive, so open touches are cancelled rather than ended.
    input.InjectFocusLost();
    input.Update(0.8f);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);

    input.InjectKeyDown("Escape");
    input.Update(0.9f);
    // Escape serves as the back key, and the press is reported for one update only.
    EXPECT_TRUE(input.BackKeyDown());
    input.Update(1.0f);
    EXPECT_FALSE(input.BackKeyDown());

    // Text reaches only a focused field.
    input.InjectText("ignored");
    input.Update(1.05f);
    input.StartTextInput();
    // Text still being composed shows up in Composition but not in InputString. The committed text
    // below replaces it and clears the composition.
    input.InjectComposition({"ni", 2, 0});
    input.Update(1.1f);
    EXPECT_EQ(input.InputString(), "");
    EXPECT_EQ(input.Composition().text, "ni");
    input.InjectText("你");
    input.Update(1.2f);
    EXPECT_EQ(input.InputString(), "你");
    EXPECT_EQ(input.Composition().text, "");
}

TEST(KeyMapTest, BrokenMapsNameTheirFault) {
    // Key names ignore case, so "A" and "a" clash. The last text breaks off early, and there the
    // message has to carry the source name "test" given to Parse.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"keys": {"Nokey": {"swipe": "up"}}})", "unknown key"},
        {R"({"keys": {"A": {"swipe": "sideways"}}})", "unknown swipe direction"},
        {R"({"keys": {"A": {"tilt": "x"}}})", "no amount"},
        {R"({"keys": {"A": {"finger": "Fire"}, "a": {"finger": "Fire"}}})", "mapped twice"},
        {R"({"keys": [1]})", "\"keys\" must be an object"},
        {R"({"keys": )", "test:"},
    };
    for (const auto& [json, fault] : cases) {
        try {
            KeyMap::Parse(json, "test");
            // Reached only if Parse accepts the broken map.
            ADD_FAILURE() << json;
        } catch (const FormatError& error) {
            EXPECT_NE(std::string_view(error.what()).find(fault), std::string_view::npos) << error.what();
        }
    }
    // Loads the map from the content folder as well, so an edit that breaks it fails here.
    const auto path = std::filesystem::path(CW_SOURCE_DIR) / "content/input/keymap.json";
    const KeyMap shipped = KeyMap::Load(path.string());
    EXPECT_FALSE(shipped.FingerKeys().empty());
    EXPECT_FALSE(shipped.Takes(KeyFromName("Space"))) << "Space stays a key of its own";
}

TEST(InputTest, SteeringKeysHoldTheStickWithTheFirstFingerAndTiltAtOnce) {
    Input input;
    input.SetKeyMap(KeyMap::Parse(R"({"stickReach": 100, "keys": {
        "A": {"tilt": "x", "amount": -0.5, "stick": "Stick"},
        "W": {"tilt": "y", "amount": -0.5, "stick": "Stick"}}})",
                                  "test"));
    // Puts the centre of the stick at {200, 200}, from which the positions below are measured.
    input.SetControlResolver([](std::string_view control) -> std::optional<Vector2> {
        return control == "Stick" ? std::optional<Vector2>(Vector2{200, 200}) : std::nullopt;
    });
    float time = 0.0f;
    const auto frame = [&] { input.Update(time += 1.0f / 60.0f); };

    // Injected before the keys, which shows that the stick's finger comes first by rule and not by
    // order of arrival.
    input.InjectTouchDown(7, {900, 400}); // a finger elsewhere, landing in the same frame
    input.InjectKeyDown("A");
    input.InjectKeyDown("W");
    frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{200, 200})) << "first in order, at the stick's centre";
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(input.Acceleration().x, -0.5f) << "the same keys tilt as well";
    EXPECT_FALSE(input.GetKey("A"));

    frame();
    // With a reach of 100, A takes x from 200 to 100 and W takes y from 200 to 300. The negative y
    // amount moves the finger up, while x follows the sign of its amount. Each axis gets the full
    // reach, also when both keys are held.
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{100, 300})) << "left, and up for a pull back";
    input.InjectKeyUp("W");
    frame();
    // Letting go of W brings y back to the centre while A still holds the finger down.
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{100, 200}));
    input.InjectKeyUp("A");
    frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    frame();
    // The one left is finger 7, which was never lifted.
    EXPECT_EQ(input.TouchCount(), 1);

    // Typing into a field: the same key is a letter, not a pull on the stick.
    input.StartTextInput();
    input.InjectKeyDown("A");
    frame();
    EXPECT_TRUE(input.GetKey("A"));
    // Still only finger 7: the key has put no finger on the stick.
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_FLOAT_EQ(input.Acceleration().x, 0.0f);
}

} // namespace
} // namespace engine

// Which present swipes the battle HUD turns into manoeuvres: the shipped key map's stick keys and
// fire keys, fed through the input, the gesture hub and the present-swipe recogniser as in a
// battle (whose scene clears the hub's touch filter, so every finger reaches the recogniser).
#include "engine/input/gestures/gesture_hub.h"
#include "engine/input/input.h"
#include "engine/input/key_map.h"
#include "engine/math/rect.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/input/present_swipe_gesture.h"
#include "game/battle/input/present_swipe_recognizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector2;
using Zarn::HUDPage;
using Zarn::PresentSwipeGesture;

constexpr float kFrame = 1.0f / 60.0f;
// At 254 dots per inch a centimetre is 100 pixels.
constexpr float kDpi = 254.0f;
const Vector2 kStick{240, 200};
const Vector2 kCannon{1100, 200};
const Vector2 kMissile{1180, 320};
// The stick's area at 1280 pixels across: a fifth of the width, around the stick.
const engine::Rect kStickArea{kStick.x - 128, kStick.y - 128, 256, 256};

struct Seen {
    Vector2 init;
    Vector2 start;
    engine::SwipeDirection direction;
};

class HudSwipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.SetScreenDpi(kDpi);
        input.SetScreenSize(1280, 720);
        input.SetKeyMap(engine::KeyMap::Load(std::string(CW_SOURCE_DIR) + "/content/input/keymap.json"));
        input.SetControlResolver([](std::string_view control) -> std::optional<Vector2> {
            if (control == "JoyStick")
                return kStick;
            if (control == "Cannon")
                return kCannon;
            if (control == "Missile")
                return kMissile;
            return std::nullopt;
        });
        hub.SetScreenDpi(kDpi);
        auto& recognizer = hub.Add(std::make_unique<Zarn::PresentSwipeRecognizer>());
        recognizer.MinDistance = 0.25f;
        recognizer.MaxDistance = 0.251f;
        recognizer.maxSimultaneousGestures = 3;
        recognizer.UpdateParam();
        hub.AddHandler(Zarn::PresentSwipeRecognizer::kEventName, [this](engine::Gesture& gesture) {
            const auto& swipe = *gesture.As<PresentSwipeGesture>();
            seen.push_back({swipe.InitPosition(), swipe.startPosition, swipe.Direction()});
            gestures.push_back(swipe);
        });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time += kFrame;
            input.Update(time);
            hub.Update(input);
        }
    }
    void Keys(std::initializer_list<const char*> down, std::initializer_list<const char*> up) {
        for (const char* key : down)
            input.InjectKeyDown(key);
        for (const char* key : up)
            input.InjectKeyUp(key);
        Frames(6);
    }
    /// The HUD's test: a swipe that began on a control or in the stick's area starts nothing.
    static bool Ignored(const PresentSwipeGesture& gesture, const engine::Rect& control) {
        return HUDPage::SwipeStartsOn(gesture, [](Vector2 p) { return kStickArea.Contains(p); }) ||
               HUDPage::SwipeStartsOn(gesture, [&control](Vector2 p) { return control.Contains(p); });
    }

    engine::Input input;
    engine::GestureHub hub;
    std::vector<Seen> seen;
    std::vector<PresentSwipeGesture> gestures;
    float time = 0.0f;
};

TEST_F(HudSwipeTest, TheStickFingerAndTheFireButtonsNeverStartAManoeuvre) {
    // The pilot's steering: the stick held one way, then diagonally, then the other way, with the
    // cannon held and the missile button tapped meanwhile.
    Keys({"W"}, {});
    Keys({"D"}, {});
    Keys({"J"}, {"W"});
    input.InjectPointerMove(kMissile);
    input.InjectPointerDown(kMissile);
    Frames(1);
    input.InjectPointerUp(kMissile);
    Frames(1);
    Keys({"S"}, {});
    Keys({"A"}, {"D"});
    Keys({}, {"S", "A", "J"});

    // The stick's finger is recognised segment after segment; the later segments start where
    // the finger was pushed to, outside the stick's area, so only where it landed tells it apart.
    ASSERT_GE(seen.size(), 3u);
    bool startedOutside = false;
    const engine::Rect missileButton{kMissile.x - 60, kMissile.y - 60, 120, 120};
    for (std::size_t i = 0; i < gestures.size(); ++i) {
        EXPECT_EQ(seen[i].init, kStick) << i;
        EXPECT_TRUE(Ignored(gestures[i], missileButton)) << i;
        startedOutside = startedOutside || !kStickArea.Contains(seen[i].start);
    }
    EXPECT_TRUE(startedOutside);
}

TEST_F(HudSwipeTest, ARealSwipeStillStartsOneWhileTheStickIsHeld) {
    Keys({"W"}, {});
    seen.clear();
    gestures.clear();
    // A second finger swipes left across the middle of the screen.
    const Vector2 from{900, 450};
    input.InjectTouchDown(7, from);
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
        input.InjectTouchMove(7, from + Vector2{-10.0f * static_cast<float>(i), 0});
        Frames(1);
    }
    input.InjectTouchUp(7, from + Vector2{-60, 0});
    Frames(2);
    Keys({}, {"W"});

    ASSERT_FALSE(gestures.empty());
    EXPECT_EQ(seen.front().direction, engine::SwipeDirection::Left);
    EXPECT_EQ(seen.front().init, from);
    for (const PresentSwipeGesture& gesture : gestures)
        EXPECT_FALSE(Ignored(gesture, {kMissile.x - 60, kMissile.y - 60, 120, 120}));
}

} // namespace

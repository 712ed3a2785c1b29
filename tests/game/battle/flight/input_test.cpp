/*
 * Covers the two ways to steer, tilting the device and dragging an on-screen stick, and the
 * manager that publishes whichever the player chose. Tilt is a plain calculation against a
 * calibrated neutral vector. The stick tests inject touches into the shared input object, update
 * it and then run a frame, so the stick sees the touch in the frame it belongs to. Both sources
 * are measured against the same full deflection.
 */
#include "flight_fixture.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/battle/flight/control_input_mgr.h"
#include "game/battle/flight/touch_joy_stick.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

using InputTest = FlightTest;

// Full deflection, shared by tilt and stick, so expected outputs are written as fractions of it.
constexpr float kFull = FlightAcceleration::kMaxRadius;

// Calibration is set through a static call, and the manager test further down expects none to be
// in force, so it must not carry over from here.
TEST_F(InputTest, TiltReadsFromTheCalibratedAttitudeAndClampsAtFullDeflection) {
    const engine::Vector3 neutral{-0.63f, 0.0f, -0.92f};
    EXPECT_EQ(FlightAcceleration::getFighterAcceleration({1.0f, 0.0f, 0.0f}), engine::Vector3::Zero())
        << "level until calibrated";
    FlightAcceleration::SetNeutralVector(neutral);
    const engine::Vector3 level = FlightAcceleration::getFighterAcceleration(neutral);
    EXPECT_NEAR(level.x, 0.0f, 1e-5f);
    EXPECT_NEAR(level.y, 0.0f, 1e-5f);
    const engine::Vector3 right = FlightAcceleration::getFighterAcceleration({1.0f, 0.0f, -0.3f});
    EXPECT_FLOAT_EQ(right.x, kFull);
    const engine::Vector3 left = FlightAcceleration::getFighterAcceleration({-1.0f, 0.0f, -0.3f});
    EXPECT_FLOAT_EQ(left.x, -kFull);
    // A small tilt, 0.15 to the right of the neutral x of -0.63, has to land strictly between
    // level and full, which shows that the output is graded and not a switch.
    const engine::Vector3 slight = FlightAcceleration::getFighterAcceleration({-0.48f, 0.0f, -0.88f});
    EXPECT_GT(slight.x, 0.0f);
    EXPECT_LT(slight.x, kFull);
    // A reading of zero length has no direction; it must give level flight instead of a division
    // by zero.
    EXPECT_EQ(FlightAcceleration::getFighterAcceleration({0, 0, 0}), engine::Vector3::Zero());
}

class JoyStickTest : public FlightTest {
protected:
    // An orthographic half-height of 360 on a screen 720 high makes one world unit equal one
    // pixel. The stick at (-440, -160) from the centre (640, 360) therefore sits at pixel (200,
    // 200), and the tests can write touches as plain pixel offsets from it.
    void SetUp() override {
        FlightTest::SetUp();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::GameObject& cameraObject = engine::GameObject::Create("UICamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 360.0f;
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        engine::GameObject& stickObject = engine::GameObject::Create("JoyStick");
        // Screen (200, 200): the camera's centre is at (640, 360).
        stickObject.GetTransform().SetPosition({-440.0f, -160.0f, 0.0f});
        stick = &stickObject.AddComponent<TouchJoyStick>();
        stick->UICamera = *camera;
        stick->Front = engine::GameObject::Create("Front", &stickObject.GetTransform()).GetTransform();
        Frame();
    }
    // The input object outlives a test, and some tests end with a finger still down. Losing focus
    // lets go of it, and the update makes that take effect before the base class tears down.
    void TearDown() override {
        engine::Input::Main().InjectFocusLost();
        engine::Input::Main().Update(0.0f);
        FlightTest::TearDown();
    }
    // Does one touch event per frame. Two fingers in the same frame need their events injected by
    // hand, followed by a single update.
    void Touch(std::int64_t id, engine::Vector2 at, bool down = true) {
        engine::Input& input = engine::Input::Main();
        if (down)
            input.InjectTouchDown(id, at);
        else
            input.InjectTouchUp(id, at);
        input.Update(static_cast<float>(++inputTime));
        Frame();
    }
    void Move(std::int64_t id, engine::Vector2 at) {
        engine::Input::Main().InjectTouchMove(id, at);
        engine::Input::Main().Update(static_cast<float>(++inputTime));
        Frame();
    }

    engine::Camera* camera = nullptr;
    TouchJoyStick* stick = nullptr;
    // Time stamp for the input updates, raised by one with each so that it never stands still; it
    // is separate from the game's frame time.
    double inputTime = 0.0;
};

TEST_F(JoyStickTest, AFingerInTheAreaTakesTheStickFromTheCentre) {
    const engine::Rect area = stick->RestrictRect();
    EXPECT_NEAR(area.Center().x, 200.0f, 0.5f);
    EXPECT_NEAR(area.width, 256.0f, 0.01f) << "a fifth of the screen width";

    // The finger lands 30 pixels right of the centre, and full deflection is reached at 170, so
    // the output is 30 / 170, about 0.18 of full.
    Touch(1, {230.0f, 200.0f});
    EXPECT_TRUE(stick->IsWorking());
    EXPECT_NEAR(stick->Output.x, 30.0f / 170.0f * kFull, 1e-4f) << "off-centre at once, no dead zone";

    // The finger has left the area but still steers, since the area counts only for landing. Both
    // axes reach full at once, so they are clamped one by one, while the knob is held to its
    // radius by length.
    Move(1, {500.0f, 500.0f});
    EXPECT_NEAR(stick->Output.x, kFull, 1e-6f);
    EXPECT_NEAR(stick->Output.y, -kFull, 1e-6f) << "up on the screen is a negative y";
    EXPECT_NEAR(stick->Front->GetLocalPosition().Magnitude(), 150.0f, 0.01f) << "the knob stops at its radius";

    Touch(1, {500.0f, 500.0f}, false);
    EXPECT_FALSE(stick->IsWorking());
    EXPECT_EQ(stick->Output, engine::Vector2::Zero());
}

// The outside finger is injected first, and both events go into one update, so the stick meets
// them in the same frame.
TEST_F(JoyStickTest, AFingerOutsideTheAreaBlocksOneLandingInItInTheSameFrame) {
    engine::Input& input = engine::Input::Main();
    input.InjectTouchDown(1, {900.0f, 400.0f});
    input.InjectTouchDown(2, {210.0f, 200.0f});
    input.Update(static_cast<float>(++inputTime));
    Frame();
    EXPECT_FALSE(stick->IsWorking());
    Move(2, {220.0f, 200.0f});
    EXPECT_FALSE(stick->IsWorking()) << "a finger only counts as landing in its first frame";
}

TEST_F(JoyStickTest, TheManagerPublishesTheChosenInputAndTheInvertedAxis) {
    SignIn(42);
    auto settings = ProfileMgr::LocalUserProfile();
    settings->SetIsControlPad(true);
    Touch(1, {200.0f, 300.0f});
    // The finger is now 200 above the centre, past the 170 needed for full deflection.
    Move(1, {200.0f, 400.0f});
    ControlInputMgr& manager = ControlInputMgr::Instance();
    Frame();
    // Output changes when Refresh is called, so a new setting needs a frame and a refresh before
    // it can be read.
    manager.Refresh();
    EXPECT_FLOAT_EQ(manager.Output.y, -kFull);
    settings->SetIsRevertY(true);
    Frame();
    manager.Refresh();
    EXPECT_FLOAT_EQ(manager.Output.y, kFull);

    // The finger is still down here, so a zero output also shows that the stick no longer feeds
    // the manager.
    settings->SetIsControlPad(false);
    Frame();
    manager.Refresh();
    EXPECT_EQ(manager.Output, engine::Vector2::Zero()) << "tilt, still uncalibrated";
}

} // namespace Zarn::testing_flight

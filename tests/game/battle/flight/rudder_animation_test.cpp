/*
 * Drives the moving parts of a plane and compares their settled angles with table values or
 * built-in limits. Control surfaces take their role from the object's name, their limits from
 * SetUp, and their motion from Animate, which the tests step by hand. Brakes, swing wings and
 * nozzles react to Messenger broadcasts instead, so those tests send the message and then let time
 * pass. The fixture brings up the configuration tables before the engine and takes them down after
 * it.
 */
#include "engine/base/json.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/flight/plane_rudder_angle_data_mgr.h"
#include "game/battle/flight/propeller_rotate.h"
#include "game/battle/flight/rotate_wing.h"
#include "game/battle/flight/rudder_animation.h"
#include "game/battle/flight/tailpipe_control.h"
#include "game/core/base/messenger.h"
#include "game/data/tables/cfg_data_collection.h"
#include "tests/game/data/tables/config_fixture.h"

#include <gtest/gtest.h>

namespace {

using Zarn::Messenger;
using Zarn::RudderAnimation;
using Zarn::RudderType;

// The stick's full travel on each axis. A stick equal to it on one axis asks for the whole table
// angle, so expectations can quote the table directly.
constexpr engine::Vector2 kMax{0.4144478f, 0.4144478f};

class SurfaceAnimationTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        engine = std::make_unique<engine::Engine>(&clock);
    }
    void TearDown() override {
        engine.reset();
        ConfigFixture::TearDown();
    }

    // The name is the part's whole configuration: type and side are already set when AddComponent
    // returns.
    RudderAnimation& Part(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<RudderAnimation>();
    }
    // Runs the part's smoothing long enough to settle.
    static void Settle(RudderAnimation& part, engine::Vector2 stick) {
        // 300 steps of 1/60 s are 5 s of smoothing. Animate is called directly, so no engine
        // frames run.
        for (int i = 0; i < 300; ++i)
            part.Animate(stick, kMax, 1.0f / 60.0f);
    }
    // The values differ between surfaces so that a mix-up shows: 20 can only be the wing's
    // sideways share, 18 only the canard's pitch share.
    static Zarn::RudderAngle Angles() {
        Zarn::RudderAngle angle;
        angle.Wing = {{"Wing", 20.0f}, {"Tail", 10.0f}};
        angle.HorizontalTrail = {{"Wing", 6.0f}, {"Tail", 24.0f}};
        angle.FrontHorizontalTrail = {{"Wing", 0.0f}, {"Tail", 18.0f}};
        angle.VerticalTrail = 22.0f;
        angle.Spoiler = {{"Angle", {50.0f, 10.0f, 0.0f}}};
        return angle;
    }

    // Declared before engine, which holds its address: members are destroyed in reverse order, so
    // the clock outlives the engine even if TearDown did not reset it.
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(SurfaceAnimationTest, PartsAreToldApartByName) {
    struct Case {
        const char* name;
        RudderType type;
        bool left;
        bool up;
    };
    // A spoiler with no suffix counts as left and upper, while LX is left and lower. Parts without
    // a side, such as the fin, report false for both flags, and an unknown name stays None.
    const Case cases[] = {
        {"M1_SpoilerLX", RudderType::Spoiler, true, false},
        {"M1_Spoiler", RudderType::Spoiler, true, true},
        {"M1_SpoilerRS", RudderType::Spoiler, false, true},
        {"M1_WingQR", RudderType::FrontHorizontalTrail, false, false},
        {"F_C01_WingL", RudderType::Wing, true, false},
        {"M1_TailHR", RudderType::HorizontalTrail, false, false},
        {"M1_TailV", RudderType::VerticalTrail, false, false},
        {"M1_Gear", RudderType::None, false, false},
    };
    for (const Case& c : cases) {
        const RudderAnimation& part = Part(c.name);
        EXPECT_EQ(part.RudderType, c.type) << c.name;
        EXPECT_EQ(part.IsLeft, c.left) << c.name;
        EXPECT_EQ(part.IsUp, c.up) << c.name;
    }
}

TEST_F(SurfaceAnimationTest, FullStickGivesTheTableDeflectionInContrarySensesAndCentredSettlesAtZero) {
    RudderAnimation& left = Part("F_X_WingL");
    RudderAnimation& right = Part("F_X_WingR");
    RudderAnimation& canard = Part("F_X_WingQL");
    RudderAnimation& fin = Part("F_X_TailV");
    for (RudderAnimation* part : {&left, &right, &canard, &fin})
        part->SetUp(Angles());
    for (RudderAnimation* part : {&left, &right, &fin})
        Settle(*part, {kMax.x, 0.0f});
    // One Wing entry of 20 turns the two sides opposite ways. The transform reports angles from 0
    // to 360, so -20 reads as 340.
    EXPECT_NEAR(left.AngleWing(), -20.0f, 0.05f);
    EXPECT_NEAR(right.AngleWing(), 20.0f, 0.05f);
    EXPECT_NEAR(left.GetTransform().GetLocalEulerAngles().x, 340.0f, 0.1f);
    // The fin follows the sideways stick, yet its deflection is kept in AngleTail.
    EXPECT_NEAR(fin.AngleTail(), -22.0f, 0.05f);
    // Pulling back: the wing surfaces pitch with the tail value, the canard against it.
    Settle(right, {0.0f, kMax.y});
    Settle(canard, {0.0f, kMax.y});
    EXPECT_NEAR(right.AngleTail(), -10.0f, 0.05f);
    EXPECT_NEAR(canard.AngleTail(), 18.0f, 0.05f);
    for (RudderAnimation* part : {&left, &right, &canard, &fin}) {
        Settle(*part, {0.0f, 0.0f});
        EXPECT_NEAR(part->AngleWing(), 0.0f, 0.01f);
        EXPECT_NEAR(part->AngleTail(), 0.0f, 0.01f);
    }
}

TEST_F(SurfaceAnimationTest, APartWithoutATableEntryKeepsItsOwnLimits) {
    RudderAnimation& fin = Part("F_X_TailV");
    // SetUp is not called here, so the fin goes to its own 25 rather than the table's 22. The
    // opposite stick also flips the sign.
    Settle(fin, {-kMax.x, 0.0f});
    EXPECT_NEAR(fin.AngleTail(), 25.0f, 0.05f);
    RudderAnimation& brake = Part("F_X_Spoiler");
    Messenger<>::Broadcast("InDownSpeed");
    // The stick stays centred: the message opens the brake, and these steps only let the smoothing
    // reach 60.
    Settle(brake, {});
    EXPECT_NEAR(brake.AngleSpoiler().x, 60.0f, 0.05f);
}

TEST_F(SurfaceAnimationTest, SpoilersOpenWhileBrakingAndOnlyWhenTheTableAllowsIt) {
    RudderAnimation& lower = Part("F_X_SpoilerRX");
    lower.SetUp(Angles());
    Messenger<>::Broadcast("InDownSpeed");
    Settle(lower, {});
    // A lower right spoiler opens downward and outward: both angles turned.
    EXPECT_NEAR(lower.AngleSpoiler().x, -50.0f, 0.05f);
    EXPECT_NEAR(lower.AngleSpoiler().y, -10.0f, 0.05f);
    Messenger<>::Broadcast("InAdjustSpeed");
    Settle(lower, {});
    EXPECT_NEAR(lower.AngleSpoiler().x, 0.0f, 0.05f);
    // Removed at once, so the next InDownSpeed drives only the part created below.
    engine::Object::DestroyImmediate(&lower.GetGameObject());

    // Data assets load once a run, so the table is handed the switched-off asset directly.
    const auto table = Zarn::CfgDataCollection::GetScriptableCfg<Zarn::PlaneRudderAngleDataMgr>();
    table->LoadConfig(*engine::Json::TryParse(R"({"EnableSpeedDownEffect": false, "RudderAngles": {}})"));
    RudderAnimation& off = Part("F_Y_Spoiler");
    Messenger<>::Broadcast("InDownSpeed");
    Settle(off, {});
    EXPECT_FALSE(off.SpeedDown());
    EXPECT_NEAR(off.AngleSpoiler().x, 0.0f, 0.01f);
    // The same asset serves later tests in this run, so the switch goes back on. The checks above
    // are EXPECT, which carry on after a failure, so this line is still reached.
    table->LoadConfig(*engine::Json::TryParse(R"({"EnableSpeedDownEffect": true, "RudderAngles": {}})"));
}

TEST_F(SurfaceAnimationTest, SwingWingsAndNozzlesFollowTheSpeedMessages) {
    auto& leftWing = engine::GameObject::Create("WingPivotL").AddComponent<Zarn::RotateWing>();
    engine::GameObject& rightObject = engine::GameObject::Create("WingPivotR");
    // The component is added while the object is inactive, so isLeft is set before activation
    // starts it. Started with the default, it would take the left wing's -20.
    rightObject.SetActive(false);
    auto& rightWing = rightObject.AddComponent<Zarn::RotateWing>();
    rightWing.isLeft = false;
    rightObject.SetActive(true);
    EXPECT_FLOAT_EQ(leftWing.currentAngle, -20.0f);
    EXPECT_FLOAT_EQ(rightWing.currentAngle, 20.0f);

    engine::GameObject& engineObject = engine::GameObject::Create("Engines");
    auto& nozzles = engineObject.AddComponent<Zarn::TailpipeControl>();
    nozzles.l1 = &engine::GameObject::Create("Petal", &engineObject.GetTransform()).GetTransform();
    // The message is repeated every frame, as a held button would send it: 200 frames at 60 a
    // second are about 3.3 s.
    for (int i = 0; i < 200; ++i) {
        engine->RunFrames(1, 1.0 / 60.0);
        Messenger<>::Broadcast("InUpSpeed");
    }
    EXPECT_NEAR(leftWing.currentAngle, -35.0f, 0.1f);
    EXPECT_NEAR(rightWing.currentAngle, 35.0f, 0.1f);
    EXPECT_NEAR(nozzles.tempAngle, 15.0f, 0.1f);
    // The petal turns by the negative of tempAngle, and -15 reads as 345.
    EXPECT_NEAR(nozzles.l1->GetLocalEulerAngles().x, 345.0f, 0.1f);
    // Braking spreads the wings but leaves the nozzles open.
    for (int i = 0; i < 200; ++i) {
        engine->RunFrames(1, 1.0 / 60.0);
        Messenger<>::Broadcast("InDownSpeed");
    }
    EXPECT_NEAR(leftWing.currentAngle, 0.0f, 0.1f);
    EXPECT_NEAR(nozzles.tempAngle, 15.0f, 0.1f);
}

TEST_F(SurfaceAnimationTest, PropellerIdlesThenSpinsUpInTurn) {
    auto& propeller = engine::GameObject::Create("Propeller").AddComponent<Zarn::PropellerRotate>();
    // Six seconds of idling end at the switch to high speed. Summing 1/60 in floats need not give
    // exactly 6, so the two extra steps below carry the timer surely past the limit.
    for (int i = 0; i < 6 * 60; ++i)
        propeller.Turn(1.0f / 60.0f);
    EXPECT_TRUE(propeller.isLowSpeedRotate);
    EXPECT_NEAR(propeller.rotateSpeed, 60.0f, 0.5f);
    propeller.Turn(1.0f / 60.0f);
    propeller.Turn(1.0f / 60.0f);
    EXPECT_FALSE(propeller.isLowSpeedRotate);
    // Eight more seconds, again with two steps to spare, finish the fast phase. The flag returns
    // to low speed at that moment, while rotateSpeed is still above 1900.
    for (int i = 0; i < 8 * 60 + 2; ++i)
        propeller.Turn(1.0f / 60.0f);
    EXPECT_TRUE(propeller.isLowSpeedRotate);
    EXPECT_GT(propeller.rotateSpeed, 1900.0f);
}

} // namespace

/*
 * Runs small scene components frame by frame and checks what they do to their objects: copying
 * another transform, spinning, following a rotation, restoring initial values and switching
 * companions off. Fields are set right after a component is added, before the first frame, and the
 * effects are read after the frames have run. The last test needs no scene, since the display rule
 * depends on two fields and the mode asked for.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "game/battle/modes/game_mode.h"
#include "game/core/scene/destroy_relative.h"
#include "game/core/scene/follow_rotation.h"
#include "game/core/scene/model_visable_ctrl.h"
#include "game/core/scene/rotate_scene_object.h"
#include "game/core/scene/set_init.h"
#include "game/core/scene/transform_bind.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using namespace Zarn;

// Each case gets a new wing, which starts at the origin without rotation, so a part that is not
// bound stays recognisably different from the leader.
TEST_F(SceneTest, TransformBindCopiesWhatItIsTold) {
    GameObject& leader = GameObject::Create("Leader");
    struct Case {
        BindType type;
        bool position;
        bool rotation;
    };
    for (const Case c : {Case{BindType::Both, true, true}, Case{BindType::Rotation, false, true},
                         Case{BindType::Position, true, false}, Case{BindType::None, false, false}}) {
        GameObject& wing = GameObject::Create("Wing");
        auto& bind = wing.AddComponent<TransformBind>();
        bind.bindTrans = &leader.GetTransform();
        bind.bindType = c.type;
        // Counting starts at 1 because at 0 the leader would have no rotation and would match an
        // unbound wing. Moving the leader on each pass shows that the copy is repeated and not
        // made once.
        for (int i = 1; i <= 3; ++i) {
            leader.GetTransform().SetPosition({float(i), 0.0f, 5.0f});
            leader.GetTransform().SetRotation(Quaternion::Euler(0.0f, 10.0f * float(i), 0.0f));
            Frame();
            EXPECT_EQ(wing.GetTransform().GetPosition() == leader.GetTransform().GetPosition(), c.position);
            EXPECT_EQ(Quaternion::NearlyEqual(wing.GetTransform().GetRotation(), leader.GetTransform().GetRotation()),
                      c.rotation);
        }
    }
}

TEST_F(SceneTest, RotateSceneObjectTurnsInGameTime) {
    GameObject& fan = GameObject::Create("Fan");
    auto& rotate = fan.AddComponent<RotateSceneObject>();
    rotate.forward = {0.0f, 2.0f, 0.0f};
    // One frame runs before the start angle is read, so the first update is not part of the
    // measurement. Ten frames of 0.1 then make one second, in which a setting of 2 turns the fan
    // by 20 degrees.
    Frame(0.1);
    const float start = fan.GetTransform().GetLocalEulerAngles().y;
    Frames(10, 0.1);
    EXPECT_NEAR(fan.GetTransform().GetLocalEulerAngles().y - start, 20.0f, 0.05f);

    // With game time stopped the frames still run but the angle must stay. The scale is global and
    // is put back to 1 at the end.
    engine::Time::SetTimeScale(0.0f);
    Frames(10, 0.1);
    EXPECT_NEAR(fan.GetTransform().GetLocalEulerAngles().y - start, 20.0f, 0.05f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SceneTest, FollowRotationKeepsIgnoredAxes) {
    GameObject& target = GameObject::Create("Target");
    GameObject& follower = GameObject::Create("Follower");
    auto& follow = follower.AddComponent<FollowRotation>();
    follow.target = &target.GetTransform();
    follow.follower = &follower.GetTransform();
    // The follower keeps its own 30 about y while x and z are taken from the target, so the
    // target's 80 must not show up.
    follow.ignoreAngleY = true;
    follower.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    target.GetTransform().SetEulerAngles({20.0f, 80.0f, 10.0f});
    Frame();
    const Vector3 angles = follower.GetTransform().GetEulerAngles();
    EXPECT_NEAR(angles.x, 20.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 10.0f, 1e-3f);
}

TEST_F(SceneTest, SetInitRestoresOnFirstFrameAndWhenSwitchedOff) {
    GameObject& star = GameObject::Create("Star");
    auto& scale = star.AddComponent<SetInitScale>();
    scale.initScale = {2.0f, 2.0f, 2.0f};
    auto& position = star.AddComponent<SetInitLocalPosition>();
    position.localPotion = {0.0f, 5.0f, 0.0f};
    Frame();
    EXPECT_EQ(star.GetTransform().GetLocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(star.GetTransform().GetLocalPosition(), Vector3(0.0f, 5.0f, 0.0f));

    star.GetTransform().SetLocalScale({7.0f, 7.0f, 7.0f}); // an animation grew it
    star.GetTransform().SetLocalPosition({1.0f, 1.0f, 1.0f});
    // Switching the object off is what triggers the restore. No frame runs between these calls and
    // the checks, so the values cannot come from a later update.
    star.SetActive(false);
    star.SetActive(true);
    EXPECT_EQ(star.GetTransform().GetLocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(star.GetTransform().GetLocalPosition(), Vector3(0.0f, 5.0f, 0.0f));
}

TEST_F(SceneTest, DestroyRelativeSwitchesSurvivingCompanionsOff) {
    GameObject& host = GameObject::Create("Host");
    GameObject& gone = GameObject::Create("Gone");
    GameObject& shadow = GameObject::Create("Shadow");
    auto& relative = host.AddComponent<DestroyRelative>();
    // The list mixes an object that will be destroyed, a null and a live one; the first two must
    // be passed over without stopping the walk to the third.
    relative.relativeObjs = {&gone, nullptr, &shadow};
    engine::Object::DestroyImmediate(&gone);
    // Destroy takes effect with the frame, unlike DestroyImmediate above, so the frame has to run
    // before the shadow is checked.
    engine::Object::Destroy(&host);
    Frame();
    EXPECT_FALSE(shadow.IsActiveSelf());
    EXPECT_TRUE(engine::Object::IsLive(&shadow)) << "companions are switched off, not destroyed";
}

// An object shows when being listed and the invert flag differ. An empty list therefore means
// nowhere without invert and everywhere with it, and a listed mode with invert set, as in the last
// case, is hidden.
TEST(ModelVisableCtrlTest, ShowsInListedModesOrAllOthers) {
    struct Case {
        std::vector<GameMode> modes;
        bool invert;
        GameMode mode;
        bool shows;
    };
    const Case cases[] = {
        {{}, true, GameMode::Map_Boss, true},
        {{}, false, GameMode::PVP_1v1, false},
        {{GameMode::PVP_1v1, GameMode::PVP_2v2, GameMode::PVP_4v4}, false, GameMode::PVP_2v2, true},
        {{GameMode::PVP_1v1, GameMode::PVP_2v2, GameMode::PVP_4v4}, false, GameMode::Territory, false},
        {{GameMode::PVP_1v1}, true, GameMode::PVP_1v1, false},
    };
    for (const Case& c : cases) {
        ModelVisableCtrl ctrl;
        ctrl.displayInGameModes = c.modes;
        ctrl.invert = c.invert;
        EXPECT_EQ(ctrl.ShowsIn(c.mode), c.shows) << static_cast<int>(c.mode);
    }
}

} // namespace

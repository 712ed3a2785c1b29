/*
 * Plays small clips on a root object with one child and checks the sampled positions, listener
 * fields, events and finish callbacks after frames of chosen length. The fixture builds the
 * objects and FlapClip the common clip; its curves are straight lines, so expected values follow
 * from the elapsed time.
 */
#include "engine/animation/animation_test.h"

#include "engine/animation/animation.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

using namespace engine;
using engine::testing::FlapListener;

namespace {

class AnimationTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Raises the limit on a frame's length so that the long frames below, up to 3 seconds,
        // count in full.
        Time::SetMaximumDeltaTime(10.0f);
        Frame();
        root = &GameObject::Create("Plane");
        GameObject::Create("Flap", &root->GetTransform());
        listener = &root->AddComponent<FlapListener>();
        animation = &root->AddComponent<Animation>();
    }

    // The flap child rises by 2 over a second; the listener's angle goes 0 to 30; a flap event
    // at 0.5 s.
    std::shared_ptr<AnimationClip> FlapClip(WrapMode mode) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "flap";
        clip->wrapMode = mode;
        clip->SetCurve("Flap", ClipProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 2));
        // The empty path means the object that carries the Animation, which is where the listener
        // sits; "Flap" above is a child's path.
        clip->SetFieldCurve("", "FlapListener", "angle", AnimationCurve::Linear(0, 0, 1, 30));
        clip->AddEvent(0.5f, "OnFlap");
        return clip;
    }

    float FlapHeight() const { return root->GetTransform().Find("Flap")->GetLocalPosition().y; }

    GameObject* root = nullptr;
    FlapListener* listener = nullptr;
    Animation* animation = nullptr;
};

// At 0.25 s the height is 0.25 * 2 = 0.5 and the angle 0.25 * 30 = 7.5 in all modes. At 1.25 s
// they part: Once and ClampForever hold the end value 2, though only the latter still plays; Loop
// is back at 0.25 s, height 0.5; PingPong runs backwards at 0.75 s, height 1.5.
TEST_F(AnimationTest, SamplesChildrenAndFieldsUnderEachWrapMode) {
    struct Case {
        WrapMode mode;
        float height; // after 1.25 s
        bool playing;
    };
    for (const Case& c : {Case{WrapMode::Once, 2.0f, false}, Case{WrapMode::Loop, 0.5f, true},
                          Case{WrapMode::PingPong, 1.5f, true}, Case{WrapMode::ClampForever, 2.0f, true}}) {
        animation->AddClip(FlapClip(c.mode));
        ASSERT_TRUE(animation->Play("flap"));
        Frame(0.25);
        EXPECT_NEAR(FlapHeight(), 0.5f, 1e-5f);
        EXPECT_NEAR(listener->angle, 7.5f, 1e-4f);
        Frame(1.0);
        EXPECT_NEAR(FlapHeight(), c.height, 1e-5f) << int(c.mode);
        EXPECT_EQ(animation->IsPlaying("flap"), c.playing) << int(c.mode);
    }
    // Sample poses the object at once, with no frame in between: 0.75 * 2 = 1.5.
    animation->Sample("flap", 0.75f);
    EXPECT_NEAR(FlapHeight(), 1.5f, 1e-5f);
}

TEST_F(AnimationTest, EventsFireOncePerPass) {
    auto clip = FlapClip(WrapMode::Loop);
    clip->AddEvent(0.0f, "OnMark", Value(std::string("start")));
    animation->AddClip(clip);
    animation->Play("flap");
    // An event at time 0 fires within Play itself, before any frame has passed.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"start"});
    Frames(10, 0.25); // 2.5 passes
    // The flap event falls at 0.5, 1.5 and 2.5 s, the last exactly on the final frame; the start
    // event falls at 0, 1 and 2 s.
    EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "flap"), 3);
    EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "start"), 3);
    listener->heard.clear();
    animation->Stop();
    animation->AddClip(FlapClip(WrapMode::Once), "once");
    animation->Play("once");
    Frame(3.0); // one long frame still passes the event once
    EXPECT_EQ(listener->heard, std::vector<std::string>{"flap"});
}

TEST_F(AnimationTest, CrossFadeBlendsAndQueueFollowsCompletion) {
    auto up = FlapClip(WrapMode::ClampForever);
    up->name = "up";
    auto down = std::make_shared<AnimationClip>();
    down->name = "down";
    // Both keys hold -2, so the clip has a length of one second but a constant height.
    down->SetCurve("Flap", ClipProperty::LocalPositionY, AnimationCurve::Linear(0, -2, 1, -2));
    animation->AddClip(up);
    animation->AddClip(down);
    std::vector<std::string> finished;
    animation->onFinished = [&](const std::string& name) { finished.push_back(name); };
    animation->Play("up");
    Frame(1.0);
    EXPECT_FLOAT_EQ(FlapHeight(), 2.0f);
    animation->CrossFade("down", 1.0f);
    Frame(0.5); // half of each
    // Halfway through the one-second fade the weights are equal: 0.5 * 2 + 0.5 * -2 = 0.
    EXPECT_NEAR(FlapHeight(), 0.0f, 1e-5f);
    Frame(0.6);
    EXPECT_FLOAT_EQ(FlapHeight(), -2.0f);
    EXPECT_FALSE(animation->IsPlaying("up"));
    EXPECT_TRUE(animation->PlayQueued("up"));
    Frame(1.0); // "down" ends (Once) ...
    // "up" is absent from the list: being faded out does not count as finishing.
    EXPECT_EQ(finished, std::vector<std::string>{"down"});
    Frame(0.5); // ... and "up" starts
    EXPECT_TRUE(animation->IsPlaying("up"));
    EXPECT_FALSE(animation->Play("missing"));
}

TEST_F(AnimationTest, ActiveCurveSwitchesAPart) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "hide";
    clip->SetCurve("Flap", ClipProperty::Active,
                   AnimationCurve(std::vector<Keyframe>{{0, 1, 0, Mathf::kInfinity}, {0.5f, 0}}));
    animation->AddClip(clip);
    animation->Play("hide");
    GameObject& flap = root->GetTransform().Find("Flap")->GetGameObject();
    EXPECT_TRUE(flap.IsActiveSelf());
    Frame(0.6);
    EXPECT_FALSE(flap.IsActiveSelf());
}

} // namespace

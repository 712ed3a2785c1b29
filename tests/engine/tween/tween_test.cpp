/*
 * Steps single tweens through frames of known length and compares values, states and callback
 * counts with hand-worked results. A tween is made through Tweens, which keeps it running and can
 * also find it by target or id; the returned handle sets easing, loops and callbacks and stays
 * valid to ask after the tween has ended. By default a tween is killed on completion, while a kept
 * one can be restarted or rewound. Time scale, the running tweens and the random source are shared
 * state, so tests and teardown put them back.
 */
#include "engine/base/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class TweenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Time::SetMaximumDeltaTime(10.0f); // long test frames are not cut short
        Frame();                          // the first frame has no time
    }
    void TearDown() override {
        Tweens::Clear();
        // The shake test lends a Random from its own stack; the pointer must not outlast it.
        Tweens::SetRandom(nullptr);
        SceneTest::TearDown();
    }
    Transform& NewTransform() { return GameObject::Create("Moved").GetTransform(); }
};

TEST_F(TweenTest, ValueEndsOnItsEndAndEasesThroughTheMidpoint) {
    struct Case {
        Ease ease;
        float half;
    };
    // The value is ten times the eased midpoint: InCubic gives 0.5 cubed, 0.125, so 1.25.
    // OutBounce at 0.5 is 0.765625, so 7.65625.
    const Case cases[] = {{Ease::Linear, 5.0f},    {Ease::InQuad, 2.5f},   {Ease::OutQuad, 7.5f},
                          {Ease::InOutQuad, 5.0f}, {Ease::InCubic, 1.25f}, {Ease::OutBounce, 7.65625f},
                          {Ease::InOutSine, 5.0f}};
    for (const Case& c : cases) {
        float value = -1.0f;
        Tweens::Between(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })->SetEase(c.ease);
        Frame(0.5);
        EXPECT_NEAR(value, c.half, 1e-4f) << int(c.ease);
        // This goes to 1.1 s, past the end; the value must stop at 10 and not run on.
        Frame(0.6);
        EXPECT_FLOAT_EQ(value, 10.0f) << int(c.ease);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0); // killed when complete
}

TEST_F(TweenTest, CustomCurveAndDelay) {
    float value = 0.0f;
    Tweens::Between(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
        ->SetEase(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f))
        .SetDelay(0.5f);
    Frame(0.4);
    EXPECT_EQ(value, 0.0f); // still waiting
    Frame(0.35);            // 0.25 s into the tween
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, LoopsCountStepsAndYoyoTurnsBack) {
    struct Case {
        LoopMode mode;
        float afterOneAndHalf;
        float end;
    };
    // At 1.5 loops Restart is halfway through a fresh pass, Yoyo halfway back, and Incremental at
    // 10 + 5 = 15. After four loops Yoyo is back at 0 and Incremental has gathered 4 * 10 = 40.
    for (const Case& c : {Case{LoopMode::Restart, 5.0f, 10.0f}, Case{LoopMode::Yoyo, 5.0f, 0.0f},
                          Case{LoopMode::Incremental, 15.0f, 40.0f}}) {
        float value = 0.0f;
        int steps = 0, completions = 0;
        auto tween = Tweens::Between(0.0f, 10.0f, 1.0f, [&](float v) { value = v; });
        tween->SetEase(Ease::Linear).SetLoops(4, c.mode);
        tween->OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
        Frame(1.5);
        EXPECT_NEAR(value, c.afterOneAndHalf, 1e-4f);
        EXPECT_EQ(steps, 1);
        // Three more seconds make 4.5 in total, past the four loops; the overshoot must add
        // neither a step nor a completion.
        Frames(6, 0.5);
        EXPECT_NEAR(value, c.end, 1e-4f);
        EXPECT_EQ(steps, 4);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilled) {
    float value = 0.0f;
    int kills = 0;
    auto tween = Tweens::Between(0.0f, 1.0f, 0.5f, [&](float v) { value = v; });
    tween->SetEase(Ease::Linear).SetLoops(Tween::kInfiniteLoops, LoopMode::Yoyo).OnKill([&] { ++kills; });
    Frames(41, 0.25); // 20.5 loops
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_EQ(tween->CompletedLoops(), 20);
    // Twenty finished loops is an even number, so the half loop runs forward from 0 to 0.5.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    tween->Kill();
    // The second kill is ignored, so OnKill is not called twice.
    tween->Kill();
    EXPECT_EQ(kills, 1);
    Frame(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KeptTweenRestartsAndRewinds) {
    Transform& t = NewTransform();
    auto tween = Tweens::Scale(t, Vector3{2, 2, 2}, 1.0f);
    tween->SetKept().SetEase(Ease::Linear);
    Frame(1.0);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(t.GetLocalScale(), Vector3(2, 2, 2));
    tween->Restart();
    EXPECT_EQ(t.GetLocalScale(), Vector3(1, 1, 1)); // replays from the start it read first
    Frame(0.5);
    EXPECT_NEAR(t.GetLocalScale().x, 1.5f, 1e-5f);
    tween->Rewind();
    // Unlike Restart, Rewind leaves the tween standing at its start: half a second later the scale
    // is still 1.
    Frame(0.5);
    EXPECT_EQ(t.GetLocalScale(), Vector3(1, 1, 1));
    tween->Complete();
    EXPECT_EQ(t.GetLocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(tween->IsActive());
}

TEST_F(TweenTest, PauseCompleteAndKillWithCompletion) {
    float value = 0.0f;
    int completions = 0;
    auto tween = Tweens::Between(0.0f, 4.0f, 1.0f, [&](float v) { value = v; });
    tween->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frame(0.25);
    tween->Pause();
    Frame(0.5);
    // The 0.5 s spent paused does not count: 0.25 s of 1 s on the way to 4 is 1.
    EXPECT_FLOAT_EQ(value, 1.0f);
    tween->Play();
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // With true the tween jumps to its end value and reports completion before it dies.
    tween->Kill(true);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
    tween->Restart(); // a killed tween ignores every call
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTheGameIsPaused) {
    Transform& scaled = NewTransform();
    Transform& real = NewTransform();
    Time::SetTimeScale(0.00001f);
    Tweens::LocalMove(scaled, Vector3{10, 0, 0}, 1.0f);
    Tweens::LocalMove(real, Vector3{10, 0, 0}, 1.0f)->SetUnscaled();
    // 1.25 s of real time finishes the unscaled move, while the scaled one sees about 0.0000125 s.
    Frames(5, 0.25);
    EXPECT_LT(scaled.GetLocalPosition().x, 0.01f);
    EXPECT_FLOAT_EQ(real.GetLocalPosition().x, 10.0f);
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, TweenDiesWithItsObject) {
    Transform& t = NewTransform();
    int callbacks = 0;
    auto tween = Tweens::LocalMove(t, Vector3{1, 2, 3}, 1.0f);
    // Updates and the kill share one counter, so after the first frame's update just one more call
    // of either kind may follow.
    tween->OnUpdate([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Frame(0.25);
    EXPECT_EQ(callbacks, 1);
    Object::Destroy(&t.GetGameObject()); // at the end of the next frame, which still moves it
    Frames(3, 0.25);                     // then its memory is gone: the setter must not run
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ReachedByTargetAndId) {
    Transform& a = NewTransform();
    Transform& b = NewTransform();
    Tweens::LocalMove(a, Vector3{1, 0, 0}, 1.0f);
    Tweens::Scale(a, Vector3{2, 2, 2}, 1.0f);
    Tweens::LocalMove(b, Vector3{1, 0, 0}, 1.0f)->SetId("VSText");
    // The return value is the number of tweens reached; b's tween belongs to another object and
    // keeps playing.
    EXPECT_EQ(Tweens::Pause(a.GetGameObject()), 2); // an object reaches its transform's tweens
    Frame(0.5);
    EXPECT_EQ(a.GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(Tweens::PlayingCount(), 1);
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_EQ(Tweens::Restart("VSText"), 1);
    // Restarting by id resets the position straight away, before the next frame.
    EXPECT_EQ(b.GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(Tweens::Kill("VSText", true), 1);
    EXPECT_EQ(b.GetLocalPosition(), Vector3(1, 0, 0));
    Tweens::Between(0.0f, 1.0f, 1.0f, [](float) {});
    Tweens::Clear();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessAskedForAll) {
    Transform& t = NewTransform();
    // From 350 to 10 the short way is 20 degrees through 360, so halfway the angle is 0. The long
    // way would pass 180.
    t.SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(t, Vector3{0, 0, 10}, 1.0f)->SetEase(Ease::Linear);
    Frame(0.5);
    EXPECT_NEAR(t.GetLocalEulerAngles().z, 0.0f, 1e-3f);
    Frame(0.5);
    // Full keeps 720 as an end value instead of folding it to 0. Two whole turns about y end where
    // they began, so the final rotation equals (0, 0, 10).
    auto full = Tweens::LocalRotate(t, Vector3{0, 720, 10}, 1.0f, RotateMode::Full);
    full->SetEase(Ease::Linear);
    Frame(0.25);
    EXPECT_NEAR(full->EndValue().y, 720.0f, 1e-3f);
    Frame(0.75);
    EXPECT_TRUE(Quaternion::NearlyEqual(t.GetLocalRotation(), Quaternion::Euler(0, 0, 10)));
}

TEST_F(TweenTest, ShakeStaysWithinItsAmountFadesAndEndsWhereItBegan) {
    // A fixed seed makes the offsets the same on each run, so the thresholds below cannot pass or
    // fail by chance.
    Random random(7);
    Tweens::SetRandom(&random);
    Transform& t = NewTransform();
    t.SetLocalPosition({5, 5, 5});
    const Vector3 amount{2, 0.5f, 0};
    auto shake = Tweens::ShakePosition(t, 1.0f, amount, 20);
    float early = 0.0f, late = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Frame(0.01);
        const Vector3 offset = t.GetLocalPosition() - Vector3{5, 5, 5};
        ASSERT_LE(std::abs(offset.x), amount.x + 1e-5f);
        ASSERT_LE(std::abs(offset.y), amount.y + 1e-5f);
        // An axis with amount 0 must not move at all.
        ASSERT_EQ(offset.z, 0.0f);
        (i < 30 ? early : late) = std::max(i < 30 ? early : late, std::abs(offset.x));
    }
    // early is the largest x offset of the first 30 frames, late that of the other 70.
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, early * 0.8f); // dying away
    // A hundred steps of 0.01 may add up to slightly less than 1 s, so one more frame makes sure
    // that the shake is over.
    Frame(0.01);
    EXPECT_EQ(t.GetLocalPosition(), Vector3(5, 5, 5));
    EXPECT_FALSE(shake->IsActive());
}

TEST_F(TweenTest, EndlessUnscaledShakeWithCompletionOnKill) {
    Transform& t = NewTransform();
    int completions = 0;
    auto shake = Tweens::ShakePosition(t, 0.5f, Vector3{1, 1, 1}, 10, 90.0f, false);
    shake->SetLoops(Tween::kInfiniteLoops).SetUnscaled().OnComplete([&] { ++completions; });
    Time::SetTimeScale(0.0f);
    Frames(20, 0.1);
    // 2 s of unscaled time at 0.5 s a loop is four loops, although the time scale is zero.
    EXPECT_EQ(shake->CompletedLoops(), 4);
    shake->Kill(true);
    Time::SetTimeScale(1.0f);
    // An endless tween never completes by itself; the one completion comes from Kill(true), which
    // also brings the position back.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Vector3::NearlyEqual(t.GetLocalPosition(), Vector3::Zero()));
}

TEST_F(TweenTest, PunchReturnsAndJumpLands) {
    Transform& t = NewTransform();
    auto punch = Tweens::PunchRotation(t, Vector3{0, 0, 15}, 0.4f);
    float peak = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Frame(0.01);
        // Euler angles may read a swing to -10 as 350, which would spoil a plain maximum;
        // DeltaAngle turns it back into -10.
        peak = std::max(peak, Mathf::DeltaAngle(0.0f, t.GetLocalEulerAngles().z));
    }
    EXPECT_NEAR(peak, 15.0f, 1.0f);
    EXPECT_TRUE(Quaternion::NearlyEqual(t.GetLocalRotation(), Quaternion::Identity()));

    float highest = 0.0f;
    // Two hops in 1 s last 0.5 s each, so steps of 0.125 land exactly on the peaks at 0.25 and
    // 0.75 and on the ground at 0.5. Ten steps go to 1.25 s, past the landing.
    Tweens::Jump(t, Vector3{10, 0, 0}, 3.0f, 2, 1.0f);
    for (int i = 0; i < 10; ++i) {
        Frame(0.125);
        highest = std::max(highest, t.GetPosition().y);
        if (i == 3) // halfway: between two hops, on the ground
            EXPECT_NEAR(t.GetPosition().y, 0.0f, 1e-4f);
    }
    EXPECT_NEAR(highest, 3.0f, 1e-4f);
    EXPECT_EQ(t.GetPosition(), Vector3(10, 0, 0));
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    float value = 0.0f;
    Tweens::Between(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })->SetEase(Ease::Linear).OnUpdate([] {
        throw ArgumentError("bad step");
    });
    Frame(0.5);
    Frame(0.5);
    // The callback throws on update, yet the value still reaches its end: the exception is caught
    // and logged, and does not stop the tween or escape from Frame.
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "bad step"));
}

} // namespace

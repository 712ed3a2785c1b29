/*
 * Steps frames of a chosen length to test Extensions::Play, a routine that plays a clip on an
 * Animation and then calls back. Time comes from the frames the test runs, and the completions
 * counter records the callback. Play follows either game time, which pausing all but stops, or
 * real time. The last test goes through the static entry point, which is given no runner and is
 * also called from a script.
 */
#include "engine/animation/animation.h"
#include "engine/base/errors.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/script_state.h"
#include "game/core/extensions/extension_static.h"
#include "game/core/extensions/transform_extensions.h"
#include "game/core/time/routine_runner.h"
#include "game/core/time/time_ex.h"

#include <gtest/gtest.h>

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using engine::WrapMode;

// A plane whose clip slides it from x 0 to x 10 over one second, and a runner to play it on.
class AnimationPlay : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        runner = &GameObject::Create("Runner").AddComponent<Zarn::Routine_Runner>();
        GameObject& plane = GameObject::Create("Plane");
        animation = &plane.AddComponent<Animation>();
        animation->AddClip(Slide("slide", WrapMode::Once));
        animation->AddClip(Slide("spin", WrapMode::Loop));
        Frame(kStep); // the first frame has no game time
    }
    void TearDown() override {
        // The pause outlasts a test, so it is lifted here even if an expectation failed.
        Zarn::TimeEx::ResumeTime();
        SceneTest::TearDown();
    }

    // The curve runs from 0 at 0 s to 10 at 1 s, so x is ten times the clip's time: 0.5 s puts the
    // plane at 5.
    static std::shared_ptr<AnimationClip> Slide(std::string name, WrapMode mode) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = std::move(name);
        clip->wrapMode = mode;
        clip->SetCurve("", engine::ClipProperty::LocalPositionX, engine::AnimationCurve::Linear(0, 0, 1, 10));
        return clip;
    }

    float X() const { return animation->GetTransform().GetLocalPosition().x; }

    // The callback writes to this fixture, so it may run only while the test is alive.
    engine::Delegate<void()> Count() {
        return [this] { ++completions; };
    }

    // Frames of 1/8 s until the count moves or `limit` frames have run; the number run.
    int FramesUntilComplete(int limit) {
        // The count must be 0 on entry; otherwise the first frame is reported as the one that
        // completed.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame(kStep);
            if (completions > 0)
                return frame;
        }
        return -1;
    }

    // An eighth of a second is exact in binary, so eight frames add up to the clip's one second
    // without rounding.
    static constexpr double kStep = 0.125;

    Zarn::Routine_Runner* runner = nullptr;
    Animation* animation = nullptr;
    int completions = 0;
};

// Paused means a time scale of 0.00001: game time hardly moves, real time does.
TEST_F(AnimationPlay, GameTimeStopsWhilePausedRealTimeDoesNot) {
    struct Case {
        bool useTimeScale;
        bool paused;
        int framesToComplete; // -1: not within 30 frames
    };
    // The clip takes eight frames. Game time calls back one frame later, real time two frames
    // later. In the last row 30 paused frames amount to 3.75 s x 0.00001 of game time, far short
    // of the end.
    for (const Case c : {Case{true, false, 9}, Case{false, false, 10}, Case{false, true, 10}, Case{true, true, -1}}) {
        SCOPED_TRACE(testing::Message() << "useTimeScale " << c.useTimeScale << " paused " << c.paused);
        completions = 0;
        if (c.paused)
            Zarn::TimeEx::PauseTime();
        else
            Zarn::TimeEx::ResumeTime();
        runner->StartRoutine(Zarn::Extensions::Play(*animation, "slide", c.useTimeScale, Count()));
        EXPECT_NEAR(X(), 0.0f, 1e-3f); // shown at its start before the first wait
        Frames(4, kStep);
        if (c.framesToComplete > 0)
            EXPECT_NEAR(X(), 5.0f, 1e-3f);
        // Four frames have already run, so a play that completes in frame 9 has 5 to go.
        EXPECT_EQ(FramesUntilComplete(30), c.framesToComplete < 0 ? -1 : c.framesToComplete - 4);
        // The extra frames would expose a second callback or a plane that leaves its end position.
        Frames(20, kStep);
        EXPECT_EQ(completions, c.framesToComplete < 0 ? 0 : 1);
        if (c.framesToComplete > 0)
            EXPECT_NEAR(X(), 10.0f, 1e-3f);
        // In the last row the play is still waiting here, so it has to be stopped by hand.
        runner->StopAllRoutines();
        animation->Stop();
    }
}

TEST_F(AnimationPlay, RealTimeFollowsTheClockNotTheFrameCount) {
    Zarn::TimeEx::PauseTime();
    runner->StartRoutine(Zarn::Extensions::Play(*animation, "slide", false, Count()));
    // Two frames of 0.25 s reach the middle that took four frames of 0.125 s in the test above.
    Frames(2, 0.25);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    Frames(2, 0.25);
    EXPECT_NEAR(X(), 10.0f, 1e-3f);
    Frame(0.25); // the end of the frame that ended it, then one frame more
    EXPECT_EQ(completions, 0);
    Frame(0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationPlay, ALoopingClipInRealTimeNeverEnds) {
    Zarn::TimeEx::PauseTime();
    runner->StartRoutine(Zarn::Extensions::Play(*animation, "spin", false, Count()));
    // 45 frames are 5.625 s, five whole loops and part of a sixth, so x belongs near 6.25; a plane
    // stuck at either end would fail.
    Frames(45, kStep);
    EXPECT_EQ(completions, 0);
    EXPECT_GT(X(), 0.5f);
    EXPECT_LT(X(), 9.5f);
}

// A missing clip is not an error for the caller: the callback still comes, after a single frame,
// and nothing is left playing.
TEST_F(AnimationPlay, AnUnknownClipEndsAfterOneFrame) {
    for (bool useTimeScale : {true, false}) {
        SCOPED_TRACE(useTimeScale);
        completions = 0;
        runner->StartRoutine(Zarn::Extensions::Play(*animation, "loop-the-loop", useTimeScale, Count()));
        EXPECT_EQ(FramesUntilComplete(5), 1);
        EXPECT_FALSE(animation->IsPlaying());
    }
}

TEST_F(AnimationPlay, StoppingTheRunnerSkipsTheCallbackAndLosingTheAnimationEndsThePlay) {
    runner->StartRoutine(Zarn::Extensions::Play(*animation, "slide", true, Count()));
    Frames(3, kStep);
    // The routine lives on the runner and goes with it. The 20 frames run past the clip's end, so
    // a surviving routine would have called back.
    engine::Object::Destroy(runner);
    Frames(20, kStep);
    EXPECT_EQ(completions, 0);

    for (bool useTimeScale : {true, false}) {
        SCOPED_TRACE(useTimeScale);
        completions = 0;
        runner = &GameObject::Create("Runner").AddComponent<Zarn::Routine_Runner>();
        runner->StartRoutine(Zarn::Extensions::Play(*animation, "slide", useTimeScale, Count()));
        Frames(3, kStep);
        engine::Object::DestroyImmediate(&animation->GetGameObject());
        // Losing the animation counts as an end, so the callback does come, in the second frame on
        // either clock.
        EXPECT_EQ(FramesUntilComplete(5), 2);
        // The old plane is gone, so the next round needs a new one with the clip added again.
        animation = &GameObject::Create("Plane").AddComponent<Animation>();
        animation->AddClip(Slide("slide", WrapMode::Once));
    }
}

TEST_F(AnimationPlay, StaticPlayNeedsARunnerAndCallsBackOnce) {
    engine::Object::DestroyImmediate(&runner->GetGameObject());
    EXPECT_THROW(Zarn::Extensionstatic::AnimationPlayCallThreeMeth(animation, "slide", true, Count()),
                 engine::InvalidOperationError);
    // The failed call must not have started the clip.
    EXPECT_FALSE(animation->IsPlaying());

    // The entry point finds this runner by itself; the calls below do not pass it.
    GameObject::Create("Runner").AddComponent<Zarn::Routine_Runner>();
    EXPECT_THROW(Zarn::Extensionstatic::AnimationPlayCallThreeMeth(nullptr, "slide", true, Count()),
                 engine::NullReferenceError);
    // The callback is optional; 15 frames are 1.875 s, enough for the clip to end without one.
    Zarn::Extensionstatic::AnimationPlayCallThreeMeth(animation, "slide", false, nullptr);
    Frames(15, kStep);
    EXPECT_NEAR(X(), 10.0f, 1e-3f);

    // Scripts in the game's namespace call the same player, with a script function to call back.
    engine::ScriptState script;
    // The script state has to live through the frames below, since the callback is one of its
    // functions.
    script.SetGlobal("plane", engine::ToValue(animation));
    script.Run("ended = 0; host.type('Zarn::AnimationExt').AnimationPlayCallThreeMeth(plane, 'slide', true, "
               "function() ended = ended + 1 end)");
    Frames(30, kStep);
    EXPECT_EQ(script.Run("return ended"), engine::Value(std::int64_t{1}));
}

} // namespace

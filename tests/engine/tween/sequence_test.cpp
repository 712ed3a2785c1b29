/*
 * Drives tween sequences frame by frame and checks when their parts start, what values they leave
 * and in which order callbacks fire. The Step helper builds the parts: linear tweens from 0 to 1
 * that write through a pointer and note their start and end in a shared log. The sequence takes
 * these over before they have played, and advancing the frame moves it along its timeline.
 */
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class SequenceTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Raised so that a single long frame, such as 1.25 s, counts in full.
        Time::SetMaximumDeltaTime(10.0f);
        Frame();
    }
    void TearDown() override {
        // Tweens hold pointers to a test's locals and to the fixture's log, so they are dropped
        // before the scene goes.
        Tweens::Clear();
        SceneTest::TearDown();
    }

    // The value must outlive the tween, which writes through the pointer at each update.
    std::shared_ptr<Tween> Step(const char* name, float duration, float delay, float* value) {
        auto tween = Tweens::Between(0.0f, 1.0f, duration, [value](float v) { *value = v; });
        tween->SetEase(Ease::Linear).SetDelay(delay);
        tween->OnStart([this, name] { log.push_back(std::string(name) + " start"); });
        tween->OnComplete([this, name] { log.push_back(std::string(name) + " end"); });
        return tween;
    }

    std::vector<std::string> log;
};

TEST_F(SequenceTest, JoinedDelaysAddUp) {
    struct Case {
        float firstDelay, secondDelay, secondStart, length;
    };
    // In the second case b's start is 0.1 + 0.1 = 0.2 and the length 0.2 + 0.2 = 0.4. The first
    // frame goes to 0.3, halfway through b, and the next covers the remaining 0.1.
    for (const Case& c : {Case{0.0f, 0.1f, 0.1f, 0.3f}, Case{0.1f, 0.1f, 0.2f, 0.4f}}) {
        float a = 0.0f, b = 0.0f;
        auto sequence = Tweens::NewSequence();
        sequence->Join(Step("a", 0.2f, c.firstDelay, &a)).Join(Step("b", 0.2f, c.secondDelay, &b));
        EXPECT_FLOAT_EQ(sequence->Duration(), c.length);
        Frame(c.secondStart + 0.1f);
        EXPECT_NEAR(b, 0.5f, 1e-4f);
        EXPECT_TRUE(sequence->IsPlaying());
        Frame(c.length - c.secondStart - 0.1f);
        EXPECT_FALSE(sequence->IsActive());
        EXPECT_EQ(b, 1.0f);
    }
}

TEST_F(SequenceTest, AppendIntervalsAndCallsRunInOrder) {
    float a = 0.0f, b = 0.0f;
    auto sequence = Tweens::NewSequence();
    sequence->AppendCallback([this] { log.push_back("call 0"); });
    sequence->Append(Step("a", 0.5f, 0.0f, &a));
    sequence->AppendInterval(0.25f);
    sequence->AppendCallback([this] { log.push_back("call 0.75"); });
    sequence->Append(Step("b", 0.5f, 0.25f, &b)); // starts at 1.0
    // Inserted at an absolute time, it shifts nothing and runs before the 0.75 call that was added
    // earlier.
    sequence->InsertCallback(0.6f, [this] { log.push_back("call 0.6"); });
    sequence->OnComplete([this] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
    // Fifteen steps of 0.1 reach the full 1.5: a ends at 0.5, the interval runs to 0.75, and b's
    // delay holds it until 1.0.
    Frames(15, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"call 0", "a start", "a end", "call 0.6", "call 0.75", "b start", "b end",
                                             "done"}));
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, KeptSequenceRestartsFromStartValuesAndCompletesEarly) {
    float a = 0.0f, b = 0.0f;
    int calls = 0;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Step("a", 0.5f, 0.0f, &a)).Append(Step("b", 0.5f, 0.0f, &b));
    sequence->InsertCallback(0.0f, [&] { ++calls; });
    // Kept, it stays usable after completing; unscaled, it ignores the tiny time scale set next.
    sequence->SetKept().SetUnscaled();
    Time::SetTimeScale(0.00001f);
    Frames(12, 0.1);
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    sequence->Restart();
    // Restart puts both values back at once, without waiting for a frame.
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    Frame(0.25);
    // The callback at time 0 runs again on the replay.
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    sequence->Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_TRUE(sequence->IsActive());
    sequence->Kill();
    Time::SetTimeScale(1.0f);
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwards) {
    float a = 0.0f;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Step("a", 1.0f, 0.0f, &a));
    sequence->SetLoops(2, LoopMode::Yoyo);
    Frame(1.25);
    // One loop forward, then 0.25 back: 1 - 0.25 = 0.75. The second loop ends at the start value.
    EXPECT_NEAR(a, 0.75f, 1e-4f);
    Frame(0.75);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, RunningTweenCannotJoin) {
    float a = 0.0f;
    auto running = Step("a", 1.0f, 0.0f, &a);
    Frame(0.1);
    auto sequence = Tweens::NewSequence();
    sequence->Append(running);
    // A tween that is already playing is refused, and carries on by itself.
    EXPECT_TRUE(sequence->IsEmpty());
    EXPECT_TRUE(running->IsPlaying());
}

} // namespace

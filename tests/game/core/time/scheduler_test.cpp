/*
 * Exercises a scheduler whose entries are repeating, one-shot or per-frame, each counting down in
 * game or real time. Entries are found again by their action, so tests that pause, resume or
 * remove one keep the Action in a variable. A pass runs once a frame from the newest entry to the
 * oldest, and several tests change the list or throw in the middle of it.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/core/time/scheduler.h"

#include "engine/scene/scene_fixture.h"

#include <string>
#include <vector>

namespace Zarn {
namespace {

using Action = Scheduler::Action;

class SchedulerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scheduler = Scheduler::InstAC();
        Frame(); // the first frame has no delta of its own
    }
    /// An action that notes its name each time it runs.
    Action Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }

    Scheduler* scheduler = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SchedulerTest, RepeatsInGameTimeOrRealTime) {
    // Arguments are the first delay, the interval and whether to count real time.
    scheduler->Run(Note("scaled"), 0.0f, 1.0f, false);
    scheduler->Run(Note("real"), 0.0f, 1.0f, true);
    Frame(0.1);
    EXPECT_EQ(Count("scaled"), 1) << "a delay of 0 fires on the first pass";
    Frames(10, 0.1);
    EXPECT_EQ(Count("scaled"), 2);

    engine::Time::SetTimeScale(0.00001f);
    // 3 s of real time bring three more firings, 2 + 3 = 5, while the scaled entry gains almost
    // nothing.
    Frames(30, 0.1);
    EXPECT_EQ(Count("scaled"), 2) << "paused game time hardly moves";
    EXPECT_EQ(Count("real"), 5);
}

TEST_F(SchedulerTest, AShortIntervalFiresOncePerFrameAndRestartsWhole) {
    scheduler->Run(Note("fast"), 0.1f, 0.1f, true);
    // The frame spans the 0.1 s delay more than twice but fires once, and the 0.15 s left over is
    // not carried on. The next firing needs another full 0.1 s, which the two 0.05 s frames
    // supply.
    Frame(0.25);
    EXPECT_EQ(Count("fast"), 1);
    Frame(0.05);
    EXPECT_EQ(Count("fast"), 1) << "the countdown restarted at the full interval";
    Frame(0.05);
    EXPECT_EQ(Count("fast"), 2);
}

TEST_F(SchedulerTest, PausedCountdownStandsStill) {
    const Action action = Note("a");
    scheduler->RunOnce(action, 1.0f, true);
    // 0.6 s are used up, the 2 s of pause do not count, then 0.3 s bring it to 0.9 and 0.2 s more
    // pass the 1 s mark.
    Frames(6, 0.1);
    scheduler->Pause(action);
    Frames(20, 0.1);
    EXPECT_EQ(Count("a"), 0);
    scheduler->Resume(action);
    Frames(3, 0.1);
    EXPECT_EQ(Count("a"), 0);
    Frames(2, 0.1);
    EXPECT_EQ(Count("a"), 1);
    EXPECT_FALSE(scheduler->IsHaveAction(action)) << "a fired one-shot is gone";
}

TEST_F(SchedulerTest, DuplicatesAnswerByTheirEarliestRegistration) {
    const Action action = Note("dup");
    scheduler->RunOnce(action, 0.0f, true);
    scheduler->RunUpdate(action);
    // Removes only the first of the two entries, the one-shot. Were it still there, three frames
    // would give four calls.
    scheduler->Unschedule(action);
    EXPECT_TRUE(scheduler->IsHaveAction(action));
    Frames(3);
    EXPECT_EQ(Count("dup"), 3) << "the per-frame entry stayed";
}

TEST_F(SchedulerTest, DueEntriesRunNewestFirst) {
    scheduler->RunOnce(Note("older"), 0.0f, true);
    scheduler->RunOnce(Note("newer"), 0.0f, true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"newer", "older"}));
}

TEST_F(SchedulerTest, UnscheduleAllInsideAnActionEndsThePass) {
    scheduler->RunUpdate(Note("older"));
    scheduler->RunUpdate([this] {
        calls.push_back("clear");
        // Called from the newest entry, so "older" is still to come in this pass. It must not run,
        // and the second frame finds nothing left.
        scheduler->UnscheduleAll();
    });
    Frames(2);
    EXPECT_EQ(calls, std::vector<std::string>{"clear"});
}

TEST_F(SchedulerTest, AFailingActionIsLoggedKeepsItsRhythmAndTheOthersRun) {
    // Added first, so it runs after the failing entry and shows that the pass goes on past the
    // exception.
    scheduler->Run(Note("older"), 0.0f, 1.0f, true);
    scheduler->Run([] { throw engine::InvalidOperationError("action failed"); }, 0.0f, 1.0f, true);
    engine::LogCapture log;
    Frame(0.1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "action failed"), 1);
    EXPECT_EQ(Count("older"), 1);
    // The failing entry's countdown restarts as usual: it fires at 0.1 s, is silent at 0.6 s and
    // fires again by 1.1 s.
    Frames(5, 0.1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "action failed"), 1) << "not every frame";
    Frames(5, 0.1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "action failed"), 2);
    EXPECT_EQ(Count("older"), 2);
}

TEST_F(SchedulerTest, EachEntryRunsAtMostOncePerPass) {
    const Action oldest = Note("oldest");
    scheduler->RunUpdate(oldest);
    scheduler->RunUpdate(Note("middle"));
    scheduler->RunUpdate([this, oldest] {
        calls.push_back("remover");
        // Removing the oldest entry shifts those after it while the pass is running. "middle" must
        // still run exactly once, and "oldest" not at all.
        scheduler->Unschedule(oldest);
    });
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "middle"}));
}

TEST_F(SchedulerTest, AnEntryAddedDuringAPassWaitsForTheNextFrame) {
    scheduler->RunOnce(
        [this] {
            calls.push_back("first");
            // Even with no delay the new entry is left out of the running pass, unlike a call
            // queued inside an Invoker callback.
            scheduler->RunOnce(Note("added"), 0.0f, true);
        },
        0.0f, true);
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Frame();
    EXPECT_EQ(Count("added"), 1);
}

TEST_F(SchedulerTest, SurvivesSceneLoadsUnderItsOwnName) {
    EXPECT_EQ(scheduler->GetName(), "Scheduler");
    EXPECT_FALSE(scheduler->IsHaveAction(nullptr));
}

} // namespace
} // namespace Zarn

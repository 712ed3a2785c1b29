/*
 * Checks when the engine calls component hooks and what happens when components destroy, disable,
 * throw or quit in the middle of them. Small component types append words to one shared list or
 * count their frames. The tests then drive the engine frame by frame through the fixture and
 * compare the list with the expected sequence. Lookups and references are tested as well, after
 * components and objects have been destroyed, cloned or replaced.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the component types below, so entries from different objects land in one list in the
// order they happened. It outlives the engine of a single test, which is why SetUp empties it.
std::vector<std::string> gCalls;

/// Records every hook it gets.
class Recorder : public Component {
protected:
    void OnObjectCreated() override { gCalls.push_back("created"); }
    void OnEnabled() override { gCalls.push_back("enabled"); }
    void OnFirstFrame() override { gCalls.push_back("first"); }
    void OnFixedStep() override { gCalls.push_back("fixed"); }
    void OnFrame() override { gCalls.push_back("frame"); }
    void OnLateFrame() override { gCalls.push_back("late"); }
    void OnEndOfFrame() override { gCalls.push_back("end"); }
    void OnDisabled() override { gCalls.push_back("disabled"); }
    void OnObjectDestroyed() override { gCalls.push_back("destroyed"); }
};

/// Destroys its own object from inside its frame hook and then keeps using itself.
class SelfDestroyer : public Component {
public:
    // Chooses between destruction on the spot and destruction at the end of the frame. The test
    // sets it after AddComponent, before the first frame runs.
    bool immediate = false;
    int framesAfter = 0;

protected:
    void OnFrame() override {
        if (immediate)
            DestroyImmediate(&GetGameObject());
        else
            Destroy(&GetGameObject());
        ++framesAfter; // its memory is still there
        gCalls.push_back("after destroy " + GetName());
    }
    void OnObjectDestroyed() override { gCalls.push_back("destroyed"); }
};

class Thrower : public Component {
protected:
    // The message, the object's name, the type's name and the hook's name are all looked for in
    // the log by the test that uses this.
    void OnFrame() override { throw NullReferenceError("no plane"); }
};

class Counter : public Component {
public:
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
};

// Overrides no hook. It serves as something to search for and as an object with nothing to do in a
// frame.
class Idle : public Component {};

/// Quits the engine from its frame hook, as a quit button does.
class Quitter : public Component {
protected:
    void OnFrame() override {
        // Quit only makes a request here: the hook goes on to its next line, and the other objects
        // still get their frame.
        Engine::Current()->Quit();
        gCalls.push_back(GetName() + " asked to quit");
    }
    void OnQuit() override { gCalls.push_back("quit"); }
    void OnObjectDestroyed() override { gCalls.push_back(GetName() + " destroyed"); }
};

/// In its destruction hook reads its own place and searches the scene, as a page's dismissal does.
class Searcher : public Component {
protected:
    void OnObjectDestroyed() override {
        gCalls.push_back(GetTransform().GetParent() != nullptr ? GetName() + " has a parent"
                                                               : GetName() + " is a root");
        gCalls.push_back(std::to_string(Object::FindObjectsOfType<Idle>().size()) + " idle left");
    }
};

class FrameNoter : public Component {
protected:
    void OnFrame() override { gCalls.push_back(GetName() + " frame"); }
};

} // namespace

class ComponentTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        gCalls.clear();
    }
};

TEST_F(ComponentTest, HooksRunInTheirFixedOrder) {
    GameObject& object = GameObject::Create("Plane");
    object.AddComponent<Recorder>();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"created", "enabled"}));
    gCalls.clear();
    Frame(0.02);
    // The first frame has no elapsed time, so no fixed step yet.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first", "frame", "late", "end"}));
    gCalls.clear();
    // The second frame brings 0.02 s, which is exactly one fixed step, and "first" does not come
    // again.
    Frame(0.02);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"fixed", "frame", "late", "end"}));
    gCalls.clear();
    Object::Destroy(&object);
    EXPECT_TRUE(gCalls.empty()); // deferred to the end of the frame
    // With no time passing there is no fixed step in the list. The object still gets the whole of
    // its last frame before it is disabled and then destroyed.
    Frame(0.0);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"frame", "late", "end", "disabled", "destroyed"}));
}

TEST_F(ComponentTest, DestructionHooksStillReachTheirTransformAndSearchTheScene) {
    // A rig whose first child goes before the searcher, which sits deeper in a later child.
    GameObject& rig = GameObject::Create("Rig");
    GameObject& early = GameObject::Create("Early", &rig.GetTransform());
    early.AddComponent<Idle>();
    GameObject& holder = GameObject::Create("Holder", &rig.GetTransform());
    GameObject::Create("Searcher", &holder.GetTransform()).AddComponent<Searcher>();
    // Stands outside the rig and so survives it. This is the one idle component the searcher must
    // still count, while the one on Early must already be left out.
    GameObject::Create("Elsewhere").AddComponent<Idle>();
    Frame();
    gCalls.clear();
    LogCapture log;
    // Runs the hooks during the call, so the list can be compared without running a frame.
    Object::DestroyImmediate(&rig);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"Searcher has a parent", "1 idle left"}));
    EXPECT_FALSE(log.Has(LogLevel::Exception, "destroyed")) << "no hook met a transform gone before it";
}

TEST_F(ComponentTest, FrameStagesRunBetweenLateAndEndOfFrameUntilRemoved) {
    GameObject::Create("Plane").AddComponent<Recorder>();
    Frame();
    gCalls.clear();
    LogCapture log;
    // The returned number is the handle for taking the stage out again later.
    const int draw = engine->AddFrameStage("draw", FrameStage::AfterLateFrame, [] { gCalls.push_back("draw"); });
    // Sits between two working stages, so "after" in the list proves that the throw did not cut
    // off the stages behind it.
    engine->AddFrameStage("faulty", FrameStage::AfterLateFrame, [] { throw Error("stage fault"); });
    engine->AddFrameStage("after", FrameStage::AfterLateFrame, [] { gCalls.push_back("after"); });
    // This is the second frame, so time has passed and "fixed" leads the list.
    Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"fixed", "frame", "late", "draw", "after", "end"}));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "faulty")) << "a failing stage is logged and the frame goes on";

    engine->RemoveFrameStage(draw);
    gCalls.clear();
    Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"fixed", "frame", "late", "after", "end"}));
}

TEST_F(ComponentTest, InactiveObjectDefersCreationUntilActivated) {
    GameObject& object = GameObject::Create("Hidden");
    object.SetActive(false);
    // Added while the object is inactive, so neither the creation hook nor the enabling hook may
    // run yet, not even in the frame that follows.
    auto& recorder = object.AddComponent<Recorder>();
    EXPECT_TRUE(gCalls.empty());
    Frame();
    EXPECT_TRUE(gCalls.empty());
    // Both held-back hooks run inside this call, with no frame in between.
    object.SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"created", "enabled"}));
    gCalls.clear();
    recorder.SetEnabled(false);
    // Creation happens once in a component's life, so switching it off and on gives only
    // "disabled" and "enabled".
    recorder.SetEnabled(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"disabled", "enabled"}));
}

TEST_F(ComponentTest, ParentDeactivationReachesChildren) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    auto& counter = child.AddComponent<Counter>();
    Frame();
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // Turning the parent off leaves the child's own flag alone. Only its state in the hierarchy
    // changes, which is why the child comes back by itself when the parent does.
    EXPECT_TRUE(child.IsActiveSelf());
    Frames(3);
    // The single count comes from the frame before the parent was turned off; the three frames
    // since have added none.
    EXPECT_EQ(counter.frames, 1);
    parent.SetActive(true);
    Frame();
    EXPECT_EQ(counter.frames, 2);
}

TEST_F(ComponentTest, DestroyedInsideItsOwnCallbackIsSafe) {
    // Both ways must leave the same two entries, one from the hook after its destroy call and one
    // from the destruction hook. Their order differs with the way chosen, so only the count is
    // compared.
    for (bool immediate : {false, true}) {
        gCalls.clear();
        GameObject& object = GameObject::Create(immediate ? "Now" : "Later");
        auto& destroyer = object.AddComponent<SelfDestroyer>();
        destroyer.immediate = immediate;
        Ref<SelfDestroyer> ref(destroyer);
        Frame();
        EXPECT_FALSE(ref) << immediate;
        EXPECT_EQ(gCalls.size(), 2u);
        EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "destroyed"), 1);
        // Two more frames must add nothing: the object gets no further frame hook and its
        // destruction hook does not run twice.
        Frames(2);
        EXPECT_EQ(gCalls.size(), 2u);
        // Going through an empty reference throws an error that can be caught instead of reaching
        // into a dead object.
        EXPECT_THROW(ref->GetName(), NullReferenceError);
    }
}

TEST_F(ComponentTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    GameObject& broken = GameObject::Create("Broken");
    broken.AddComponent<Thrower>();
    auto& counter = GameObject::Create("Fine").AddComponent<Counter>();
    Frames(2);
    EXPECT_EQ(counter.frames, 2);
    // One entry for each of the two frames: a hook that throws is called again in the next frame
    // and the component stays in place.
    EXPECT_EQ(capture.Count(LogLevel::Exception, "no plane"), 2);
    EXPECT_TRUE(capture.Has(LogLevel::Exception, "Broken"));
    EXPECT_TRUE(capture.Has(LogLevel::Exception, "Thrower"));
    EXPECT_TRUE(capture.Has(LogLevel::Exception, "OnFrame"));
}

TEST_F(ComponentTest, RefReadsEmptyAfterDestroyAndDistinguishesReusedSlots) {
    GameObject& first = GameObject::Create("First");
    Ref<GameObject> firstRef(first);
    Ref<Transform> transformRef(first.GetTransform());
    Object::DestroyImmediate(&first);
    EXPECT_FALSE(firstRef);
    // The transform goes with its object, so a reference to it reads empty too.
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(firstRef, nullptr);
    Frame();
    // The freed slot is taken again; the old reference must not see the newcomer.
    GameObject& second = GameObject::Create("Second");
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(Ref<GameObject>(second));
    EXPECT_THROW(firstRef->GetName(), NullReferenceError);
}

/// A component whose address as itself differs from its address as a component.
class Marking {
public:
    virtual ~Marking() = default;
    int mark = 7;
};
// Counter is the second base, so its part normally starts some bytes into the object. A lookup
// that kept one address for every type asked would hand out a wrong pointer here.
class TwoBases : public Marking, public Counter {};

TEST_F(ComponentTest, KeptLookupsFollowAddedDestroyedAndClonedComponents) {
    GameObject& object = GameObject::Create("Kept");
    // Asked before anything is added on purpose: if the miss is remembered, adding a component has
    // to undo it.
    EXPECT_EQ(object.GetComponent<Counter>(), nullptr);
    auto& first = object.AddComponent<TwoBases>();
    EXPECT_EQ(object.GetComponent<Counter>(), &first) << "an added component is found after a miss";
    ASSERT_EQ(object.GetComponent<TwoBases>(), &first);
    EXPECT_EQ(object.GetComponent<TwoBases>()->mark, 7) << "the kept pointer is the one for the type asked";
    auto& second = object.AddComponent<Counter>();
    EXPECT_EQ(object.GetComponent<Counter>(), &first) << "the first one still comes first";

    Object::Destroy(&first);
    // Destroy waits for the end of the frame, so the lookups below need this frame to have run.
    Frame();
    EXPECT_EQ(object.GetComponent<Counter>(), &second) << "a destroyed component is passed over";
    EXPECT_EQ(object.GetComponent<TwoBases>(), nullptr);

    GameObject& clone = Object::Instantiate(object);
    ASSERT_NE(clone.GetComponent<Counter>(), nullptr);
    // Whatever the original has remembered from earlier lookups must not travel into the clone, or
    // the clone would answer with a component of another object.
    EXPECT_NE(clone.GetComponent<Counter>(), &second) << "a clone answers with its own";
    EXPECT_EQ(&clone.GetComponent<Counter>()->GetGameObject(), &clone);
}

TEST_F(ComponentTest, OnlyOverriddenFrameHooksAreVisited) {
    for (int i = 0; i < 50; ++i)
        GameObject::Create("Idle").AddComponent<Idle>();
    auto& counter = GameObject::Create("Busy").AddComponent<Counter>();
    Frame();
    EXPECT_EQ(counter.frames, 1);
}

TEST_F(ComponentTest, DelayedDestroyWaitsForGameTime) {
    GameObject& object = GameObject::Create("Flare");
    Ref<GameObject> ref(object);
    Object::Destroy(&object, 1.0f);
    // Nine of the ten frames count, which makes 0.45 s of the 1 s delay. The twelve frames further
    // down add 0.6 s, and at 1.05 s the object is gone.
    Frames(10, 0.05); // first frame counts no time
    EXPECT_TRUE(ref);
    // The request shows as soon as Destroy is called, although the object lives on until the delay
    // has run out.
    EXPECT_TRUE(ref->IsDestroyRequested());
    Frames(12, 0.05);
    EXPECT_FALSE(ref);
}

TEST_F(ComponentTest, AQuitAskedDuringAFrameComesWhenTheFrameEnds) {
    GameObject::Create("First").AddComponent<Quitter>();
    GameObject::Create("After").AddComponent<FrameNoter>();
    Frame();
    // The frame ran on to its end over a whole world, then everything went.
    EXPECT_TRUE(engine->IsQuitting());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"First asked to quit", "After frame", "quit", "First destroyed"}));
    // After the quit, a further frame must call no hooks, so the list stays at four entries.
    Frame();
    EXPECT_EQ(gCalls.size(), 4u);
}

/*
 * Exercises the messenger: subscribing by event name and argument types, broadcasting, removal,
 * and the errors and exceptions raised on misuse. Listeners are kept in static state shared by all
 * tests, so each test uses event names of its own and clears what it leaves subscribed. Recorders
 * note the calls they get, a log capture catches the errors that are only logged, and a scene
 * fixture covers listeners whose object is destroyed.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/core/base/messenger.h"
#include "game/core/base/messenger_ext.h"

#include "engine/scene/scene_fixture.h"

#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;

namespace Zarn {
namespace {

using Calls = std::vector<std::string>;

/// A listener that notes its calls; two listeners made from one recorder and tag are equal.
struct Recorder {
    Calls calls;
    void OnInt(int value) { calls.push_back("int " + std::to_string(value)); }
    void OnPlain() { calls.push_back("plain"); }
    void OnOther() { calls.push_back("other"); }
};

template <typename E>
std::string MessageOf(const std::function<void()>& call) {
    // Only the exception type asked for is caught; another type leaves this helper and fails the
    // test. A call that raises nothing gives a text that no expected message equals.
    try {
        call();
    } catch (const E& error) {
        return error.what();
    }
    return "nothing raised";
}

TEST(Messenger, BroadcastWithoutListenersRaisesOnlyWhenOneIsRequired) {
    EXPECT_NO_THROW(Messenger<>::Broadcast("T_Nobody"));
    EXPECT_NO_THROW(MessengerExt::Broadcast("T_Nobody"));
    // The listener is required only when the mode says so; by default a broadcast to nobody is
    // silent.
    EXPECT_EQ(MessageOf<MessengerInternal::BroadcastException>(
                  [] { Messenger<>::Broadcast("T_Nobody", MessengerMode::RequireListener); }),
              "Broadcasting message T_Nobody but no listener found.");
}

TEST(Messenger, ListenersRunInOrderOnceEach) {
    Recorder a, b, c;
    LogCapture log;
    Messenger<int>::AddListener("T_Order", {&a, &Recorder::OnInt});
    Messenger<int>::AddListener("T_Order", {&b, &Recorder::OnInt});
    // The same target and method again: the messenger logs an error and keeps the single
    // subscription, which is why "a" is called once below.
    Messenger<int>::AddListener("T_Order", {&a, &Recorder::OnInt});
    Messenger<int>::AddListener("T_Order", {&c, &Recorder::OnInt});
    EXPECT_EQ(
        log.Count(LogLevel::Error, "Attempting to add listener with exist callback Callback`1 for event type T_Order"),
        1);

    // Taking out the middle listener must leave those on both sides subscribed.
    Messenger<int>::RemoveListener("T_Order", {&b, &Recorder::OnInt});
    Messenger<int>::Broadcast("T_Order", 5);
    EXPECT_EQ(a.calls, Calls{"int 5"});
    EXPECT_TRUE(b.calls.empty());
    EXPECT_EQ(c.calls, Calls{"int 5"});
    Messenger<int>::ClearListener("T_Order");
}

TEST(Messenger, SignaturesAreCheckedByExactType) {
    Recorder r;
    // The first listener fixes the signature of the name; later calls are compared with float.
    Messenger<float>::AddListener("T_Sig", [](float) {});
    // The short names carry no argument types, so both read alike.
    EXPECT_EQ(MessageOf<MessengerInternal::ListenerException>(
                  [&] { Messenger<int>::AddListener("T_Sig", {&r, &Recorder::OnInt}); }),
              "Attempting to add listener with inconsistent signature for event type T_Sig. Current listeners have "
              "type Callback`1 and listener being added has type Callback`1");

    const std::string signature = "Broadcasting message T_Sig but listeners have a different signature than the "
                                  "broadcaster.";
    // A double is not converted to the subscribed float; the types must match exactly.
    EXPECT_EQ(MessageOf<MessengerInternal::BroadcastException>([] { Messenger<double>::Broadcast("T_Sig", 1.0); }),
              signature);
    // A differing number of arguments fails with the same message.
    EXPECT_EQ(MessageOf<MessengerInternal::BroadcastException>([] { Messenger<float, int>::Broadcast("T_Sig", 1, 2); }),
              signature);

    LogCapture log;
    // Unlike adding or broadcasting, removing with the wrong signature only logs an error and does
    // not throw.
    Messenger<int>::RemoveListener("T_Sig", {&r, &Recorder::OnInt});
    EXPECT_TRUE(log.Has(LogLevel::Error, "Attempting to remove listener with inconsistent signature for event type "
                                         "T_Sig. Current listeners have type Callback`1 and listener being removed "
                                         "has type Callback`1"));
    // Clearing works by name whatever the signature, so the version without arguments drops the
    // float listener too. The required broadcast after it then throws because nobody is left.
    Messenger<>::ClearListener("T_Sig");
    EXPECT_THROW(Messenger<float>::Broadcast("T_Sig", 1.0f, MessengerMode::RequireListener),
                 MessengerInternal::BroadcastException);
}

TEST(Messenger, RemovingTheLastListenerForgetsTheName) {
    Recorder r;
    Messenger<>::AddListener("T_Last", {&r, &Recorder::OnPlain});
    LogCapture log;
    Messenger<>::RemoveListener("T_Last", {&r, &Recorder::OnOther}); // not subscribed: silent
    EXPECT_EQ(log.Errors(), 0);
    Messenger<>::RemoveListener("T_Last", {&r, &Recorder::OnPlain});
    // The name was forgotten with its last listener, so this second removal is an error, whereas
    // removing an unknown callback from a known name was silent.
    Messenger<>::RemoveListener("T_Last", {&r, &Recorder::OnPlain});
    EXPECT_TRUE(log.Has(LogLevel::Error, "Attempting to remove listener for type T_Last but Messenger doesn't know "
                                         "about this event type."));
    EXPECT_THROW(Messenger<>::Broadcast("T_Last", MessengerMode::RequireListener),
                 MessengerInternal::BroadcastException);
}

TEST(Messenger, BroadcastCallsTheListenersSubscribedWhenItStarted) {
    Recorder late, added;
    Calls order;
    // Both callbacks are kept in variables because the first listener captures them and uses them
    // during the broadcast. Adding and removing go by equality of target and method.
    const Messegers::Callback<> addedListener{&added, &Recorder::OnPlain};
    const Messegers::Callback<> lateListener{&late, &Recorder::OnPlain};
    // This listener is subscribed first, so it changes the list before "late" has had its turn.
    Messenger<>::AddListener("T_Snap", [&] {
        order.push_back("first");
        Messenger<>::RemoveListener("T_Snap", lateListener);
        Messenger<>::AddListener("T_Snap", addedListener);
    });
    Messenger<>::AddListener("T_Snap", lateListener);
    Messenger<>::Broadcast("T_Snap");
    // The broadcast works on the listeners it found at its start, so "late" still gets this one
    // call and "added" gets none.
    EXPECT_EQ(late.calls, Calls{"plain"}) << "removed after the broadcast began";
    EXPECT_TRUE(added.calls.empty()) << "added after the broadcast began";
    Messenger<>::ClearListener("T_Snap");
}

TEST(Messenger, AThrowingListenerStopsTheBroadcastAndReachesTheSender) {
    Recorder after;
    // Subscribed ahead of the recorder, so the recorder's empty list shows that the exception
    // ended the round.
    Messenger<>::AddListener("T_Throw", [] { throw engine::ArgumentError("listener failed"); });
    Messenger<>::AddListener("T_Throw", {&after, &Recorder::OnPlain});
    EXPECT_THROW(Messenger<>::Broadcast("T_Throw"), engine::ArgumentError);
    EXPECT_TRUE(after.calls.empty());
    Messenger<>::ClearListener("T_Throw");
}

class Listener : public engine::Component {
public:
    // Static, because the component is destroyed during the test and its count must still be
    // readable afterwards.
    static inline int calls = 0;
    void OnEvent(const std::string&) { ++calls; }
};

class MessengerScene : public SceneTest {};

TEST_F(MessengerScene, AListenerWhoseTargetIsGoneIsSkipped) {
    engine::GameObject& object = engine::GameObject::Create("Page");
    Listener& listener = object.AddComponent<Listener>();
    MessengerExt::AddListener_G1<std::string>("T_Gone", {&listener, &Listener::OnEvent});
    MessengerExt::Broadcast_G1<std::string>("T_Gone", "one");
    engine::Object::DestroyImmediate(&object);
    // The listener was never unsubscribed; the messenger has to notice by itself that the target
    // is gone, both right after the destruction and a frame later.
    MessengerExt::Broadcast_G1<std::string>("T_Gone", "two");
    Frame();
    MessengerExt::Broadcast_G1<std::string>("T_Gone", "three");
    EXPECT_EQ(Listener::calls, 1);
    Messenger<>::ClearListener("T_Gone");
}

} // namespace
} // namespace Zarn

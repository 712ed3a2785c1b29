/*
 * Runs the static relay client without a network. Two tests use offline mode, where a local room
 * stands in for the server, and one checks that online requests fail when there is no transport.
 * Events that a test raises or delivers come back through the handler installed in SetUp, which
 * appends them to the fixture's list. Client state is shared between tests, so the fixture shuts
 * the client down before and after each one.
 */
#include "engine/base/log.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::ByteDict;
using engine::RelayClient;
using engine::RelayClientState;
using engine::Value;

class RelayClientTest : public SceneTest {
protected:
    struct Event {
        std::uint8_t code;
        Value content;
        std::int32_t sender;
    };

    void SetUp() override {
        SceneTest::SetUp();
        // The client is static, so whatever ran before is shut down before this test's handler
        // goes in.
        RelayClient::Shutdown();
        RelayClient::SetEventHandler(
            RelayClient::EventHandler([this](std::uint8_t code, const ByteDict& p, std::int32_t sender) {
                // An event without the custom data entry is still recorded, with an empty value as
                // its content.
                const Value* content = p.Find(engine::kRelayCustomDataKey);
                events.push_back({code, content ? *content : Value(), sender});
            }));
    }
    void TearDown() override {
        RelayClient::Shutdown();
        SceneTest::TearDown();
    }

    static ByteDict Content(Value value) { return {{engine::kRelayCustomDataKey, std::move(value)}}; }

    std::vector<Event> events;
};

TEST_F(RelayClientTest, OfflineTheRoomIsLocalAndItsPluginReachesTheHandler) {
    int joined = 0;
    RelayClient::Notifications().JoinedRoom += engine::Delegate<void()>([&joined] { ++joined; });
    EXPECT_FALSE(RelayClient::DeliverOfflineEvent(15, Content(Value(1)), 0)) << "not offline";

    RelayClient::SetOfflineMode(true);
    EXPECT_EQ(RelayClient::State(), RelayClientState::ConnectedToMasterServer);
    EXPECT_TRUE(RelayClient::IsConnectedAndReady());
    ASSERT_TRUE(RelayClient::CreateRoom("", {}));
    EXPECT_EQ(joined, 1);
    EXPECT_TRUE(RelayClient::InRoom());
    EXPECT_TRUE(RelayClient::IsMasterClient());
    EXPECT_FALSE(RelayClient::JoinRoom("other")) << "offline there is no other room";

    EXPECT_TRUE(RelayClient::DeliverOfflineEvent(15, Content(Value("start")), 0));
    ASSERT_EQ(events.size(), 1u) << "handed over at once";
    EXPECT_EQ(events[0].content.Get<std::string>(), "start");
    EXPECT_EQ(events[0].sender, 0);

    // Default options address the others only, and the local player is alone in the offline room.
    // With All the sender is included, and the event carries the player's own number 1 rather than
    // the 0 given to the delivered event.
    RelayClient::RaiseEvent(48, Value(3), {}, {});
    EXPECT_EQ(events.size(), 1u) << "an event for the others has nobody to reach";
    RelayClient::RaiseEvent(48, Value(3), {}, {.Receivers = engine::RelayReceivers::All});
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].sender, 1);

    EXPECT_TRUE(RelayClient::Disconnect());
    EXPECT_FALSE(RelayClient::OfflineMode());
    EXPECT_EQ(RelayClient::State(), RelayClientState::Disconnected);
    EXPECT_FALSE(RelayClient::InRoom());
}

TEST_F(RelayClientTest, APausedQueueHoldsEventsInOrderUntilResumed) {
    RelayClient::SetOfflineMode(true);
    RelayClient::CreateRoom("", {});
    RelayClient::SetMessageQueueRunning(false);
    RelayClient::DeliverOfflineEvent(20, Content(Value(1)), 0);
    RelayClient::DeliverOfflineEvent(47, Content(Value(2)), 0);
    RelayClient::Service();
    EXPECT_TRUE(events.empty());

    RelayClient::SetMessageQueueRunning(true);
    // Resuming does not flush by itself. Events 20 and 47 are still held, so 48 joins as the
    // third, and Service then hands over all three in order.
    RelayClient::DeliverOfflineEvent(48, Content(Value(3)), 0);
    EXPECT_TRUE(events.empty()) << "a new event waits behind the held ones";
    RelayClient::Service();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].code, 20);
    EXPECT_EQ(events[2].code, 48);
}

TEST_F(RelayClientTest, WithoutATransportOnlineRequestsAreRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(RelayClient::ConnectToMaster("127.0.0.1", 5055, "", ""));
    EXPECT_FALSE(RelayClient::CreateRoom("room", {}));
    EXPECT_FALSE(RelayClient::RaiseEvent(4, Value(), {}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "no transport"));
    // The refused calls start nothing: there is still no peer, and the ping reads 0 instead of
    // failing.
    EXPECT_EQ(RelayClient::State(), RelayClientState::PeerCreated);
    EXPECT_FALSE(RelayClient::HasPeer());
    EXPECT_EQ(RelayClient::Ping(), 0);
}

} // namespace

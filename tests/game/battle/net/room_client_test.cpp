/*
 * Checks RoomClient's asynchronous calls from the request to the final true or false. Online tests
 * first install a ScriptedRelayTransport, whose counters show what traffic a call really caused,
 * while RelayClient shows the state it ended in. The transport answers over several frames, so
 * Await has to run frames for a task to finish; the offline test installs none and expects its
 * connect task to be done on return.
 */
#include "game/battle/net/room_client.h"
#include "room_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::RelayClient;
using engine::RelayClientState;
using Zarn::RoomClient;

class RoomClientTest : public RoomTest {
protected:
    /// Runs frames until the task is done (at most a second of them).
    bool Await(const engine::Task<bool>& task) {
        for (int i = 0; i < 50 && !task.IsDone(); ++i)
            Frame();
        // A task that never finishes fails the test here, even inside EXPECT_FALSE(Await(...)), so
        // a hang cannot pass for a refusal. The result is read only once the task is done.
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() && task.Result();
    }
};

TEST_F(RoomClientTest, RoomsAreCreatedJoinedAndLeftOverTheRelay) {
    ScriptedRelayTransport& relay = UseTransport();
    EXPECT_TRUE(Await(RoomClient::ConnectToRoomAndCreateRoomAsync("10.0.0.5", 5055, "duel-1", {})));
    EXPECT_EQ(relay.connects, std::vector<std::string>{"10.0.0.5:5055"});
    ASSERT_TRUE(RelayClient::InRoom());
    EXPECT_EQ(RelayClient::CurrentRoom()->Name(), "duel-1");

    // Connecting again from inside a room leaves it as an inactive member, then stays on that master.
    EXPECT_TRUE(Await(RoomClient::ConnectToRoomAsync("10.0.0.5", 5055)));
    EXPECT_EQ(relay.leaves, 1);
    EXPECT_EQ(relay.connects.size(), 1u) << "already on the requested master: no new connection";
    EXPECT_FALSE(RelayClient::InRoom());

    // The transport keeps a room in its map after the client leaves, so the name can still be
    // joined.
    EXPECT_TRUE(Await(RoomClient::JoinRoomAsync("duel-1")));
    EXPECT_TRUE(RelayClient::InRoom());
}

TEST_F(RoomClientTest, AnotherMasterIsLeftBeforeTheRequestedOneIsJoined) {
    ScriptedRelayTransport& relay = UseTransport();
    ASSERT_TRUE(Await(RoomClient::ConnectToRoomAsync("10.0.0.5", 5055)));
    EXPECT_TRUE(Await(RoomClient::ConnectToRoomAsync("10.0.0.6", 5055)));
    // The transport refuses Connect unless its link is Disconnected, so the second address can
    // only be recorded after a completed disconnect.
    EXPECT_EQ(relay.disconnects, 1);
    EXPECT_EQ(relay.connects, (std::vector<std::string>{"10.0.0.5:5055", "10.0.0.6:5055"}));
    EXPECT_EQ(RelayClient::MasterServerAddress(), "10.0.0.6:5055");
}

TEST_F(RoomClientTest, FailedAndRefusedStepsYieldFalse) {
    // No link at all: the request is refused at once.
    EXPECT_FALSE(Await(RoomClient::ConnectToRoomAsync("10.0.0.5", 5055)));

    // A new transport starts in PeerCreated, and its JoinRoom accepts only
    // ConnectedToMasterServer.
    UseTransport();
    EXPECT_FALSE(Await(RoomClient::JoinRoomAsync("duel-1"))) << "not on a master server yet";
    EXPECT_FALSE(Await(RoomClient::ConnectToRoomAndJoinRoomAsync("10.0.0.5", 5055, "missing")))
        << "the service rejects the join and the client is back on the master";
    EXPECT_EQ(RelayClient::State(), RelayClientState::ConnectedToMasterServer);
    // The failed join above created nothing, so the transport's room map is still empty.
    EXPECT_FALSE(Await(RoomClient::JoinRandomRoomAsync({}, ""))) << "no room to match";
}

TEST_F(RoomClientTest, OfflineTheClientStandsOnItsOwnMaster) {
    RelayClient::SetOfflineMode(true);
    // The task is not passed to Await, because the frames run there would hide a late completion.
    const auto connect = RoomClient::ConnectToRoomAsync("10.0.0.5", 5055);
    EXPECT_TRUE(connect.IsDone() && connect.Result()) << "true at once, without traffic";

    EXPECT_TRUE(Await(RoomClient::CreatRoomAsync("", {})));
    const std::string name = RelayClient::CurrentRoom()->Name();
    EXPECT_TRUE(RoomClient::IsGuidName(name)) << name;
    EXPECT_TRUE(RelayClient::IsMasterClient());

    // The empty name matches the current room because that room has a GUID name; the unchanged
    // name below shows that no second room was made.
    const auto again = RoomClient::ConnectToRoomAndCreateRoomAsync("10.0.0.5", 5055, "", {});
    EXPECT_TRUE(again.IsDone() && again.Result()) << "already in a room the service named";
    EXPECT_EQ(RelayClient::CurrentRoom()->Name(), name);
}

TEST_F(RoomClientTest, GuidNames) {
    EXPECT_TRUE(RoomClient::IsGuidName("0f8fad5b-d9cb-469f-a165-70867728950e"));
    EXPECT_TRUE(RoomClient::IsGuidName("{0F8FAD5B-D9CB-469F-A165-70867728950E}"));
    // These are the digits of the first case without dashes: braces and letter case are free, but
    // the dashes are required.
    EXPECT_FALSE(RoomClient::IsGuidName("0f8fad5bd9cb469fa16570867728950e"));
    EXPECT_FALSE(RoomClient::IsGuidName("duel-1"));
    EXPECT_FALSE(RoomClient::IsGuidName(""));
}

} // namespace

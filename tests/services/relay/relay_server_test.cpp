/*
 * Starts a real relay server on a loopback UDP port and drives it with test clients, checking what
 * each client sees of rooms, seats, events and properties. A user must be in the fixture's login
 * set before connecting, and on the roster before entering a room; the helpers keep that order.
 * Nearly all waiting goes through PumpUntil, which runs the listed peers until a condition holds
 * or time runs out. Where a test must show that nothing happens, it pumps with a condition that
 * stays false for a fixed time and then checks the state. One test puts a link it can cut between
 * client and server, and the last one replaces the server with a bare ENet host.
 */
#include "services/relay/relay_room_plugin.h"
#include "services/relay/relay_server.h"
#include "services/relay/relay_server_room.h"
#include "services/support/relay_test_peer.h"

#include "engine/relay/relay_client.h"
#include "engine/relay/relay_codec.h"
#include "engine/relay/relay_wire.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace {

using engine::RelayClientState;
using engine::RelayDisconnectCause;
using engine::RelayReceivers;
using engine::RelayWire;
using testing_support::PumpUntil;
using testing_support::RelayTestPeer;
using Zarn::Services::RelayRoster;
using Zarn::Services::RelayServer;

constexpr std::uint8_t kSerializeData = 24;
// Listed in the fixture's roomOnlyEvents, so a member who raises it is ignored and only the room
// may send it; 24 above is not listed and passes between members.
constexpr std::uint8_t kStartLoad = 15;

/// A loopback UDP hop between one client and the relay server that can be cut: while it is,
/// datagrams both ways are dropped, as by a pulled cable.
class CuttableLink {
public:
    // The outer socket faces the client, the inner one the server. Connecting the inner one lets
    // Run use plain send and recv and gives the server one steady source address. The thread
    // starts last, when both sockets and the port are ready.
    explicit CuttableLink(std::uint16_t serverPort) {
        _outer = Bound();
        _inner = Bound();
        sockaddr_in server = Loopback(serverPort);
        ::connect(_inner, reinterpret_cast<const sockaddr*>(&server), sizeof server);
        // The socket was bound to port 0, so the port the system picked has to be read back, and
        // turned from network to host byte order, before Port() can hand it out.
        sockaddr_in own{};
        socklen_t size = sizeof own;
        ::getsockname(_outer, reinterpret_cast<sockaddr*>(&own), &size);
        _port = ntohs(own.sin_port);
        _thread = std::thread([this] { Run(); });
    }
    // The sockets are closed only after the join, because Run polls them until it sees _stop. Its
    // poll times out after 5 ms, so the join does not hang on an idle link.
    ~CuttableLink() {
        _stop = true;
        _thread.join();
        ::close(_outer);
        ::close(_inner);
    }
    // The thread holds `this` and the object owns two descriptors, so a copy would close them
    // twice.
    CuttableLink(const CuttableLink&) = delete;
    CuttableLink& operator=(const CuttableLink&) = delete;

    std::uint16_t Port() const { return _port; }
    // May be called while Run is forwarding, hence the atomic. The sockets stay open during a cut.
    void Cut(bool cut) { _cut = cut; }

private:
    static sockaddr_in Loopback(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    // Port 0 asks the system for a free port, so parallel runs do not fight over a fixed one.
    static int Bound() {
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in any = Loopback(0);
        ::bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof any);
        return socket;
    }
    // Forwards between the two sockets on its own thread. The client's address is taken from its
    // latest datagram, so a client that reconnects from another local port gets its replies there.
    void Run() {
        // Larger than the biggest UDP payload, so no datagram is cut short.
        std::vector<std::uint8_t> datagram(65536);
        sockaddr_in client{};
        bool haveClient = false;
        while (!_stop) {
            pollfd sockets[2] = {{_outer, POLLIN, 0}, {_inner, POLLIN, 0}};
            // The short timeout is what lets an idle loop notice _stop; a timeout or an error just
            // goes round again.
            if (::poll(sockets, 2, 5) <= 0)
                continue;
            if ((sockets[0].revents & POLLIN) != 0) {
                // recvfrom overwrites the size, so it is set anew for each datagram.
                socklen_t size = sizeof client;
                const auto got = ::recvfrom(_outer, datagram.data(), datagram.size(), 0,
                                            reinterpret_cast<sockaddr*>(&client), &size);
                haveClient = true;
                // The datagram has already been read when the cut is checked. It is therefore
                // lost, and does not wait in the socket to arrive late once the link is restored.
                if (got > 0 && !_cut)
                    ::send(_inner, datagram.data(), static_cast<std::size_t>(got), 0);
            }
            if ((sockets[1].revents & POLLIN) != 0) {
                const auto got = ::recv(_inner, datagram.data(), datagram.size(), 0);
                // Until the client has sent something there is no address to reply to.
                if (got > 0 && haveClient && !_cut)
                    ::sendto(_outer, datagram.data(), static_cast<std::size_t>(got), 0,
                             reinterpret_cast<const sockaddr*>(&client), sizeof client);
            }
        }
    }

    int _outer = -1;
    int _inner = -1;
    std::uint16_t _port = 0;
    std::atomic<bool> _cut = false;
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

/// A relay server on loopback whose realtime logins are a set the test fills.
class RelayServerTest : public ::testing::Test {
protected:
    RelayServerTest() {
        Zarn::Services::RelayServerOptions options;
        // Port 0 again: tests ask the server for its port through Port().
        options.port = 0;
        options.roomOnlyEvents = {15, 67, 70, 71, 99};
        _server = std::make_unique<RelayServer>(
            options,
            [this](const std::string& user, const std::string& token) {
                // A test may add a login while the running server checks another, so both sides
                // take the lock.
                const std::lock_guard lock(_mutex);
                // Both halves must hold: the user is in the set, and the token is the one the test
                // peer derives for that very user.
                return _loggedIn.contains(user) && token == RelayTestPeer::StandInToken(user);
            },
            roster);
        _server->Start();
    }

    // Must come before the peer connects, or the server refuses it. Adding a user twice changes
    // nothing, so a second peer for the same user needs no new call.
    void LogIn(const std::string& user) {
        const std::lock_guard lock(_mutex);
        _loggedIn.insert(user);
    }

    /// Logs the peer in to the realtime channel and the relay.
    void Ready(RelayTestPeer& peer) {
        LogIn(peer.userId);
        peer.Connect(_server->Port());
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // runs on.
        ASSERT_TRUE(PumpUntil({&peer}, [&] { return peer.ready; })) << peer.userId;
    }

    // With playerTtl -1 a player who goes inactive keeps the seat until he rejoins; with 0 the
    // seat goes as soon as he leaves.
    engine::RelayRoomOptions Options(std::int32_t playerTtl = -1, std::uint8_t max = 4) {
        engine::RelayRoomOptions options;
        options.IsVisible = false;
        options.MaxPlayers = max;
        options.PlayerTtl = playerTtl;
        // A room closes as soon as its last player has gone.
        options.EmptyRoomTtl = 0;
        options.CustomRoomProperties.Set("RoomData", "mode-1");
        // "Encrypt" is named here although the room has no such property yet; a test sets it
        // later.
        options.CustomRoomPropertiesForLobby = {"RoomData", "Encrypt"};
        return options;
    }

    /// `a` creates the room and `b` joins it.
    void Meet(RelayTestPeer& a, RelayTestPeer& b, const engine::RelayRoomOptions& options) {
        // The roster comes first, since the server turns away users who were not matched into the
        // room.
        roster.Admit("battle-1", {a.userId, b.userId});
        Ready(a);
        Ready(b);
        ASSERT_TRUE(a.transport->JoinOrCreateRoom("battle-1", options, {}));
        // `b` uses JoinRoom, which fails if the room does not exist, so `a` must be inside first.
        // This order also makes `a` actor 1 and the master, and `b` actor 2, numbers the tests
        // rely on.
        ASSERT_TRUE(PumpUntil({&a}, [&] { return a.room.has_value(); }));
        ASSERT_TRUE(b.transport->JoinRoom("battle-1"));
        // The two sides learn of the join through separate messages, so both views are awaited;
        // otherwise a test could look up player 2 in `a`'s room too early.
        ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.room && a.room->Players().size() == 2; }));
    }

    // Declared before _server, so it is there when the constructor passes it on and is destroyed
    // after the server.
    RelayRoster roster;
    std::unique_ptr<RelayServer> _server;

private:
    // Guards _loggedIn.
    std::mutex _mutex;
    std::set<std::string> _loggedIn;
};

TEST_F(RelayServerTest, MatchedPlayersMeetInARoomAndTradeEvents) {
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    Meet(a, b, Options());
    EXPECT_TRUE(a.created);
    EXPECT_FALSE(b.created);
    EXPECT_EQ(a.state, RelayClientState::Joined);
    EXPECT_EQ(b.room->Name(), "battle-1");
    EXPECT_EQ(b.room->LocalPlayer()->ActorNumber, 2);
    EXPECT_EQ(b.room->MasterClientId(), 1);
    EXPECT_EQ(b.room->MaxPlayers(), 4);
    EXPECT_EQ(b.room->Options().PlayerTtl, -1);
    EXPECT_EQ(b.room->CustomProperties().At("RoomData").ToString(), "mode-1");
    EXPECT_EQ(b.room->Options().CustomRoomPropertiesForLobby.size(), 2u);
    EXPECT_EQ(a.room->GetPlayer(2)->UserId, "cid-b");

    // Three events give two at each end. `b` gets 7 and "to all"; `a` gets "to all" and "to the
    // master". The first does not come back to its sender, while All includes the sender.
    a.Raise(kSerializeData, engine::Value(std::int32_t{7}), false);
    b.Raise(kSerializeData, engine::Value("to all"), true, RelayReceivers::All);
    b.Raise(kSerializeData, engine::Value("to the master"), true, RelayReceivers::MasterClient);
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.events.size() == 2 && b.events.size() == 2; }));
    EXPECT_EQ(b.events[0].sender, 1);
    EXPECT_EQ(b.events[0].content.ToInt32(), 7);
    EXPECT_EQ(b.events[1].content.ToString(), "to all");
    EXPECT_EQ(a.events[0].sender, 2);
    EXPECT_EQ(a.events[1].content.ToString(), "to the master");

    // The server's clock and the round trip come with the link.
    a.transport->FetchServerTimestamp();
    // The timestamp reads 0 until the server's answer has come in.
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.transport->ServerTimestamp() != 0; }));
}

TEST_F(RelayServerTest, PropertiesReachEveryMemberAndOnlyOwnersChangeThem) {
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    Meet(a, b, Options());
    engine::ValueDict room;
    room.Set("Encrypt", true);
    ASSERT_TRUE(b.transport->SetRoomProperties(room));
    engine::ValueDict scene;
    scene.Set("CurrentScene", "Level4");
    ASSERT_TRUE(a.transport->SetPlayerProperties(1, scene));
    // B may not speak for A.
    engine::ValueDict forged;
    forged.Set("CurrentScene", "forged");
    // The call still returns true: it tells only that the request went out. The server's refusal
    // shows in the value staying "Level4".
    ASSERT_TRUE(b.transport->SetPlayerProperties(1, forged));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
        return a.room->CustomProperties().Contains("Encrypt") && b.room->GetPlayer(1)->CustomProperties.Count() == 1;
    }));
    // The condition is never met, so this pumps for the full 100 ms and gives a wrongly accepted
    // "forged" time to arrive.
    PumpUntil({&a, &b}, [] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(b.room->GetPlayer(1)->CustomProperties.At("CurrentScene").ToString(), "Level4");
    EXPECT_EQ(a.room->GetPlayer(1)->CustomProperties.At("CurrentScene").ToString(), "Level4");

    // A latecomer sees them all.
    RelayTestPeer c("cid-c");
    // The newcomer needs a roster entry of its own, as Meet admitted just the first two.
    roster.Admit("battle-1", {"cid-c"});
    Ready(c);
    c.transport->JoinRoom("battle-1");
    ASSERT_TRUE(PumpUntil({&a, &b, &c}, [&] { return c.room.has_value(); }));
    EXPECT_TRUE(c.room->CustomProperties().At("Encrypt").ToBool());
    EXPECT_EQ(c.room->GetPlayer(1)->CustomProperties.At("CurrentScene").ToString(), "Level4");
}

TEST_F(RelayServerTest, AMasterWhoGoesInactiveHandsOverAndRejoinsToTheSameSeat) {
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    Meet(a, b, Options());
    // True means leaving but keeping the seat, which the -1 player time allows. The player stays
    // in the list as inactive, and the master role moves to actor 2.
    ASSERT_TRUE(a.transport->LeaveRoom(true));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
        return !a.room && a.state == RelayClientState::ConnectedToMasterServer && b.room->MasterClientId() == 2 &&
               b.room->GetPlayer(1)->IsInactive;
    }));
    // Events go to active members only.
    b.Raise(kSerializeData, engine::Value(1), true, RelayReceivers::All);
    // All reaches the sender as well, so `b`'s own copy shows that the server has dealt with the
    // event before `a` comes back.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.events.size() == 1; }));

    ASSERT_TRUE(a.transport->RejoinRoom("battle-1", engine::RelayRejoinMode::RejoinOnly));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.room && !b.room->GetPlayer(1)->IsInactive; }));
    EXPECT_EQ(a.room->LocalPlayer()->ActorNumber, 1);
    // The old seat comes back, the master role does not: it stays with actor 2 until he gives it
    // up.
    EXPECT_EQ(a.room->MasterClientId(), 2);
    EXPECT_TRUE(a.events.empty());

    // The master hands over; nobody else can.
    ASSERT_TRUE(a.transport->SetMasterClient(1));
    // `a` is not the master now. His request is sent, and this pause gives it time to take effect
    // if the server were to accept it.
    PumpUntil({&a, &b}, [] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(b.room->MasterClientId(), 2);
    ASSERT_TRUE(b.transport->SetMasterClient(1));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.room->MasterClientId() == 1 && b.room->MasterClientId() == 1; }));

    // Leaving for good frees the seat.
    ASSERT_TRUE(b.transport->LeaveRoom(false));
    // False gives up the seat, so the player vanishes from the list where earlier he was only
    // marked inactive.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.room->GetPlayer(2) == nullptr; }));
}

TEST_F(RelayServerTest, AClientThatDiesIsBackInItsSeatAfterLoggingInAgain) {
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    Meet(a, b, Options());
    // A dies without a word: a new process logs in as the same user and rejoins.
    a.transport.reset();
    // Needs no LogIn, because Meet has already put this user in the login set.
    RelayTestPeer again("cid-a");
    again.Connect(_server->Port());
    // The rejoin waits until `b` sees the old seat as inactive, so that the next wait, for it to
    // turn active, cannot be met by the state from before the loss.
    ASSERT_TRUE(PumpUntil({&again, &b}, [&] { return again.ready && b.room->GetPlayer(1)->IsInactive; }));
    EXPECT_EQ(b.room->MasterClientId(), 2);
    ASSERT_TRUE(again.transport->RejoinRoom("battle-1", engine::RelayRejoinMode::JoinOrRejoin));
    ASSERT_TRUE(PumpUntil({&again, &b}, [&] { return again.room && !b.room->GetPlayer(1)->IsInactive; }));
    EXPECT_EQ(again.room->LocalPlayer()->ActorNumber, 1);
    // Still two players: the new process took over seat 1 and was not added as a third.
    EXPECT_EQ(again.room->Players().size(), 2u);
}

TEST_F(RelayServerTest, ReconnectAndRejoinReturnsToTheLastRoom) {
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    Meet(a, b, Options());
    // Drops the link without leaving the room, so the server keeps the seat and marks it inactive.
    ASSERT_TRUE(a.transport->Disconnect());
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.disconnected && b.room->GetPlayer(1)->IsInactive; }));
    EXPECT_EQ(*a.disconnected, RelayDisconnectCause::DisconnectByClient);
    ASSERT_TRUE(a.ReconnectAndRejoin());
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.room && !b.room->GetPlayer(1)->IsInactive; }));
    EXPECT_EQ(a.state, RelayClientState::Joined);
    EXPECT_EQ(a.room->LocalPlayer()->ActorNumber, 1);
}

// An attempt to get back whose connect went into a cut link is never answered, and ENet would
// send that connect again only seconds after the link is back: the next attempt must not wait
// for it, nor be refused because of it.
TEST_F(RelayServerTest, AReconnectLostInACutLinkGivesWayToTheNextAttempt) {
    // Meet is not used here, since it connects both peers straight to the server and `a` has to go
    // through the link.
    CuttableLink link(_server->Port());
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    roster.Admit("battle-1", {a.userId, b.userId});
    LogIn(a.userId);
    a.Connect(link.Port());
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.ready; }));
    Ready(b);
    ASSERT_TRUE(a.transport->JoinOrCreateRoom("battle-1", Options(), {}));
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.room.has_value(); }));
    ASSERT_TRUE(b.transport->JoinRoom("battle-1"));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.room && a.room->Players().size() == 2; }));
    ASSERT_TRUE(a.transport->Disconnect());
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.disconnected && b.room->GetPlayer(1)->IsInactive; }));

    link.Cut(true);
    ASSERT_TRUE(a.ReconnectAndRejoin());
    // Lets the connect go out into the cut link for a second; the next check makes sure that it is
    // still unanswered.
    PumpUntil({&a, &b}, [] { return false; }, std::chrono::seconds(1));
    ASSERT_EQ(a.state, RelayClientState::ConnectingToMasterServer) << "the cut link answered";
    link.Cut(false);
    // Cleared so that the check at the end sees only a disconnect reported after this point.
    a.disconnected.reset();
    ASSERT_TRUE(a.ReconnectAndRejoin()) << "the unanswered connect holds the link";
    // The time limit is part of the test: an attempt held up behind the old connect's late retry
    // could overrun it.
    ASSERT_TRUE(
        PumpUntil({&a, &b}, [&] { return a.room && !b.room->GetPlayer(1)->IsInactive; }, std::chrono::seconds(3)));
    EXPECT_EQ(a.room->LocalPlayer()->ActorNumber, 1);
    EXPECT_FALSE(a.disconnected) << "the attempt given up is not reported as a lost link";
}

// A close asked for while the connect has had no answer ends it at once: it is reported, and the
// link is free for the next connect.
TEST_F(RelayServerTest, ClosingAConnectStillUnderWayIsReportedAndFreesTheLink) {
    CuttableLink link(_server->Port());
    // Cut before the first datagram, so the server never hears of this connect.
    link.Cut(true);
    RelayTestPeer a("cid-a");
    LogIn(a.userId);
    a.Connect(link.Port());
    PumpUntil({&a}, [] { return false; }, std::chrono::milliseconds(300));
    ASSERT_EQ(a.state, RelayClientState::ConnectingToMasterServer);
    ASSERT_TRUE(a.transport->Disconnect());
    // No acknowledgement can cross the cut link, so the report has to come from the client's own
    // side.
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.disconnected.has_value(); }, std::chrono::seconds(1)));
    EXPECT_EQ(*a.disconnected, RelayDisconnectCause::DisconnectByClient);
    EXPECT_EQ(a.state, RelayClientState::Disconnected);
    link.Cut(false);
    a.Connect(link.Port());
    EXPECT_TRUE(PumpUntil({&a}, [&] { return a.ready; }));
}

TEST_F(RelayServerTest, WithoutASeatToKeepLeavingPlayersGoAndEmptyRoomsClose) {
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    // With a player time of 0 there is no seat to keep, so even LeaveRoom(true) below removes the
    // player outright.
    Meet(a, b, Options(0));
    ASSERT_TRUE(a.transport->LeaveRoom(true));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.room->GetPlayer(1) == nullptr && b.room->MasterClientId() == 2; }));
    // `b` is still inside, so the room must outlive the first departure.
    EXPECT_EQ(_server->RoomCount(), 1u);
    ASSERT_TRUE(b.transport->LeaveRoom(false));
    ASSERT_TRUE(PumpUntil({&b}, [&] { return _server->RoomCount() == 0; }));
    // The closed room's list of members went with it.
    EXPECT_FALSE(roster.IsAdmitted("battle-1", "cid-a"));
}

// The user is never put in the login set, so the server's check fails whatever token is sent. The
// client must report both the refusal and the closed link.
TEST_F(RelayServerTest, AUserWithoutARealtimeLoginIsRefused) {
    RelayTestPeer stranger("cid-nobody");
    stranger.Connect(_server->Port());
    ASSERT_TRUE(PumpUntil({&stranger}, [&] { return stranger.disconnected.has_value(); }));
    EXPECT_TRUE(stranger.authFailure.has_value());
    EXPECT_FALSE(stranger.ready);
    EXPECT_EQ(*stranger.disconnected, RelayDisconnectCause::CustomAuthenticationFailed);
    EXPECT_EQ(stranger.state, RelayClientState::Disconnected);
}

TEST_F(RelayServerTest, RoomsAdmitOnlyThePlayersMatchedIntoThem) {
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    // Room for two, so it is full once both are in; the kGameFull case depends on this.
    Meet(a, b, Options(-1, 2));
    // One refused request: who asks, what he asks for, and the code the server must answer with.
    struct Case {
        const char* user;
        std::function<bool(engine::RelayTransport&)> request;
        std::int16_t code;
    };
    // Admitted to both rooms, this user gets past the roster check and meets the later ones:
    // battle-1 is full, battle-2 was never created, and he has no seat to rejoin.
    roster.Admit("battle-1", {"cid-late"});
    roster.Admit("battle-2", {"cid-late"});
    const std::vector<Case> cases = {
        {"cid-intruder", [](auto& t) { return t.JoinRoom("battle-1"); }, RelayWire::kNotMatched},
        {"cid-intruder", [&](auto& t) { return t.CreateRoom("battle-9", Options(), {}); }, RelayWire::kNotMatched},
        {"cid-intruder", [&](auto& t) { return t.CreateRoom("", Options(), {}); }, RelayWire::kNotMatched},
        {"cid-late", [](auto& t) { return t.JoinRoom("battle-1"); }, RelayWire::kGameFull},
        {"cid-late", [](auto& t) { return t.JoinRoom("battle-2"); }, RelayWire::kGameDoesNotExist},
        {"cid-late", [](auto& t) { return t.RejoinRoom("battle-1", engine::RelayRejoinMode::RejoinOnly); },
         RelayWire::kOperationInvalid},
        {"cid-late", [](auto& t) { return t.JoinRandomRoom({}, "", {}); }, RelayWire::kNoRandomMatchFound},
    };
    for (const Case& c : cases) {
        RelayTestPeer peer(c.user);
        Ready(peer);
        ASSERT_TRUE(c.request(*peer.transport));
        // The two members are pumped as well, so their links stay served while the strangers come
        // and go.
        ASSERT_TRUE(PumpUntil({&peer, &a, &b}, [&] { return peer.failure.has_value(); })) << c.user;
        EXPECT_EQ(peer.failure->code, c.code) << c.user << " " << peer.failure->message;
        // A refused request costs only the request: the client stays logged in and outside any
        // room.
        EXPECT_EQ(peer.state, RelayClientState::ConnectedToMasterServer);
        EXPECT_FALSE(peer.room.has_value());
    }
    EXPECT_EQ(a.room->Players().size(), 2u);
}

TEST_F(RelayServerTest, MalformedPacketsAndTheRoomsOwnEventsHarmNobody) {
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    Meet(a, b, Options());

    // A raw ENet link that logs in as nobody throws garbage at the server.
    ENetHost* host = enet_host_create(nullptr, 1, RelayWire::kChannelCount, 0, 0);
    ASSERT_NE(host, nullptr);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = _server->Port();
    ENetPeer* raw = enet_host_connect(host, &address, RelayWire::kChannelCount, 0);
    ENetEvent event;
    // Waits up to two seconds for the connect to complete; packets can be sent to the peer only
    // after that.
    ASSERT_GT(enet_host_service(host, &event, 2000), 0);
    ASSERT_EQ(event.type, ENET_EVENT_TYPE_CONNECT);
    auto table = [](const engine::ValueDict& dict) {
        return engine::RelayCodec::Encode(engine::Value(std::make_shared<engine::ValueDict>(dict)));
    };
    engine::ValueDict join;
    join.Set("name", "battle-1");
    // Runs from an empty packet to one ten bytes over the limit. The well-formed JoinRoom is in
    // the list because this link has not logged in.
    std::vector<RelayWire::Bytes> garbage = {
        {},
        {0xFF, 1, 2, 3},
        {static_cast<std::uint8_t>(RelayWire::Op::Authenticate), 18, 0},
        RelayWire::Frame(RelayWire::Op::JoinRoom, table(join), false),
        RelayWire::Frame(RelayWire::Op::RaiseEvent, std::vector<std::uint8_t>{kSerializeData}, false),
        RelayWire::Frame(RelayWire::Op::RaiseEvent, std::vector<std::uint8_t>{kSerializeData, 9, 0}, false),
        RelayWire::Bytes(RelayWire::kMaxPacket + 10, 0x0B),
    };
    // A checked packet with a wrong checksum.
    garbage.push_back(RelayWire::Frame(RelayWire::Op::Ping, table({}), true));
    // Flipping every bit changes the byte whatever its value was, so the checksum cannot match by
    // chance.
    garbage.back().back() ^= 0xFF;
    for (const auto& bytes : garbage) {
        // ENet copies the bytes into the packet, so the vector stays ours.
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        enet_peer_send(raw, RelayWire::kReliableChannel, packet);
    }
    // This host is not serviced again, so the queued packets have to be pushed out here.
    enet_host_flush(host);

    // Members may not raise the room's own events, nor name receivers that do not exist.
    a.Raise(kStartLoad, engine::Value(1));
    // 7 is cast to a receiver group that does not exist.
    a.transport->RaiseEvent(kSerializeData, engine::RelayCodec::Encode(engine::Value::NewByteDict()), {},
                            {.Receivers = static_cast<RelayReceivers>(7)});
    // Sent last on purpose: when it arrives the server has already dealt with the two bad events,
    // and a count of one shows that neither was passed on.
    a.Raise(kSerializeData, engine::Value("still here"));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return !b.events.empty(); }));
    PumpUntil({&a, &b}, [] { return false; }, std::chrono::milliseconds(150));
    ASSERT_EQ(b.events.size(), 1u);
    EXPECT_EQ(b.events[0].content.ToString(), "still here");
    EXPECT_EQ(a.room->Players().size(), 2u);
    EXPECT_EQ(b.room->Players().size(), 2u);
    // Drops the peer locally without telling the server.
    enet_peer_reset(raw);
    enet_host_destroy(host);
}

/// A room rule that answers one event as the room itself and keeps another from the members.
class EchoPlugin final : public Zarn::Services::RelayRoomPlugin {
public:
    // Returning false keeps the event from the members, true lets it go its normal way.
    bool OnEvent(Zarn::Services::RelayRoomHost& host, std::int32_t sender, std::uint8_t code,
                 std::span<const std::uint8_t> parameters) override {
        if (code == 4) {
            // The room may raise this code although members may not. Only the sender is named as
            // receiver, and he gets his own parameters back unchanged.
            host.RaiseEvent(kStartLoad, parameters, true, {sender});
            return false;
        }
        return true;
    }
};

TEST_F(RelayServerTest, ARoomsPluginSeesEventsAndSpeaksAsTheRoom) {
    // Rooms find their plugin by this name, so it has to be registered before Meet creates the
    // room.
    Zarn::Services::RelayRoomPlugins::Register("EchoPlugin", [] { return std::make_unique<EchoPlugin>(); });
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    auto options = Options();
    options.Plugins = {"EchoPlugin"};
    Meet(a, b, options);
    // Addressed to everyone, yet `b` must get nothing, because the plugin withholds the event and
    // answers `a` alone.
    a.Raise(4, engine::Value("loaded"), true, RelayReceivers::All);
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return !a.events.empty(); }));
    PumpUntil({&a, &b}, [] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(a.events[0].code, kStartLoad);
    // Sender 0 stands for the room itself; players count from 1.
    EXPECT_EQ(a.events[0].sender, 0);
    EXPECT_EQ(a.events[0].content.ToString(), "loaded");
    EXPECT_TRUE(b.events.empty());
    // The registry is shared by the whole process, so the entry is taken out again for the tests
    // that follow.
    Zarn::Services::RelayRoomPlugins::Unregister("EchoPlugin");
}

TEST_F(RelayServerTest, HeldDispatchKeepsEventsInOrderUntilResumed) {
    RelayTestPeer a("cid-a");
    RelayTestPeer b("cid-b");
    Meet(a, b, Options());
    // Events that arrive from now on are held back, not dropped: all three must turn up once
    // dispatch is on again.
    b.dispatch = false;
    for (int i = 0; i < 3; ++i)
        a.Raise(kSerializeData, engine::Value(i));
    PumpUntil({&a, &b}, [] { return false; }, std::chrono::milliseconds(150));
    EXPECT_TRUE(b.events.empty());
    b.dispatch = true;
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.events.size() == 3; }));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(b.events[static_cast<std::size_t>(i)].content.ToInt32(), i);
}

} // namespace

namespace {

TEST_F(RelayServerTest, TheGamesRelayClientPlaysOverTheEnetTransport) {
    using engine::RelayClient;
    // RelayClient is static and outlives a test, so it is shut down here and again at the end to
    // keep state from leaking between tests.
    RelayClient::Shutdown();
    RelayTestPeer other("cid-b");
    roster.Admit("battle-1", {"cid-a", "cid-b"});
    LogIn("cid-a");
    engine::RelayAuthValues auth;
    auth.AuthType = engine::RelayAuthType::Custom;
    auth.UserId = "cid-a";
    auth.AddAuthParameter("UserId", "cid-a");
    RelayClient::SetAuthValues(auth);
    // The token comes from a function, separately from the auth values, and must equal what the
    // fixture's check expects for "cid-a".
    RelayClient::SetAuthTokenSource([] { return RelayTestPeer::StandInToken("cid-a"); });
    RelayClient::SetTransport(std::make_unique<engine::EnetRelayTransport>());
    struct Received {
        std::vector<std::pair<std::uint8_t, std::int32_t>> events;
        // Keeps just the code and the sender; the content is not looked at.
        void On(std::uint8_t code, const engine::ByteDict&, std::int32_t sender) { events.emplace_back(code, sender); }
    };
    auto received = std::make_shared<Received>();
    RelayClient::SetEventHandler(engine::RelayClient::EventHandler(received.get(), &Received::On));
    // PumpUntil knows only test peers, so the static client is serviced inside the condition, once
    // each time it is evaluated.
    auto pump = [&](const std::function<bool()>& condition) {
        return PumpUntil({&other}, [&] {
            RelayClient::Service();
            return condition();
        });
    };

    ASSERT_TRUE(RelayClient::ConnectToMaster("127.0.0.1", _server->Port(), "", ""));
    ASSERT_TRUE(pump([] { return RelayClient::IsConnectedAndReady(); }));
    EXPECT_EQ(RelayClient::MasterServerAddress(), "127.0.0.1:" + std::to_string(_server->Port()));
    ASSERT_TRUE(RelayClient::JoinOrCreateRoom("battle-1", Options()));
    ASSERT_TRUE(pump([] { return RelayClient::InRoom(); }));
    // The client enters first and creates the room, so it is actor 1 and master; the other peer
    // becomes actor 2.
    EXPECT_TRUE(RelayClient::IsMasterClient());
    Ready(other);
    other.transport->JoinRoom("battle-1");
    ASSERT_TRUE(pump([&] { return other.room && RelayClient::CurrentRoom()->Players().size() == 2; }));

    engine::ValueDict scene;
    scene.Set("CurrentScene", "Level4");
    ASSERT_TRUE(RelayClient::SetLocalPlayerProperties(scene));
    ASSERT_TRUE(RelayClient::RaiseEvent(kSerializeData, engine::Value(5), {.Reliability = true}));
    RelayClient::SendOutgoingCommands();
    other.Raise(kSerializeData, engine::Value(6));
    ASSERT_TRUE(pump([&] { return !other.events.empty() && !received->events.empty(); }));
    EXPECT_EQ(other.events[0].content.ToInt32(), 5);
    // Code 24 from actor 2. The client's own event is not in the list, as it goes to the others
    // only.
    EXPECT_EQ(received->events[0], std::make_pair(kSerializeData, 2));
    ASSERT_TRUE(pump([&] { return other.room->GetPlayer(1)->CustomProperties.Contains("CurrentScene"); }));

    ASSERT_TRUE(RelayClient::Disconnect());
    ASSERT_TRUE(pump([] { return RelayClient::State() == RelayClientState::Disconnected; }));
    EXPECT_FALSE(RelayClient::InRoom());
    RelayClient::Shutdown();
}

// A client whose frames come a second apart learns a long round trip, and the transport's own
// retries then wait longer and longer: a server that falls silent (its host no longer serviced,
// so that nothing is acknowledged) must still count as lost once the longest wait is over, and
// before a cable cut for twelve seconds would be back.
TEST(RelayTransportTest, ASilentServerIsALostLinkAfterTheLongestWaitEvenOnSlowFrames) {
    using Clock = std::chrono::steady_clock;
    RelayTestPeer peer("cid-slow");
    ENetAddress address{};
    ASSERT_EQ(enet_address_set_host(&address, "127.0.0.1"), 0);
    address.port = 0;
    ENetHost* host = enet_host_create(&address, 1, RelayWire::kChannelCount, 0, 0);
    ASSERT_NE(host, nullptr);
    // Clearing `answering` silences the server without closing its socket, so the client gets no
    // sign that it is gone.
    std::atomic<bool> answering = true, stop = false;
    std::thread server([&] {
        while (!stop) {
            ENetEvent event;
            if (!answering) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            // Received packets belong to the receiver and must be destroyed. Nothing is sent back,
            // but servicing the host is enough for ENet to acknowledge them.
            while (enet_host_service(host, &event, 5) > 0)
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_packet_destroy(event.packet);
        }
    });
    // The host was created with port 0, so the port it really got is read from it.
    peer.Connect(host->address.port);
    // This host speaks ENet but does not answer the login, so the peer connects and then stays in
    // this state.
    ASSERT_TRUE(PumpUntil({&peer}, [&] { return peer.state == RelayClientState::Authenticating; }));
    // Services the peer once a second until the time is up or the link is lost. The sleep follows
    // the service call, so a loss noticed 8 s in ends the loop at about 9 s, and the measured time
    // includes that extra second.
    const auto slowFrames = [&](Clock::duration time) {
        for (const auto end = Clock::now() + time; Clock::now() < end && !peer.disconnected;) {
            peer.Service();
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    };
    // About six slow frames, enough for the transport to learn the long round trip before the
    // server falls silent.
    slowFrames(std::chrono::seconds(6));
    ASSERT_FALSE(peer.disconnected) << "a slow but answering server keeps its link";

    answering = false;
    const auto silentFrom = Clock::now();
    slowFrames(std::chrono::seconds(12));
    const double lostAfter = std::chrono::duration<double>(Clock::now() - silentFrom).count();
    stop = true;
    // The thread uses the host, so it must have ended before the host is destroyed.
    server.join();
    enet_host_destroy(host);
    ASSERT_TRUE(peer.disconnected) << "the silent server was not noticed in 12 s";
    EXPECT_EQ(*peer.disconnected, RelayDisconnectCause::ServerTimeout);
    // Below 7 s a slow link would be given up too early; above 10.5 s the loss would come too
    // close to the twelve-second cut. The margin leaves room for the one-second frames.
    EXPECT_GE(lostAfter, 7.0);
    EXPECT_LE(lostAfter, 10.5);
}

} // namespace

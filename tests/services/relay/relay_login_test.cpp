#include "services/support/realtime_pilot.h"
#include "services/support/relay_test_peer.h"
#include "services/support/test_server.h"

#include "services/server_context.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PumpUntil;
using testing_support::RelayTestPeer;

/// Logs the pilot in to the realtime channel; the socket holds the login while it lives.
std::unique_ptr<testing_support::TestSocket> RealtimeLogin(testing_support::TestServer& server,
                                                           const testing_support::Pilot& pilot) {
    auto socket = std::make_unique<testing_support::TestSocket>(server.Address(), server.Port(),
                                                                Zarn::Services::ServerContext::kRealtimePath);
    socket->Send(testing_support::LoginCommand(pilot, pilot.sign.At("s").ToString()));
    EXPECT_TRUE(socket->Receive().has_value());
    return socket;
}

/// Whether a relay login of this user with this token is refused.
bool Refused(testing_support::TestServer& server, const std::string& user, const std::string& token) {
    RelayTestPeer peer(user, token);
    peer.Connect(server.Server().RelayPort(), server.Address());
    EXPECT_TRUE(PumpUntil({&peer}, [&] { return peer.ready || peer.disconnected.has_value(); })) << user;
    return !peer.ready && peer.authFailure.has_value();
}

// cloudwing-server's relay asks its own realtime channel who is logged in, and with what.
TEST(RelayLogin, OnlyTheClientOfALiveRealtimeLoginOpensTheRelay) {
    testing_support::TestServer server;
    EXPECT_EQ(server.Server().RelayPort(), 5055);
    EXPECT_EQ(server.Server().Context().RelayHost(), server.Address());
    const auto pilot = testing_support::LogInGuest(server, "device-a");
    const std::string proof = pilot.sign.At("s").ToString();

    EXPECT_TRUE(Refused(server, pilot.clientId, proof)) << "no realtime login yet";

    const auto socket = RealtimeLogin(server, pilot);
    RelayTestPeer online(pilot.clientId, proof);
    online.Connect(server.Server().RelayPort(), server.Address());
    ASSERT_TRUE(PumpUntil({&online}, [&] { return online.ready; }));
}

// The client id is no secret: the opponent sees it in the battle room. Knowing it, he must not
// log in as its owner, which would close the owner's link and hand his seat to the impostor.
TEST(RelayLogin, AnOpponentWhoKnowsTheClientIdCannotTakeTheSeat) {
    testing_support::TestServer server;
    const auto victim = testing_support::LogInGuest(server, "device-victim");
    const auto attacker = testing_support::LogInGuest(server, "device-attacker");
    const auto victimSocket = RealtimeLogin(server, victim);
    const auto attackerSocket = RealtimeLogin(server, attacker);
    server.Server().Context().Roster().Admit("battle-1", {victim.clientId, attacker.clientId});

    RelayTestPeer owner(victim.clientId, victim.sign.At("s").ToString());
    owner.Connect(server.Server().RelayPort(), server.Address());
    ASSERT_TRUE(PumpUntil({&owner}, [&] { return owner.ready; }));
    ASSERT_TRUE(owner.transport->JoinOrCreateRoom("battle-1", {}, {}));
    ASSERT_TRUE(PumpUntil({&owner}, [&] { return owner.room.has_value(); }));

    // No token, a made-up one, and the attacker's own proof offered for the victim's id.
    for (const std::string& token : {std::string(), std::string("0123456789abcdef"), attacker.sign.At("s").ToString()})
        EXPECT_TRUE(Refused(server, victim.clientId, token)) << "token \"" << token << "\"";
    // The owner's link and seat are untouched.
    for (int i = 0; i < 20; ++i)
        owner.Service();
    EXPECT_FALSE(owner.disconnected.has_value());
    ASSERT_TRUE(owner.room.has_value());
    EXPECT_FALSE(owner.room->LocalPlayer()->IsInactive);
}

} // namespace

#include "services/support/realtime_pilot.h"
#include "services/support/relay_test_peer.h"
#include "services/support/test_server.h"

#include "services/server_context.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PumpUntil;
using testing_support::RelayTestPeer;

// cloudwing-server's relay asks its own realtime channel who is logged in.
TEST(RelayLogin, OnlyALiveRealtimeLoginOpensTheRelay) {
    testing_support::TestServer server;
    EXPECT_EQ(server.Server().RelayPort(), 5055);
    EXPECT_EQ(server.Server().Context().RelayHost(), server.Address());
    const auto pilot = testing_support::LogInGuest(server, "device-a");

    RelayTestPeer early(pilot.clientId);
    early.Connect(server.Server().RelayPort(), server.Address());
    ASSERT_TRUE(PumpUntil({&early}, [&] { return early.disconnected.has_value(); }));
    EXPECT_TRUE(early.authFailure.has_value());

    testing_support::TestSocket socket(server.Address(), server.Port(), Zarn::Services::ServerContext::kRealtimePath);
    socket.Send(testing_support::LoginCommand(pilot, pilot.sign.At("s").ToString()));
    ASSERT_TRUE(socket.Receive().has_value());
    RelayTestPeer online(pilot.clientId);
    online.Connect(server.Server().RelayPort(), server.Address());
    ASSERT_TRUE(PumpUntil({&online}, [&] { return online.ready; }));
}

} // namespace

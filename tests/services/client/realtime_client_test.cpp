#include "services/client/realtime_client_fixture.h"

#include "game/core/time/time_manager.h"
#include "game/net/async_json_rpc.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/realtime/web_socket_client.h"
#include "game/realtime/zarn_signature_factory.h"

namespace {

using client_test::ClientTest;
using Zarn::Realtime::Realtime;
using Zarn::Realtime::RealtimeMgr;
using Zarn::Realtime::Status;

class RealtimeClient : public client_test::RealtimeClientTest {};

TEST_F(RealtimeClient, ASignedLoginGoesOnlineAndTheClockFollowsTheServersTiming) {
    RealtimeMgr& manager = SignIn("rt-device-1");
    EXPECT_EQ(manager.Connection().State(), Status::Online);
    EXPECT_GT(manager.Connection().Fd(), 0);
    EXPECT_EQ(manager.LoginAttempts(), 1);

    // The server's clock moves a day on; "timing" brings the game's clock along.
    server.Clock().Advance(24LL * 3600 * 1000);
    manager.Timing();
    const double serverNow = static_cast<double>(server.Clock().NowSeconds());
    EXPECT_TRUE(RunUntil([&] { return std::abs(Zarn::TimeManager::InstAC()->ServerTimestamp() - serverNow) < 5.0; }));
}

TEST_F(RealtimeClient, TheHeartbeatKeepsTheLinkAliveAndSilenceEndsIt) {
    RealtimeMgr& manager = SignIn("rt-device-2");
    Realtime& connection = manager.Connection();
    std::vector<int> closes;
    connection.OnDisconnected.Add([&](int code, std::string, std::optional<std::string>) { closes.push_back(code); });
    connection.AutoReconnect = false;
    connection.ToggleHeartBeating(false, 0, "{}");
    connection.ToggleHeartBeating(true, 50, "{}");

    // Two stretches of 100 s on the server's clock, each followed by heartbeats: still online.
    for (int i = 0; i < 2; ++i) {
        server.Clock().Advance(100LL * 1000);
        RunFor(1.5);
    }
    EXPECT_TRUE(closes.empty());
    EXPECT_EQ(connection.State(), Status::Online);

    // Without heartbeats, the server closes a link silent for over 120 s on its clock, once the
    // silence has also lasted a few real seconds. A heartbeat sent just before the switch may
    // still be on its way and arrive after the clock's move, which begins the silence anew: the
    // clock moves on again until the link is closed, a few times at most.
    connection.ToggleHeartBeating(false, 0, "{}");
    RunFor(0.5);
    bool closed = false;
    for (int move = 0; move < 3 && !closed; ++move) {
        server.Clock().Advance(130LL * 1000);
        closed = RunUntil([&] { return !closes.empty(); }, 10000);
    }
    ASSERT_TRUE(closed) << "a silent link is closed";
    EXPECT_EQ(closes.front(), Zarn::Realtime::ErrorCode::ServerTimeoutDisconnect);
    EXPECT_EQ(connection.State(), Status::Offline);
}

TEST_F(RealtimeClient, ARefusedReLoginRunsOneReconnectionLoopThatEndsOnline) {
    RealtimeMgr& manager = SignIn("rt-device-3");
    Realtime& connection = manager.Connection();
    int reconnecting = 0;
    int reconnected = 0;
    connection.OnReconnecting.Add([&](std::string) { ++reconnecting; });
    connection.OnReconnected.Add([&](std::string) { ++reconnected; });

    // The kept signature expires on the server's clock and no new one can be had (the game
    // server does not know the user id the client now sends): every re-login is refused with
    // 4106 and its close, and the closes must not start further loops.
    const std::string userId = *Zarn::Identifys::UserId();
    server.Clock().Advance(3LL * 24 * 3600 * 1000);
    Zarn::Identifys::SetUserId(std::string(32, 'f'));
    connection.SimDisconnect();
    RunFor(31.0);
    EXPECT_GE(reconnecting, 5);
    EXPECT_LE(reconnecting, 7) << "one attempt every five seconds";
    EXPECT_EQ(reconnected, 0);
    EXPECT_TRUE(connection.Reconnecting());

    // With the game server knowing the player again, the next attempt gets a new signature.
    Zarn::Identifys::SetUserId(userId);
    ASSERT_TRUE(RunUntil([&] { return reconnected > 0; }, 6000));
    const int attempts = reconnecting;
    RunFor(15.0);
    EXPECT_EQ(reconnected, 1);
    EXPECT_EQ(reconnecting, attempts);
    EXPECT_FALSE(connection.Reconnecting());
    EXPECT_EQ(connection.State(), Status::Online);
}

TEST_F(RealtimeClient, AFailedLoginIsRetriedAboutEverySecondUntilLogout) {
    RealtimeMgr& manager = RealtimeMgr::Create();
    manager.Connection().Url = "ws://" + server.Address() + ":1/realtime";
    manager.Login("cw_nobody_1");
    RunFor(2.5);
    const int attempts = manager.LoginAttempts();
    EXPECT_GE(attempts, 2);
    EXPECT_LE(attempts, 4);
    manager.LogOut();
    RunFor(3.0);
    EXPECT_LE(manager.LoginAttempts(), attempts + 1);
    EXPECT_FALSE(manager.IsLogin());
}

TEST_F(RealtimeClient, CommandsWaitForTheirOwnRepliesAndGoNowhereWhileOffline) {
    RealtimeMgr& manager = SignIn("rt-device-5");
    auto unknown = manager.Connection().RunCommandAsync("NoSuchCommand");
    auto timing = manager.Connection().RunCommandAsync("timing");
    const auto first = Await(std::move(unknown));
    const auto second = Await(std::move(timing));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Code(), 404);
    EXPECT_TRUE(second->Success());
    EXPECT_TRUE(second->ContainsKey("t"));

    manager.LogOut();
    const auto offline = Await(manager.Connection().RunCommandAsync("timing"));
    EXPECT_FALSE(offline.has_value());
}

} // namespace

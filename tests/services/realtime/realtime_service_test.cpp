/*
 * Drives the realtime service over real sockets against a whole test server, from login to close.
 * A guest pilot is logged in first, and the signature obtained there goes into the login message
 * that opens a realtime session. Replies are parsed into dicts and compared field by field, while
 * refusals are judged by the socket's close code. Time limits are reached by advancing the
 * server's own clock, so the order of advances and sends decides what each test sees.
 */
#include "services/realtime/realtime_service.h"
#include "services/server_context.h"
#include "services/support/realtime_pilot.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using testing_support::LoginCommand;
using testing_support::LogInGuest;
using testing_support::Pilot;
using testing_support::TestServer;
using testing_support::TestSocket;
using Zarn::Services::RealtimeService;

// A missing message fails the test without stopping it, and like JSON that is no object it yields
// an empty dict, so a null pointer is never dereferenced.
engine::ValueDict Parse(const std::optional<std::string>& text) {
    EXPECT_TRUE(text.has_value());
    const auto dict = text ? engine::Json::Parse(*text).AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

TestSocket Connect(TestServer& server) {
    return TestSocket(server.Address(), server.Port(), Zarn::Services::ServerContext::kRealtimePath);
}

TEST(RealtimeService, ASignedLoginGoesOnlineAndIsAnsweredHeartbeatsAndTime) {
    TestServer server;
    const Pilot pilot = LogInGuest(server, "device-a");
    TestSocket socket = Connect(server);
    socket.Send(LoginCommand(pilot, pilot.sign.At("s").ToString()));
    const auto reply = Parse(socket.Receive());
    EXPECT_EQ(reply.At("i").ToInt64(), -65535);
    EXPECT_EQ(reply.At("code").ToInt32(), 0);
    EXPECT_TRUE(reply.At("fd").IsInteger());
    EXPECT_EQ(server.Server().RealtimeOnlineCount(), 1u);

    socket.Send("{}");
    EXPECT_EQ(socket.Receive(), std::optional<std::string>("{}"));

    // One hour is 3,600,000 ms. The reply must follow the moved clock, with 5 seconds' slack for
    // the time that passes between the answer and the comparison.
    server.Clock().Advance(3'600'000);
    socket.Send(R"({"i":-65534,"cmd":"timing"})");
    const auto timing = Parse(socket.Receive());
    EXPECT_EQ(timing.At("i").ToInt64(), -65534);
    EXPECT_NEAR(static_cast<double>(timing.At("t").ToInt64()), static_cast<double>(server.Clock().NowMs()), 5000.0);

    // A move of the calendar is no silence: past the server's next look at its links, the link
    // moved hours on still answers.
    server.Clock().Advance(3 * 3'600'000);
    // Advancing the clock takes no real time, so the test really waits for the server to run its
    // check.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    socket.Send(R"({"i":-65530,"cmd":"timing"})");
    EXPECT_EQ(Parse(socket.Receive()).At("i").ToInt64(), -65530);

    // The error reply must still echo the request's number, which ties it to the command that
    // failed.
    socket.Send(R"({"i":-65533,"state":2,"cmd":"NoSuchCommand"})");
    const auto unknown = Parse(socket.Receive());
    EXPECT_EQ(unknown.At("i").ToInt64(), -65533);
    EXPECT_NE(unknown.At("code").ToInt32(), 0);
}

TEST(RealtimeService, RefusedLinksCloseWithTheirCodes) {
    TestServer server;
    const Pilot pilot = LogInGuest(server, "device-a");
    struct Case {
        const char* what;
        std::string text;
        std::uint16_t close;
    };
    const std::string forged(64, '0');
    Pilot stranger = pilot;
    // The signature stays genuine but the id is one character longer, so the login passes only if
    // the signature is not bound to the id.
    stranger.clientId += "0";
    const Case cases[] = {
        {"bad signature", LoginCommand(pilot, forged), RealtimeService::kSignatureFailed},
        {"someone else's client id", LoginCommand(stranger, pilot.sign.At("s").ToString()),
         RealtimeService::kSignatureFailed},
        {"no client id", R"({"i":1,"cmd":"login"})", RealtimeService::kInvalidLogin},
        {"command before login", R"({"i":1,"cmd":"timing"})", RealtimeService::kSessionRequired},
        {"not JSON", "hello", RealtimeService::kMessageFormatError},
    };
    for (const Case& c : cases) {
        TestSocket socket = Connect(server);
        socket.Send(c.text);
        // Replies sent ahead of the close are read off first; the code is compared once nothing
        // more arrives.
        while (socket.Receive())
            ;
        EXPECT_EQ(socket.CloseCode(), c.close) << c.what;
    }
    EXPECT_EQ(server.Server().RealtimeOnlineCount(), 0u);
}

TEST(RealtimeService, ExpiredSignaturesIdleLinksAndSecondLoginsAreClosed) {
    TestServer server;
    const Pilot pilot = LogInGuest(server, "device-a");
    // All three sockets send this same text, so its signature ages as the clock is advanced.
    const std::string login = LoginCommand(pilot, pilot.sign.At("s").ToString());

    TestSocket first = Connect(server);
    first.Send(login);
    EXPECT_EQ(Parse(first.Receive()).At("code").ToInt32(), 0);
    TestSocket second = Connect(server);
    second.Send(login);
    EXPECT_EQ(Parse(second.Receive()).At("code").ToInt32(), 0);
    // The newer login wins: the second link is already accepted, and the first is the one closed.
    while (first.Receive())
        ;
    EXPECT_EQ(first.CloseCode(), RealtimeService::kSessionConflict);

    // Silence beyond the limit, on the server's clock, closes the link at the next tick.
    server.Clock().Advance((RealtimeService::kIdleTimeoutSeconds + 1) * 1000);
    while (second.Receive())
        ;
    EXPECT_EQ(second.CloseCode(), RealtimeService::kServerTimeoutDisconnect);

    server.Clock().Advance(2 * 3'600'000);
    TestSocket late = Connect(server);
    late.Send(login);
    // An expired login is told the reason in a reply, then closed with the same code.
    EXPECT_EQ(Parse(late.Receive()).At("code").ToInt32(), RealtimeService::kSignatureExpired);
    while (late.Receive())
        ;
    EXPECT_EQ(late.CloseCode(), RealtimeService::kSignatureExpired);
}

} // namespace

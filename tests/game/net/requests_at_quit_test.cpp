/*
 * Checks what becomes of web requests that are still open when the engine quits, and of requests
 * that ended before it. A transport that holds each request stands in for the network, so the test
 * decides when a reply comes, or whether one comes at all. Coroutines send through AsyncJsonRPC
 * and count in a shared record as their frames are made, resumed and freed. The tests set these
 * counts against the client's own count of live requests.
 */
#include "engine/net/http_transport.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/task.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/net/engine_web_request_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Zarn::AsyncJsonRPC;
using Zarn::EngineWebRequestClient;

// Takes every request and answers none until told: the server is slow, or the link is gone.
class HeldTransport final : public engine::HttpTransport {
public:
    struct Held {
        engine::TaskSource<engine::HttpResponse> reply;
        engine::HttpCancelFlag cancel;
    };

    engine::Task<engine::HttpResponse> Send(engine::HttpRequest, engine::HttpCancelFlag cancel) override {
        // The task handed out belongs to the stored entry, so setting held[i].reply later
        // completes the request that was sent i-th, counting from 0. The flag is kept to show
        // whether the sender has asked for a stop.
        held.push_back({{}, std::move(cancel)});
        return held.back().reply.GetTask();
    }

    std::vector<Held> held;
};

// A caller as a page or a profile would be: it sends, then goes on with the reply.
struct Caller {
    int resumed = 0;
    int alive = 0;
};

// Sits in a coroutine's frame, so the count falls when the frame is destroyed, whether the
// coroutine ran to its end or was dropped at an await. A copy would count down without having
// counted up, so copying is deleted.
struct Alive {
    explicit Alive(std::shared_ptr<Caller> caller) : _caller(std::move(caller)) { ++_caller->alive; }
    ~Alive() { --_caller->alive; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;

private:
    std::shared_ptr<Caller> _caller;
};

// The pointer is taken by value: the frame then shares the record and can't outlive it.
engine::Task<void> SendAndGoOn(std::shared_ptr<Caller> caller) {
    const Alive alive(caller);
    try {
        co_await AsyncJsonRPC::Request("http://127.0.0.1:9/index.php", "POST", "{}", "application/json", {});
    } catch (const Zarn::RequestCanceledError&) {
        // A time-out is an ending too: the caller goes on to tell of it.
    }
    // Reached after a reply or a cancellation, but not when the frame is destroyed at the await.
    // That is how a caller that went on is told from one that was freed.
    ++caller->resumed;
}

engine::Task<Zarn::JsonRPCResult> Processed() {
    AsyncJsonRPC::RawReply raw =
        co_await AsyncJsonRPC::Request("http://127.0.0.1:9/index.php", "POST", "{}", "application/json", {});
    co_return Zarn::JsonRPCResult(std::move(raw.text));
}

class RequestsAtQuit : public SceneTest {
protected:
    void SetUp() override {
        auto owned = std::make_unique<HeldTransport>();
        // Ownership moves into SetDefault on the next line, so the fixture keeps a bare pointer to
        // reach the held requests.
        transport = owned.get();
        engine::HttpTransport::SetDefault(std::move(owned));
        SceneTest::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the scene goes down while the held transport is still the default.
        SceneTest::TearDown();
        engine::HttpTransport::SetDefault(nullptr);
    }

    HeldTransport* transport = nullptr;
};

TEST_F(RequestsAtQuit, RequestsInFlightAreFreedAndNothingWaitingOnThemRuns) {
    // The count is static, so the test compares with this baseline and not with zero.
    const int before = EngineWebRequestClient::LiveCount();
    auto caller = std::make_shared<Caller>();
    SendAndGoOn(caller);
    SendAndGoOn(caller);
    int continued = 0;
    Zarn::AsyncRPCExtensions::OnRequestCompleted(Processed(), [&](const Zarn::JsonRPCResult&) { ++continued; });
    Frames(3);
    ASSERT_EQ(transport->held.size(), 3u);
    EXPECT_EQ(EngineWebRequestClient::LiveCount(), before + 3);
    // Two and not three, as Processed() puts no Alive in its frame.
    EXPECT_EQ(caller->alive, 2);

    engine->Quit();
    EXPECT_EQ(EngineWebRequestClient::LiveCount(), before) << "every request's frame is freed at quit";
    EXPECT_EQ(caller->alive, 0) << "and so is every caller's frame waiting on one";
    for (const auto& held : transport->held)
        EXPECT_TRUE(held.cancel->load()) << "the transfer is told to stop";

    // The replies that come in after all are for no one.
    for (auto& held : transport->held) {
        engine::HttpResponse late;
        late.status = 200;
        late.body = "{}";
        held.reply.SetResult(late);
    }
    // Looked at only after the late replies, which are what could have woken a caller.
    EXPECT_EQ(caller->resumed, 0);
    EXPECT_EQ(continued, 0);
}

TEST_F(RequestsAtQuit, ARequestRepliedOrTimedOutBeforeTheQuitEndsAsItWould) {
    const int before = EngineWebRequestClient::LiveCount();
    auto caller = std::make_shared<Caller>();
    SendAndGoOn(caller);
    SendAndGoOn(caller);
    // No frame has run yet: both requests reach the transport within the calls themselves.
    ASSERT_EQ(transport->held.size(), 2u);
    engine::HttpResponse reply;
    reply.status = 200;
    reply.body = "{}";
    transport->held[0].reply.SetResult(reply);
    // The cast drops less than one frame and five are added, so game time surely passes the
    // timeout.
    Frames(static_cast<int>(EngineWebRequestClient::Timeout / 0.1f) + 5, 0.1);
    EXPECT_EQ(caller->resumed, 2) << "one replied, one timed out: both callers go on";
    EXPECT_TRUE(transport->held[1].cancel->load());
    // Told to stop, the transfer ends as cancelled, as the real transport's does.
    engine::HttpResponse cancelled;
    cancelled.failure = engine::HttpFailure::Cancelled;
    transport->held[1].reply.SetResult(cancelled);
    Frames(2);
    EXPECT_EQ(EngineWebRequestClient::LiveCount(), before);
    engine->Quit();
    EXPECT_EQ(caller->alive, 0);
}

} // namespace

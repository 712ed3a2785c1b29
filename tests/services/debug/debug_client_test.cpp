#include "services/net/http_server.h"
#include "services/net/realtime_link.h"
#include "services/support/test_server.h"
#include "support/temp_folder.h"

#include "engine/base/json.h"
#include "engine/net/websocket_connection.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/platform/debug/zarn_debug_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Zarn::ZarnDebugClient;

// A developer's debug server: keeps every frame a client sent and the number of connections it
// took, and can send to or close the newest connection.
class DebugServer : public Zarn::Services::RealtimeHandler {
public:
    DebugServer() : _http(testing_support::OwnLoopbackAddress(), 0, {1 << 20, 16, 16 << 20}) {
        _http.SetRealtime("/", this);
        _http.Start();
    }
    ~DebugServer() override { _http.Stop(); }

    std::string Url() const { return "ws://" + _http.Address() + ":" + std::to_string(_http.Port()) + "/"; }

    void OnOpen(Zarn::Services::RealtimeLink& link) override {
        std::lock_guard lock(_mutex);
        _link = &link;
        ++_opens;
    }
    void OnText(Zarn::Services::RealtimeLink&, const std::string& text) override {
        std::lock_guard lock(_mutex);
        _frames.push_back(text);
    }
    void OnClosed(Zarn::Services::RealtimeLink& link) override {
        std::lock_guard lock(_mutex);
        if (_link == &link)
            _link = nullptr;
    }
    void OnTick() override {}

    void Send(const std::string& text) {
        _http.RunOnServerThread([&] {
            if (_link != nullptr)
                _link->SendText(text);
        });
    }
    void CloseLink(std::uint16_t code) {
        _http.RunOnServerThread([&] {
            if (_link != nullptr)
                _link->Close(code, "bye");
        });
    }
    int Opens() {
        std::lock_guard lock(_mutex);
        return _opens;
    }
    std::vector<std::string> Frames() {
        std::lock_guard lock(_mutex);
        return _frames;
    }
    /// The frames other than heartbeats.
    std::vector<std::string> Replies() {
        std::vector<std::string> replies;
        for (const std::string& frame : Frames())
            if (frame != "{}")
                replies.push_back(frame);
        return replies;
    }

private:
    Zarn::Services::HttpServer _http;
    std::mutex _mutex;
    Zarn::Services::RealtimeLink* _link = nullptr;
    int _opens = 0;
    std::vector<std::string> _frames;
};

class DebugClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>(&clock);
        client = &engine::GameObject::Create("DebugClient").AddComponent<ZarnDebugClient>();
        client->ZarnDebugUrl = server.Url();
        client->HeartbeatInterval = 100;
        client->ReconnectInterval = 200;
    }
    void TearDown() override { engine.reset(); }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            engine->RunFrames(1, 0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void RunFor(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            engine->RunFrames(1, 0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    bool Connect() {
        return RunUntil([&] { return client->Connected() && !server.Replies().empty(); });
    }
    // Sends a request and waits until the number of replies grows to `count`.
    engine::Value Answer(const std::string& request, std::size_t count) {
        server.Send(request);
        if (!RunUntil([&] { return server.Replies().size() >= count; }))
            return {};
        return engine::Json::Parse(server.Replies()[count - 1]);
    }

    testing_support::TempFolder data;
    testing_support::ScopedEnv dataEnv{"CLOUDWING_DATA_DIR", data.Path().string()};
    DebugServer server;
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> engine;
    ZarnDebugClient* client = nullptr;
};

TEST_F(DebugClientTest, AnnouncesTheBuildAndKeepsTheLinkAlive) {
    ASSERT_TRUE(Connect());
    const engine::Value login = engine::Json::Parse(server.Replies().front());
    EXPECT_EQ(login.AsDict()->At("cmd").Get<std::string>(), "EngineClientLogin");
    std::vector<std::string> keys;
    for (const auto& entry : *login.AsDict()->At("data").AsDict())
        keys.push_back(entry.key);
    const std::vector<std::string> expected{"deviceName",      "operatingSystem", "IsEditor",    "version",
                                            "identifier",      "installerName",   "installMode", "gVersion",
                                            "gDisplayVersion", "gChannel",        "gGameSymbol"};
    ASSERT_GE(keys.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + expected.size()), expected);
    EXPECT_EQ(client->WebSocketState(), 1);

    EXPECT_TRUE(RunUntil([&] { return server.Frames().size() >= 3; })) << "no heartbeat arrived";
    EXPECT_EQ(server.Frames()[1], "{}");
    EXPECT_EQ(client->MsgIntervalTime(), 0) << "nothing came from the server yet";
    server.Send("{}");
    EXPECT_TRUE(RunUntil([&] { return client->MsgIntervalTime() == 0 && server.Replies().size() == 1; }));
    EXPECT_EQ(server.Replies().size(), 1u) << "a heartbeat answer is not answered";
}

TEST_F(DebugClientTest, RunsScriptsAndReportsTheirResultsOrFailures) {
    ASSERT_TRUE(Connect());
    const engine::Value ok = Answer(R"({"cmd":"EXEC-LUA","mId":7,"script":"return 1, 'a'"})", 2);
    ASSERT_TRUE(ok.AsDict());
    EXPECT_EQ(ok.AsDict()->At("cmd").Get<std::string>(), "LuaResult");
    EXPECT_EQ(ok.AsDict()->At("toId").ToInt64(), 7);
    const std::string result = ok.AsDict()->At("result").Get<std::string>();
    EXPECT_TRUE(result.ends_with(":1\na\n")) << result;
    EXPECT_EQ(result.front(), '(');

    // Requests the client must ignore: no reply for any of them, and the next real one is answered.
    for (const char* ignored : {"[1,2]", "not json", R"({"mId":3})", R"({"cmd":"other","mId":4,"script":"return 4"})",
                                R"({"cmd":"exec-lua","mId":"5","script":"return 5"})"})
        server.Send(ignored);
    const engine::Value failed = Answer(R"j({"cmd":"exec-lua","mId":8,"script":"error('boom')"})j", 3);
    ASSERT_TRUE(failed.AsDict());
    EXPECT_EQ(failed.AsDict()->At("toId").ToInt64(), 8);
    const std::string failure = failed.AsDict()->At("result").Get<std::string>();
    EXPECT_NE(failure.find("boom"), std::string::npos) << failure;
    EXPECT_NE(failure.find("stack traceback"), std::string::npos) << failure;
    EXPECT_TRUE(client->Connected()) << "a failing script leaves the link up";
}

TEST_F(DebugClientTest, ReconnectsAfterASilentServerOrADropButNotAfterANormalClose) {
    client->DisconnectInterval = 1;
    ASSERT_TRUE(Connect());
    server.Send("{}");
    // Nothing more from the server: after a second the client closes the link and comes back. The
    // silence allowed grows as soon as the second link opens, so that a slow handshake on a busy
    // machine cannot make the new link look silent too.
    EXPECT_TRUE(RunUntil(
        [&] {
            if (server.Opens() < 2)
                return false;
            client->DisconnectInterval = 1000;
            return client->Connected();
        },
        3000));
    EXPECT_EQ(server.Opens(), 2);

    server.CloseLink(4107);
    EXPECT_TRUE(RunUntil([&] { return server.Opens() >= 3 && client->Connected(); }, 3000))
        << "a close with 4107 is a drop";

    server.CloseLink(1000);
    EXPECT_TRUE(RunUntil([&] { return !client->Connected(); }));
    RunFor(std::chrono::milliseconds(700));
    EXPECT_EQ(server.Opens(), 3) << "a normal close is not retried";
    EXPECT_FALSE(client->Connected());
}

// The reconnect timer asks again while a slow handshake runs: the link that is connecting is left
// to finish, rather than started over on a new stream under its handshake.
TEST(WebSocketConnection, AConnectWhileConnectingOrOpenIsLeftAlone) {
    DebugServer server;
    engine::WebSocketConnection link(server.Url());
    std::atomic<int> opens = 0, closes = 0;
    engine::WebSocketConnection::Handlers handlers;
    handlers.onOpen = [&] { ++opens; };
    handlers.onClose = [&](int, const std::string&, bool) { ++closes; };
    link.SetHandlers(std::move(handlers));
    for (int i = 0; i < 3; ++i)
        link.ConnectAsync();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!link.IsAlive() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(link.IsAlive());
    link.ConnectAsync();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(link.IsAlive());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(server.Opens(), 1);
}

TEST_F(DebugClientTest, SendsNothingOnceUninitialised) {
    ASSERT_TRUE(Connect());
    client->UnInit();
    EXPECT_EQ(client->WebSocketState(), 3);
    EXPECT_FALSE(client->Connected());
    const std::size_t before = server.Frames().size();
    client->Send("late");
    RunFor(std::chrono::milliseconds(300));
    EXPECT_EQ(server.Frames().size(), before) << "neither the frame nor a heartbeat goes out";
}

} // namespace

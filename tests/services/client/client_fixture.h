#pragma once

#include "services/support/test_server.h"
#include "support/temp_folder.h"

#include "engine/base/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/task.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/account/identifys.h"
#include "game/net/account/user_account_mgr.h"
#include "game/net/server_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace client_test {

/// A game client in the test process: an engine on a manual clock, a fresh data folder, and the
/// request layer pointed at a real cloudwing-server on this process's own loopback address.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::Reload();
        engine = std::make_unique<engine::Engine>(&clock);
        Zarn::UserProfile::Inst().Reset();
        Zarn::Identifys::ResetMemory();
        Zarn::ServerConfig::SetUrl(Base() + "/KQ3V27/index.php");
        logListener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            std::lock_guard lock(logMutex);
            logText += entry.message + "\n";
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(logListener);
        engine.reset();
        Zarn::ServerConfig::Reset();
        Zarn::Identifys::ResetMemory();
    }

    std::string Base() { return "http://" + server.Address() + ":" + std::to_string(server.Port()); }

    /// The account client of this engine, aimed at the test server.
    Zarn::UserAccountMgr& Accounts() {
        Zarn::UserAccountMgr& accounts = Zarn::UserAccountMgr::Get();
        Zarn::UserAccountSettings settings;
        settings.BaseAddress = Base();
        accounts.Settings = settings;
        return accounts;
    }

    /// Runs frames (of `step` seconds on the clock, with a moment of real time for the sockets)
    /// until `done` holds; false when it still does not after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000, double step = 0.02) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            engine->RunFrames(1, step);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void RunFor(double seconds, double step = 0.02) {
        for (double t = 0; t < seconds; t += step) {
            engine->RunFrames(1, step);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    template <typename T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); })) << "the task did not complete";
        return task.Result();
    }
    std::string Logged() {
        std::lock_guard lock(logMutex);
        return logText;
    }

    /// A guest's account login: sets the user id as the login flow does, and returns it.
    std::string GuestAccountLogin(const std::string& deviceId);

    testing_support::TempFolder data;
    testing_support::ScopedEnv dataEnv{"CLOUDWING_DATA_DIR", data.Path().string()};
    testing_support::TestServer server;
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> engine;
    int logListener = 0;
    std::mutex logMutex;
    std::string logText;
};

/// A one-connection-at-a-time HTTP server that answers every request with a canned reply, for
/// replies a real server never sends: cut short, not JSON, gzipped by hand. It keeps what it was sent.
class CannedHttpServer {
public:
    explicit CannedHttpServer(std::string reply);
    ~CannedHttpServer();
    std::string Url() const;
    std::string LastRequest();

private:
    void Serve();
    int _listener = -1;
    unsigned short _port = 0;
    std::string _address;
    std::string _reply;
    std::thread _thread;
    std::mutex _mutex;
    std::string _lastRequest;
    bool _stop = false;
};

} // namespace client_test

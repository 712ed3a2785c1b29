/*
 * Signs a guest in through the test server and then acts as that player, either by game calls or
 * directly on the stored record. The user id from the first reply ties it together: later calls
 * send it, and store lookups search by it. Store access runs on the server thread and hands
 * results back through captured locals. The server is held by reference and must outlive the
 * pilot.
 */
#pragma once

#include "services/game/player_store.h"
#include "services/server_context.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace testing_support {

/// A new guest pilot, signed in to the game server.
class GamePilot {
public:
    // The order matters: the first request yields the user id that the Login call is made with.
    explicit GamePilot(TestServer& server) : _server(server) {
        const auto reply = server.Json("/user/thirdpartlogin", R"({"accountId":"game-pilot","thirdPart":"Guest",)"
                                                               R"("game":"HN8","thirdPartAccountAsUserId":true})");
        _userId = reply.At("userId").ToString();
        const auto login = server.Call(
            "Login", R"({"platform":2,"channel":"Local_","version":"1.0.0","zone":0,"region":"Global"},"game-pilot")",
            _userId);
        EXPECT_EQ(login.At("code").ToInt32(), 0);
    }

    engine::ValueDict Call(const std::string& method, const std::string& args) {
        return _server.Call(method, args, _userId);
    }
    /// The stored profile, as the next login would send it.
    engine::ValueDict Stored() {
        engine::ValueDict profile;
        // The lambda fills a local by reference, so this relies on RunOnServerThread returning
        // only after it has run.
        _server.Server().RunOnServerThread([&] {
            profile = Zarn::Services::PlayerStore(_server.Server().Context().Database()).Find(_userId)->profile;
        });
        return profile;
    }
    const std::string& UserId() const { return _userId; }
    /// The pilot's player id, the one other players know him by.
    std::int64_t PlayerId() {
        std::int64_t id = 0;
        _server.Server().RunOnServerThread(
            [&] { id = Zarn::Services::PlayerStore(_server.Server().Context().Database()).Find(_userId)->playerId; });
        return id;
    }
    void Seed(const std::string& key, engine::Value value) {
        _server.Server().RunOnServerThread([&] {
            Zarn::Services::PlayerStore store(_server.Server().Context().Database());
            auto player = store.Find(_userId);
            player->profile.Set(key, std::move(value));
            store.Save(*player);
        });
    }

private:
    TestServer& _server;
    std::string _userId;
};

} // namespace testing_support

/*
 * Sets up a player for team tests who acts over two routes: game calls through the server's HTTP
 * entry and commands over his realtime link. Seed and Stored go past both and work on the player
 * store directly, on the server's thread. Found joins the two routes: it creates the team by a
 * game call, then follows it on the link.
 */
#pragma once

#include "services/game/player_store.h"
#include "services/server_context.h"
#include "services/support/realtime_player.h"
#include "services/support/test_server.h"

#include "engine/base/ordered_dict.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace testing_support {

/// A pilot with the level teams need and gold for a team: his game calls and his realtime link.
struct Mate {
    // `link` logs the guest in during initialisation, so the stored player is there when the first
    // Seed looks it up.
    Mate(TestServer& server, const std::string& device) : server(server), link(server, device) {
        Seed("Exp", 1000000);
        Seed("Gold", 200000);
        Seed("Diamond", 1000);
    }

    engine::ValueDict Call(const std::string& method, const std::string& args = "") {
        // The server helper appends the user id as the last parameter: arguments `1,2` for user u
        // become [1,2,"u"], and no arguments become ["u"].
        return server.Call(method, args, link.pilot.userId);
    }
    std::int32_t Code(const std::string& method, const std::string& args = "") {
        return Call(method, args).At("code").ToInt32();
    }
    // The part of the client id after its last underscore, as a number: "a_b_123" gives 123. Text
    // that does not start with a number makes stoll throw.
    std::int64_t Id() const { return std::stoll(link.PlayerId()); }
    std::string IdText() const { return link.PlayerId(); }
    void Seed(const std::string& key, engine::Value value) {
        server.Server().RunOnServerThread([&] {
            Zarn::Services::PlayerStore store(server.Server().Context().Database());
            auto player = store.Find(link.pilot.userId);
            player->profile.Set(key, value);
            store.Save(*player);
        });
    }
    engine::ValueDict Stored() {
        engine::ValueDict profile;
        // The lambda fills a local by reference, so this relies on RunOnServerThread returning
        // after the lambda has run.
        server.Server().RunOnServerThread([&] {
            profile =
                Zarn::Services::PlayerStore(server.Server().Context().Database()).Find(link.pilot.userId)->profile;
        });
        return profile;
    }
    /// Creates a team of his and follows it on the channel, as the client does once it is in one.
    std::int64_t Found(const std::string& name, int type = 0) {
        // The name goes into the JSON text unescaped, so it must hold no quotes or backslashes.
        const auto reply = Call("TeamLogic:CreateTeam", "\"" + name + "\",\"37\"," + std::to_string(type) + ",0,\"\"");
        EXPECT_EQ(reply.At("code").ToInt32(), 0) << reply.At("errorMsg").ToString();
        const std::int64_t id = reply.At("TeamId").ToInt64();
        Follow(id);
        return id;
    }
    // Reads HostName from the stored profile at each call, so it sends the value held at that
    // moment.
    void Follow(std::int64_t teamId) {
        EXPECT_EQ(link.Code("joinTeam", R"("host":")" + Stored().At("HostName").ToString() + R"(","tid":)" +
                                            std::to_string(teamId)),
                  0);
    }

    TestServer& server;
    Player link;
};

} // namespace testing_support

#pragma once

#include "services/server_context.h"
#include "services/support/realtime_pilot.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// A logged-in realtime client that keeps the pushes it receives while it waits for replies.
class Player {
public:
    Player(TestServer& server, const std::string& device)
        : pilot(testing_support::LogInGuest(server, device)),
          _socket(server.Address(), server.Port(), Zarn::Services::ServerContext::kRealtimePath) {
        _socket.Send(testing_support::LoginCommand(pilot, pilot.sign.At("s").ToString()));
        EXPECT_TRUE(_socket.Receive().has_value());
    }

    /// Sends a command with the arguments of a JSON object's body and returns its reply.
    engine::ValueDict Call(const std::string& cmd, const std::string& args = "") {
        const std::int64_t id = ++_nextId;
        _socket.Send("{\"i\":" + std::to_string(id) + ",\"cmd\":\"" + cmd + "\"" + (args.empty() ? "" : ",") + args +
                     "}");
        while (auto text = _socket.Receive()) {
            const auto dict = engine::Json::Parse(*text).AsDict();
            if (dict && dict->Contains("i") && dict->At("i").ToInt64() == id)
                return *dict;
            if (dict && dict->Contains("cmd"))
                _pushes.push_back(*dict);
        }
        ADD_FAILURE() << "no reply to " << cmd;
        return {};
    }

    std::int32_t Code(const std::string& cmd, const std::string& args = "") {
        return Call(cmd, args).At("code").ToInt32();
    }

    /// The next push of that name, skipping others; empty when none came in time.
    std::optional<engine::ValueDict> Await(const std::string& name,
                                           std::chrono::milliseconds wait = std::chrono::milliseconds(4000)) {
        for (auto it = _pushes.begin(); it != _pushes.end(); ++it) {
            if (it->At("cmd").ToString() == name) {
                auto found = *it;
                _pushes.erase(_pushes.begin(), it + 1);
                return found;
            }
        }
        _pushes.clear();
        while (auto text = _socket.Receive(wait)) {
            const auto dict = engine::Json::Parse(*text).AsDict();
            if (dict && dict->Contains("cmd") && dict->At("cmd").ToString() == name)
                return *dict;
        }
        return std::nullopt;
    }

    /// Whether a push of that name has come by now: a round trip makes sure that what the server
    /// sent before it is in. (A wait that runs out ends the socket, so absence is asked this way.)
    bool Heard(const std::string& name) {
        Call("timing");
        for (const auto& push : _pushes)
            if (push.At("cmd").ToString() == name)
                return true;
        return false;
    }

    /// The pushes that have come by now, taken: a round trip first makes sure they are all in.
    std::vector<engine::ValueDict> TakePushes() {
        Call("timing");
        std::vector<engine::ValueDict> pushes(_pushes.begin(), _pushes.end());
        _pushes.clear();
        return pushes;
    }

    std::string PlayerId() const { return pilot.clientId.substr(pilot.clientId.rfind('_') + 1); }

    testing_support::Pilot pilot;

private:
    TestSocket _socket;
    std::deque<engine::ValueDict> _pushes;
    std::int64_t _nextId = 0;
};

/// The arguments of "CreateGroup" for a group of that game mode, with a small actor record.
inline std::string CreateArgs(const std::string& gid, int gameMode, const std::string& nick) {
    return R"("gid":")" + gid + R"(","lobby":"lobby","gameMode":)" + std::to_string(gameMode) +
           R"(,"actMode":0,"region":"Global","actorProperty":{"7":")" + nick + R"(","149":"P01","67":1})";
}

} // namespace testing_support

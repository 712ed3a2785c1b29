#pragma once

#include "services/support/test_server.h"

#include <string>

namespace testing_support {

/// A guest logged in to the game server: the client id and signature the realtime login needs.
struct Pilot {
    std::string clientId;
    engine::ValueDict sign;
    /// The account's user id, for the game-server calls of the same player.
    std::string userId;
};

inline Pilot LogInGuest(TestServer& server, const std::string& deviceId) {
    const std::string userId =
        server.Json("/user/thirdpartlogin", R"({"accountId":")" + deviceId + R"(","thirdPart":"Guest"})")
            .At("userId")
            .ToString();
    const auto login = server.Call("Login", R"({"version":"1.0.0"},")" + deviceId + "\"", userId);
    return {login.At("WSClientIdPrefix").ToString() + "_" + login.At("HostName").ToString() + "_" +
                login.At("id").ToString(),
            *login.At("WSSign").AsDict(), userId};
}

inline std::string LoginCommand(const Pilot& pilot, const std::string& signature) {
    return R"({"i":-65535,"version":"1.0.0","platform":2,"region":0,"channel":"Local_","cid":")" + pilot.clientId +
           R"(","t":)" + pilot.sign.At("t").ToString() + R"(,"et":)" + pilot.sign.At("et").ToString() + R"(,"n":")" +
           pilot.sign.At("n").ToString() + R"(","s":")" + signature + R"(","cmd":"login"})";
}

} // namespace testing_support

/*
 * Drives a running test server through its HTTP entry points and checks the account, login and
 * signature replies. A test first gets a user id from a `/user/` route, then passes that id with
 * its game calls, because an id no account holds is refused. The account and the player are
 * separate: the first `Login` that succeeds makes the row in `players`, which is why refused
 * logins can be checked by counting that table. Game refusals are read from the reply's `code`,
 * where 0 is success, while malformed requests also show in the HTTP status.
 */
#include "services/core/gzip.h"
#include "services/server_context.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using testing_support::TestServer;

// The device id serves as the guest's account id, so the same device leads back to the same user
// id. It is spliced into the JSON as it stands and must hold nothing that needs escaping.
std::string GuestUserId(TestServer& server, const std::string& deviceId) {
    const auto reply = server.Json("/user/thirdpartlogin", "{\"accountId\":\"" + deviceId +
                                                               "\",\"thirdPart\":\"Guest\",\"game\":\"HN8\","
                                                               "\"thirdPartAccountAsUserId\":true}");
    return reply.At("userId").ToString();
}

// Gives the first two entries of `params`, an object and the quoted device id, without the list's
// brackets. The user id comes after them, as the hand-built body in the gzip test shows.
std::string LoginArgs(const std::string& deviceId) {
    return R"({"platform":2,"channel":"Local_","version":"1.0.0","zone":28800,"region":"Global"},")" + deviceId + "\"";
}

// The query runs on the server's thread and writes into a local through a reference, so the count
// is valid only because `RunOnServerThread` finishes the work before the return.
std::int64_t Players(TestServer& server) {
    std::int64_t count = 0;
    server.Server().RunOnServerThread([&] {
        count = std::get<std::int64_t>(*server.Server().Context().Database().Scalar("SELECT COUNT(*) FROM players"));
    });
    return count;
}

TEST(GameService, NewGuestLoginMakesAPlayerAndTheSameGuestFindsItAgain) {
    TestServer server;
    const std::string userId = GuestUserId(server, "device-a");
    ASSERT_EQ(userId.size(), 32u);

    const auto first = server.Call("Login", LoginArgs("device-a"), userId);
    EXPECT_EQ(first.At("code").ToInt32(), 0);
    EXPECT_TRUE(first.At("ServerTime").IsInteger());
    const std::int64_t id = first.At("id").ToInt64();
    EXPECT_GT(id, 0);
    EXPECT_DOUBLE_EQ(first.At("Zoom").ToDouble(), 8.0);
    EXPECT_EQ(first.At("Level").ToInt32(), 1);
    // Profiles that the client reads as JSON inside strings arrive as strings.
    ASSERT_TRUE(first.At("GameEtc").Is<std::string>());
    EXPECT_TRUE(engine::Json::Parse(first.At("GameEtc").Get<std::string>()).AsDict()->Contains("RegVer"));
    EXPECT_EQ(first.At("WSServer").ToString(), "ws://" + server.Address() + ":" + std::to_string(server.Port()) +
                                                   Zarn::Services::ServerContext::kRealtimePath);
    for (const char* key : {"s", "t", "n", "et"})
        EXPECT_TRUE(first.At("WSSign").AsDict()->Contains(key)) << key;
    EXPECT_TRUE(first.At("ConfigData").AsDict()->Contains("seasonManualMisc"));

    // The same guest after a restart of the server is the same player; another device is another.
    // The owner's table files reach the client as they stand.
    std::filesystem::create_directories(server.Data().Path() / "config");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the restart that follows.
    std::ofstream(server.Data().Path() / "config" / "appCfg.json") << R"({"owner":1})";
    server.Restart();
    EXPECT_EQ(GuestUserId(server, "device-a"), userId);
    const auto again = server.Call("Login", LoginArgs("device-a"), userId);
    EXPECT_EQ(again.At("id").ToInt64(), id);
    // The whole profile again on request, for the signed-in player only.
    const auto refreshed = server.Call("UpdateUserProfile", "", userId);
    EXPECT_EQ(refreshed.At("code").ToInt32(), 0);
    EXPECT_EQ(refreshed.At("Gold").ToInt32(), first.At("Gold").ToInt32());
    EXPECT_EQ(refreshed.At("UserAlias").ToString(), first.At("UserAlias").ToString());
    // Thirty-two characters is the length of a real user id, so this one is refused for being
    // unknown and not for its shape.
    EXPECT_NE(server.Call("UpdateUserProfile", "", std::string(32, 'f')).At("code").ToInt32(), 0);
    EXPECT_EQ(again.At("UserAlias").ToString(), first.At("UserAlias").ToString());
    EXPECT_EQ(again.At("ConfigData").AsDict()->At("appCfg").ToString(), R"({"owner":1})");
    const std::string other = GuestUserId(server, "device-b");
    EXPECT_NE(other, userId);
    EXPECT_NE(server.Call("Login", LoginArgs("device-b"), other).At("id").ToInt64(), id);
}

TEST(GameService, MalformedOversizedAndUnknownRequestsAreRefusedAndChangeNothing) {
    TestServer server;
    // This makes an account but no player, so the count at the end of the test can still be 0.
    const std::string userId = GuestUserId(server, "device-a");
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    // Each body has one thing wrong. The unknown method carries a valid user id, and the oversized
    // body is well-formed JSON whose one parameter is 2 << 20 = 2097152 characters long, so only
    // its size can earn the 413.
    const Case cases[] = {
        {"not JSON", "{\"method\":", 400},
        {"a JSON array", "[1,2]", 400},
        {"no params", R"({"method":"Login"})", 400},
        {"empty params", R"({"method":"Login","params":[]})", 400},
        {"params not a list", R"({"method":"Login","params":{"a":1}})", 400},
        {"user id not text", R"({"method":"Login","params":[{},"d",17]})", 400},
        {"unknown method", "{\"method\":\"PlaneLogic:NoSuchThing\",\"params\":[\"" + userId + "\"]}", 404},
        {"oversized", "{\"method\":\"Login\",\"params\":[\"" + std::string(2 << 20, 'x') + "\"]}", 413},
    };
    for (const Case& c : cases) {
        const auto result = server.Post("/KQ3V27/index.php", c.body);
        EXPECT_EQ(result.status, c.status) << c.what;
        const auto reply = engine::Json::TryParse(result.body);
        // A refused request must still answer with a JSON object, since the next line reads its
        // `code`.
        ASSERT_TRUE(reply && reply->AsDict()) << c.what;
        EXPECT_NE(reply->AsDict()->At("code").ToInt32(), 0) << c.what;
    }
    // Known methods with bad arguments or callers get game codes, and still make no player.
    EXPECT_EQ(server.Call("Login", R"("not an object","device-a")", userId).At("code").ToInt32(), -99992);
    EXPECT_EQ(server.Call("Login", LoginArgs("device-a"), std::string(32, 'f')).At("code").ToInt32(), -99998);
    EXPECT_EQ(server.Call("CreatSignature", "\"cw_x_1\"", std::string(32, 'f')).At("code").ToInt32(), -99998);
    EXPECT_EQ(Players(server), 0);
}

TEST(GameService, RepliesAreGzippedForClientsThatAcceptItAndGzippedBodiesAreRead) {
    TestServer server;
    const std::string userId = GuestUserId(server, "device-a");
    // `Post` sends raw bytes, so the whole envelope is written out here with the user id as the
    // last parameter.
    const std::string body = "{\"method\":\"Login\",\"params\":[" + LoginArgs("device-a") + ",\"" + userId + "\"]}";
    const auto result = server.Post("/KQ3V27/index.php", Zarn::Services::Gzip::Compress(body),
                                    {{"accept-encoding", "gzip"}, {"content-encoding", "gzip"}});
    ASSERT_EQ(result.status, 200);
    EXPECT_EQ(result.headers.at("content-encoding"), "gzip");
    EXPECT_EQ(result.headers.at("jsonrpc-code"), "0");
    const auto reply = engine::Json::Parse(Zarn::Services::Gzip::Decompress(result.body, 1 << 20)).AsDict();
    EXPECT_EQ(reply->At("code").ToInt32(), 0);
    EXPECT_TRUE(reply->Contains("id"));
    // The same body sent plain, without `accept-encoding`, must come back without the header.
    // `count` is used because `at` would throw on a missing key.
    EXPECT_EQ(server.Post("/KQ3V27/index.php", body).headers.count("content-encoding"), 0u);
}

TEST(GameService, AnOfficialLoginMustCarryTheSessionOfItsAccount) {
    TestServer server;
    server.Json("/user/requestSmsCode", R"({"phoneNumber":"5550001"})");
    // The code exists only after the request above, and the newest message is at the back of the
    // outbox.
    const std::string code = server.Outbox().back().At("code").ToString();
    const auto account = server.Json("/user/signup", R"({"phoneNumber":"5550001","password":"secret-1","game":"HN8",)"
                                                     R"("smsCode":")" +
                                                         code + "\"}");
    const std::string userId = account.At("userId").ToString();
    const std::string session = account.At("session").ToString();
    // Only the token differs between the two logins below, so the token alone decides the result.
    auto official = [&](const std::string& token) {
        return server
            .Call("Login", R"({"version":"1.0.0","loginType":"Official","sessionToken":")" + token + R"("},"d1")",
                  userId)
            .At("code")
            .ToInt32();
    };
    // The wrong token goes first, so that the player count after it shows that this login made
    // nobody.
    EXPECT_EQ(official("0123456789abcdef"), -40005);
    EXPECT_EQ(Players(server), 0);
    EXPECT_EQ(official(session), 0);
}

TEST(GameService, ASignatureIsIssuedOnlyForTheCallersOwnClientId) {
    TestServer server;
    const std::string userId = GuestUserId(server, "device-a");
    const auto login = server.Call("Login", LoginArgs("device-a"), userId);
    const std::string own = "cw_" + login.At("HostName").ToString() + "_" + login.At("id").ToString();
    const auto signature = server.Call("CreatSignature", "\"" + own + "\"", userId);
    EXPECT_EQ(signature.At("code").ToInt32(), 0);
    EXPECT_TRUE(signature.Contains("s") && signature.Contains("et"));
    // Same host name, next player id: a caller with id 7 asks for the client id of player 8. Only
    // the last part is wrong.
    const std::string someoneElse =
        "cw_" + login.At("HostName").ToString() + "_" + std::to_string(login.At("id").ToInt64() + 1);
    const auto refused = server.Call("CreatSignature", "\"" + someoneElse + "\"", userId);
    EXPECT_EQ(refused.At("code").ToInt32(), -40005);
    EXPECT_FALSE(refused.Contains("s"));
}

} // namespace

/*
 * Runs the game's JSON-RPC calls over real HTTP and checks what reaches the caller and the
 * profile. The requests go first to the fixture's game server, then to canned servers that send
 * fixed bytes, and last to a socket that accepts no one. A test changes the target with
 * ServerConfig::SetUrl before it sends, since the request goes to the address set at that time.
 * Most outcomes are read as a JsonRPCResult code; a call that ends without a reply is kept as a
 * task and examined itself.
 */
#include "services/client/client_fixture.h"
#include "services/core/gzip.h"

#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/config_data_helper.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/net/engine_web_request_client.h"
#include "game/net/plane_request.h"
#include "game/net/rpc_code.h"
#include "game/planes/progression/plane_profile.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using client_test::CannedHttpServer;
using client_test::ClientTest;
using Zarn::AsyncJsonRPC;
using Zarn::JsonRPCResult;

// Builds the first parameter of Login. The device id is not part of it: callers pass it as a
// second parameter beside this dictionary.
engine::Value LoginArguments() {
    auto login = std::make_shared<engine::ValueDict>();
    login->Set("version", std::string("1.0.0"));
    login->Set("zone", 3600);
    return engine::Value(login);
}

class GameRequests : public ClientTest {};

TEST_F(GameRequests, AGuestLoginFillsTheProfilesTheClockAndTheServerTables) {
    // The shift of 259,200,000 ms comes before the login so that the clock check below means
    // something: a client that kept its own machine's time would be three days off, far outside
    // the 5 second tolerance.
    server.Clock().Advance(3LL * 24 * 3600 * 1000);
    const std::string userId = GuestAccountLogin("guest-device-1");
    ASSERT_EQ(userId.size(), 32u);
    int profileUpdates = 0;
    // Kept in a named variable because the same callback has to be handed to RemoveListener again.
    const Zarn::Messenger<>::Callback onUpdate = [&] { ++profileUpdates; };
    Zarn::Messenger<>::AddListener("UserProfileUpdate", onUpdate);

    const JsonRPCResult reply =
        Await(AsyncJsonRPC::Request("Login", {LoginArguments(), engine::Value(std::string("guest-device-1"))}));
    // Removed before the first ASSERT on the reply. A failing ASSERT returns from the test at
    // once, and a listener still registered would then hold a reference to the dead
    // profileUpdates.
    Zarn::Messenger<>::RemoveListener("UserProfileUpdate", onUpdate);

    ASSERT_TRUE(reply.Success()) << reply.ToString();
    EXPECT_GT(Zarn::UserProfile::Inst().id(), 0);
    EXPECT_EQ(Zarn::UserProfile::Inst().id(), reply["id"].ToInt32());
    EXPECT_EQ(Zarn::UserProfile::Inst().Gold(), reply["Gold"].ToInt32());
    EXPECT_GT(Zarn::UserProfile::Inst().Gold(), 0);
    // A new guest gets an alias made from the id in the reply, so id 12 would read "Pilot12".
    EXPECT_EQ(Zarn::UserProfile::Inst().UserAlias(), "Pilot" + reply["id"].ToString());
    // The reply changes several members of the profile, yet listeners hear of it once, not once
    // per member.
    EXPECT_EQ(profileUpdates, 1);
    // The clock follows the server's, which runs three days ahead of this machine.
    const double serverNow = static_cast<double>(server.Clock().NowSeconds());
    EXPECT_NEAR(Zarn::TimeManager::InstAC()->ServerTimestamp(), serverNow, 5.0);
    // The season tables come from the server's "ConfigData".
    ASSERT_TRUE(reply.ContainsKey("ConfigData"));
    const auto files = reply["ConfigData"].AsDict();
    ASSERT_TRUE(files && !files->Empty());
    // The table read back must equal the text the reply carried under the same key. The first
    // entry stands for the rest.
    EXPECT_EQ(Zarn::ConfigDataHelper::ReadFileContent(files->Entries().front().key, false),
              files->Entries().front().value.ToString());
}

TEST_F(GameRequests, FailuresArriveAsCodesAndCountAsNetworkErrorsOnlyForTransport) {
    // No user id yet: the game server's own refusal.
    const JsonRPCResult noUser =
        Await(AsyncJsonRPC::Request("Login", {LoginArguments(), engine::Value(std::string("d"))}));
    EXPECT_EQ(noUser.Code(), Zarn::RPCCode::UserIdZeroCode);
    // The server was reached and answered, so its refusal is not a network error, unlike the 404
    // below.
    EXPECT_FALSE(Zarn::Client::IsNetworkError(noUser.Code()));

    // An unknown method is an HTTP 404, which reads as code 404 through the facade.
    const JsonRPCResult unknown = Await(Zarn::Client::Request("NoSuchLogic:Nothing"));
    EXPECT_EQ(unknown.Code(), 404);
    EXPECT_TRUE(Zarn::Client::IsNetworkError(unknown.Code()));
    ASSERT_TRUE(unknown.ErrorMsg().has_value());

    // A stopped server: no link is code 400.
    Zarn::ServerConfig::SetUrl("http://" + server.Address() + ":1/KQ3V27/index.php");
    const JsonRPCResult refused = Await(Zarn::Client::Request("UpdateUserProfile"));
    EXPECT_EQ(refused.Code(), 400);
}

TEST_F(GameRequests, APlaneProfileRequestGoesThroughTheClientAndItsReplyIsProcessed) {
    GuestAccountLogin("guest-device-2");
    ASSERT_TRUE(Await(AsyncJsonRPC::Request("Login", {LoginArguments(), engine::Value(std::string("guest-device-2"))}))
                    .Success());
    // The profile's own request reaches the game server with the player's id appended; the
    // server answers with its code (the plane services have no handler there yet).
    const JsonRPCResult reply = Await(Zarn::Client::BlockedRequest(Zarn::PlaneProfile::SellPlane("NoSuchPlane")));
    // Checks for a failure with a message and leaves the code open, so the test does not depend on
    // which refusal the server picks.
    EXPECT_FALSE(reply.Success());
    EXPECT_TRUE(reply.ErrorMsg().has_value());
}

// One raw HTTP response and the code the client must make of it. The name is printed when the case
// fails, as the loop gives no other hint which one it was.
struct CannedCase {
    const char* name;
    std::string reply;
    std::int32_t code;
};

TEST_F(GameRequests, CutShortOrNonJsonRepliesBecomeFailedRepliesNotCrashes) {
    // The cut reply promises 200 bytes and sends 15, so the code is the HTTP status 200 and not
    // the 0 in the fragment. Complete bodies that are no JSON object give 400. A text "12" is read
    // as the number 12, while 1.5 counts as 0 and is not cut down to 1.
    const std::vector<CannedCase> cases = {
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 200\r\n\r\n{\"code\":0,\"id\":", 200},
        {"not JSON", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 400},
        {"a JSON array", "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n[1,2,3]", 400},
        {"empty", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 400},
        {"a text code", "HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\n{\"code\":\"12\"}", 12},
        {"a real code", "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n{\"code\":1.5}", 0},
        {"an error status", "HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\n{}", 500},
    };
    for (const CannedCase& c : cases) {
        // Each case has its own server, which lives until the end of the loop body. The reply must
        // be awaited inside it, and the address set anew each time.
        CannedHttpServer canned(c.reply);
        Zarn::ServerConfig::SetUrl(canned.Url());
        const JsonRPCResult reply = Await(AsyncJsonRPC::Request("UpdateUserProfile"));
        EXPECT_EQ(reply.Code(), c.code) << c.name;
    }
}

TEST_F(GameRequests, RepliesOfTheWrongTypesFailTheCallOrSkipTheMemberWithoutHarm) {
    // The bad "Level" stands before "UserAlias" on purpose: the alias arrives only if the import
    // goes on after the member it could not write.
    const std::string body = R"({"code":0,"Level":"high","UserAlias":"Ace"})";
    CannedHttpServer canned("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    Zarn::ServerConfig::SetUrl(canned.Url());
    const JsonRPCResult reply = Await(AsyncJsonRPC::Request("UpdateUserProfile"));
    EXPECT_TRUE(reply.Success());
    EXPECT_EQ(Zarn::UserProfile::Inst().UserAlias(), "Ace") << "the members after a bad one are still written";
    // The skipped member shows up in the log alone; the reply itself still counts as a success.
    EXPECT_NE(Logged().find("ImportUserData"), std::string::npos);

    // A wrong type in "ServerTime" is treated more strictly than one in a profile member: it fails
    // the whole call.
    const std::string badTime = R"({"code":0,"ServerTime":"soon"})";
    CannedHttpServer canned2("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(badTime.size()) + "\r\n\r\n" +
                             badTime);
    Zarn::ServerConfig::SetUrl(canned2.Url());
    // The task is kept and polled, since its faulted state is what the test looks at.
    auto call = AsyncJsonRPC::Request("UpdateUserProfile");
    ASSERT_TRUE(RunUntil([&] { return call.IsDone(); }));
    EXPECT_TRUE(call.IsFaulted());
}

TEST_F(GameRequests, TheEnvelopeCarriesTheUserIdLastAndAsksForGzipWhichIsDecoded) {
    // The length header below counts the compressed bytes, so it must be taken from this string
    // and not from the JSON.
    const std::string body = Zarn::Services::Gzip::Compress(R"({"code":0,"UserAlias":"Zipped"})");
    CannedHttpServer canned("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nJsonRPC-Code: 7\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\n\r\n" + body);
    Zarn::ServerConfig::SetUrl(canned.Url());
    const JsonRPCResult before = Await(AsyncJsonRPC::Request("Ping"));
    // Without a user id the appended last parameter is null, so a call with no arguments sends
    // [null] and not an empty list.
    EXPECT_NE(canned.LastRequest().find(R"({"method":"Ping","params":[null]})"), std::string::npos);
    EXPECT_TRUE(before.Success()) << "the header's code never changes the reply's";
    EXPECT_EQ(Zarn::UserProfile::Inst().UserAlias(), "Zipped");

    // From here on the id takes the place of the null: the argument 5 goes out as [5,"aaa..."],
    // with the id after the caller's own arguments.
    Zarn::Identifys::SetUserId(std::string(32, 'a'));
    Await(AsyncJsonRPC::Request("Ping", {engine::Value(5)}));
    const std::string request = canned.LastRequest();
    EXPECT_NE(request.find(R"("params":[5,")" + std::string(32, 'a') + "\"]"), std::string::npos);
    EXPECT_NE(request.find("gzip"), std::string::npos);
    EXPECT_NE(request.find("Cfgversion: "), std::string::npos);
}

TEST_F(GameRequests, ASilentServerFailsTheCallAfterThirtySecondsOfGameTime) {
    // A listener that never answers.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets bind pick a free one. getsockname then writes the chosen
    // port back into this struct, where the URL below reads it.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, server.Address().c_str(), &address.sin_addr);
    ::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(silent, 1);
    socklen_t length = sizeof(address);
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    // Nobody calls accept, but the system completes the connection from the listen backlog. The
    // client is therefore connected and waiting, not refused, which would end the call at once.
    Zarn::ServerConfig::SetUrl("http://" + server.Address() + ":" + std::to_string(ntohs(address.sin_port)) + "/");

    auto call = AsyncJsonRPC::Request("UpdateUserProfile");
    // 29 seconds lie just before the limit and the 2 more make 31, just past it, so the two checks
    // hold the timeout between them.
    RunFor(29.0, 0.1);
    EXPECT_FALSE(call.IsDone());
    RunFor(2.0, 0.1);
    ASSERT_TRUE(call.IsDone());
    // The timeout comes out of Result() as an exception and not as a reply with a code, so callers
    // that read only codes would miss it.
    EXPECT_THROW(call.Result(), Zarn::RequestCanceledError);
    ::close(silent);
}

} // namespace

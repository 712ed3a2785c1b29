/*
 * Drives the client's account manager and its game RPC calls, and checks the result codes, the
 * number of callbacks and what reaches the log. Account operations go through Run, which turns a
 * callback into a returned result, while some logins use the fixture's own helper. Replies that
 * must have an exact form come from a canned HTTP server whose address is handed to Run; the
 * remaining tests talk to the fixture's server. The two log tests switch on logging in both the
 * account manager and the RPC layer before sending anything, since their searches prove nothing on
 * a silent log.
 */
#include "services/client/client_fixture.h"

#include "game/net/account/account_result.h"
#include "game/net/async_json_rpc.h"

namespace {

using client_test::CannedHttpServer;
using client_test::ClientTest;
using Zarn::AccountResult;

class AccountClient : public ClientTest {
protected:
    // Starts one account operation and pumps the fixture until its callback has delivered a
    // result. A non-empty base is written into the manager's settings and is not put back
    // afterwards. The callback captures locals by reference, so it must not fire after Run has
    // returned.
    AccountResult Run(const std::function<void(Zarn::UserAccountMgr&, Zarn::UserAccountMgr::Callback)>& operation,
                      const std::string& base = {}) {
        Zarn::UserAccountMgr& accounts = Accounts();
        if (!base.empty())
            accounts.Settings->BaseAddress = base;
        std::optional<AccountResult> result;
        int calls = 0;
        operation(accounts, [&](const AccountResult& r) {
            result = r;
            ++calls;
        });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        // Pumps a little longer after the first callback, so that a second one would still be
        // counted and fail the check below.
        RunFor(0.1);
        EXPECT_EQ(calls, 1);
        // With no callback the wait above has already recorded a failure; the fallback avoids
        // reading an empty optional and matches no code these tests expect.
        return result.value_or(AccountResult{12345});
    }
};

// Content-Length is taken from the body, so the reply is always complete: "{}" is announced as 2
// bytes. A truncated reply has to be written out by hand.
std::string Reply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_F(AccountClient, RepliesTheClientCannotTakeForASuccessAreUnreadable) {
    // login picks the operation that receives the reply, because a login needs a user id as well
    // as a code; code is the result expected from it.
    struct Case {
        const char* name;
        std::string reply;
        bool login;
        std::int32_t code;
    };
    // A numeric code in the body outranks the HTTP status: 403 with 205 gives 205. Without one the
    // status decides, so 500 is unreadable but 200 with "{}" counts as 0. The cut reply announces
    // 90 bytes and sends 9, which is a transport failure and not a parsing one. For logins a user
    // id of 3 characters is refused and one of 40 is accepted.
    const std::vector<Case> cases = {
        {"an error status without code", Reply("500 Oops", R"({"msg":"no"})"), false, AccountResult::kUnreadable},
        {"an error status with its code", Reply("403 No", R"({"code":205,"msg":"expired"})"), false, 205},
        {"a success status without code", Reply("200 OK", "{}"), false, 0},
        {"not JSON", Reply("200 OK", "<html>"), false, AccountResult::kUnreadable},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 90\r\n\r\n{\"code\":0", false,
         AccountResult::kTransportFailure},
        {"a code of the wrong type", Reply("200 OK", R"({"code":"zero"})"), false, AccountResult::kUnreadable},
        {"a login without a user id", Reply("200 OK", R"({"code":0})"), true, AccountResult::kUnreadable},
        {"a login with a short user id", Reply("200 OK", R"({"code":0,"userId":"abc"})"), true,
         AccountResult::kUnreadable},
        {"a login of an account being deleted",
         Reply("200 OK", R"({"code":0,"userId":")" + std::string(40, 'x') + "\"}"), true, 0},
    };
    for (const Case& c : cases) {
        CannedHttpServer canned(c.reply);
        std::string base = canned.Url();
        // The base address is passed without a trailing slash, as in the stopped-service test
        // below.
        base.pop_back();
        const AccountResult result = Run(
            [&](Zarn::UserAccountMgr& accounts, Zarn::UserAccountMgr::Callback done) {
                if (c.login)
                    accounts.LoginWithSession("token", false, done);
                else
                    accounts.RequestSmsCode("13800000000", done);
            },
            base);
        EXPECT_EQ(result.code, c.code) << c.name;
    }
}

// Port 1 is expected to have no listener, so the connection itself fails. The "once" of the name
// is checked inside Run.
TEST_F(AccountClient, AStoppedServiceCallsBackOnceWithTheTransportCode) {
    const AccountResult result = Run([](auto& accounts, auto done) { accounts.ForgotPassword("13800000000", done); },
                                     "http://" + server.Address() + ":1");
    EXPECT_EQ(result.code, AccountResult::kTransportFailure);
}

TEST_F(AccountClient, AForgottenPasswordIsResetWithTheCodeSentToTheAccountsNumber) {
    const std::string phone = "13800000000";
    // Reads the newest outbox message at the moment of the call, so it must run after the request
    // that sends the code.
    auto lastCode = [&] { return server.Outbox().back().At("code").ToString(); };
    ASSERT_TRUE(Run([&](auto& accounts, auto done) { accounts.RequestSmsCode(phone, done); }).Success());
    ASSERT_TRUE(
        Run([&](auto& accounts, auto done) { accounts.SignUp(phone, lastCode(), "Pa55-word!", done); }).Success());
    ASSERT_TRUE(Run([&](auto& accounts, auto done) { accounts.ForgotPassword(phone, done); }).Success());
    // Kept in a variable because the same code is tried twice: first with another number, which
    // gives 203, then with its own. The second try succeeding shows that the refused one did not
    // use the code up.
    const std::string code = lastCode();
    // The code is good for its own number only.
    EXPECT_EQ(
        Run([&](auto& accounts, auto done) { accounts.ResetPassword("13900000000", code, "N3w-Pa55!", done); }).code,
        203);
    EXPECT_TRUE(
        Run([&](auto& accounts, auto done) { accounts.ResetPassword(phone, code, "N3w-Pa55!", done); }).Success());
    // Logging in shows that the new password was really stored, beyond the reset reporting
    // success.
    EXPECT_TRUE(Run([&](auto& accounts, auto done) { accounts.Login(phone, "N3w-Pa55!", false, done); }).Success());
}

TEST_F(AccountClient, ARefusedDeletionIsAFailureAndExtrasNeverOverwriteFields) {
    const std::string userId = GuestAccountLogin("deletion-device");
    // The user id is real and only the session is made up, so the refusal cannot come from an
    // unknown account.
    const AccountResult refused =
        Run([&](auto& accounts, auto done) { accounts.UnregisterOfficialAccount("not-a-session", userId, done); });
    EXPECT_FALSE(refused.Success());

    Zarn::UserAccountMgr& accounts = Accounts();
    engine::ValueDict body;
    body.Set("version", std::string("from-body"));
    // "version" is already in the body, so its value stays and the clash is logged by key; "zone"
    // is not, so it is added.
    const engine::ValueDict sent = accounts.AddExtra(body);
    EXPECT_EQ(sent.At("version").ToString(), "from-body");
    EXPECT_TRUE(sent.Contains("zone"));
    EXPECT_NE(Logged().find("Extra Param Contain Exist Key : version"), std::string::npos);
}

TEST_F(AccountClient, TheLogsHoldNoPasswordCodeAccountIdOrUserId) {
    const std::string deviceId = "secret-device-4242";
    Accounts().ShowLog = true;
    Zarn::AsyncJsonRPC::ShowLog = true;
    const std::string userId = GuestAccountLogin(deviceId);
    auto login = std::make_shared<engine::ValueDict>();
    login->Set("version", std::string("1.0.0"));
    Await(Zarn::AsyncJsonRPC::Request("Login", {engine::Value(login), engine::Value(deviceId)}));
    // The results of these two calls are ignored: they are made only to send a code and passwords
    // through the logging paths.
    Run([](auto& accounts, auto done) { accounts.SignUp("13800000000", "834201", "Pa55-word!", done); });
    Run([](auto& accounts, auto done) { accounts.ResetPassword("13800000000", "834201", "N3w-Pa55!", done); });

    const std::string log = Logged();
    // Without this check an empty log would pass all the searches below.
    EXPECT_NE(log.find("thirdpartlogin"), std::string::npos) << "the requests were logged at all";
    for (const std::string& secret :
         {deviceId, userId, std::string("834201"), std::string("Pa55-word!"), std::string("N3w-Pa55!")})
        EXPECT_EQ(log.find(secret), std::string::npos) << "the log holds " << secret;
}

TEST_F(AccountClient, ALoginReplysTokensNeverReachTheLogAndInfoLinesOnlyMeasureTheExchange) {
    Accounts().ShowLog = true;
    Zarn::AsyncJsonRPC::ShowLog = true;
    // Captures entries with their levels, which the checks below need to tell info lines from
    // debug lines.
    engine::LogCapture log;
    const std::string token = "session-token-" + std::string(24, 'k');
    CannedHttpServer canned(Reply("200 OK", R"({"code":0,"userId":")" + std::string(32, 'w') + R"(","session":")" +
                                                token + R"(","username":"pilot"})"));
    std::string base = canned.Url();
    base.pop_back();
    const AccountResult account =
        Run([](auto& accounts, auto done) { accounts.LoginWithSession("stored-session-77", false, done); }, base);
    // Shows that the client really read the token, so its absence from the log means something.
    ASSERT_EQ(account.session, token) << "the reply carried the token";

    GuestAccountLogin("token-device");
    auto login = std::make_shared<engine::ValueDict>();
    login->Set("version", std::string("1.0.0"));
    const Zarn::JsonRPCResult game =
        Await(Zarn::AsyncJsonRPC::Request("Login", {engine::Value(login), engine::Value(std::string("token-device"))}));
    ASSERT_TRUE(game.Success()) << game.ToString();
    const std::string sign = game["WSSign"].ToString();
    // An empty string is found in every message, so the search below needs a real signature.
    ASSERT_FALSE(sign.empty()) << "the game's login reply carries the realtime signature";

    for (const engine::LogEntry& entry : log.Entries()) {
        for (const std::string& secret : {token, sign, std::string("stored-session-77")})
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << "logged: " << entry.message;
        // Reply bodies may appear at debug level, but from info upwards a field name such as
        // WSServer would show that one was written out.
        if (entry.level >= engine::LogLevel::Info)
            EXPECT_EQ(entry.message.find("WSServer"), std::string::npos) << "a reply body at info: " << entry.message;
    }
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Account reply ")) << "the account reply is named";
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "status 200"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Request Login: "));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Reply Login: code 0, "));
    // The key stays and only its value is masked, which also proves that bodies were logged and
    // searched.
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, R"("WSSign":"***")")) << "the body, masked, at debug level";
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, R"("session":"***")"));
}

} // namespace

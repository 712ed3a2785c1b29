/*
 * Runs the account service through its request paths: sign-up by code or by mail, login, password
 * reset, guest binding, deletion and the limits on guessing. Each test starts its own TestServer,
 * so accounts, codes and miss counts do not carry over. Messages that the service sends land in
 * the Outbox, where the tests pick up codes and links, and the server's Clock is moved by hand to
 * reach an expiry. Replies carry a code, where 0 is success and each kind of refusal has its own
 * number.
 */
#include "services/account/account_service.h"
#include "services/account/account_store.h"
#include "services/support/test_server.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestServer;

constexpr const char* kPhone = "5550123";

// A reply without a "code" has nothing to read here, so this suits replies of the service and not
// plain pages.
int Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

// Reads the newest message, so it must be called right after the request that sends the code;
// another message in between would be read instead.
std::string LastCode(TestServer& server) {
    return server.Outbox().back().At("code").ToString();
}

// Asks for a code and uses it at once. Each call requests a new one, so a second sign-up is
// refused for the number and not for a used code.
engine::ValueDict SignUp(TestServer& server, const std::string& password) {
    EXPECT_EQ(Code(server.Json("/user/requestSmsCode", std::string(R"({"phoneNumber":")") + kPhone + "\"}")), 0);
    return server.Json("/user/signup", std::string(R"({"phoneNumber":")") + kPhone + R"(","password":")" + password +
                                           R"(","game":"HN8","smsCode":")" + LastCode(server) + "\"}");
}

// Takes the phone as an argument, unlike the other helpers, so that a code can be tried against a
// number it was not sent to.
std::string ResetBody(const std::string& phone, const std::string& code, const std::string& password) {
    return R"({"newPassword":")" + password + R"(","smsCode":")" + code + R"(","phoneNumber":")" + phone + "\"}";
}

// Sends revokeUnregisterDirectly as false, so this login does not ask to revoke a deletion.
engine::ValueDict Login(TestServer& server, const std::string& password) {
    return server.Json("/user/login", std::string(R"({"phoneNumber":")") + kPhone + R"(","password":")" + password +
                                          R"(","game":"HN8","revokeUnregisterDirectly":false})");
}

TEST(AccountService, RegisterThroughTheOutboxLogInAndResetAForgottenPassword) {
    TestServer server;
    // Started before the first request, so the check at the end covers the log of the whole
    // exchange.
    engine::LogCapture log;
    const auto account = SignUp(server, "first-secret");
    ASSERT_EQ(Code(account), 0);
    const std::string userId = account.At("userId").ToString();
    EXPECT_EQ(userId.size(), 32u);
    EXPECT_EQ(server.Outbox().back().At("kind").ToString(), "sms");
    EXPECT_EQ(server.Outbox().back().At("to").ToString(), kPhone);

    // The number is already registered. A code is still sent, as SignUp itself checks, and the
    // refusal comes at the sign-up.
    EXPECT_EQ(Code(SignUp(server, "another-one")), 202);
    const auto loggedIn = Login(server, "first-secret");
    EXPECT_EQ(Code(loggedIn), 0);
    EXPECT_EQ(loggedIn.At("userId").ToString(), userId);
    EXPECT_EQ(loggedIn.At("username").ToString(), kPhone);
    const auto wrong = Login(server, "wrong-secret");
    EXPECT_EQ(Code(wrong), 201);
    // A refused login must not hand out a session.
    EXPECT_FALSE(wrong.Contains("session"));

    ASSERT_EQ(Code(server.Json("/user/forgotpassword", std::string(R"({"phoneNumber":")") + kPhone + "\"}")), 0);
    // Read before the failed try below and kept, because the same code has to work afterwards.
    const std::string resetCode = LastCode(server);
    // The trailing x keeps this from matching a code made of digits. One wrong try is answered
    // with 203 and does not use up the real code.
    EXPECT_EQ(Code(server.Json("/user/resetpassword", ResetBody(kPhone, "000000x", "second-secret"))), 203);
    EXPECT_EQ(Code(server.Json("/user/resetpassword", ResetBody(kPhone, resetCode, "second-secret"))), 0);
    // The old password stops working as soon as the new one is set.
    EXPECT_EQ(Code(Login(server, "first-secret")), 201);
    EXPECT_EQ(Code(Login(server, "second-secret")), 0);
    // A reset ends the sessions made with the old password.
    EXPECT_EQ(Code(server.Json("/user/loginwithsession",
                               R"({"sessionToken":")" + loggedIn.At("session").ToString() + R"(","game":"HN8"})")),
              205);

    // The log names operations and codes, never a secret or an identity.
    for (const auto& entry : log.Entries()) {
        // Covers both passwords, the reset code, the user id, the session and the phone number.
        // Each log message is searched for each of them, so a new log line that prints a request
        // body would fail here.
        for (const std::string& secret : {std::string("first-secret"), std::string("second-secret"), resetCode, userId,
                                          loggedIn.At("session").ToString(), std::string(kPhone)})
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
}

TEST(AccountService, SessionsAndCodesExpireOnTheServersClock) {
    TestServer server;
    const auto account = SignUp(server, "first-secret");
    // The same body is sent before and after the clock moves, so time is the one thing that
    // differs.
    const std::string body = R"({"sessionToken":")" + account.At("session").ToString() + R"(","game":"HN8"})";
    EXPECT_EQ(Code(server.Json("/user/loginwithsession", body)), 0);
    // Advance takes milliseconds and the lifetime is in seconds, hence the factor of 1000. The
    // extra second puts the clock just past the end.
    server.Clock().Advance((Zarn::Services::AccountStore::kSessionSeconds + 1) * 1000);
    EXPECT_EQ(Code(server.Json("/user/loginwithsession", body)), 205);

    server.Json("/user/forgotpassword", std::string(R"({"phoneNumber":")") + kPhone + "\"}");
    const std::string code = LastCode(server);
    server.Clock().Advance((Zarn::Services::AccountStore::kCodeSeconds + 1) * 1000);
    // An expired code has its own answer, 204, although the code itself is right; a wrong one
    // gives 203.
    EXPECT_EQ(Code(server.Json("/user/resetpassword", ResetBody(kPhone, code, "second-secret"))), 204);
    // The failed reset has left the old password in force.
    EXPECT_EQ(Code(Login(server, "first-secret")), 0);
}

TEST(AccountService, ACodeAllowsAFewGuessesOnly) {
    TestServer server;
    server.Json("/user/requestSmsCode", std::string(R"({"phoneNumber":")") + kPhone + "\"}");
    const std::string code = LastCode(server);
    // Picks a guess that is certain to differ from the real code, which could itself be "000000".
    const std::string wrong = code == "000000" ? "111111" : "000000";
    auto signUp = [&](const std::string& guess) {
        return Code(server.Json("/user/signup", std::string(R"({"phoneNumber":")") + kPhone +
                                                    R"(","password":"first-secret","game":"HN8","smsCode":")" + guess +
                                                    "\"}"));
    };
    // Each of the allowed misses is answered as a plain wrong code; the block shows on the try
    // after them.
    for (int i = 0; i < Zarn::Services::AccountStore::kCodeAttempts; ++i)
        EXPECT_EQ(signUp(wrong), 203);
    // The code is right this time, but its attempts are used up, so 208 comes before any success.
    EXPECT_EQ(signUp(code), 208);
}

TEST(AccountService, AResetCodeCannotBeGuessedForSomeoneElsesNumber) {
    using Zarn::Services::AccountService;
    TestServer server;
    ASSERT_EQ(Code(SignUp(server, "first-secret")), 0);
    const std::string forgot = std::string(R"({"phoneNumber":")") + kPhone + "\"}";
    ASSERT_EQ(Code(server.Json("/user/forgotpassword", forgot)), 0);
    std::string code = LastCode(server);

    // A reset names its account: a code alone, or one sent to another number, takes nothing.
    EXPECT_EQ(Code(server.Json("/user/resetpassword", R"({"newPassword":"taken-over","smsCode":")" + code + "\"}")),
              206);
    // The code is real but belongs to the other number. This miss is not charged to kPhone, since
    // the loop below still gets its full kPhoneMissesPerHour wrong answers.
    EXPECT_EQ(Code(server.Json("/user/resetpassword", ResetBody("5550999", code, "taken-over"))), 203);

    // The guesser asks for code after code and tries a run of wrong ones; when at last it holds
    // the right one, the number has long been shut to guessing.
    for (int misses = 0, onThisCode = 0; misses < AccountService::kPhoneMissesPerHour; ++misses, ++onThisCode) {
        // A code answers 208 once its own attempts are spent. A fresh one is fetched just before
        // that, so the loop goes on collecting misses against the number itself.
        if (onThisCode == Zarn::Services::AccountStore::kCodeAttempts) {
            ASSERT_EQ(Code(server.Json("/user/forgotpassword", forgot)), 0);
            code = LastCode(server);
            // The count starts again with the new code, while misses runs on: asking for another
            // code does not clear the number's record.
            onThisCode = 0;
        }
        const std::string wrong = code == "000000" ? "111111" : "000000";
        EXPECT_EQ(Code(server.Json("/user/resetpassword", ResetBody(kPhone, wrong, "taken-over"))), 203);
    }
    // No limit of the code itself need be reached here; the count of misses for the number is what
    // refuses the right code.
    EXPECT_EQ(Code(server.Json("/user/resetpassword", ResetBody(kPhone, code, "taken-over"))), 208);
    // The request for a code still succeeds while the number is blocked, and the next check shows
    // that the new code is refused too.
    ASSERT_EQ(Code(server.Json("/user/forgotpassword", forgot)), 0);
    EXPECT_EQ(Code(server.Json("/user/resetpassword", ResetBody(kPhone, LastCode(server), "taken-over"))), 208);
    // The block covers resets by code and not logins, so someone else's guessing cannot lock the
    // owner out.
    EXPECT_EQ(Code(Login(server, "first-secret")), 0) << "the owner's password still works";

    // Once the hour is over, the owner's own code resets the password.
    server.Clock().Advance(AccountService::kMissWindowSeconds * 1000);
    // A new code is asked for after the clock has moved, since the earlier ones have aged with it.
    ASSERT_EQ(Code(server.Json("/user/forgotpassword", forgot)), 0);
    EXPECT_EQ(Code(server.Json("/user/resetpassword", ResetBody(kPhone, LastCode(server), "second-secret"))), 0);
    EXPECT_EQ(Code(Login(server, "second-secret")), 0);
}

TEST(AccountService, OneAddressGuessingAtTheCodesOfManyNumbersIsStopped) {
    using Zarn::Services::AccountService;
    TestServer server;
    // Takes phone and code, because here the number changes while the sender's address stays the
    // same.
    auto signUp = [&](const std::string& phone, const std::string& code) {
        return Code(server.Json("/user/signup", R"({"phoneNumber":")" + phone +
                                                    R"(","password":"first-secret","game":"HN8","smsCode":")" + code +
                                                    "\"}"));
    };
    // Fewer misses at each number than would block it, but together more than one address may make.
    const int perNumber = AccountService::kPhoneMissesPerHour / 2;
    // Counts over all numbers together, the way the service counts for the address.
    int misses = 0;
    // Relies on perNumber being at least 1, or misses would not grow and the loop would not end.
    // It must also stay within kCodeAttempts, or a code's own limit would give 208 where 203 is
    // expected.
    for (int number = 0; misses < AccountService::kAddressMissesPerHour; ++number) {
        const std::string phone = "55510" + std::to_string(number);
        ASSERT_EQ(Code(server.Json("/user/requestSmsCode", R"({"phoneNumber":")" + phone + "\"}")), 0);
        const std::string code = LastCode(server);
        const std::string wrong = code == "000000" ? "111111" : "000000";
        // The second condition stops at exactly kAddressMissesPerHour, even in the middle of a
        // number, so the last miss is still answered with 203.
        for (int i = 0; i < perNumber && misses < AccountService::kAddressMissesPerHour; ++i, ++misses)
            EXPECT_EQ(signUp(phone, wrong), 203);
    }
    // A number with no misses of its own and its correct code: the refusal that follows can come
    // only from the address.
    ASSERT_EQ(Code(server.Json("/user/requestSmsCode", R"({"phoneNumber":"5559999"})")), 0);
    EXPECT_EQ(signUp("5559999", LastCode(server)), 208);
}

TEST(AccountService, AnEmailAccountLogsInOnceTheLinkInItsMailIsOpened) {
    TestServer server;
    const std::string credentials = R"({"email":"Pilot@Example.org","password":"mail-secret","game":"HN8"})";
    ASSERT_EQ(Code(server.Json("/user/signupemail", credentials)), 0);
    // The password is right, but the address has not been confirmed yet, and that has its own
    // answer.
    EXPECT_EQ(Code(server.Json("/user/loginemail", credentials)), 216);
    // Asks for the mail again with the address in lower case. The account was made with capitals,
    // so the match must not depend on case.
    EXPECT_EQ(Code(server.Json("/user/verifyemail", R"({"email":"pilot@example.org"})")), 0);
    const auto mail = server.Outbox().back();
    EXPECT_EQ(mail.At("kind").ToString(), "mail");
    EXPECT_EQ(mail.At("to").ToString(), "pilot@example.org");
    // Taken from the newest mail, the one sent by the verify request.
    const std::string link = mail.At("link").ToString();
    const std::string prefix = "http://" + server.Address() + ":" + std::to_string(server.Port());
    // rfind with position 0 tests whether the link starts with the prefix. It is an ASSERT because
    // the substr below cuts at the prefix's length.
    ASSERT_EQ(link.rfind(prefix, 0), 0u) << link;
    // HttpGet takes address and port apart, so just the path behind the prefix is passed.
    EXPECT_EQ(testing_support::HttpGet(server.Address(), server.Port(), link.substr(prefix.size())).status, 200);
    EXPECT_EQ(Code(server.Json("/user/loginemail", credentials)), 0);
    // The link works once.
    EXPECT_EQ(testing_support::HttpGet(server.Address(), server.Port(), link.substr(prefix.size())).status, 404);
}

TEST(AccountService, AGuestIsBoundToANewAccountOnceAndADeletionCanBeRevoked) {
    TestServer server;
    // Left without its closing brace on purpose: each use adds "}" or one more field and then the
    // brace. The blanks around the account id are part of the test.
    const std::string guest = R"({"accountId":" device-a ","thirdPart":"Guest","game":"HN8",)"
                              R"("thirdPartAccountAsUserId":true)";
    // The first login of an unknown guest creates the account, and its id is the one that must
    // survive the binding and the deletion below.
    const std::string userId = server.Json("/user/thirdpartlogin", guest + "}").At("userId").ToString();
    ASSERT_EQ(userId.size(), 32u);
    // The account id is trimmed.
    EXPECT_EQ(
        server.Json("/user/thirdpartlogin", R"({"accountId":"device-a","thirdPart":"Guest"})").At("userId").ToString(),
        userId);

    server.Json("/user/requestSmsCode", std::string(R"({"phoneNumber":")") + kPhone + "\"}");
    const auto made = server.Json("/user/signuptobinding", std::string(R"({"phoneNumber":")") + kPhone +
                                                               R"(","password":"first-secret","game":"HN8",)"
                                                               R"("smsCode":")" +
                                                               LastCode(server) + "\"}");
    ASSERT_EQ(Code(made), 0);
    // This kind of sign-up gives a session but no user id. The id comes with the binding, which
    // ties the session to the guest's account.
    EXPECT_FALSE(made.Contains("userId"));
    const auto bound =
        server.Json("/user/bindingacountwithsession", R"({"session":")" + made.At("session").ToString() +
                                                          R"(","game":"HN8","userId":")" + userId + "\"}");
    EXPECT_EQ(Code(bound), 0);
    // The phone login now leads to the guest's own id, so the game data of that id stays with the
    // player.
    EXPECT_EQ(Login(server, "first-secret").At("userId").ToString(), userId);
    // The same game account cannot be bound to a second official account.
    server.Json("/user/signupemail", R"({"email":"b@example.org","password":"mail-secret","game":"HN8"})");
    const std::string link = server.Outbox().back().At("link").ToString();
    // Opens the confirmation link first. An unconfirmed account would be refused for that reason,
    // and the check for 207 would not reach the binding.
    testing_support::HttpGet(server.Address(), server.Port(), link.substr(link.find("/user/")));
    EXPECT_EQ(Code(server.Json("/user/bindingacountemail", R"({"email":"b@example.org","password":"mail-secret",)"
                                                           R"("game":"HN8","userId":")" +
                                                               userId + "\"}")),
              207);

    EXPECT_EQ(
        Code(server.Json("/user/unregisterthirdpartaccount",
                         R"({"accountId":"device-a","thirdPart":"Guest","game":"HN8","userId":")" + userId + "\"}")),
        0);
    // While the deletion is pending, a plain login still answers, but with a longer value than the
    // usual 32 characters, so the client can tell it from a normal id.
    const std::string pending = server.Json("/user/thirdpartlogin", guest + "}").At("userId").ToString();
    EXPECT_GT(pending.size(), 32u);
    // The flag takes the deletion back within the login itself and returns the plain id.
    EXPECT_EQ(
        server.Json("/user/thirdpartlogin", guest + R"(,"revokeUnregisterDirectly":true})").At("userId").ToString(),
        userId);
    // Without the flag the plain id comes back too, so the revocation has been stored and was not
    // just part of the last reply.
    EXPECT_EQ(server.Json("/user/thirdpartlogin", guest + "}").At("userId").ToString(), userId);
}

TEST(AccountService, BadBodiesAndUnknownPathsAreRefused) {
    TestServer server;
    struct Case {
        const char* path;
        const char* body;
        int code;
    };
    // Text that is not JSON, a phone sent as a number, a malformed phone or mail address and a
    // short password share 206. The token login has its own refusal, 209, and an unknown path
    // gives 404.
    const Case cases[] = {
        {"/user/login", "not json", 206},
        {"/user/login", R"({"phoneNumber":5550123,"password":"first-secret"})", 206},
        {"/user/requestSmsCode", R"({"phoneNumber":"555-0123; DROP TABLE accounts"})", 206},
        {"/user/signupemail", R"({"email":"no-at-sign","password":"mail-secret"})", 206},
        {"/user/signupemail", R"({"email":"a@b.org","password":"short"})", 206},
        {"/user/oneKeyloginwithtoken", R"({"token":"t","game":"HN8"})", 209},
        {"/user/nosuchthing", "{}", 404},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Code(server.Json(c.path, c.body)), c.code) << c.path << " " << c.body;
    // Refusal has to come before sending: the code request and the sign-ups by mail above must not
    // leave a message behind.
    EXPECT_TRUE(server.Outbox().empty());
}

} // namespace

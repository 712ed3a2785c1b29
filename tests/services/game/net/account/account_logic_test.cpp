/*
 * Checks how accounts are created, moved between devices, bound and registered, using HTTP
 * requests to the account service and game calls against one test server. Most tests first make
 * guests, whose user ids then act as the callers of the game methods. Moving an account takes a
 * fixed order: one device creates a code, the other links with it, and only then may it replace
 * its account. Binding likewise has to be made at the account service before the profile will
 * record it.
 */
#include "services/support/test_server.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestServer;

// Makes an account in two steps: the guest sign-in turns the device name into a user id, then the
// game login runs as that user and must succeed. The game arguments are pieced together as text, a
// JSON object followed by the quoted device name.
std::string Guest(TestServer& server, const std::string& deviceId) {
    const std::string userId =
        server.Json("/user/thirdpartlogin", R"({"accountId":")" + deviceId + R"(","thirdPart":"Guest"})")
            .At("userId")
            .ToString();
    EXPECT_EQ(server.Call("Login", R"({"version":"1.0.0"},")" + deviceId + "\"", userId).At("code").ToInt32(), 0);
    return userId;
}

int Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

TEST(AccountLogic, ALinkCodeMovesADeviceOntoTheOtherDevicesAccountAndNothingElseDoes) {
    TestServer server;
    const std::string oldDevice = Guest(server, "device-old");
    const std::string newDevice = Guest(server, "device-new");

    // No switch without an offer: the guest login with the other's user id stays a stranger.
    EXPECT_EQ(Code(server.Call("AccountLogic:ReplaceAccount", "\"GooglePlay\",\"" + oldDevice + "\"", newDevice)),
              -40005);
    // The user id is passed here as if it were a device name. Getting a different account back
    // shows that knowing a user id does not log anyone into it.
    EXPECT_NE(server.Json("/user/thirdpartlogin", R"({"accountId":")" + oldDevice + R"(","thirdPart":"Guest"})")
                  .At("userId")
                  .ToString(),
              oldDevice);

    const auto made = server.Call("AccountLogic:CreateSecurityCode", "\"AppStore\"", oldDevice);
    const std::string code = made.At("SecurityCode").ToString();
    // Twelve characters is also the length of the made-up code used below, so that one is refused
    // for being unknown and not for its length.
    ASSERT_EQ(code.size(), 12u);
    EXPECT_GT(made.At("EffectiveTime").ToInt64(), server.Clock().NowSeconds());
    // Three refusals with separate codes: -50302 for naming the platform the code was made with,
    // -50410 for the account that made it, and -50301 for a code nobody made. None of them uses
    // the code up, since the link that follows still succeeds.
    EXPECT_EQ(Code(server.Call("AccountLogic:LinkToOtherDevice", "\"AppStore\",\"" + code + "\"", newDevice)), -50302);
    EXPECT_EQ(Code(server.Call("AccountLogic:LinkToOtherDevice", "\"GooglePlay\",\"" + code + "\"", oldDevice)),
              -50410);
    EXPECT_EQ(Code(server.Call("AccountLogic:LinkToOtherDevice", "\"GooglePlay\",\"NOSUCHCODE00\"", newDevice)),
              -50301);

    // Linking only offers the other account and shows whose it is. The move itself happens in the
    // replace call further down, which was refused with -40005 before this offer existed.
    const auto linked = server.Call("AccountLogic:LinkToOtherDevice", "\"GooglePlay\",\"" + code + "\"", newDevice);
    ASSERT_EQ(Code(linked), 0);
    EXPECT_EQ(linked.At("OtherDeviceData").AsDict()->At("UserId").ToString(), oldDevice);
    // A code works once.
    EXPECT_EQ(Code(server.Call("AccountLogic:LinkToOtherDevice", "\"GooglePlay\",\"" + code + "\"", newDevice)),
              -50301);
    const auto replaced = server.Call("AccountLogic:ReplaceAccount", "\"GooglePlay\",\"" + oldDevice + "\"", newDevice);
    ASSERT_EQ(Code(replaced), 0);
    // The device is handed a secret of its own to log in with; the user id, which other players
    // see, opens nothing.
    const std::string secret = replaced.At("NewUserId").ToString();
    EXPECT_NE(secret, oldDevice);
    const auto guestLogin = [&](const std::string& deviceId) {
        return server.Json("/user/thirdpartlogin", R"({"accountId":")" + deviceId + R"(","thirdPart":"Guest"})")
            .At("userId")
            .ToString();
    };
    // Used as the device name in a guest sign-in, the secret reaches the old account, while the
    // account's own user id still leads elsewhere.
    EXPECT_EQ(guestLogin(secret), oldDevice);
    EXPECT_NE(guestLogin(oldDevice), oldDevice);
}

TEST(AccountLogic, LinkCodesExpire) {
    TestServer server;
    const std::string oldDevice = Guest(server, "device-old");
    const std::string newDevice = Guest(server, "device-new");
    const std::string code =
        server.Call("AccountLogic:CreateSecurityCode", "\"AppStore\"", oldDevice).At("SecurityCode").ToString();
    // Eleven minutes in milliseconds, 660000. An expired code is told apart from an unknown one:
    // -50304 instead of -50301.
    server.Clock().Advance(11 * 60 * 1000);
    EXPECT_EQ(Code(server.Call("AccountLogic:LinkToOtherDevice", "\"GooglePlay\",\"" + code + "\"", newDevice)),
              -50304);
}

// Whoever names a platform account id could otherwise bind it or be offered the account bound to
// it; without a platform sign-in that proves the id, both are refused and no user id comes back.
TEST(AccountLogic, APlatformAccountIdThatNoSignInProvesIsRefused) {
    TestServer server;
    const std::string owner = Guest(server, "device-a");
    const std::string stranger = Guest(server, "device-b");
    // Both methods are tried by both guests, so neither being first nor coming second gains the
    // id. The replies must also lack the fields that would describe another account.
    for (const char* method : {"AccountLogic:CheckAccount", "AccountLogic:BindingAccount"}) {
        for (const std::string& caller : {owner, stranger}) {
            const auto reply = server.Call(method, R"("GooglePlay","play-1")", caller);
            EXPECT_EQ(Code(reply), -40005) << method;
            EXPECT_FALSE(reply.Contains("SwitchBindingData") || reply.Contains("RecommendToBinding")) << method;
        }
    }
    // A replace call needs an earlier offer, so this refusal shows that the calls above left none
    // behind.
    EXPECT_EQ(Code(server.Call("AccountLogic:ReplaceAccount", "\"GooglePlay\",\"" + owner + "\"", stranger)), -40005)
        << "nothing was offered";
}

TEST(AccountLogic, TheProfileRecordsABindingOnlyAfterTheAccountServiceMadeIt) {
    TestServer server;
    const std::string userId = Guest(server, "device-a");
    // At this point the address has no account at all, so the profile must refuse to record it.
    EXPECT_EQ(Code(server.Call("BindAccount", R"(0,"a@example.org")", userId)), -40005);

    server.Json("/user/signupemail", R"({"email":"a@example.org","password":"mail-secret","game":"HN8"})");
    const std::string link = server.Outbox().back().At("link").ToString();
    // The link is cut down to its path and fetched from the test server's own address and port.
    // Following it confirms the address before the login below.
    testing_support::HttpGet(server.Address(), server.Port(), link.substr(link.find("/user/")));
    const auto session =
        server.Json("/user/loginemailtobinding", R"({"email":"a@example.org","password":"mail-secret","game":"HN8"})");
    // A new address belongs to no game account until its first login or its binding: it is free
    // to bind to the guest who made it.
    EXPECT_FALSE(session.Contains("userId"));
    // The id with an added "x" belongs to nobody, and the reply then leaves the profile field out.
    EXPECT_EQ(server.Call("GetBindingSimpleProfile", "\"" + userId + "x\"", userId).Contains("bindingProfile"), false);

    server.Json("/user/signupemail", R"({"email":"b@example.org","password":"mail-secret","game":"HN8"})");
    // The code is read from the last outbox entry below, so this request has to come after the
    // mail sign-up.
    server.Json("/user/requestSmsCode", R"({"phoneNumber":"5550199"})");
    const auto made = server.Json("/user/signuptobinding", R"({"phoneNumber":"5550199","password":"first-secret",)"
                                                           R"("game":"HN8","smsCode":")" +
                                                               server.Outbox().back().At("code").ToString() + "\"}");
    // The session from the sign-up ties the phone number to the guest at the account service. Only
    // after that does the game call below succeed; it takes 1 with a phone number where 0 went
    // with a mail address.
    ASSERT_EQ(Code(server.Json("/user/bindingacountwithsession", R"({"session":")" + made.At("session").ToString() +
                                                                     R"(","game":"HN8","userId":")" + userId + "\"}")),
              0);
    const auto bound = server.Call("BindAccount", R"(1,"5550199")", userId);
    ASSERT_EQ(Code(bound), 0);
    const auto etc = engine::Json::Parse(bound.At("GameEtc").ToString()).AsDict();
    EXPECT_EQ(etc->At("bindAccount").AsDict()->At("phone").ToString(), "5550199");
    // The registration version must stand beside the new entry, so recording a binding may not
    // replace the whole record.
    EXPECT_TRUE(etc->Contains("RegVer"));
}

TEST(AccountLogic, RealNamesAreCheckedAndRegisteredOnce) {
    TestServer server;
    const std::string userId = Guest(server, "device-a");
    struct Case {
        const char* idCard;
        int code;
    };
    // The order matters. The first number has eighteen characters but a birth date with month 13
    // and day 40, and the second has only ten characters; the third is accepted, and the fourth
    // repeats it and is refused because it is already registered.
    const Case cases[] = {{"12345619991340123X", -50702},
                          {"1234561999", -50702},
                          {"123456200001011234", 0},
                          {"123456200001011234", -50701}};
    for (const Case& c : cases) {
        const auto reply =
            server.Call("AntiAddictionLogic:RealNameRegister", std::string("\"") + c.idCard + "\",\"Lin Wei\"", userId);
        EXPECT_EQ(Code(reply), c.code) << c.idCard;
        // Only the accepted case is asked for the real-name mark, as the refusals are judged by
        // their code alone.
        if (c.code == 0)
            EXPECT_EQ(reply.At("AntiAddiction").AsDict()->At("RN"), engine::Value(true));
    }
}

} // namespace

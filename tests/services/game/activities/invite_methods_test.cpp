/*
 * Plays both sides of an invitation on one server: guests sign up under accounts of their own, one
 * passes his code, the other looks it up and binds it. Guest wraps the sign-up, the login and the
 * calls for one user id, and the tests steer age by moving the shared clock between sign-ups.
 * Balances and invite records are read from login replies, so a check after a binding is itself a
 * fresh login.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/activities/invite/invite_code.h"
#include "game/core/data/tag_utils.h"
#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

constexpr std::int32_t kUserProfileNotExist = -50004;
constexpr std::int32_t kCannotBindSelf = -50410;
constexpr std::int32_t kTagError = -50411;
constexpr std::int32_t kCannotBindLater = -50413;
constexpr std::int32_t kAlreadyBindInviter = -50415;
constexpr std::int32_t kTimeExceedLimit = -50416;
constexpr std::int32_t kNoSuchTask = -50420;
constexpr std::int32_t kTaskReceived = -50421;
constexpr std::int32_t kTaskUnfinished = -50422;
constexpr std::int32_t kDataError = -99992;

std::int32_t Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

/// Another new guest, signed in under an account of its own.
class Guest {
public:
    // The sign-up returns the user id that every later call is made under, so it has to come
    // before the first login. The check is an EXPECT because GoogleTest's ASSERT macros return
    // from the function and cannot be used in a constructor.
    Guest(TestServer& server, const std::string& account) : _server(server) {
        const auto reply = server.Json("/user/thirdpartlogin", R"({"accountId":")" + account +
                                                                   R"(","thirdPart":"Guest","game":"HN8",)"
                                                                   R"("thirdPartAccountAsUserId":true})");
        _userId = reply.At("userId").ToString();
        EXPECT_EQ(Code(Login()), 0);
    }
    engine::ValueDict Login() {
        return _server.Call(
            "Login", R"({"platform":2,"channel":"Local_","version":"1.0.0","zone":0,"region":"Global"},"x")", _userId);
    }
    engine::ValueDict Call(const std::string& method, const std::string& args) {
        return _server.Call(method, args, _userId);
    }
    // Each call is a full login, with whatever a login changes; an id that does not read as a
    // 64-bit number gives 0.
    std::int64_t PlayerId() { return Login().At("id").TryToInt64().value_or(0); }
    // Writes one profile member straight into the player store, past the game's methods. The work
    // runs on the server's thread, and the player found there must be saved again for the change
    // to be stored.
    void Seed(const std::string& key, engine::Value value) {
        _server.Server().RunOnServerThread([&] {
            Zarn::Services::PlayerStore store(_server.Server().Context().Database());
            auto player = store.Find(_userId);
            player->profile.Set(key, std::move(value));
            store.Save(*player);
        });
    }
    // The id goes through Confuse first and Encode second. The probe for a code that belongs to
    // nobody is built in the same order, so it differs from a good code only in its id.
    std::string InviteCodeText() { return Zarn::TagUtils::Encode(Zarn::InviteCode::Confuse(PlayerId()), 9); }

private:
    TestServer& _server;
    std::string _userId;
};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::int32_t Diamonds(const engine::ValueDict& reply) {
    return reply.At("Diamond").ToInt32();
}

TEST(InviteMethods, ANewPilotBindsAnOlderOneOnceAndTheInviterSeesHimAndClaimsHisGoalOnce) {
    TestServer server;
    Guest inviter(server, "inviter");
    // A minute between the sign-ups makes the inviter the older account. The binding depends on
    // that order, and so does the refusal at the end, where the older one tries to bind the
    // younger.
    server.Clock().Advance(60 * 1000);
    Guest invited(server, "invited");
    const std::string code = inviter.InviteCodeText();

    // The look-up names the inviter and changes nothing.
    const auto info = invited.Call("InviteLogic:GetInviterInfo", Quoted(code));
    ASSERT_EQ(Code(info), 0) << info.At("errorMsg").ToString();
    EXPECT_EQ(info.At("InviterInfo").AsDict()->At("id").TryToInt64(), inviter.PlayerId());

    // Taken just before the binding, so that the 100 diamonds are the only difference; the same
    // balance after the refused second binding shows that it paid nothing.
    const std::int32_t before = Diamonds(invited.Login());
    const auto bound = invited.Call("InviteLogic:Bind", Quoted(code));
    ASSERT_EQ(Code(bound), 0) << bound.At("errorMsg").ToString();
    EXPECT_EQ(bound.At("Invite").AsDict()->At("Inviter").TryToInt64(), inviter.PlayerId());
    EXPECT_EQ(Diamonds(invited.Login()), before + 100);
    // The success page shows what the binding paid: no reward display comes over it as well.
    EXPECT_EQ(bound.Find("_EtcRwd"), nullptr);
    EXPECT_EQ(Code(invited.Call("InviteLogic:Bind", Quoted(code))), kAlreadyBindInviter);
    EXPECT_EQ(Diamonds(invited.Login()), before + 100);

    // The inviter's list holds the new pilot; his first invite goal pays once; the third asks more.
    const auto players = inviter.Call("InviteLogic:RefreshPlayers", "");
    const auto list = players.At("InviteData").AsDict()->At("Players").AsList();
    ASSERT_EQ(list->Count(), 1u);
    EXPECT_EQ((*list)[0].AsDict()->At("id").TryToInt64(), invited.PlayerId());
    // The arguments are the kind of goal and the place in its list, from 0. With one player
    // invited, goal 0 pays, the same goal is refused as received, and goal 1 as unfinished.
    ASSERT_EQ(Code(inviter.Call("InviteLogic:ReceiveTask", "0, 0")), 0);
    EXPECT_EQ(Code(inviter.Call("InviteLogic:ReceiveTask", "0, 0")), kTaskReceived);
    EXPECT_EQ(Code(inviter.Call("InviteLogic:ReceiveTask", "0, 1")), kTaskUnfinished);
    const auto login = inviter.Login();
    // One paid claim leaves iRcv at 1, and neither the repeat nor the unfinished goal adds to it.
    // The comparison is on the written text, so the order of the two keys counts as well.
    EXPECT_EQ(login.At("Invite").AsDict()->At("Receive").ToString(), R"({"iRcv":1,"lRcv":0})");
    EXPECT_EQ(login.At("InviteData").AsDict()->At("Players").AsList()->Count(), 1u);

    // The inviter cannot bind back the player he invited, nor anyone younger.
    EXPECT_EQ(Code(inviter.Call("InviteLogic:Bind", Quoted(invited.InviteCodeText()))), kCannotBindLater);
}

TEST(InviteMethods, ABindingIsRefusedForOnesOwnCodeAWrongCodeNobodysCodeAndPastTheWindow) {
    TestServer server;
    Guest me(server, "me");
    // One row for each way a code fails: the caller's own, two that are no valid code, a
    // well-formed one for an id that no player has, a number where a text belongs, and no argument
    // at all.
    const struct {
        std::string args;
        std::int32_t code;
    } refused[] = {
        {Quoted(me.InviteCodeText()), kCannotBindSelf},
        {Quoted("ABC"), kTagError},
        {Quoted("IIIIIIIII"), kTagError},
        {Quoted(Zarn::TagUtils::Encode(Zarn::InviteCode::Confuse(999999), 9)), kUserProfileNotExist},
        {"12", kDataError},
        {"", kDataError},
    };
    // The look-up and the binding must refuse alike, so that a code which passes the first is not
    // turned down by the second for one of these reasons.
    for (const auto& probe : refused) {
        EXPECT_EQ(Code(me.Call("InviteLogic:GetInviterInfo", probe.args)), probe.code) << probe.args;
        EXPECT_EQ(Code(me.Call("InviteLogic:Bind", probe.args)), probe.code) << probe.args;
    }
    // An unknown kind is a data error, while a known kind with a place outside its list, above or
    // below, is no such task. The last call names a real task that is merely unfinished.
    EXPECT_EQ(Code(me.Call("InviteLogic:ReceiveTask", "2, 0")), kDataError);
    EXPECT_EQ(Code(me.Call("InviteLogic:ReceiveTask", "1, 9")), kNoSuchTask);
    EXPECT_EQ(Code(me.Call("InviteLogic:ReceiveTask", "0, -1")), kNoSuchTask);
    EXPECT_EQ(Code(me.Call("InviteLogic:ReceiveTask", "1, 0")), kTaskUnfinished);

    // Eight days after sign-up a pilot below level 15 may still bind; one above it may not.
    Guest older(server, "older");
    server.Clock().Advance(60 * 1000);
    Guest young(server, "young");
    server.Clock().Advance(8LL * 86400 * 1000);
    // Only the look-up is tried here, because it leaves the pilot unbound. The refusals below then
    // come from the window and not from an earlier binding.
    EXPECT_EQ(Code(young.Call("InviteLogic:GetInviterInfo", Quoted(older.InviteCodeText()))), 0);
    // The clock and the code stay as they were when the look-up answered 0; the experience alone
    // turns the answer into kTimeExceedLimit.
    young.Seed("Exp", engine::Value(100000000));
    EXPECT_EQ(Code(young.Call("InviteLogic:GetInviterInfo", Quoted(older.InviteCodeText()))), kTimeExceedLimit);
    EXPECT_EQ(Code(young.Call("InviteLogic:Bind", Quoted(older.InviteCodeText()))), kTimeExceedLimit);
}

} // namespace

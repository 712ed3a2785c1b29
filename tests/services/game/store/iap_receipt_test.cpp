/*
 * Follows a store purchase from the checkout, which issues a signed receipt and grants nothing, to
 * the hand-in, which checks the receipt and changes the profile. The helpers keep the two steps
 * apart, so a test can hold on to a receipt and hand it in twice, altered or late. What was
 * granted is read from the reply's balances and from the stored purchase record, which keeps
 * counts and end times.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "services/game/platform/sandbox_store.h"
#include "services/support/game_pilot.h"
#include "services/support/team_mate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

// Json::Write escapes the quotes inside a receipt's text, which would otherwise end the argument
// early.
std::string Quoted(const std::string& text) {
    return engine::Json::Write(engine::Value(text));
}

// The two belong together: a changed text under the old signature is refused with -90104.
struct Receipt {
    std::string text;
    std::string signature;
};

// Uses EXPECT since GoogleTest's ASSERT macros need a function that returns void; after a failure
// the test goes on with whatever the reply held.
Receipt Checkout(GamePilot& pilot, std::int32_t package) {
    const auto reply = pilot.Call("SandboxStore:Checkout", std::to_string(package));
    EXPECT_EQ(reply.At("code").ToInt32(), 0) << reply.At("errorMsg").ToString();
    return {reply.At("Receipt").ToString(), reply.At("ReceiptSignature").ToString()};
}

engine::ValueDict HandIn(GamePilot& pilot, const Receipt& receipt) {
    return pilot.Call("StoreLogic:VerifyIAPReceipt", Quoted(receipt.text) + "," + Quoted(receipt.signature));
}

engine::ValueDict RecordOf(GamePilot& pilot) {
    return *engine::Json::Parse(pilot.Stored().At("IAPRecord").ToString()).AsDict();
}

TEST(IAPReceipts, ADiamondPackIsGrantedOnceAndItsFirstPurchaseBringsTheBonusAndThePlane) {
    TestServer server;
    GamePilot pilot(server);
    // Without a purchase the first-purchase plane is not given.
    EXPECT_EQ(pilot.Call("StoreLogic:ReceiveFirstPurchaseIAPReward", R"("A301")").At("code").ToInt32(), -50100);

    const Receipt receipt = Checkout(pilot, 100);
    const auto granted = HandIn(pilot, receipt);
    ASSERT_EQ(granted.At("code").ToInt32(), 0) << granted.At("errorMsg").ToString();
    EXPECT_EQ(granted.At("Diamond").ToInt32(), 220) << "a new pilot's 100, the pack's 60 and its first-purchase 60";
    EXPECT_EQ(granted.At("_EtcRwd").ToString(), R"({"diamond":120})");
    const auto record = RecordOf(pilot);
    EXPECT_EQ(record.At("Diamond").AsDict()->At("100").AsDict()->At("rcv").ToInt32(), 1);
    EXPECT_EQ(record.At("BuyCount").AsDict()->At("100").ToInt32(), 1);

    // The same receipt again grants nothing.
    EXPECT_EQ(HandIn(pilot, receipt).At("code").ToInt32(), -50116);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 220);

    // A second purchase of the pack brings its diamonds without the bonus.
    ASSERT_EQ(HandIn(pilot, Checkout(pilot, 100)).At("Diamond").ToInt32(), 280);

    const auto plane = pilot.Call("StoreLogic:ReceiveFirstPurchaseIAPReward", R"("A301")");
    ASSERT_EQ(plane.At("code").ToInt32(), 0) << plane.At("errorMsg").ToString();
}

TEST(IAPReceipts, ForgedForeignAndStaleReceiptsGrantNothing) {
    TestServer server;
    GamePilot pilot(server);
    const Receipt honest = Checkout(pilot, 100);
    std::string richer = honest.text;
    // Thirteen is the length of the text looked for, and the new text is as long. If it were not
    // found, replace would throw on npos, so the case cannot pass with an unaltered receipt.
    richer.replace(richer.find("\"product\":100"), 13, "\"product\":105");
    Receipt foreign;
    const std::int64_t other = pilot.PlayerId() + 1;
    // Issue makes a receipt for another player directly, without a checkout, so its signature is
    // good and only the player is wrong; that is why it gets -90102 and not -90104. The table
    // below copies `foreign`, so it must be filled first.
    server.Server().RunOnServerThread([&] {
        const auto made = Zarn::Services::SandboxStore::Issue(server.Server().Context(), other, 105);
        foreign = {made.text, made.signature};
    });
    struct Case {
        const char* what;
        Receipt receipt;
        std::int32_t code;
    };
    const Case cases[] = {
        {"another package under the pack's signature", {richer, honest.signature}, -90104},
        {"a signature of the client's own", {honest.text, std::string(64, 'a')}, -90104},
        {"no signature", {honest.text, ""}, -90104},
        {"a receipt that is not a receipt", {"[1,2]", honest.signature}, -90104},
        {"another player's receipt", foreign, -90102},
    };
    // One pilot takes all the cases, so a grant from any of them would show in the balances at the
    // end.
    for (const Case& c : cases)
        EXPECT_EQ(HandIn(pilot, c.receipt).At("code").ToInt32(), c.code) << c.what;

    // A package paid for with diamonds is not sold by the store.
    EXPECT_EQ(pilot.Call("SandboxStore:Checkout", "700").At("code").ToInt32(), -90101);
    // A receipt left for more than an hour has expired.
    server.Clock().Advance(2 * 3600 * 1000LL);
    // `honest` has not been granted before, so the code can come only from its age: two hours
    // against a limit of one.
    EXPECT_EQ(HandIn(pilot, honest).At("code").ToInt32(), -90103);

    const auto stored = pilot.Stored();
    EXPECT_EQ(stored.At("Diamond").ToInt32(), 100);
    // BuyCount holds the purchases granted, so its absence shows that none was counted.
    EXPECT_FALSE(RecordOf(pilot).Contains("BuyCount"));
    EXPECT_EQ(stored.At("GameEtc").ToString().find("\"BuyIAP\":1"), std::string::npos);
}

TEST(IAPReceipts, CardsBoxesAndLimitedGiftsRunAndCountInTheRecord) {
    TestServer server;
    GamePilot pilot(server);
    // Read before the purchases: the end times below are checked against it to the second.
    const std::int64_t now = server.Clock().NowSeconds();

    // A monthly card not yet held runs for thirty days, and its first day's diamonds can be claimed.
    ASSERT_EQ(HandIn(pilot, Checkout(pilot, 201)).At("code").ToInt32(), 0);
    const auto card = RecordOf(pilot).At("MonthlyCard").AsDict()->At("201");
    EXPECT_EQ(card.AsDict()->At("ETime").ToInt64(), now + 30 * 86400);
    const auto claimed = pilot.Call("StoreLogic:ReceiveMonthlyReward", "201");
    ASSERT_EQ(claimed.At("code").ToInt32(), 0) << claimed.At("errorMsg").ToString();
    // Of these 400, 100 are a new pilot's own; the purchase and the first day's claim bring the
    // other 300 together.
    EXPECT_EQ(claimed.At("Diamond").ToInt32(), 400);
    // The seeded supply box bought again runs on from its end.
    const std::int64_t boxEnd = RecordOf(pilot).At("WeeklyGift").AsDict()->At("202").AsDict()->At("et").ToInt64();
    ASSERT_EQ(HandIn(pilot, Checkout(pilot, 202)).At("code").ToInt32(), 0);
    // The time is added to the old end, not to now: a box with two days left would run for nine.
    EXPECT_EQ(RecordOf(pilot).At("WeeklyGift").AsDict()->At("202").AsDict()->At("et").ToInt64(), boxEnd + 7 * 86400);

    // A new-player gift once: its chest waits in the store, its gold arrives.
    const auto gift = HandIn(pilot, Checkout(pilot, 110));
    ASSERT_EQ(gift.At("code").ToInt32(), 0) << gift.At("errorMsg").ToString();
    EXPECT_EQ(gift.At("Gold").ToInt32(), 25000);
    auto record = RecordOf(pilot);
    EXPECT_EQ(engine::Json::Write(record.At("IAPChest")), R"([{"chestId":13,"rank":1}])");
    EXPECT_EQ(record.At("NewPlayerGift").ToInt64(), now);
    // The checkout still issues a receipt for a gift already had; it is the hand-in that refuses
    // it, so the once-only rule is tested there.
    const Receipt again = Checkout(pilot, 110);
    EXPECT_EQ(HandIn(pilot, again).At("code").ToInt32(), -50116);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), 25000);

    // The festival of this week sells its package up to its limit, counted under the festival.
    const std::int64_t week = (now - 4 * 86400) / (7 * 86400);
    // The four days taken off make the week turn on Monday, as Unix time began on a Thursday.
    const std::string festival = std::to_string(1000 + week);
    ASSERT_EQ(HandIn(pilot, Checkout(pilot, 302)).At("code").ToInt32(), 0);
    EXPECT_EQ(HandIn(pilot, Checkout(pilot, 302)).At("code").ToInt32(), -50116) << "package 302 has a limit of one";
    record = RecordOf(pilot);
    EXPECT_EQ(record.At("HolidayGift").AsDict()->At("cnt").AsDict()->At(festival + "_302").ToInt32(), 1);
}

TEST(IAPReceipts, ATeamGiftIsSharedOutInTheBuyersTeamAndRefusedOutsideOne) {
    using testing_support::Mate;
    TestServer server;
    Mate cal(server, "gift-cal");
    // Each run checks out anew, so the try after joining uses a fresh receipt and not the refused
    // one.
    const auto hand_in = [&] {
        const auto bought = cal.Call("SandboxStore:Checkout", "500");
        return cal.Call("StoreLogic:VerifyIAPReceipt", Quoted(bought.At("Receipt").ToString()) + "," +
                                                           Quoted(bought.At("ReceiptSignature").ToString()));
    };
    const std::int32_t diamonds = cal.Stored().At("Diamond").ToInt32();
    EXPECT_EQ(hand_in().At("code").ToInt32(), -50101) << "a team gift needs a team";
    EXPECT_EQ(cal.Stored().At("Diamond").ToInt32(), diamonds);

    const auto found = cal.Call("TeamLogic:SearchTeam", R"("Name","Skyhook",0,0,50,0)");
    // Field 4 of the first team found is what the join call takes as its argument.
    const std::string team = found.At("SearchTeams").AsList()->Items().front().AsList()->Items().at(4).ToString();
    ASSERT_EQ(cal.Call("TeamLogic:RequestJoinTeam", team).At("code").ToInt32(), 0);
    const auto granted = hand_in();
    ASSERT_EQ(granted.At("code").ToInt32(), 0) << granted.At("errorMsg").ToString();
    EXPECT_EQ(cal.Stored().At("Diamond").ToInt32(), diamonds + 300);
    const auto gifts = cal.Call("TeamLogic:GetTeam").At("Team").AsDict()->At("TeamGift").AsList();
    ASSERT_TRUE(gifts && gifts->Count() == 2) << "the seeded mate's gift of the day and the buyer's";
    // The buyer's gift stands first in the list, ahead of the seeded mate's; the check on `TId`
    // confirms whose it is.
    const auto mine = *gifts->Items().front().AsDict();
    EXPECT_EQ(mine.At("TId").ToString(), cal.IdText());
    EXPECT_EQ(mine.At("LC").ToInt32(), 10);
    EXPECT_EQ(cal.Code("TeamLogic:ReceiveTeamGift", mine.At("id").ToString()), -52923) << "not the buyer's own share";
}

} // namespace

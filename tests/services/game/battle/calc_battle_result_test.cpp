#include "services/core/crypto.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using testing_support::TestServer;

std::string Quoted(const std::string& text) {
    return engine::Json::Write(engine::Value(text));
}

class CalcBattleResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        userId = server.Json("/user/thirdpartlogin", R"({"accountId":"device-b","thirdPart":"Guest"})")
                     .At("userId")
                     .ToString();
        const auto login = server.Call("Login", R"({"version":"1.0.0"},"device-b")", userId);
        playerId = login.At("id").ToString();
        hostName = login.At("HostName").ToString();
        gold = login.At("Gold").ToInt32();
    }

    // A post as the game makes it: the status with its post count, a GUID and the signature.
    engine::ValueDict Post(int count, const std::string& guid, bool tamper = false, const std::string& fired = "",
                           const std::string& playerFired = "") {
        const std::string status =
            R"({"GameMode":"Map_Defence","Seed":4711,"Events":[{"e":1,"t":5,"m":1},{"e":1,"t":9,"m":1},)"
            R"({"e":50,"t":20,"m":1}],"MissionID":1,"PosID":null,"Players":{"1":{)" +
            playerFired +
            R"("pln":"C01"}},)"
            R"("Terrain":"HL","Timestamp":1700000000,"Time":12.5,"Offline":1,)" +
            fired + R"("ResType":"Map","extra_rgrc":)" + std::to_string(count) + R"(,"extra_ts":)" +
            std::to_string(1700000000000 + count) + "}";
        const std::string signature = Zarn::Services::Crypto::Md5Hex(status + guid + playerId + hostName);
        const std::string sent = tamper ? std::string(status).replace(status.find("4711"), 4, "4712") : status;
        return server.Call("CalcBattleResult", Quoted(sent) + "," + Quoted(guid) + "," + Quoted(signature), userId);
    }

    TestServer server;
    std::string userId, playerId, hostName;
    std::int32_t gold = 0;
};

TEST_F(CalcBattleResultTest, PaysTheScriptsRewardOnceHoweverOftenItIsPosted) {
    const auto paid = Post(1, "0123456789abcdef0123456789abcdef");
    ASSERT_EQ(paid.At("code").ToInt32(), 0);
    // Two kills of AI level 1 (14 each) and the victory of level 1 (75).
    EXPECT_EQ(paid.At("Gold").ToInt32(), gold + 14 + 14 + 75);
    EXPECT_GT(paid.At("Exp").ToInt32(), 0);
    // The first mission's win brings the first wooden chest into the first slot.
    const auto chests = engine::Json::Parse(paid.At("BattleChest").ToString()).AsDict();
    ASSERT_NE(chests, nullptr);
    const auto first = chests->At("slots").AsDict()->At("s1").AsDict();
    EXPECT_EQ(first->At("q").ToInt32(), 201);
    EXPECT_EQ(first->At("st").ToInt32(), 1);
    EXPECT_EQ(first->At("sn").ToInt32(), 60);
    EXPECT_EQ(first->At("ml").ToInt32(), 1) << "the slot keeps the mission it was won at, for its title";
    // The result answered names that chest, for the result page to show.
    const auto result = engine::Json::Parse(paid.At("Result").ToString()).AsDict();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->At("#Box").ToInt32(), 201);
    EXPECT_EQ(result->At("boxLev").ToInt32(), first->At("lg").ToInt32());
    EXPECT_EQ(result->At("gold").ToInt32(), 103);

    const auto again = Post(2, "fedcba9876543210fedcba9876543210");
    ASSERT_EQ(again.At("code").ToInt32(), 0) << "a repost is accepted";
    EXPECT_FALSE(again.Contains("Gold")) << "and pays nothing more";
    EXPECT_FALSE(again.Contains("BattleChest")) << "nor brings another chest";
    EXPECT_EQ(again.At("Result").ToString(), paid.At("Result").ToString()) << "but names the same chest";
    const auto login = server.Call("Login", R"({"version":"1.0.0"},"device-b")", userId);
    EXPECT_EQ(login.At("Gold").ToInt32(), gold + 103);
}

TEST_F(CalcBattleResultTest, AWinWithEverySlotFullSaysSoInItsResult) {
    std::vector<std::int32_t> boxes;
    for (int battle = 1; battle <= 8; ++battle) {
        const auto paid =
            Post(1, "0123456789abcdef0123456789abcdef", false, "", R"("_c":)" + std::to_string(battle) + ",");
        ASSERT_EQ(paid.At("code").ToInt32(), 0);
        boxes.push_back(engine::Json::Parse(paid.At("Result").ToString()).AsDict()->At("#Box").ToInt32());
    }
    EXPECT_GT(boxes.front(), 0);
    EXPECT_EQ(boxes.back(), -1) << "no chest found a slot";
    EXPECT_EQ(std::ranges::count_if(boxes, [](std::int32_t box) { return box > 0; }),
              std::ranges::find(boxes, -1) - boxes.begin())
        << "every chest before the slots filled up is named";
}

TEST_F(CalcBattleResultTest, AStatusChangedOnTheWayIsRejectedForGood) {
    EXPECT_EQ(Post(1, "0123456789abcdef0123456789abcdef", true).At("code").ToInt32(), -99993);
    const auto login = server.Call("Login", R"({"version":"1.0.0"},"device-b")", userId);
    EXPECT_EQ(login.At("Gold").ToInt32(), gold);
    EXPECT_EQ(server.Call("CalcBattleResult", R"("{}")", userId).At("code").ToInt32(), -99992) << "arguments missing";
}

TEST_F(CalcBattleResultTest, TheRoundsABattleFiredComeOffTheBoughtStockOnce) {
    // One pack of 200 rounds; the free cannon has no stock to take from.
    ASSERT_EQ(server.Call("StoreLogic:PurchaseWeaponV2", R"("C2",1)", userId).At("code").ToInt32(), 0);
    const std::string fired = R"("_w":{"C2":250,"C1":99},)";
    const auto paid = Post(1, "0123456789abcdef0123456789abcdef", false, fired);
    ASSERT_EQ(paid.At("code").ToInt32(), 0);
    // More was fired than was held: the code stays, with nothing left.
    EXPECT_EQ(paid.At("Weapon").ToString(), R"({"C2":0})");
    EXPECT_FALSE(Post(2, "fedcba9876543210fedcba9876543210", false, fired).Contains("Weapon"));
}

TEST_F(CalcBattleResultTest, TheRoundsComeOffAsTheGameReportsThemInThePlayersEntry) {
    ASSERT_EQ(server.Call("StoreLogic:PurchaseWeaponV2", R"("C2",1)", userId).At("code").ToInt32(), 0);
    const auto paid = Post(1, "0123456789abcdef0123456789abcdef", false, "", R"("_w":{"C2":50},)");
    ASSERT_EQ(paid.At("code").ToInt32(), 0);
    EXPECT_EQ(paid.At("Weapon").ToString(), R"({"C2":150})");
}

// A won battle adds a star to the map's star chest. An offline battle drops a bonus package at a
// free position of the table when the client reckons one is due and the server agrees, and none
// while the interval since the last drop runs.
TEST_F(CalcBattleResultTest, AWonBattleEarnsAStarAndMayDropAPackageOnTheMap) {
    const auto record = [](const engine::ValueDict& reply, const char* key) {
        return *engine::Json::Parse(reply.At(key).ToString()).AsDict();
    };
    const std::string due = R"("TGRB":1,)";
    const auto first = Post(1, "0123456789abcdef0123456789abcdef", false, "", due);
    ASSERT_EQ(first.At("code").ToInt32(), 0);
    EXPECT_EQ(record(first, "KeyBonusPkg").At("cur").ToInt32(), 1);
    const auto dropped = record(first, "RndBonusPkg");
    EXPECT_EQ(dropped.At("times").ToInt32(), 1);
    const auto bonus = dropped.At("bonus").AsDict();
    ASSERT_NE(bonus, nullptr);
    ASSERT_EQ(bonus->Count(), 1u);
    EXPECT_TRUE(bonus->begin()->key.starts_with("r")) << "a package position of the table";

    const auto repost = Post(2, "fedcba9876543210fedcba9876543210", false, "", due);
    EXPECT_FALSE(repost.Contains("KeyBonusPkg") || repost.Contains("RndBonusPkg")) << "a repost brings nothing";

    const auto soon = Post(1, "00112233445566778899aabbccddeeff", false, "", R"("TGRB":1,"_c":1,)");
    ASSERT_EQ(soon.At("code").ToInt32(), 0);
    EXPECT_EQ(record(soon, "KeyBonusPkg").At("cur").ToInt32(), 2);
    EXPECT_FALSE(soon.Contains("RndBonusPkg")) << "the interval since the last drop still runs";

    server.Clock().Advance(601LL * 1000);
    const auto later = Post(1, "ffeeddccbbaa99887766554433221100", false, "", R"("TGRB":1,"_c":2,)");
    ASSERT_EQ(later.At("code").ToInt32(), 0);
    EXPECT_EQ(record(later, "RndBonusPkg").At("bonus").AsDict()->Count(), 2u);
}

} // namespace

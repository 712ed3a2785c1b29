#include "game/battle/ai/ai_plane_gold_cfg_data.h"
#include "game/battle/flight/ground/aa_gun_attr_cfg_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/data/tables/misc_cfg_data.h"
#include "services/core/crypto.h"
#include "services/game/battle/battle_result_script.h"
#include "services/game/player_store.h"
#include "services/server_context.h"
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

    // The start the game sends as a battle of the first map position begins; the position is
    // made to show the level first.
    engine::ValueDict StartAt(int level) {
        server.Server().RunOnServerThread([&] {
            Zarn::Services::PlayerStore store(server.Server().Context().Database());
            auto player = store.Find(userId);
            player->profile.Set("MapStatus", R"({"pos":{"p1":{"bt":2,"code":"1_)" + std::to_string(level) + R"("}}})");
            store.Save(*player);
        });
        return server.Call("BattleLogic:StartOfflineBattle", "301," + std::to_string(level) + R"(,"p1")", userId);
    }
    void Start(int level = 1) { ASSERT_EQ(StartAt(level).At("code").ToInt32(), 0); }

    // A post as the game makes it: the status with its post count, a GUID and the signature.
    engine::ValueDict Post(int count, const std::string& guid, bool tamper = false, const std::string& fired = "",
                           const std::string& playerFired = "") {
        const std::string status =
            R"({"GameMode":"Map_Defence","Seed":4711,"Events":[{"e":1,"t":5,"m":1},{"e":1,"t":9,"m":1},)"
            R"({"e":50,"t":20,"m":1}],"MissionID":1,"PosID":"p1","Players":{"1":{)" +
            playerFired +
            R"("pln":"C01"}},)"
            R"("Terrain":"HL","Timestamp":1700000000,"Time":12.5,"Offline":1,)" +
            fired + R"("ResType":"Map","extra_rgrc":)" + std::to_string(count) + R"(,"extra_ts":)" +
            std::to_string(1700000000000 + count) + "}";
        return PostStatus(status, guid, tamper);
    }

    engine::ValueDict PostStatus(const std::string& status, const std::string& guid, bool tamper = false) {
        const std::string signature = Zarn::Services::Crypto::Md5Hex(status + guid + playerId + hostName);
        const std::string sent = tamper ? std::string(status).replace(status.find("4711"), 4, "4712") : status;
        return server.Call("CalcBattleResult", Quoted(sent) + "," + Quoted(guid) + "," + Quoted(signature), userId);
    }

    // The gold of a computer plane of an AI id, and a defence level's record, as the tables say.
    static std::int32_t PlaneGold(std::int32_t aiId) {
        return Zarn::CfgDataCollection::GetAIPlaneGoldCfgData()->GetAIPlaneGold(aiId);
    }
    static const Zarn::Map_DefenceData& Defence(std::int32_t level) {
        const auto* record = Zarn::CfgDataCollection::GetTextCfg<Zarn::MapDefenceDataMgr>()->GetDefenceData(level);
        EXPECT_NE(record, nullptr) << "defence level " << level;
        return *record;
    }
    static std::int32_t RewardOf(const Zarn::Map_BasicLevelData& level, const std::string& resource) {
        std::int32_t amount = 0;
        for (const Zarn::ResCost& cost : level.reward)
            if (cost.CostType == resource)
                amount += cost.CostValue;
        return amount;
    }

    TestServer server;
    std::string userId, playerId, hostName;
    std::int32_t gold = 0;
};

TEST_F(CalcBattleResultTest, PaysTheScriptsRewardOnceHoweverOftenItIsPosted) {
    Start();
    const auto paid = Post(1, "0123456789abcdef0123456789abcdef");
    ASSERT_EQ(paid.At("code").ToInt32(), 0);
    // Two kills of AI id 1 and the reward of defence level 1, whose reward scale is 1.
    ASSERT_EQ(Defence(1).rewardScale, 1.0f);
    const std::int32_t pays = 2 * PlaneGold(1) + RewardOf(Defence(1), "gold");
    EXPECT_EQ(paid.At("Gold").ToInt32(), gold + pays);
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
    EXPECT_EQ(result->At("gold").ToInt32(), pays);
    // The won map level counts in the battle record.
    EXPECT_EQ(engine::Json::Parse(paid.At("BattleRecord").ToString()).AsDict()->At("NormalLevWinCnt").ToInt32(), 1);

    const auto again = Post(2, "fedcba9876543210fedcba9876543210");
    ASSERT_EQ(again.At("code").ToInt32(), 0) << "a repost is accepted";
    EXPECT_FALSE(again.Contains("Gold")) << "and pays nothing more";
    EXPECT_FALSE(again.Contains("BattleChest")) << "nor brings another chest";
    EXPECT_FALSE(again.Contains("BattleRecord")) << "nor counts the level again";
    EXPECT_EQ(again.At("Result").ToString(), paid.At("Result").ToString()) << "but names the same chest";
    const auto login = server.Call("Login", R"({"version":"1.0.0"},"device-b")", userId);
    EXPECT_EQ(login.At("Gold").ToInt32(), gold + pays);
}

// Each kill pays what the HUD showed for it: floor(the level's reward scale × the table gold of the
// unit), and a won level its record's reward, diamonds included.
TEST_F(CalcBattleResultTest, AKillPaysItsTableGoldTimesTheLevelsScaleAndAWinTheLevelsReward) {
    const Zarn::Map_DefenceData& level = Defence(4);
    ASSERT_EQ(level.rewardScale, 2.0f) << "a level that doubles its kill gold";
    const auto* gun = Zarn::CfgDataCollection::GetTextCfg<Zarn::AAGunAttrCfgData>()->GetAAGunAttr(3);
    ASSERT_NE(gun, nullptr);
    const std::int32_t diamonds =
        server.Call("Login", R"({"version":"1.0.0"},"device-b")", userId).At("Diamond").ToInt32();
    const std::string status =
        R"({"GameMode":"Map_Defence","Seed":4711,"Events":[{"e":1,"t":5,"m":6},{"e":1,"t":9,"m":6},)"
        R"({"e":6,"t":11,"m":2},{"e":4,"t":14,"m":3},{"e":1,"t":15,"m":999},{"e":50,"t":20,"m":1}],)"
        R"("MissionID":4,"PosID":"p1","Players":{"1":{"pln":"C01"}},"Terrain":"HL","Timestamp":1700000000,)"
        R"("Time":12.5,"Offline":1,"ResType":"Map","extra_rgrc":1,"extra_ts":1700000000001})";
    Start(4);
    const auto paid = PostStatus(status, "0123456789abcdef0123456789abcdef");
    ASSERT_EQ(paid.At("code").ToInt32(), 0);
    const std::int32_t killGold = 2 * (2 * PlaneGold(6)) + 2 * PlaneGold(2) + 2 * gun->gold;
    const std::int32_t bonus = RewardOf(level, "gold");
    ASSERT_GT(bonus, 0);
    const auto result = engine::Json::Parse(paid.At("Result").ToString()).AsDict();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->At("vicGold").ToInt32(), bonus);
    EXPECT_EQ(result->At("gold").ToInt32(), killGold + bonus) << "an AI id without a row pays nothing";
    EXPECT_EQ(paid.At("Gold").ToInt32(), gold + killGold + bonus);
    EXPECT_EQ(result->At("diamond").ToInt32(), RewardOf(level, "diamond"));
    EXPECT_GT(RewardOf(level, "diamond"), 0);
    EXPECT_EQ(paid.At("Diamond").ToInt32(), diamonds + RewardOf(level, "diamond"));
}

TEST_F(CalcBattleResultTest, ABattleThatRaisesThePilotsLevelPaysTheLevelUpsDiamonds) {
    // The pilot stands one point short of level 3; the battle's experience takes him over it.
    const auto exp = Zarn::CfgDataCollection::GetExpCfgData();
    std::int32_t shortOf3 = 0;
    while (exp->GetLevel(shortOf3 + 1) < 3)
        ++shortOf3;
    server.Server().RunOnServerThread([&] {
        Zarn::Services::PlayerStore store(server.Server().Context().Database());
        auto player = store.Find(userId);
        player->profile.Set("Exp", shortOf3);
        player->profile.Set("Level", exp->GetLevel(shortOf3));
        store.Save(*player);
    });
    const auto before = server.Call("Login", R"({"version":"1.0.0"},"device-b")", userId);
    ASSERT_EQ(before.At("Level").ToInt32(), 2);
    Start();
    const auto paid = Post(1, "0123456789abcdef0123456789abcdef");
    ASSERT_EQ(paid.At("code").ToInt32(), 0);
    const std::int32_t rose = paid.At("Level").ToInt32() - 2;
    ASSERT_GE(rose, 1);
    const std::int32_t perLevel = Zarn::CfgDataCollection::GetMiscCfgData()->UpgradeRwdDmd();
    ASSERT_GT(perLevel, 0);
    const auto result = engine::Json::Parse(paid.At("Result").ToString()).AsDict();
    ASSERT_NE(result, nullptr);
    const engine::Value* won = result->Find("diamond");
    EXPECT_EQ(paid.At("Diamond").ToInt32(),
              before.At("Diamond").ToInt32() + (won ? won->ToInt32() : 0) + rose * perLevel);
}

// The rules are the server's: a status that names its own scale or reward is paid by the tables.
TEST_F(CalcBattleResultTest, AStatusCannotNameItsOwnRules) {
    const std::string status =
        R"({"GameMode":"Map_Defence","Seed":4711,"Events":[{"e":1,"t":5,"m":1},{"e":50,"t":20,"m":1}],)"
        R"("MissionID":1,"rScale":50,"rwd":{"gold":99999},"kill":{"1":{"1":99999}},"PosID":"p1",)"
        R"("Players":{"1":{"pln":"C01"}},"Offline":1,"extra_rgrc":1,"extra_ts":1700000000001})";
    Start();
    const auto paid = PostStatus(status, "0123456789abcdef0123456789abcdef");
    ASSERT_EQ(paid.At("code").ToInt32(), 0);
    EXPECT_EQ(paid.At("Gold").ToInt32(), gold + PlaneGold(1) + RewardOf(Defence(1), "gold"));
}

TEST_F(CalcBattleResultTest, AWinWithEverySlotFullSaysSoInItsResult) {
    std::vector<std::int32_t> boxes;
    for (int battle = 1; battle <= 8; ++battle) {
        Start();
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
    Start();
    const auto paid = Post(1, "0123456789abcdef0123456789abcdef", false, fired);
    ASSERT_EQ(paid.At("code").ToInt32(), 0);
    // More was fired than was held: the code stays, with nothing left.
    EXPECT_EQ(paid.At("Weapon").ToString(), R"({"C2":0})");
    EXPECT_FALSE(Post(2, "fedcba9876543210fedcba9876543210", false, fired).Contains("Weapon"));
}

TEST_F(CalcBattleResultTest, TheRoundsComeOffAsTheGameReportsThemInThePlayersEntry) {
    ASSERT_EQ(server.Call("StoreLogic:PurchaseWeaponV2", R"("C2",1)", userId).At("code").ToInt32(), 0);
    Start();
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
    Start();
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

    Start();
    const auto soon = Post(1, "00112233445566778899aabbccddeeff", false, "", R"("TGRB":1,"_c":1,)");
    ASSERT_EQ(soon.At("code").ToInt32(), 0);
    EXPECT_EQ(record(soon, "KeyBonusPkg").At("cur").ToInt32(), 2);
    EXPECT_FALSE(soon.Contains("RndBonusPkg")) << "the interval since the last drop still runs";

    server.Clock().Advance(601LL * 1000);
    Start();
    const auto later = Post(1, "ffeeddccbbaa99887766554433221100", false, "", R"("TGRB":1,"_c":2,)");
    ASSERT_EQ(later.At("code").ToInt32(), 0);
    EXPECT_EQ(record(later, "RndBonusPkg").At("bonus").AsDict()->Count(), 2u);
}

} // namespace

namespace {

// The game holds everything a result's signature is made of, so a result proves nothing about a
// battle: one mission's result posted again with another seed, or as a richer mission, is a new
// result unless the server pays only battles it saw begin, once each.
TEST_F(CalcBattleResultTest, AResultIsPaidOnlyForABattleTheServerSawBeginAndOnlyOnce) {
    const auto withSeed = [](int seed, int mission) {
        return R"({"GameMode":"Map_Defence","Seed":)" + std::to_string(seed) +
               R"(,"Events":[{"e":1,"t":5,"m":1},{"e":50,"t":20,"m":1}],"MissionID":)" + std::to_string(mission) +
               R"(,"PosID":"p1","Players":{"1":{"pln":"C01"}},"Offline":1,"extra_rgrc":1,"extra_ts":1})";
    };
    const auto codeOf = [](const engine::ValueDict& reply) { return reply.At("code").ToInt32(); };
    EXPECT_EQ(codeOf(PostStatus(withSeed(1, 1), "0123456789abcdef0123456789abcdef")), -99993) << "never started";

    Start();
    const auto paid = PostStatus(withSeed(1, 1), "0123456789abcdef0123456789abcdef");
    ASSERT_EQ(codeOf(paid), 0);
    const std::int32_t afterOne = paid.At("Gold").ToInt32();
    for (int seed = 2; seed <= 11; ++seed)
        EXPECT_EQ(codeOf(PostStatus(withSeed(seed, 1), "fedcba9876543210fedcba9876543210")), -99993) << seed;

    // A battle of level 1 begun cannot be paid as level 4.
    Start(1);
    EXPECT_EQ(codeOf(PostStatus(withSeed(12, 4), "00112233445566778899aabbccddeeff")), -99993);
    const auto login = server.Call("Login", R"({"version":"1.0.0"},"device-b")", userId);
    EXPECT_EQ(login.At("Gold").ToInt32(), afterOne);
    EXPECT_EQ(login.At("Exp").ToInt32(), paid.At("Exp").ToInt32());
}

// A battle begins only at a level of its mode's table, at a map position only as the map shows it,
// or as the tutorial's one battle.
TEST_F(CalcBattleResultTest, ABattleBeginsOnlyAsTheMapOrTheTutorialOffersIt) {
    StartAt(1);
    struct Case {
        const char* arguments;
        int code;
    };
    const Case cases[] = {
        {R"(301,1,"p1")", 0},    {R"(301,4,"p1")", -50501},   {R"(302,1,"p1")", -50501}, {R"(301,1,"p9")", -50501},
        {R"(301,1,null)", 0},    {R"(301,999,null)", -50501}, {R"(1,1,null)", -50501},   {R"(0,0,null)", 0},
        {R"(0,3,null)", -50501}, {R"(301,1)", -99992},
    };
    for (const Case& c : cases)
        EXPECT_EQ(server.Call("BattleLogic:StartOfflineBattle", c.arguments, userId).At("code").ToInt32(), c.code)
            << c.arguments;
}

// The flight lesson, once learnt, is flown again from the settings as often as the player likes,
// and pays nothing: its battle has no result to be paid, and the welcome gift is not given twice.
TEST_F(CalcBattleResultTest, ALearntLessonFliesAgainWithNoPayAndNoSecondGift) {
    const auto codeOf = [](const engine::ValueDict& reply) { return reply.At("code").ToInt32(); };
    // This account has flown its first battle and had its welcome gift.
    ASSERT_EQ(codeOf(server.Call("TutorialLogic:CompleteTutorialStage", R"("LearnFight","1")", userId)), 0);
    ASSERT_EQ(codeOf(server.Call("TutorialLogic:GetFirstReward", "", userId)), -50211);
    const auto gifted = server.Call("Login", R"({"version":"1.0.0"},"device-b")", userId);
    for (int flight = 2; flight <= 3; ++flight) {
        EXPECT_EQ(codeOf(server.Call("BattleLogic:StartOfflineBattle", "0,0,null", userId)), 0) << flight;
        EXPECT_EQ(codeOf(server.Call("BattleLogic:StartOfflineBattle", "0,2,null", userId)), -50501) << flight;
        // A result posted for it, as a client could forge one, is refused: the lesson has no pay.
        const std::string lesson =
            R"({"GameMode":"Tutorial","Seed":)" + std::to_string(flight) +
            R"(,"Events":[{"e":1,"t":5,"m":1},{"e":50,"t":20,"m":1}],"MissionID":0,)"
            R"("PosID":"","Players":{"1":{"pln":"C01"}},"Offline":1,"extra_rgrc":1,"extra_ts":1})";
        EXPECT_NE(codeOf(PostStatus(lesson, "0123456789abcdef0123456789abcde" + std::to_string(flight))), 0) << flight;
        EXPECT_EQ(codeOf(server.Call("TutorialLogic:GetFirstReward", "", userId)), -50211) << flight;
    }
    const auto after = server.Call("Login", R"({"version":"1.0.0"},"device-b")", userId);
    EXPECT_EQ(after.At("Gold").ToInt32(), gifted.At("Gold").ToInt32());
    EXPECT_EQ(after.At("Diamond").ToInt32(), gifted.At("Diamond").ToInt32());
    EXPECT_EQ(after.At("Exp").ToInt32(), gifted.At("Exp").ToInt32());
}

// The first chest opens free, so a first-mission win brings it only while the player has none and
// has never opened one.
TEST_F(CalcBattleResultTest, FirstMissionWinsBringTheFirstChestOnce) {
    std::vector<std::int32_t> boxes;
    for (int battle = 1; battle <= 3; ++battle) {
        Start();
        const auto paid =
            Post(1, "0123456789abcdef0123456789abcdef", false, "", R"("_c":)" + std::to_string(battle) + ",");
        ASSERT_EQ(paid.At("code").ToInt32(), 0);
        boxes.push_back(engine::Json::Parse(paid.At("Result").ToString()).AsDict()->At("#Box").ToInt32());
    }
    EXPECT_EQ(boxes, (std::vector<std::int32_t>{201, 202, 202}));
}

// A territory battle's result names the region, the attacking team, the region's holder and the
// player's camp, which the hangar's world map reads to play the change of hands; another versus
// battle's names none of them.
TEST_F(CalcBattleResultTest, ATerritoryBattleNamesItsRegionItsSidesAndThePlayersCamp) {
    const std::string battle = R"({"GameMode":"Territory","Players":{"7":{"c":2,"k":1,"d":0,"g":1},)"
                               R"("8":{"c":1,"k":0,"d":1,"g":1}},"Self":"7","Winner":2,"RedScore":0,"BlueScore":1,)"
                               R"("Offline":0)";
    const auto territory = engine::Json::Parse(Zarn::Services::BattleResultScript::Calc(
                                                   battle + R"(,"Territory":1303,"Bidder":5,"Owner":9})"))
                               .AsDict();
    ASSERT_NE(territory, nullptr);
    EXPECT_EQ(territory->At("#Win").ToInt32(), 1);
    EXPECT_EQ(territory->At("#territory").ToInt32(), 1303);
    EXPECT_EQ(territory->At("#playerCamp").ToInt32(), 2) << "the defenders fly blue";
    EXPECT_EQ(territory->At("#bidder").ToInt32(), 5);
    EXPECT_EQ(territory->At("#owner").ToInt32(), 9);
    const auto versus =
        engine::Json::Parse(Zarn::Services::BattleResultScript::Calc(
                                std::string(battle).replace(battle.find("Territory"), 9, "PVP_4v4") + "}"))
            .AsDict();
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(versus->Find("#territory"), nullptr);
}

// A team battle pays the pilot's own kills, not the team's score: four a side, the team downed
// twelve, three of them the pilot's, and the kill gold is three kills' worth beside the win's; a
// teammate with none earns the win alone.
TEST_F(CalcBattleResultTest, ATeamBattlePaysThePilotsOwnKillsNotTheTeamsScore) {
    const auto killGold = [](const char* self, int kills) {
        const std::string status = std::string(R"({"GameMode":"PVP_4v4","Self":")") + self +
                                   R"(","Winner":1,"RedScore":12,"BlueScore":0,"Offline":0,"Players":{)"
                                   R"("1":{"c":1,"k":)" +
                                   std::to_string(kills) +
                                   R"(,"d":0,"g":1},"2":{"c":1,"k":9,"d":0,"g":1},)"
                                   R"("3":{"c":1,"k":0,"d":0,"g":1},"5":{"c":2,"k":0,"d":12,"g":1}}})";
        const auto result = engine::Json::Parse(Zarn::Services::BattleResultScript::Calc(status)).AsDict();
        EXPECT_EQ(result->At("#TeammateScore").ToInt32(), 12);
        EXPECT_GT(result->At("vicGold").ToInt32(), 0) << "the win pays";
        return result->At("gold").ToInt32() - result->At("vicGold").ToInt32();
    };
    const std::int32_t oneKill = killGold("1", 1);
    EXPECT_GT(oneKill, 0);
    EXPECT_EQ(killGold("1", 3), 3 * oneKill);
    EXPECT_EQ(killGold("3", 3), 0) << "the teammate without a kill";
}

} // namespace

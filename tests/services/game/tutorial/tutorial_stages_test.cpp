#include "services/support/game_pilot.h"
#include "services/support/test_server.h"

#include "engine/base/value_list.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

engine::ValueDict Stages(const engine::ValueDict& reply) {
    return *engine::Json::Parse(reply.At("TutorialStage").ToString()).AsDict();
}

TEST(TutorialStages, ANewPilotStartsAtTheFirstBattleAndCompletesIt) {
    TestServer server;
    const std::string userId =
        server.Json("/user/thirdpartlogin", R"({"accountId":"device-a","thirdPart":"Guest"})").At("userId").ToString();
    const auto login = server.Call("Login", R"({"version":"1.0.0"},"device-a")", userId);
    const auto stages = Stages(login);
    EXPECT_FALSE(stages.Contains("LearnFight"));
    for (const char* guide : {"ChangeName", "GetFirstReward", "OpenChest", "RefitPlane", "SznManUnlock"})
        EXPECT_EQ(stages.At(guide).ToInt32(), 1) << guide;

    const auto reached = server.Call("TutorialLogic:CompleteTutorialStage", R"("LearnFight","0")", userId);
    EXPECT_EQ(Stages(reached).At("LearnFight").ToInt32(), 0);
    const auto done = server.Call("TutorialLogic:CompleteTutorialStage", R"("LearnFight","1")", userId);
    EXPECT_EQ(Stages(done).At("LearnFight").ToInt32(), 1);
    // A complete stage is not reopened, and the progress outlives the login.
    server.Call("TutorialLogic:CompleteTutorialStage", R"("LearnFight","0")", userId);
    EXPECT_EQ(Stages(server.Call("Login", R"({"version":"1.0.0"},"device-a")", userId)).At("LearnFight").ToInt32(), 1);

    EXPECT_EQ(server.Call("TutorialLogic:CompleteTutorialStage", R"("NoSuchStage","1")", userId).At("code").ToInt32(),
              -99992);
    EXPECT_EQ(server.Call("TutorialLogic:CompleteTutorialStage", R"("LearnFight","2")", userId).At("code").ToInt32(),
              -99992);
}

// A player's new account has every lesson ahead of it, the first battle and then the hangar's.
TEST(TutorialStages, APlayersNewAccountMeetsEveryLesson) {
    TestServer server([](Zarn::Services::ServerOptions& options) { options.guidedAccounts = true; });
    const std::string userId =
        server.Json("/user/thirdpartlogin", R"({"accountId":"device-g","thirdPart":"Guest"})").At("userId").ToString();
    EXPECT_EQ(Stages(server.Call("Login", R"({"version":"1.0.0"},"device-g")", userId)).Count(), 0u);
    ASSERT_EQ(server.Call("TutorialLogic:CompleteTutorialStage", R"("LearnFight","1")", userId).At("code").ToInt32(),
              0);
    const auto progress = Stages(server.Call("Login", R"({"version":"1.0.0"},"device-g")", userId));
    EXPECT_EQ(progress.Count(), 1u);
    EXPECT_EQ(progress.At("LearnFight").ToInt32(), 1);
}

// A pilot fresh from the first battle, with every hangar lesson still ahead.
struct FreshPilot {
    TestServer server;
    GamePilot pilot{server};
    FreshPilot() { pilot.Seed("TutorialStage", engine::Value(std::string(R"({"LearnFight":1})"))); }

    std::int32_t Held(const char* profileKey, const char* id) {
        const engine::ValueDict profile = pilot.Stored();
        const engine::Value* text = profile.Find(profileKey);
        if (text == nullptr)
            return 0;
        const auto parsed = engine::Json::TryParse(text->ToString());
        const engine::Value* amount = parsed && parsed->AsDict() ? parsed->AsDict()->Find(id) : nullptr;
        return amount != nullptr ? amount->ToInt32() : 0;
    }
    std::int32_t Gold() { return pilot.Stored().At("Gold").ToInt32(); }
    std::int32_t Diamond() { return pilot.Stored().At("Diamond").ToInt32(); }
    engine::ValueDict Progress() {
        return *engine::Json::Parse(pilot.Stored().At("TutorialStage").ToString()).AsDict();
    }
};

// A skip completes exactly what one press of the guide's skip button offers: a run of the first
// lessons up to the weapon switch, or the keyed chest or the laboratory alone.
TEST(TutorialStages, ASkipCompletesOnlyTheStagesOneSkipButtonOffers) {
    struct Case {
        const char* stages;
        std::int32_t code;
    };
    const Case cases[] = {
        {R"([\"OpenChest\",\"RefitPlane\",\"UpgradeTech\",\"SwitchPlane\",\"PilotAcademy\",\"SwitchWeapon\"])", 0},
        {R"([\"SwitchWeapon\"])", 0},
        {R"([\"Laboratory\"])", 0},
        {R"([\"OpenChestByKey\"])", 0},
        {R"([\"Laboratory\",\"ShowPlaneChar\"])", -50212},
        {R"([\"OpenChest\",\"RefitPlane\"])", -50212},
        {R"([\"OpenChest\",\"UpgradeTech\",\"SwitchPlane\",\"PilotAcademy\",\"SwitchWeapon\"])", -50212},
        {R"([\"ChangeName\",\"GetFirstReward\",\"EnterBattlefield\",\"OpenChest\",\"RefitPlane\",\"UpgradeTech\",)"
         R"(\"SwitchPlane\",\"PilotAcademy\",\"SwitchWeapon\"])",
         -50212},
        {R"([\"SznManUnlock\"])", -50212},
        {R"([])", -50212},
        {R"([\"Laboratory\",\"NoSuchStage\"])", -99992},
        {R"(not a list)", -99992},
    };
    for (const Case& c : cases) {
        FreshPilot fresh;
        const engine::ValueDict before = fresh.Progress();
        const auto reply = fresh.pilot.Call("TutorialLogic:SkipTutorialStage", std::string("\"") + c.stages + "\"");
        EXPECT_EQ(reply.At("code").ToInt32(), c.code) << c.stages << ": " << reply.At("errorMsg").ToString();
        if (c.code != 0) {
            EXPECT_EQ(fresh.Progress().Count(), before.Count()) << c.stages << " changed the progress";
            continue;
        }
        const auto names = engine::Json::Parse(engine::Json::Parse(std::string("\"") + c.stages + "\"").ToString());
        for (const engine::Value& name : *names.AsList())
            EXPECT_EQ(Stages(reply).At(name.ToString()).ToInt32(), 1) << c.stages;
        EXPECT_EQ(fresh.Progress().Count(), before.Count() + names.AsList()->Count()) << c.stages;
    }

    // Before the first battle no hangar lesson is skipped, recorded or rewarded.
    TestServer server;
    GamePilot newcomer(server);
    EXPECT_EQ(newcomer.Call("TutorialLogic:SkipTutorialStage", R"("[\"Laboratory\"]")").At("code").ToInt32(), -99992);
    EXPECT_EQ(newcomer.Call("TutorialLogic:CompleteTutorialStage", R"("OpenChestByKey","0")").At("code").ToInt32(),
              -99992);
    EXPECT_EQ(newcomer.Call("TutorialLogic:GetFirstReward", "").At("code").ToInt32(), -99992);
}

// Every gift of the lessons is given once, however often and however quickly its request comes:
// the welcome gift, the keyed chest's 30 keys and the laboratory's 12 parts when their stages are
// reached (by the report or by a skip), the blueprint props when their stage completes.
TEST(TutorialStages, EveryLessonsGiftIsGivenOnceWhenItsRequestsRepeatAndRace) {
    FreshPilot fresh;
    const std::int32_t gold = fresh.Gold();
    const std::int32_t diamond = fresh.Diamond();
    const struct {
        const char* method;
        const char* args;
    } requests[] = {
        {"TutorialLogic:GetFirstReward", ""},
        {"TutorialLogic:CompleteTutorialStage", R"("OpenChestByKey","0")"},
        {"TutorialLogic:CompleteTutorialStage", R"("Laboratory","0")"},
        {"TutorialLogic:SkipTutorialStage", R"("[\"Laboratory\"]")"},
        {"TutorialLogic:SkipTutorialStage", R"("[\"OpenChestByKey\"]")"},
        {"TutorialLogic:CompleteTutorialStage", R"("BpProp","1")"},
    };
    constexpr int kRounds = 3;
    constexpr int kRacers = 4;
    std::atomic<int> firstRewards{0};
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::thread> racers;
        for (int racer = 0; racer < kRacers; ++racer)
            racers.emplace_back([&] {
                for (const auto& request : requests) {
                    const auto reply = fresh.pilot.Call(request.method, request.args);
                    if (std::string(request.method) == "TutorialLogic:GetFirstReward" &&
                        reply.At("code").ToInt32() == 0)
                        ++firstRewards;
                }
            });
        for (std::thread& racer : racers)
            racer.join();
    }
    EXPECT_EQ(firstRewards.load(), 1);
    EXPECT_EQ(fresh.Gold(), gold + 1000);
    EXPECT_EQ(fresh.Diamond(), diamond + 50);
    EXPECT_EQ(fresh.Held("BattleChest", "kc"), 30);
    EXPECT_EQ(fresh.Held("RawMat", "B1"), 12) << "the laboratory's engine parts";
    // The props' lesson hands over the class cards its exchange tab counts and then uses.
    EXPECT_EQ(fresh.Held("MiscRes", "LTZHK_C"), 10);
    EXPECT_EQ(fresh.Held("MiscRes", "LTZHK_B"), 5);
    EXPECT_EQ(fresh.Held("RawMat", "C1"), 0) << "no engine parts come with the props";
    const engine::ValueDict progress = fresh.Progress();
    for (const char* stage : {"OpenChestByKey", "Laboratory", "BpProp"})
        EXPECT_EQ(progress.At(stage).ToInt32(), 1) << stage;
    EXPECT_EQ(progress.At("GetFirstReward").ToInt32(), 0) << "the guide completes it as the reward page closes";
    EXPECT_EQ(fresh.pilot.Call("TutorialLogic:GetFirstReward", "").At("code").ToInt32(), -50211);
}

// A reached stage comes back as "0", so that the reward page waiting for it can close; a stage
// recorded by the requests that stand in for the guide's own reports is complete at the next
// login, which then repeats none of them.
TEST(TutorialStages, ReachedStagesAnswerZeroAndWhatTheOtherRequestsRecordOutlivesTheLogin) {
    FreshPilot fresh;
    EXPECT_EQ(Stages(fresh.pilot.Call("TutorialLogic:CompleteTutorialStage", R"("Laboratory","0")"))
                  .At("Laboratory")
                  .ToInt32(),
              0);
    EXPECT_EQ(Stages(fresh.pilot.Call("TutorialLogic:CompleteTutorialStage", R"("Laboratory","0")"))
                  .At("Laboratory")
                  .ToInt32(),
              0)
        << "asked again, the reached stage is answered again";

    ASSERT_EQ(fresh.pilot.Call("ProfileLogic:ChangeAlias", R"("Red Kite")").At("code").ToInt32(), 0);
    ASSERT_EQ(fresh.pilot.Call("PlaneLogic:UpgradeTechInTutorial", R"("C01",1)").At("code").ToInt32(), 0);
    ASSERT_EQ(fresh.pilot.Call("PlaneLogic:CreateEquipmentInTutorial", R"("E",1)").At("code").ToInt32(), 0);
    fresh.pilot.Seed("BattleChest", std::string(R"({"nd":1,"fwc":1,"slots":{"s1":{"st":1,"lg":1,"q":12,"sn":0}}})"));
    ASSERT_EQ(fresh.pilot.Call("BattleChestLogic:OpenBattleChestInTutorial", R"("s1",true)").At("code").ToInt32(), 0);
    fresh.pilot.Seed("MapStatus", std::string(R"({"pos":{"p1":{"bt":2,"code":"1_1"}}})"));
    const auto attack = fresh.pilot.Call("BattleLogic:StartOfflineBattle", R"(301,1,"p1")");
    ASSERT_EQ(attack.At("code").ToInt32(), 0) << attack.At("errorMsg").ToString();

    const auto login = fresh.server.Call(
        "Login", R"({"platform":2,"channel":"Local_","version":"1.0.0","zone":0,"region":"Global"},"game-pilot")",
        fresh.pilot.UserId());
    const engine::ValueDict progress = Stages(login);
    for (const char* stage : {"ChangeName", "UpgradeTech", "Laboratory", "OpenChestByKey", "EnterBattlefield"})
        EXPECT_EQ(progress.At(stage).ToInt32(), 1) << stage;
    EXPECT_FALSE(progress.Contains("RefitPlane")) << "nothing else is recorded";
    // The laboratory was reached before its piece was made: its parts came once, and paid for it.
    EXPECT_EQ(fresh.Held("RawMat", "B1"), 0);
}

// The starting purse, with the welcome gift and what the first chest and the laboratory's lesson
// give, pays for every step the guides lead through: the plane's first upgrade, the first
// technology step and the first piece of equipment.
TEST(TutorialStages, TheStartingFundsPayForTheGuidedUpgradeTechnologyAndEquipment) {
    FreshPilot fresh;
    fresh.pilot.Seed("BattleChest", std::string(R"({"nd":1,"fwc":0,"slots":{"s1":{"st":1,"lg":1,"q":201,"sn":60}}})"));
    const auto chest = fresh.pilot.Call("BattleChestLogic:OpenBattleChest", R"("s1",true)");
    ASSERT_EQ(chest.At("code").ToInt32(), 0) << chest.At("errorMsg").ToString();
    ASSERT_EQ(fresh.pilot.Call("TutorialLogic:GetFirstReward", "").At("code").ToInt32(), 0);
    ASSERT_EQ(fresh.pilot.Call("TutorialLogic:CompleteTutorialStage", R"("OpenChest","1")").At("code").ToInt32(), 0);
    const auto upgrade = fresh.pilot.Call("PlaneLogic:UpgradePlaneLevel", R"("C01","gold")");
    EXPECT_EQ(upgrade.At("code").ToInt32(), 0) << upgrade.At("errorMsg").ToString();
    const auto tech = fresh.pilot.Call("PlaneLogic:UpgradeTechInTutorial", R"("C01",1)");
    EXPECT_EQ(tech.At("code").ToInt32(), 0) << tech.At("errorMsg").ToString();
    ASSERT_EQ(fresh.pilot.Call("TutorialLogic:CompleteTutorialStage", R"("Laboratory","0")").At("code").ToInt32(), 0);
    const auto piece = fresh.pilot.Call("PlaneLogic:BatchCreateEquipmentInTutorial", R"("E",1,1)");
    EXPECT_EQ(piece.At("code").ToInt32(), 0) << piece.At("errorMsg").ToString();
    EXPECT_EQ(fresh.Diamond(), 150) << "nothing was bought with diamonds";
}

} // namespace

#include "services/support/game_pilot.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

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

// A skipped stage that was still open gives its lesson's parts once; a skip naming a stage that
// does not exist changes nothing.
TEST(TutorialStages, SkippedStagesCompleteTogetherAndTheLaboratoryGivesItsLessonsPartsOnce) {
    TestServer server;
    GamePilot pilot(server);
    pilot.Seed("TutorialStage", engine::Value(std::string(R"({"LearnFight":1,"Laboratory":0})")));
    pilot.Seed("RawMat", engine::Value(std::string(R"({"A1":5})")));
    const auto parts = [&] {
        const auto mats = engine::Json::Parse(pilot.Stored().At("RawMat").ToString());
        return mats.AsDict()->At("A1").ToInt32();
    };

    const auto refused = pilot.Call("TutorialLogic:SkipTutorialStage", R"("[\"Laboratory\",\"NoSuchStage\"]")");
    EXPECT_EQ(refused.At("code").ToInt32(), -99992);
    EXPECT_EQ(parts(), 5);
    EXPECT_EQ(pilot.Call("TutorialLogic:SkipTutorialStage", R"("not a list")").At("code").ToInt32(), -99992);

    const auto skipped = pilot.Call("TutorialLogic:SkipTutorialStage", R"("[\"Laboratory\",\"ShowPlaneChar\"]")");
    ASSERT_EQ(skipped.At("code").ToInt32(), 0) << skipped.At("errorMsg").ToString();
    EXPECT_EQ(Stages(skipped).At("Laboratory").ToInt32(), 1);
    EXPECT_EQ(Stages(skipped).At("ShowPlaneChar").ToInt32(), 1);
    EXPECT_EQ(parts(), 5 + 12);

    pilot.Call("TutorialLogic:SkipTutorialStage", R"("[\"Laboratory\"]")");
    EXPECT_EQ(parts(), 5 + 12) << "a complete stage gives nothing again";
}

} // namespace

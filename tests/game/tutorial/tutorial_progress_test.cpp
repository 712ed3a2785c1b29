/*
 * Covers how tutorial progress is loaded, completed and turned into the decision whether a stage
 * may start. Some tests work on a TutorialProfile of their own, while the start test goes through
 * the shared one that ProfileMgr hands out. The step test needs no profile and checks the
 * numbering that ties steps to stages. The fixture unloads the shared profiles around each test
 * and points the data directory at a temporary folder.
 */
#include "engine/device/paths.h"
#include "engine/scene/game_object.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_utils.h"

#include "engine/scene/scene_fixture.h"
#include "support/temp_folder.h"

namespace Zarn {
namespace {

class TutorialProgressTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ProfileMgr::UnloadAll();
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the temporary folder and its
        // variable still stand while profiles unload.
        ProfileMgr::UnloadAll();
        SceneTest::TearDown();
    }
    // Builds a fresh profile from JSON text without touching the one held by ProfileMgr.
    static TutorialProfile Load(const std::string& text) {
        TutorialProfile profile;
        profile.LoadProfile(text);
        return profile;
    }

    // Must stay declared before _dataEnv, whose initialiser reads this folder's path. Destruction
    // runs the other way round, so the variable is released before the folder.
    testing_support::TempFolder _data;
    testing_support::ScopedEnv _dataEnv{engine::Paths::kDataDirVariable, _data.Path().string()};
};

TEST_F(TutorialProgressTest, LoadingAddsExactlyNamedStagesOnly) {
    TutorialProfile profile = Load(R"({"GetFirstReward":0,"EnterBattlefield":1,"upgradetech":1,"OpenChest":2,
        "RefitPlane":"1","NULL":1,"7":1})");
    EXPECT_TRUE(profile.IsComplete(TutorialStage::GetFirstReward)) << "implied by entering the battlefield";
    EXPECT_TRUE(profile.IsWaitComplete(TutorialStage::GetFirstReward));
    // The stage was loaded with 0, so it is not recorded itself; the two checks above pass through
    // EnterBattlefield alone.
    EXPECT_FALSE(profile.CompleteStageContain(TutorialStage::GetFirstReward));
    EXPECT_FALSE(profile.IsComplete(TutorialStage::UpgradeTech)) << "another letter case";
    // OpenChest was loaded with 2, which does not count as complete; of these values 1 does, also
    // when written as the string "1".
    EXPECT_FALSE(profile.IsComplete(TutorialStage::OpenChest));
    EXPECT_FALSE(profile.IsWaitComplete(TutorialStage::OpenChest));
    EXPECT_TRUE(profile.IsComplete(TutorialStage::RefitPlane)) << "values are read from their text";
    EXPECT_FALSE(profile.IsComplete(TutorialStage::SwitchPlane)) << "a number is not a name";
    EXPECT_FALSE(profile.IsComplete(TutorialStage::NULL_));
    profile.LoadProfile(R"({"RefitPlane":0})");
    EXPECT_TRUE(profile.IsComplete(TutorialStage::RefitPlane)) << "loading never takes a completion away";
    // Text that cannot be parsed leaves the stages loaded earlier in place.
    profile.LoadProfile("not json");
    EXPECT_TRUE(profile.IsComplete(TutorialStage::EnterBattlefield));
}

TEST_F(TutorialProgressTest, CompletionIsLocalAtOnceAndHeldBackBehindItsSwitch) {
    TutorialProfile profile;
    // With 0 as second argument the call is a mere report; the 1 used further down completes the
    // stage.
    profile.CompleteStage(TutorialStage::Laboratory, 0);
    EXPECT_FALSE(profile.IsComplete(TutorialStage::Laboratory));
    EXPECT_FALSE(profile.IsWaitComplete(TutorialStage::Laboratory)) << "a report changes nothing here";
    KVRepLite::SetKeyValue("BlockUpgradeTechRequest", engine::Value(true), 3.0f);
    EXPECT_TRUE(KVRepLite::IsKeyActive("BlockUpgradeTechRequest"));
    profile.CompleteStage(TutorialStage::UpgradeTech, 1);
    EXPECT_TRUE(profile.IsComplete(TutorialStage::UpgradeTech));
    // 200 frames of 0.02 s make 4 s, past the 3 s given to the switch.
    Frames(200, 0.02);
    EXPECT_FALSE(KVRepLite::IsKeyActive("BlockUpgradeTechRequest")) << "the switch lasts three seconds";
    profile.SkipTutorialStage({TutorialStage::VS_4, TutorialStage::BpProp});
    EXPECT_TRUE(profile.IsComplete(TutorialStage::VS_4));
    EXPECT_TRUE(profile.IsComplete(TutorialStage::BpProp));
    EXPECT_EQ(TutorialProfile::StageName(TutorialStage::UpgradeTech), "UpgradeTech");
}

TEST_F(TutorialProgressTest, StepsAndStagesMapOntoEachOther) {
    EXPECT_EQ(TutorialUtils::GetStage(1806), TutorialStage::Laboratory);
    // Step numbers that belong to no stage give NULL_.
    EXPECT_EQ(TutorialUtils::GetStage(2450), TutorialStage::NULL_);
    EXPECT_EQ(TutorialUtils::GetStage(2500), TutorialStage::NULL_);
    EXPECT_EQ(TutorialUtils::GetFirstStep(TutorialStage::LearnFight), TutorialStep::None);
    EXPECT_EQ(TutorialUtils::GetFirstStep(TutorialStage::MapRefresh), TutorialStep::MapRefresh_01);
    EXPECT_EQ(TutorialUtils::GetCompleteStep(TutorialStage::Laboratory), TutorialStep::Laboratory_06);
    EXPECT_EQ(TutorialUtils::GetCompleteStep(TutorialStage::OpenChest), TutorialStep::None);
    EXPECT_EQ(TutorialUtils::AllTutorialStages().size(), 24u);
    EXPECT_EQ(TutorialUtils::SpecialCompleteStageDic().size(), 7u);
    // Steps of a stage run without gaps.
    for (TutorialStage stage : TutorialUtils::AllTutorialStages()) {
        const TutorialStep first = TutorialUtils::GetFirstStep(stage);
        if (first == TutorialStep::None)
            continue;
        std::int32_t step = static_cast<std::int32_t>(first);
        // Climbs to the last number of the unbroken run. If it ran on into another stage's
        // numbers, the GetStage check below would fail.
        while (TutorialUtils::IsDefinedStep(step + 1))
            ++step;
        EXPECT_EQ(TutorialUtils::GetStage(step), stage);
        // With steps 1, 2 and 3 the loop stops at 3 because 4 is undefined, and this looks at 5,
        // so one missing number inside a stage is noticed.
        EXPECT_FALSE(TutorialUtils::IsDefinedStep(step + 2)) << "a gap inside stage " << static_cast<int>(stage);
    }
}

TEST_F(TutorialProgressTest, AStageStartsOnlyWhenIncompleteAndItsConditionsHold) {
    EXPECT_TRUE(TutorialUtils::CanStart(TutorialStage::LearnFight, true)) << "the first battle has no conditions";
    // CanStart consults this shared profile: the same call flips to false once the stage is
    // complete.
    ProfileMgr::Get<TutorialProfile>()->CompleteStage(TutorialStage::LearnFight, 1);
    EXPECT_FALSE(TutorialUtils::CanStart(TutorialStage::LearnFight, true));
    EXPECT_FALSE(TutorialUtils::CanStart(TutorialStage::MapRefresh, true)) << "no campaign map page is up";
}

} // namespace
} // namespace Zarn

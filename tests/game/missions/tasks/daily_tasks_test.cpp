// The daily task slots, the achievements and the chests of the daily task page as the client reads
// them: the records of the server's texts, and the rules the page judges by.
#include "engine/scene/scene_fixture.h"
#include "game/chests/daily/view_task_score_chest.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/tasks/achievement_profile.h"
#include "game/missions/tasks/common_task_cfg_data.h"
#include "game/missions/tasks/common_task_profile.h"
#include "game/missions/tasks/view_task_common.h"
#include "support/temp_folder.h"

#include "engine/device/paths.h"
#include "engine/scene/game_object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Zarn::CommonTaskProfile;
using Zarn::CommonTaskState;

// 2026-03-04 23:30:00 UTC, half an hour before a midnight of the player's zone (offset 0).
constexpr double kLateEvening = 1772667000.0;

// Gives each test its own config folder with one known task, a server clock set to kLateEvening
// and freshly unloaded profiles. A test then loads a server text through Tasks and asks the
// resulting records.
class DailyTasksTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Zarn::CfgDataCollection::UnloadAll();
        // The folder has to exist before Write runs, since an ofstream creates files but no
        // directories.
        std::filesystem::create_directories(content.Path() / "config");
        // The tests rely on tgtNum 2 for the states and the progress, and on score 20 for the
        // texts.
        Write("commonTask", R"({"101": {"slot": 1, "typeId": 1, "cond": 1, "prob": 40, "tgtNum": 2, "score": 20,
                                "reward": "gold:400"}})");
        Write("commonTaskDisplay", R"({"101": {"name": "CampaignSortie", "desc": "DTD_FlyCampaign"}})");
        time = &engine::GameObject::Create("TimeManager").AddComponent<Zarn::TimeManager>();
        // The server time is passed in milliseconds, while kLateEvening is in seconds.
        time->ResetServerTime(kLateEvening * 1000);
        Zarn::ProfileMgr::UnloadAll();
    }
    void TearDown() override {
        Zarn::ProfileMgr::UnloadAll();
        Zarn::CfgDataCollection::UnloadAll();
        SceneTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(content.Path() / "config" / (name + ".json"), std::ios::binary) << text;
    }
    std::shared_ptr<CommonTaskProfile> Tasks(const std::string& text) {
        auto profile = Zarn::ProfileMgr::Get<CommonTaskProfile>();
        profile->LoadProfile(text);
        return profile;
    }

    // Must stay above contentEnv: members are initialized in the order of their declaration, and
    // contentEnv reads the path of this folder.
    testing_support::TempFolder content;
    testing_support::ScopedEnv contentEnv{engine::Paths::kContentDirVariable, content.Path().string()};
    Zarn::TimeManager* time = nullptr;
};

TEST_F(DailyTasksTest, ASlotRecordReadsItsStateRewardsAndProgress) {
    // The reward text of s1 leaves three entries: gold with 100 + 50, diamond with 5 and ZS with
    // 0. The piece without a colon is dropped.
    const auto tasks = Tasks(R"({"slot": {
        "s1": {"id": 101, "cur": 1, "itv": 600, "rcv": 0, "rwd": "gold:100,diamond:5,gold:50,bad,ZS:x"},
        "s2": {"id": 101, "cur": 7, "itv": 600, "rcv": 0, "rwd": ""},
        "s3": {"id": 101, "cur": 2, "itv": 600, "rcv": 1772666900, "rwd": "gold:1"}}})");
    const auto* first = tasks->GetCommonTaskRecordDetail("s1");
    ASSERT_NE(first, nullptr);
    // One of two done, and nothing received yet.
    EXPECT_EQ(first->GetCommonTaskState(), CommonTaskState::ToBeDone);
    EXPECT_EQ(first->GetFirstRewardType(), "gold");
    EXPECT_EQ(first->GetFirstRewardAmount(), 150) << "a code that repeats is summed where it first stood";
    ASSERT_EQ(first->rewardContent.size(), 3u);
    EXPECT_EQ(first->rewardContent[2].second, 0) << "an amount that is no number counts 0";
    EXPECT_FLOAT_EQ(first->Progress(), 0.5f);

    const auto* over = tasks->GetCommonTaskRecordDetail("s2");
    EXPECT_EQ(over->GetCommonTaskState(), CommonTaskState::WaitReceive);
    // 7 of 2 would be 3.5; the progress stops at 1.
    EXPECT_FLOAT_EQ(over->Progress(), 1.0f);
    EXPECT_EQ(over->GetFirstRewardType(), "");

    const auto* claimed = tasks->GetCommonTaskRecordDetail("s3");
    // The receive time is judged before the count: 2 of 2 would otherwise be WaitReceive.
    EXPECT_EQ(claimed->GetCommonTaskState(), CommonTaskState::Timing) << "claimed, though its count reached the target";
    // It was received 100 seconds before the server time, so 600 - 100 = 500 remain. The tolerance
    // allows for the clock running on during the test.
    EXPECT_NEAR(claimed->GetTimeToNext(), 500.0, 1.0);
    // This counts s2 alone: s1 is unfinished and s3 already received.
    EXPECT_EQ(tasks->GetCanReceiveTaskCount(), 1);
}

TEST_F(DailyTasksTest, TheDaysReplacementComesBackAtMidnightWithoutANewRecord) {
    const auto tasks = Tasks(R"({"slot": {}, "replace": "2026-03-04"})");
    // The replace date equals the server's current day, so the replacement of that day is used up.
    EXPECT_FALSE(tasks->CanReplaceToday());
    // An hour later it is 00:30 on the next day. No text is loaded in between, so the answer has
    // to come from comparing the dates at the time of the call.
    time->ResetServerTime((kLateEvening + 3600) * 1000);
    EXPECT_TRUE(tasks->CanReplaceToday()) << "the new day is seen as soon as it is asked";
}

TEST_F(DailyTasksTest, ATaskTheTableDoesNotKnowShowsNothingOfAnotherTask) {
    // Id 999 is not in the commonTask table, but the slot still gets a record.
    const auto tasks = Tasks(R"({"slot": {"s1": {"id": 999, "cur": 5, "rwd": "gold:100"}}})");
    const auto* record = tasks->GetCommonTaskRecordDetail("s1");
    ASSERT_NE(record, nullptr);
    // The count of 5 must not complete the task while its target is unknown.
    EXPECT_EQ(record->target, Zarn::CommonTaskRecordDetail::kUnknownTarget);
    EXPECT_EQ(record->GetCommonTaskState(), CommonTaskState::ToBeDone);
    // The rewards are left out too, although the record carries gold:100.
    EXPECT_TRUE(record->rewardContent.empty());
    const ZarnGUI::CommonTaskTexts texts = ZarnGUI::CommonTaskTexts::Of(record->taskId);
    EXPECT_EQ(texts.name, "");
    EXPECT_EQ(texts.desc, "");
    EXPECT_EQ(texts.score, 0);
    // The known task reads its score from the same tables, so the 0 above comes from the unknown
    // id and not from a table that failed to load.
    EXPECT_EQ(ZarnGUI::CommonTaskTexts::Of(101).score, 20);
}

// The gate is driven in the order Ready, Sent, Answered. The caller passes the time in, so no
// clock is needed.
TEST(SlotRefreshGate, AsksOnceAtATimeAndWaitsAfterARefusal) {
    ZarnGUI::SlotRefreshGate gate;
    ASSERT_TRUE(gate.Ready(100.0));
    gate.Sent();
    EXPECT_FALSE(gate.Ready(101.0)) << "one request pending per slot";
    gate.Answered(false, 101.0);
    EXPECT_FALSE(gate.Ready(102.0)) << "a refused refresh is not asked again the next second";
    // The wait is counted from the refusal at 101.0, not from the sending, and ends exactly at
    // kRetrySeconds.
    EXPECT_TRUE(gate.Ready(101.0 + ZarnGUI::SlotRefreshGate::kRetrySeconds));
    gate.Sent();
    gate.Answered(true, 110.0);
    // An accepted refresh leaves no wait behind: the gate is ready at the very moment of the
    // answer.
    EXPECT_TRUE(gate.Ready(110.0));
}

TEST_F(DailyTasksTest, OnlyACollectionThatWentThroughCountsWhenTheSupplyChestsPageCloses) {
    auto package = Zarn::ProfileMgr::Get<Zarn::PvpBonusPkgProfile>();
    package->LoadProfile(R"({"start": 1000, "itv": 600, "tgt": 3, "cur": 3, "achi": 1, "rcv": 0})");
    // The second argument is the start of the cycle in which the collection was asked for. Success
    // needs both the same start and a set rcv: here rcv is 0, and in the last case the start has
    // become 9000.
    EXPECT_FALSE(ZarnGUI::ViewTask_PvpChest::WentThrough(*package, 1000.0)) << "a refused collection changed nothing";
    package->LoadProfile(R"({"start": 1000, "itv": 600, "tgt": 3, "cur": 3, "achi": 1, "rcv": 1})");
    EXPECT_TRUE(ZarnGUI::ViewTask_PvpChest::WentThrough(*package, 1000.0));
    package->LoadProfile(R"({"start": 9000, "itv": 600, "tgt": 3, "cur": 3, "achi": 1, "rcv": 1})");
    EXPECT_FALSE(ZarnGUI::ViewTask_PvpChest::WentThrough(*package, 1000.0)) << "another cycle's collection";
}

TEST(PvpReceiveBan, ABanLastsTheCycleItWasCollectedInOnly) {
    using Zarn::PvpBonusPkgState;
    ZarnGUI::PvpReceiveBan ban;
    ban.Collected(1000.0);
    // Seeing the collected cycle again, waiting to start or to be received, leaves the ban in
    // place.
    ban.See(PvpBonusPkgState::WaitStart, 1000.0);
    ban.See(PvpBonusPkgState::WaitReceive, 1000.0);
    EXPECT_TRUE(ban.Banned()) << "the same cycle's package is not collected twice";
    // The start time tells the cycles apart: 5000 is not the 1000 that was collected.
    ban.See(PvpBonusPkgState::WaitReceive, 5000.0);
    EXPECT_FALSE(ban.Banned()) << "a package of a later cycle can be collected";
    ban.Collected(5000.0);
    // Here the start is unchanged, so it is the WaitComplete state itself that lifts the ban.
    ban.See(PvpBonusPkgState::WaitComplete, 5000.0);
    EXPECT_FALSE(ban.Banned()) << "a cycle in progress is a new cycle";
}

} // namespace

#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/academy/pilot_academy_cfg_data.h"
#include "game/missions/academy/pilot_academy_days.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/net/rpc_result_processer.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Zarn {
namespace {

// Day 1's checkpoint counts pilot levels in two steps, its task a type only the server counts;
// the gift is free each day; day 2 has a checkpoint of its own.
constexpr const char* kTable = R"({
  "benefits": {"1": {"targetAmount": "1/1", "tt": 100, "reward": "gold,gold/diamond", "rewardNum": "100,200/5"}},
  "checkpoint": {
    "1": {"targetAmount": "1/3", "tt": 102, "reward": "F_Medal/gold,F_Medal", "rewardNum": "10/500,20"},
    "2": {"targetAmount": "5", "tt": 102, "reward": "F_Medal", "rewardNum": "5"}
  },
  "task": {"1": {"targetAmount": "4", "tt": 999, "reward": "gold", "rewardNum": "50"}},
  "consumption": {"1": {"needDiamond": 30, "originDiamond": 90, "count": 2, "reward": "gold:6000"}}
})";
constexpr const char* kBoxes = R"({"1": {"targetAmount": 10, "reward": "gold:3000", "rewardNum": 1},
                                   "2": {"targetAmount": 30, "reward": "gold:9000", "rewardNum": 1}})";
constexpr double kDay = PilotAcademyDays::kSecondsPerDay;
constexpr double kTenDays = 10 * kDay;

class PilotAcademyProfileTest : public testing_support::ProfileFixture {
protected:
    static constexpr double kNow = kMondayNoonMs / 1000.0;

    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
        WriteConfig("pilotAcademyData", kTable);
        WriteConfig("pilotAcademySumData", kBoxes);
    }
    /// A reply as the request layer applies it, the academy's member after `before`.
    static std::shared_ptr<PilotAcademyProfile> Apply(const std::string& before, const std::string& academy) {
        const std::string members = before + (before.empty() || academy.empty() ? "" : ",") +
                                    (academy.empty() ? "" : R"("PilotAcademy":{)" + academy + "}");
        RPCResultProcesser::Process(nullptr, JsonRPCResult("{" + members + "}"));
        return PilotAcademyProfile::Own();
    }
    static std::string Registered(double secondsAgo) {
        return R"("Valid":1,"Time":)" + std::to_string(static_cast<std::int64_t>(kNow - secondsAgo));
    }
};

TEST_F(PilotAcademyProfileTest, TheTableMakesAGoalOfEachStepWithItsOwnRewardsAndReadsTheBoxesFile) {
    const auto table = CfgDataCollection::Get<PilotAcademyCfgData>();
    const auto day1 = table->GetPilotAcademyInfos(PilotAcademyType::Checkpoint, 1);
    ASSERT_EQ(day1.size(), 2u);
    EXPECT_EQ(day1[0].CombineId(), 1001);
    EXPECT_EQ(day1[0].reward, "F_Medal:10,gold:500");
    EXPECT_EQ(day1[1].targetAmount, 3);
    EXPECT_EQ(day1[1].reward, "F_Medal:20");
    // A benefit's step is its day.
    const auto gift = table->GetPilotAcademy(1002, PilotAcademyType::Benefits);
    ASSERT_TRUE(gift.has_value());
    EXPECT_EQ(gift->reward, "gold:200,diamond:5");
    EXPECT_EQ(table->GetPilotAcademyInfos(PilotAcademyType::Benefits, 2).size(), 1u);
    EXPECT_EQ(table->GetAllPilotAcademyInfos(PilotAcademyType::Consumption), nullptr);
    EXPECT_EQ(table->GetConsumptionInfo(1)->needDiamond, 30);
    ASSERT_EQ(table->GetPilotAcademySumInfos().size(), 2u);
    EXPECT_EQ(table->GetPilotAcademySumInfo(2)->targetAmount, 30);
    EXPECT_FLOAT_EQ(table->Duration(), 864000.0f);
}

TEST_F(PilotAcademyProfileTest, DaysBeginAtTheZonesMidnightAndTheEndIsTenDaysAfterTheFirstOne) {
    const double midnight = 1699833600; // 2023-11-13 00:00 UTC
    const struct {
        double registered, now, zone;
        std::int32_t days;
    } cases[] = {
        {midnight + kDay - 60, midnight + kDay + 1, 0, 1}, // registered at 23:59: day 2 a minute later
        {midnight + 3600, midnight + kDay - 1, 0, 0},
        {midnight + 3600, midnight + 3 * kDay, 0, 3},
        {midnight + 3600, midnight + kDay - 1, -7200, 1}, // two hours behind: 22:00, a day on
    };
    for (const auto& c : cases)
        EXPECT_EQ(PilotAcademyDays::DaysAfterRegister(c.registered, c.now, c.zone), c.days) << c.now - c.registered;
    const double end = PilotAcademyDays::OutDateTime(midnight + kDay - 60, kTenDays, 0);
    EXPECT_DOUBLE_EQ(end, midnight + kTenDays);
    EXPECT_FALSE(PilotAcademyDays::IsOutOfDate(end, end));
    EXPECT_TRUE(PilotAcademyDays::IsOutOfDate(end, end + 1));
    EXPECT_TRUE(PilotAcademyDays::IsDayOpen(1, 0));
    EXPECT_FALSE(PilotAcademyDays::IsDayOpen(2, 0));
}

TEST_F(PilotAcademyProfileTest, RepliesWithoutTheRecordLeaveItOffUntilOneCarriesItAndChangeNothingAfter) {
    EXPECT_FALSE(Apply(R"("Gold":5)", "")->PilotAcademyEnable);
    const auto academy = Apply("", Registered(3600) + R"(,"Medal":12)");
    EXPECT_TRUE(academy->PilotAcademyEnable);
    EXPECT_TRUE(academy->ShowPilotAcademy());
    EXPECT_EQ(academy->GetCompleteTaskNum(), 12);
    EXPECT_TRUE(Apply(R"("Gold":6)", "")->PilotAcademyEnable);
    // Members that do not read leave what came before them.
    Apply("", R"("Medal":13,"Checkpoint":"not json")");
    EXPECT_EQ(academy->GetCompleteTaskNum(), 13);
    EXPECT_FALSE(academy->IsReceived(PilotAcademyType::Checkpoint, 1001));
    // A record that is no object switches the programme off.
    RPCResultProcesser::Process(nullptr, JsonRPCResult(R"({"PilotAcademy":7})"));
    EXPECT_FALSE(academy->PilotAcademyEnable);
}

TEST_F(PilotAcademyProfileTest, ProgressIsTheLiveLevelUntilFrozenAndAReceivedGoalCountsNoMore) {
    const auto academy =
        Apply(R"("Level":2)", Registered(3600) + R"(,"Cache":"{\"102\":1,\"999\":3}","Checkpoint":"[1001]")");
    EXPECT_EQ(academy->GetTaskProgress(PilotAcademyType::Checkpoint, 1001), -1);
    EXPECT_EQ(academy->GetTaskProgress(PilotAcademyType::Checkpoint, 1002), 2);
    // A type the client does not count is the server's amount even while the programme runs.
    EXPECT_EQ(academy->GetTaskProgress(PilotAcademyType::Task, 1001), 3);
    // Day 2's checkpoint is reached but its day has not begun: due, yet not counted on the dots.
    UserProfile::Inst().SetLevel(6);
    EXPECT_EQ(academy->CanReceiveCount(0, 2), 0);
    EXPECT_EQ(academy->CanReceiveCount(0, 1), 1);
    EXPECT_EQ(academy->GetBtnCanReceiveIndex(0), std::make_pair(0, 0));
    EXPECT_EQ(academy->GetBtnCanReceiveIndex(1), std::make_pair(0, 0)); // searches day 2 alone
    Apply("", R"("Frozen":1)");
    EXPECT_EQ(academy->GetTaskProgress(PilotAcademyType::Checkpoint, 1002), 1);
    EXPECT_EQ(academy->GetSumRwdTaskState(1), RewardTaskState::Unfinish);
    Apply("", R"("Medal":10,"SumTask":"[2]")");
    EXPECT_EQ(academy->GetSumRwdTaskState(1), RewardTaskState::CanReceive);
    EXPECT_EQ(academy->GetSumRwdTaskState(2), RewardTaskState::Received);
    EXPECT_EQ(academy->GetSumRwdTaskState(3), RewardTaskState::Unfinish);
}

TEST_F(PilotAcademyProfileTest, AnEndedProgrammeIsJudgedOnTheLevelOfTheSameReply) {
    // Both gifts and the first checkpoint are in; the second asks for level 3.
    const std::string ended =
        Registered(11 * kDay) + R"(,"Cache":"{\"102\":1}","Checkpoint":"[1001]","Benefits":"[1001,1002]")";
    const auto academy = Apply(R"("Level":3)", ended);
    EXPECT_TRUE(academy->IsOutOfDate());
    EXPECT_TRUE(academy->frozen) << "a level reached in the same reply leaves something to claim";
    EXPECT_TRUE(academy->PilotAcademyEnable);

    SignIn(7);
    const auto nothingLeft = Apply(R"("Level":1)", ended);
    EXPECT_FALSE(nothingLeft->PilotAcademyEnable) << "nothing left to claim switches it off";
    EXPECT_FALSE(nothingLeft->ShowPilotAcademy());
}

} // namespace
} // namespace Zarn

/*
 * Checks how a saved run record is read back as stage reward states and as the decision to reset
 * the run. The fixture writes two small config tables before each test, so the window and the
 * deferral have known lengths. Joined then builds a profile whose record names window 1 and the
 * week of kMonday, and the tests ask it about moments counted from that Monday.
 */
#include "engine/base/json.h"
#include "game/missions/battle/officer/gm_officer_profile.h"

#include "../../data/tables/config_fixture.h"

#include <gtest/gtest.h>

namespace {

using Zarn::StageRewardStatus;

// Monday 2027-01-04 00:00 starts a week.
const engine::DateTime kMonday(2027, 1, 4);

class OfficerProfileTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // One window, Monday 10:00 to 12:00; an hour's deferral after it.
        WriteConfig("colSatoPeriod",
                    R"({"maxStage": 10, "period": [{"id": 1, "from": {"days": 0, "hours": 10, "minutes": 0},
                        "sustain": 2}]})");
        // In seconds: the run outlives the 12:00 close until 13:00.
        WriteConfig("appCfg", R"({"CloseDefer_ColSato": 3600})");
    }

    // The text is spliced in before the closing brace, so it must be empty or begin with a comma.
    Zarn::GM_ColSatoProfile Joined(const char* extra) {
        Zarn::GM_ColSatoProfile run;
        const auto part =
            engine::Json::Parse(std::string(R"({"st": 1, "prd": 1, "wk": "2027-01-04")") + extra + "}").AsDict();
        run.LoadProfile(part.get());
        return run;
    }
};

TEST_F(OfficerProfileTest, TheReceiveMaskTellsEachClearedStage) {
    // 6 is binary 110, and stage n is read from bit n, so stages 1 and 2 are received. Stage 3 is
    // cleared, but its bit is not set.
    const Zarn::GM_ColSatoProfile run = Joined(R"(, "stg": 3, "rcv": 6)");
    EXPECT_EQ(run.GetStageRewardStatus(1), StageRewardStatus::Received);
    EXPECT_EQ(run.GetStageRewardStatus(2), StageRewardStatus::Received);
    EXPECT_EQ(run.GetStageRewardStatus(3), StageRewardStatus::Achieved);
    EXPECT_EQ(run.GetStageRewardStatus(4), StageRewardStatus::NotAchieve);
    // 12 lies beyond maxStage 10, so stage 11 does not count as cleared although 11 is below 12.
    const Zarn::GM_ColSatoProfile beyond = Joined(R"(, "stg": 12)");
    EXPECT_EQ(beyond.GetStageRewardStatus(11), StageRewardStatus::NotAchieve) << "a stage past the run's last";
}

TEST_F(OfficerProfileTest, AClosedWindowDefersItsRunForTheConfiguredTime) {
    const Zarn::GM_ColSatoProfile run = Joined("");
    EXPECT_EQ(run.GetDeferringPeriodAt(kMonday.AddHours(11)), -1) << "still open";
    EXPECT_EQ(run.GetDeferringPeriodAt(kMonday.AddHours(12).AddSeconds(10)), 1);
    EXPECT_FALSE(run.NeedsResetAt(kMonday.AddHours(12).AddSeconds(10), "2027-01-04"));
    EXPECT_EQ(run.GetDeferringPeriodAt(kMonday.AddHours(13).AddSeconds(1)), -1);
    EXPECT_TRUE(run.NeedsResetAt(kMonday.AddHours(13).AddSeconds(1), "2027-01-04"));
    // This moment is inside an open window again; the changed week key alone calls for the reset.
    EXPECT_TRUE(run.NeedsResetAt(kMonday.AddDays(7).AddHours(11), "2027-01-11")) << "a run of last week";
    EXPECT_FALSE(run.NeedsResetAt(kMonday.AddHours(11), "2027-01-04"));
    Zarn::GM_ColSatoProfile idle;
    EXPECT_FALSE(idle.NeedsResetAt(kMonday.AddDays(9), "2027-01-11")) << "a run never joined";
}

} // namespace

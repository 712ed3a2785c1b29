/*
 * Checks two kinds of timed bonus, a chest filled by stars and packages dropped on a map, by
 * feeding them JSON records and reading back what they answer. The fixture writes the two config
 * tables first, because stage targets, durations and limits come from there and only the player's
 * progress comes from the record. Each case loads a fresh record into the shared profile, so an
 * answer belongs to the last record loaded. Times are set relative to the server time of the
 * fixture's time manager.
 */
#include "game/chests/bonus/key_bonus_pkg_profile.h"
#include "game/chests/bonus/rnd_bonus_pkg_profile.h"
#include "game/chests/tables/rnd_bonus_pkg_cfg_data.h"

#include "engine/base/log.h"
#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Zarn::CfgDataCollection;
using Zarn::KeyBonusPkgProfile;
using Zarn::ProfileMgr;
using Zarn::RndBonusPkgCfgData;
using Zarn::RndBonusPkgProfile;

class BonusProfilesTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        // The base class goes first, since the config writes and the time manager used below come
        // from it.
        ProfileFixture::SetUp();
        // Stages are split by a slash and their numbers by colons: 5 stars pay 100, 15 stars pay
        // 300.
        WriteConfig("miscCfg", R"({"KeyBonusPkgDuration": 3600, "KeyBonusPkgTargetAndRwd": "5:100:0/15:300"})");
        // "maxCnt" caps the drops of a day and "limitCnt" the packages lying on the map at once.
        WriteConfig("rndBonusPkg", R"({"interval": 600, "maxCnt": 4, "limitCnt": 3,
                                       "bonus": {"1": {"t": "gold", "v": 300}, "2": {"t": "JB", "v": 5}}})");
    }
    std::shared_ptr<KeyBonusPkgProfile> Stars() { return ProfileMgr::Get<KeyBonusPkgProfile>(); }
    std::shared_ptr<RndBonusPkgProfile> Packages() { return ProfileMgr::Get<RndBonusPkgProfile>(); }
    double Now() const { return timeManager->ServerTime(); }
};

// A stage's state is 0 below its target, 1 when it can be collected and 2 once collected. Stages
// count bits from 1: 6 is bit 1 (2) plus bit 2 (4), so both are collected, while a mask of 1 marks
// neither.
TEST_F(BonusProfilesTest, StarChestStagesFollowTheStarsAndTheCollectedBits) {
    const struct {
        int cur, rcv;
        int first, second;
        bool canReceive, allReceived;
    } cases[] = {
        {4, 0, 0, 0, false, false}, // below the first target
        {5, 0, 1, 0, true, false},  // exactly at it
        {15, 2, 2, 1, true, false}, // the first collected: bit 1
        {20, 6, 2, 2, false, true}, // bits 1 and 2: both stages
        {20, 1, 1, 1, true, false}, // bit 0 belongs to no stage
    };
    for (const auto& c : cases) {
        Stars()->LoadProfile(R"({"start":0,"cur":)" + std::to_string(c.cur) + R"(,"rcv":)" + std::to_string(c.rcv) +
                             "}");
        const std::string what = "cur " + std::to_string(c.cur) + ", rcv " + std::to_string(c.rcv);
        EXPECT_EQ(Stars()->GetBonusState(0), c.first) << what;
        EXPECT_EQ(Stars()->GetBonusState(1), c.second) << what;
        EXPECT_EQ(Stars()->HasRewardCanReceive(), c.canReceive) << what;
        EXPECT_EQ(Stars()->IsRecievedAllRwd(), c.allReceived) << what;
    }
    ASSERT_EQ(Stars()->GetBonusInfo().size(), 2u);
    EXPECT_EQ(Stars()->GetBonusInfo()[1], (std::vector<std::int32_t>{15, 300}));
}

TEST_F(BonusProfilesTest, StarChestCountsDownFromItsStartAndGreetsOnlyNewStars) {
    // Started 600 seconds ago with a duration of 3600, the chest has 3000 seconds left.
    Stars()->LoadProfile(R"({"start":)" + std::to_string(Now() - 600) + R"(,"cur":3,"rcv":0})");
    EXPECT_NEAR(Stars()->ResetInTime(), 3000.0, 1.0);
    // The call stores the count it compares, so it is true once per rise: the second call already
    // finds 3 stored and answers false.
    EXPECT_TRUE(Stars()->RefreshCacheStar()) << "0 to 3 stars";
    EXPECT_FALSE(Stars()->RefreshCacheStar()) << "unchanged";
    Stars()->LoadProfile(R"({"start":0,"cur":0,"rcv":0})");
    EXPECT_FALSE(Stars()->RefreshCacheStar()) << "a new chest, back to 0";
    // A start of 0 puts the end at second 3600, long past, and the remaining time goes negative
    // instead of stopping at 0.
    EXPECT_LT(Stars()->ResetInTime(), 0.0);
}

// The first stage, "5:100", is well formed, yet the "x" in the second one discards the whole list.
// The player's own numbers are read all the same.
TEST_F(BonusProfilesTest, AStageTextThatIsNoNumberIsLoggedAndKeepsTheRecord) {
    WriteConfig("miscCfg", R"({"KeyBonusPkgDuration": 3600, "KeyBonusPkgTargetAndRwd": "5:100/x:300"})");
    engine::LogCapture log;
    Stars()->LoadProfile(R"({"start":0,"cur":7,"rcv":2})");
    EXPECT_TRUE(log.Has(engine::LogLevel::Exception, "KeyBonusPkgTargetAndRwd"));
    EXPECT_TRUE(Stars()->GetBonusInfo().empty()) << "no stage from a broken text";
    EXPECT_EQ(Stars()->Current(), 7);
    EXPECT_EQ(Stars()->RcvMask(), 2);
}

TEST_F(BonusProfilesTest, APackageIsDueAfterTheIntervalBelowTheDayAndMapLimits) {
    const auto table = CfgDataCollection::GetTextCfg<RndBonusPkgCfgData>();
    // Bonus 2 is written as "JB" in the table and comes back as "gold".
    EXPECT_EQ(table->GetBonus(2).CostType, "gold") << "resource ids are made canonical";
    EXPECT_EQ(table->GetBonus(9).CostValue, 0) << "an unknown id is the empty cost";
    const auto load = [this](double last, int times, const std::string& bonus) {
        Packages()->LoadProfile(R"({"last":)" + std::to_string(last) + R"(,"times":)" + std::to_string(times) +
                                R"(,"bonus":{)" + bonus + "}}");
    };
    // Read once, so that the offsets of the cases count from the same moment; the 599 case is one
    // second short of the interval.
    const double now = Now();
    const struct {
        double last;
        int times;
        std::string bonus;
        bool due;
        const char* why;
    } cases[] = {
        {now - 600, 0, "", true, "the interval has passed"},
        {now - 599, 0, "", false, "the interval still runs"},
        {now - 900, 4, "", false, "the day's drops are used up"},
        {now - 900, 1, R"("r1":1,"r2":"2","r3":1)", false, "three on the map, the limit"},
        {now - 900, 1, R"("r1":1,"r2":"2")", true, "two on the map"},
    };
    for (const auto& c : cases) {
        load(c.last, c.times, c.bonus);
        EXPECT_EQ(Packages()->IsNeedTryToGenerate(), c.due) << c.why;
    }
    // Reads the record of the last case, so a case added to the end must keep "r2".
    EXPECT_EQ(Packages()->BonusDic().at("r2"), 2) << "an id given as its text";

    // The missing "maxCnt" leaves a daily count of 0, and 0 drops are not below it. With a last
    // drop at 0 and an empty map, nothing else can hold the package back.
    WriteConfig("rndBonusPkg", R"({"limitCnt": 3})");
    load(0, 0, "");
    EXPECT_FALSE(Packages()->IsNeedTryToGenerate()) << "without a daily count none is ever due";
}

} // namespace

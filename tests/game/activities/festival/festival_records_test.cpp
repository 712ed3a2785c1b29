/*
 * Checks the festival tables and records: which festival is active, which login day can be
 * claimed, how exchange counts follow their festival, and when an offer can be paid for. Tables
 * are written as JSON text and fetched through CfgDataCollection, while records are filled from
 * small JSON objects and then questioned against the fixture's clock. Writing a table again makes
 * the next Get read it afresh, which the malformed-table cases rely on.
 */
#include "game/activities/festival/activity_festival_login.h"
#include "game/activities/festival/double_diamond_cfg_data.h"
#include "game/activities/festival/festival_exchange_cfg_data.h"
#include "game/activities/festival/festival_exchange_profile.h"
#include "game/activities/festival/festival_login_rwd_cfg_data.h"
#include "game/activities/festival/festival_login_rwd_profile.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Zarn {
namespace {

// Monday 2023-11-13 12:00 UTC is the fixture's now; the festivals run the whole week around it.
constexpr const char* kLogin = R"([
  {"id": 11, "tag": "Past", "s": "2023-10-01", "h": 24, "rwd": ["gold:1"]},
  {"id": 12, "tag": "SkyFestivalLogin", "s": "2023-11-13", "h": 168,
   "rwd": ["gold:100", "gold:200", "gold:300", "gold:400", "gold:500", "gold:600", null]}
])";
// Vouchers 2 and 3 carry no "f", so they cost nothing; the affordability test picks voucher 3 for
// that.
constexpr const char* kExchange = R"([
  {"id": 5, "tag": "SkyFestivalExchange", "s": "2023-11-13", "h": 168,
   "vc": [{"vid": 1, "m": 3, "f": "_R-SkyToken:8", "t": "gold:100"}, {"vid": 2, "m": 0, "t": "gold:1"},
          {"vid": 3, "m": 2, "t": "diamond:5"}]}
])";
constexpr double kNow = 1699876800.0;
constexpr double kSecondsToMidnight = 12 * 3600.0;

class FestivalRecordsTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
        WriteConfig("festivalLoginRwd", kLogin);
        WriteConfig("festivalExchange", kExchange);
    }
    // Returns a copy, so the result outlives the parsed value. The text must be a JSON object,
    // because the dictionary is dereferenced without a check.
    static engine::ValueDict Object(const std::string& text) { return *engine::Json::Parse(text).AsDict(); }
    // The dictionary ends with this call while the record is used afterwards, so the record has to
    // take what it needs during the load.
    static std::shared_ptr<FestivalLoginRwdProfile> Login(const std::string& text) {
        const auto record = ProfileMgr::Get<FestivalLoginRwdProfile>();
        const engine::ValueDict object = Object(text);
        record->LoadProfile(&object);
        return record;
    }
    /// The rows' states for the record's current day, in day order.
    static std::vector<std::int32_t> RowStates(FestivalLoginRwdProfile& record) {
        double wait = 0;
        // Fills wait as well as returning the day, so it must run before the rows are asked. The
        // states come out as 2 for a claimed day, 1 for the day that can be claimed now and 0 for
        // a day still to come.
        const std::int32_t day = record.GetActiveRewardDayIdx(wait);
        std::vector<std::int32_t> states;
        for (std::int32_t d = 1; d <= 7; ++d) {
            ZarnGUI::FestivalLoginModel row;
            row.DayIdx = d;
            row.GetState(day, wait);
            states.push_back(row.State());
        }
        return states;
    }
};

TEST_F(FestivalRecordsTest, TheLoginTableKeepsEachDayAndANullDayHasNoReward) {
    const auto table = CfgDataCollection::Get<FestivalLoginRwdCfgData>();
    // Festival 11 comes first in the table but ended after its 24 hours in October, so the search
    // has to pass over it to reach 12.
    const auto festival = table->GetActiveFestival(TimeManager::Inst()->ClientTrustyNowTime());
    ASSERT_NE(festival, nullptr);
    EXPECT_EQ(festival->id, 12);
    ASSERT_EQ(festival->rewardList.size(), 7u);
    EXPECT_EQ(festival->rewardList[1], "gold:200");
    // The null keeps its place as an empty text, so the list still has seven entries and index 6
    // still means day 7.
    EXPECT_EQ(festival->rewardList[6], "") << "a null day pays nothing";

    WriteConfig("festivalLoginRwd", R"([{"id": 1, "s": "2023-11-13", "h": 1, "rwd": [1]}])");
    EXPECT_ANY_THROW(CfgDataCollection::Get<FestivalLoginRwdCfgData>()) << "a day that is no text";
}

TEST_F(FestivalRecordsTest, TheNextDayOfTheFestivalWaitsForMidnightAfterAClaim) {
    struct Case {
        std::string record;
        std::vector<std::int32_t> states;
    };
    // One minute before noon is still the same day. The cast to a whole number keeps
    // std::to_string from adding decimals to the time.
    const std::string today = std::to_string(static_cast<std::int64_t>(kNow) - 60);
    const std::string twoDaysAgo = std::to_string(static_cast<std::int64_t>(kNow) - 2 * 86400);
    // A claim made today leaves the next day waiting, so day 1 gives a single 2 and no 1. Day 3
    // claimed two days ago opens day 4, and day 7 leaves nothing more to claim. A record of
    // festival 11 or a negative day starts over at day 1.
    const std::vector<Case> cases{
        {"{}", {1, 0, 0, 0, 0, 0, 0}},
        {R"({"id": 12, "day": 1, "tm": )" + today + "}", {2, 0, 0, 0, 0, 0, 0}},
        {R"({"id": 12, "day": 3, "tm": )" + twoDaysAgo + "}", {2, 2, 2, 1, 0, 0, 0}},
        {R"({"id": 12, "day": 7, "tm": )" + twoDaysAgo + "}", {2, 2, 2, 2, 2, 2, 2}},
        {R"({"id": 11, "day": 4, "tm": )" + today + "}", {1, 0, 0, 0, 0, 0, 0}},
        {R"({"id": "12", "day": -5})", {1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowStates(*Login(c.record)), c.states) << c.record;
    double wait = 0;
    const auto record = Login(R"({"id": 12, "day": 1, "tm": )" + today + "}");
    // The index already names day 2 although it cannot be claimed yet; the 43200 seconds of wait
    // are what hold its row at 0.
    EXPECT_EQ(record->GetActiveRewardDayIdx(wait), 2);
    EXPECT_NEAR(wait, kSecondsToMidnight, 1.0);
    // The clock takes milliseconds and is moved to one second past midnight. The record is not
    // loaded again, so its states have to follow the clock on each call.
    timeManager->ResetServerTime(static_cast<std::int64_t>((kNow + kSecondsToMidnight + 1) * 1000));
    EXPECT_EQ(RowStates(*record), (std::vector<std::int32_t>{2, 1, 0, 0, 0, 0, 0})) << "after midnight";
}

TEST_F(FestivalRecordsTest, ExchangeCountsBelongToTheirFestival) {
    const auto record = ProfileMgr::Get<FestivalExchangeProfile>();
    const engine::ValueDict ours = Object(R"({"id": 5, "et": {"1": 2, "3": 9}})");
    record->LoadProfile(&ours);
    EXPECT_EQ(record->GetExchangeTimes(1), 2);
    EXPECT_EQ(record->GetExchangeTimes(3), 9) << "the page clamps a count over the limit";
    EXPECT_EQ(record->GetExchangeTimes(2), 0);
    record->AddExchangeTime(1);
    record->AddExchangeTime(2);
    EXPECT_EQ(record->GetExchangeTimes(1), 3);
    EXPECT_EQ(record->GetExchangeTimes(2), 0) << "only a stored count is raised";

    // The count reads 0 even before Refresh, because the record's id 4 is not the open festival.
    // Refresh then moves the id to 5 without bringing the old count of 3 along.
    const engine::ValueDict old = Object(R"({"id": 4, "et": {"1": 3}})");
    record->LoadProfile(&old);
    EXPECT_EQ(record->GetExchangeTimes(1), 0) << "counts of another festival";
    record->Refresh();
    EXPECT_EQ(record->Id(), 5) << "moved to the open festival";
    EXPECT_EQ(record->GetExchangeTimes(1), 0);
    // Keys are read in the order they are written: "1" comes before the bad key and is kept, "3"
    // comes after it and is lost.
    const engine::ValueDict broken = Object(R"({"id": 5, "et": {"1": 1, "x": 2, "3": 1}})");
    record->LoadProfile(&broken);
    EXPECT_EQ(record->GetExchangeTimes(1), 1);
    EXPECT_EQ(record->GetExchangeTimes(3), 0) << "the reading stops at a key that is no number";
}

TEST_F(FestivalRecordsTest, AnOfferIsAffordableWhenEveryCostIsHeld) {
    const auto period = CfgDataCollection::Get<FestivalExchangeCfgData>()->GetPeriod(5);
    ASSERT_NE(period, nullptr);
    const FestivalExchangeVoucher& tokens = period->voucherList[0];
    // The id is the part before the colon and has to match the key under which MiscResProfile
    // stores the amount. Holding exactly the 8 asked for is enough.
    EXPECT_EQ(FestivalExchangeProfile::ResId(tokens.fromRes[0]), "_R-SkyToken");
    ProfileMgr::Get<MiscResProfile>()->LoadProfile(std::string(R"({"_R-SkyToken": 5})"));
    EXPECT_FALSE(FestivalExchangeProfile::CanAfford(tokens)) << "5 of 8";
    ProfileMgr::Get<MiscResProfile>()->LoadProfile(std::string(R"({"_R-SkyToken": 8})"));
    EXPECT_TRUE(FestivalExchangeProfile::CanAfford(tokens));
    EXPECT_TRUE(FestivalExchangeProfile::CanAfford(period->voucherList[2])) << "no cost at all";
}

TEST_F(FestivalRecordsTest, TheDoubleDiamondPeriodIsOpenStrictlyInsideItsWindow) {
    // This table is a single object and not a list like the other two.
    WriteConfig("doubleDiamond", R"({"id": 3, "tag": "DoubleDiamond", "s": "2023-11-13 12:00:00", "h": 168})");
    const auto table = CfgDataCollection::Get<DoubleDiamondCfgData>();
    const auto start = engine::DateTime::Parse("2023-11-13 12:00:00");
    EXPECT_EQ(table->GetActivePeriod(start), nullptr) << "not at its start";
    EXPECT_NE(table->GetActivePeriod(start.AddSeconds(1)), nullptr);
    EXPECT_EQ(table->GetActivePeriod(start.AddHours(168)), nullptr) << "not at its end";

    WriteConfig("doubleDiamond", R"([{"id": 3, "s": "2023-11-13", "h": 168}])");
    EXPECT_ANY_THROW(CfgDataCollection::Get<DoubleDiamondCfgData>());
    // The first Get throws, but the next one returns a table without a period. 13:00 lay inside
    // the period loaded before, so the null also shows that the old period is gone.
    EXPECT_EQ(CfgDataCollection::Get<DoubleDiamondCfgData>()->GetActivePeriod(start.AddHours(1)), nullptr)
        << "a list is no period: the promotion stays closed";
}

} // namespace
} // namespace Zarn

/*
 * Feeds server text to two gift profiles and checks the offers, prices and end times they make of
 * it. Each profile is created directly, without a fixture, and one object is loaded several times
 * to show what a failed load leaves behind.
 */
#include "game/store/blueprint_gift/blueprint_gift_profile.h"
#include "game/store/exchange_gift/exchange_gift_profile.h"

#include "engine/base/errors.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

TEST(BlueprintGiftProfile, OffersAreReadInOrderAndABrokenOfferLeavesOnlyThoseReadCurrent) {
    BlueprintGiftProfile profile;
    // 2027-01-06 is a Wednesday.
    profile.LoadProfile(std::string(R"({"sTime": 1799193600, "dTime": 3600, "p": [1], "bpGift": [
        {"plane": "B01", "bp": 5, "zs": 30, "gold": 900}, {"plane": "C02", "bp": 8, "gold": 1500},
        {"plane": "A01", "bp": 2}]})"));
    ASSERT_EQ(profile.Count(), 3);
    const auto gifts = profile.GetGiftData();
    EXPECT_EQ(gifts[0]->Cost, (ResCost{"diamond", 30})) << "diamonds win over gold";
    // The list "p" holds positions in bpGift counted from 0, so [1] marks the second offer as
    // bought.
    EXPECT_EQ(gifts[0]->Status, BlueprintGiftStatus::CanBuy);
    EXPECT_EQ(gifts[1]->Cost, (ResCost{"gold", 1500}));
    EXPECT_EQ(gifts[1]->Status, BlueprintGiftStatus::Purchased);
    EXPECT_EQ(gifts[2]->Cost.CostType, "") << "no price: the empty cost";
    EXPECT_EQ(profile.EndTime(), profile.StartTime().AddSeconds(3600));

    // The second offer has no "bp", so loading throws. The three offers of the previous load are
    // gone by then and S01, read before the failure, stays.
    EXPECT_THROW(profile.LoadProfile(std::string(
                     R"({"sTime": 1799193600, "dTime": 60, "bpGift": [{"plane": "S01", "bp": 1}, {"plane": "S02"}]})")),
                 engine::Error);
    EXPECT_EQ(profile.Count(), 1) << "only the offer read before the broken one";
    EXPECT_EQ(profile.GetGiftData().front()->PlaneId, "S01");

    // Text that is no JSON does not throw; it leaves the profile empty.
    profile.LoadProfile(std::string("nonsense"));
    EXPECT_EQ(profile.Count(), 0);
    EXPECT_TRUE(profile.GetGiftData().empty());
}

TEST(ExchangeGiftProfile, PeriodsRunFromTheirStartsAndBothSetsKeepTheirOrder) {
    ExchangeGiftProfile profile;
    profile.LoadProfile(std::string(R"({"sTime": 1000, "bpsTime": 2000, "gift": {"302": 1, "301": 0},
                                        "blueprintGift": {"311": 2}})"));
    const auto epoch = engine::DateTime::UnixEpoch();
    // The exchange gifts last 172800 seconds, which is 2 days, and the blueprint gifts 604800
    // seconds, which is 7 days, each counted from its own start.
    EXPECT_EQ(profile.EndTime(), epoch.AddSeconds(1000 + 172800));
    EXPECT_EQ(profile.bpEndTime(), epoch.AddSeconds(2000 + 604800));
    ASSERT_EQ(profile.GetAllGift(true).size(), 2u);
    // Key 302 comes before 301 in the text, so the order given there is kept and not sorted by
    // key.
    EXPECT_EQ(profile.GetAllGift(true)[0]->primaryKey, 302);
    EXPECT_EQ(profile.GetGift(302)->boughtCnt, 1);
    EXPECT_EQ(profile.GetGift(311), nullptr) << "the exchange gifts only";
    EXPECT_EQ(profile.GetBpGift(311)->boughtCnt, 2);
}

} // namespace
} // namespace Zarn

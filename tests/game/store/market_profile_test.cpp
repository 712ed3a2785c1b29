/*
 * Loads a market listing and checks how each entry name is split into a kind and an id, how it is
 * shown, and how the two parts join again into the server's name. Stock, price and the count of
 * free entries are checked on the same listing, followed by loads that must leave it empty.
 */
#include "game/store/market/market_profile.h"

#include <gtest/gtest.h>

namespace {

using Zarn::MarketProfile;

// Makes the inherited Load callable from the tests, so that they can pass in text directly.
class TestMarket : public MarketProfile {
public:
    using MarketProfile::Load;
};

TEST(MarketProfile, EntriesMapToRewardKindsAndBackToTheNamesTheServerGave) {
    TestMarket market;
    market.Load(R"({"Cannon-C6": {"stock": 5, "amout": 100, "costType": "gold", "cost": 50, "rec": 2},
                    "X-CKey": {"stock": 1, "amout": 1, "cost": 0},
                    "T-T1": {"stock": 1, "amout": 300, "cost": 0, "rec": 1},
                    "Pay-gold": {"stock": "2", "amout": 1500, "cost": 0},
                    "E-A_ALL": {"stock": 1, "amout": 1, "costType": "diamond", "cost": 120},
                    "E-R_3": {"stock": 1, "amout": 1, "costType": "diamond", "cost": 120},
                    "Odd-Q9": {"stock": 1, "amout": 1, "cost": 5},
                    "gold": {"stock": 9}})");
    const auto& list = market.GetRecItemList();
    ASSERT_EQ(list.size(), 7u) << "a name without '-' is skipped, the rest still load";
    struct Case {
        const char* k1;
        const char* objectId;
        const char* display;
        const char* finalId;
    };
    // Some prefixes are translated and must be turned back: "Cannon" becomes JP, while "X", "T"
    // and "Pay" all become R, so the way back has to depend on the id too. An unknown prefix such
    // as "Odd" stays as it is.
    const Case cases[] = {
        {"JP", "C6", "C6", "Cannon-C6"},   {"R", "CKey", "CKey", "X-CKey"},        {"R", "T1", "T1", "T-T1"},
        {"R", "gold", "gold", "Pay-gold"}, {"E", "A_ALL", "A_1_1_1_0", "E-A_ALL"}, {"E", "R_3", "R_3_1_1_0", "E-R_3"},
        {"Odd", "Q9", "Q9", "Odd-Q9"},
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->k1, cases[i].k1) << i;
        EXPECT_EQ(list[i]->objectID, cases[i].objectId) << i;
        EXPECT_EQ(list[i]->k2, cases[i].display) << i;
        EXPECT_EQ(MarketProfile::GetFinalItemId(list[i]->k1, list[i]->objectID), cases[i].finalId) << i;
    }
    const auto cannon = market.GetMarketRecItem("JP", "C6");
    ASSERT_NE(cannon, nullptr);
    // Two of the stock of 5 are taken, which leaves 3. The next price is three times the cost of
    // 50, as it would be the third purchase.
    EXPECT_EQ(cannon->LeftStock(), 3);
    EXPECT_EQ(cannon->NextPrice(), 150);
    EXPECT_EQ(cannon->resItem().k2, "C6");
    EXPECT_EQ(market.GetMarketRecItem("JP", "C7"), nullptr);
    // Free entries still to claim: the key and the gold (its stock read from text); the chips
    // were claimed.
    EXPECT_EQ(market.DiscountStore_MarkCnt(), 2);

    // Empty text and a JSON array both drop the earlier seven entries without an exception.
    market.Load(std::string());
    EXPECT_TRUE(market.GetRecItemList().empty());
    market.Load(std::string("[1,2]"));
    EXPECT_TRUE(market.GetRecItemList().empty());
}

} // namespace

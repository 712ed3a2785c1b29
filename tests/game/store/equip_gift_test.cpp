/*
 * Checks the equipment gift offers in three places: the offer page, the single store items, and
 * the gift bag tab. The fixture writes a small package catalogue and loads a purchase record over
 * it; pages and items then work out from those two what to show. Profiles and pages are reached
 * through static managers, so a test changes the record first and then shows or refreshes a page
 * to see the effect. Expected ids and amounts come from the rwd column of the catalogue.
 */
#include "engine/base/log.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/store/equip_gift/equip_gift_items.h"
#include "game/store/equip_gift/pop_page_equip_gift.h"
#include "game/store/giftbag/store_gift_bag.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Zarn::IAPRecordProfile;

// The first entry names the columns, and each package row gives its values in the same order,
// split by slashes. Row 320 reads as index 1, scale 6, price 68, limit 1, three zeros and then the
// rewards; the seven slashes after them leave the last seven columns empty. A new column has to be
// added to the header and to every row.
constexpr const char* kCatalogue =
    R"({"primaryKey":"iapType/index/scale/price_CNY/limitCnt/costDiamond/offerDuringTime/targetLevel/rwd/firstRwd_Diamond/firstTime/lastReset/dailyRwd/redPackets/mutex/effect",)"
    R"("313":"EquipGift/0/5/30/1/0/0/0/EQP_E_2_1_1_0:1,diamond:120///////",)"
    R"("320":"EquipGift/1/6/68/1/0/0/0/EQP_A_3_1_1_1:1,diamond:300///////",)"
    R"("321":"EquipGift/2/6/68/1/0/0/0/EQP_E_3_1_1_1:2,diamond:300///////",)"
    R"("322":"EquipGift/3/6/68/1/0/0/0/EQP_R_3_1_1_1:1///////",)"
    R"("323":"EquipGift/4/6/68/1/0/0/0/EQP_A_3_1_1_2:3,diamond:300///////",)"
    R"("324":"EquipGift/5/6/68/1/0/0/0/EQP_E_3_1_1_2:1///////",)"
    R"("325":"EquipGift/6/6/68/1/0/0/0/EQP_R_3_1_1_2:1///////"})";

class EquipGiftTest : public testing_support::SpendingFixture {
protected:
    // The record lists two passes of three places, with natures 1 and 2. Package 320 has a limit
    // of 1 and a buy count of 1, so it is used up and the first place moves on to 323, while the
    // other two places stay at 321 and 322.
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("iapData", kCatalogue);
        AddPage("PopPage_EquipGift", "ZarnGUI::PopPage_EquipGift");
        // The first place's gift of the first pass is bought: that place offers the next pass's.
        Records()->LoadProfile(R"({"BuyCount":{"320":1},"EquipGift":{"313":)" + std::to_string(kMondayNoonMs / 1000) +
                               R"(,"t":)" + std::to_string(kMondayNoonMs / 1000) +
                               R"(,"nat":[1,2],"passNum":0,"iap":[[320,321,322],[323,324,325]]}})");
    }
    static std::shared_ptr<IAPRecordProfile> Records() { return Zarn::ProfileMgr::Get<IAPRecordProfile>(); }
    // The parameter object stays owned by this function and the page manager gets a raw pointer,
    // so it lives until the call returns. The result is null when the page shown is of another
    // type.
    static ZarnGUI::PopPage_EquipGift* Show(std::int32_t type) {
        auto param = ZarnGUI::PageParam::Hash("type", type);
        return dynamic_cast<ZarnGUI::PopPage_EquipGift*>(
            ZarnGUI::PageMgr::ShowTipPage("PopPage_EquipGift", param.get()));
    }
};

// The pass's form shows one reward per place, the first of the package that place offers, with
// the nature of its pass; the newbie form shows every reward of its one package.
TEST_F(EquipGiftTest, TheOfferPageShowsOneRewardPerPlaceOrTheWholeNewbieGift) {
    ZarnGUI::PopPage_EquipGift* page = Show(1);
    ASSERT_NE(page, nullptr);
    auto& rewards = page->ResList();
    ASSERT_EQ(rewards.Count(), 3);
    // Place 0 shows 323 from the second pass, hence amount 3 and nature 2. Places 1 and 2 show 321
    // and 322 from the first pass, with amounts 2 and 1 and nature 1. The diamonds in these
    // packages come second and are not listed.
    const struct {
        const char* id;
        std::int32_t amount;
        std::int32_t nature;
    } expected[] = {{"A_3_1_1_2", 3, 2}, {"E_3_1_1_1", 2, 1}, {"R_3_1_1_1", 1, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rewards.GetItem(i)->rwd.k2, expected[i].id) << "place " << i;
        EXPECT_EQ(rewards.GetItem(i)->Num(), expected[i].amount) << "place " << i;
        EXPECT_EQ(rewards.GetItem(i)->cat, expected[i].nature) << "place " << i;
    }
    EXPECT_FALSE(page->IsNewbie());

    // The same page is shown again with the other type, after three rewards were listed. A count
    // of 2 below therefore also proves that the third item of the earlier form was removed.
    ZarnGUI::PageMgr::Hide("PopPage_EquipGift", false);
    Frames(1);
    page = Show(0);
    ASSERT_EQ(page->ResList().Count(), 2) << "the newbie gift's two rewards, the surplus items gone";
    EXPECT_EQ(page->ResList().GetItem(1)->rwd.k2, "diamond");
    EXPECT_EQ(page->ResList().GetItem(0)->cat, 0);
    EXPECT_TRUE(page->IsNewbie());

    // A tap on the diamonds names them; they are no piece of equipment to look up.
    engine::LogCapture log;
    // The capture starts just before the tap, so errors logged while the page was built do not
    // count here.
    page->ResList().GetItem(1)->Click();
    EXPECT_EQ(log.Errors(), 0);
}

// A gift bought up to its limit says so; one with a nature shows its first reward and amount.
TEST_F(EquipGiftTest, AStoreItemShowsItsLimitStateAndItsPiece) {
    ZarnGUI::EquipGiftItem bought;
    // Package 320 has one purchase against a limit of 1. Package 321 below has no entry in
    // BuyCount and stays on offer.
    bought.SetUp(320, 1);
    EXPECT_TRUE(bought.Purchased());
    ZarnGUI::EquipGiftItem offered;
    offered.SetUp(321, 1);
    EXPECT_FALSE(offered.Purchased());
    EXPECT_EQ(offered.Num(), 2);
    EXPECT_FALSE(offered.EquipIcon().empty());
    ZarnGUI::EquipGiftItem plain;
    plain.SetUp(322, 0);
    EXPECT_TRUE(plain.EquipIcon().empty()) << "no nature: the piece is not shown";
    EXPECT_THROW(plain.SetUp(999, 0), std::exception) << "a package missing from the catalogue fails its section";

    ZarnGUI::NewbieEquipGiftItem newbie;
    // The amount 120 occurs in row 313 alone, so the checks below also pin which package this key
    // leads to. Index counts from 0, which makes the diamonds, second in the row, index 1.
    newbie.SetUp(IAPRecordProfile::newbieEquipPrimaryKey);
    ASSERT_EQ(newbie.ResList().Count(), 2);
    EXPECT_EQ(newbie.ResList().GetItem(1)->Num(), 120);
    EXPECT_EQ(newbie.ResList().GetItem(1)->Index(), 1);
}

// Fewer upgrade offers or equipment gifts than the tab showed: the items left over go, rather
// than stay listed with their old content.
TEST_F(EquipGiftTest, TheGiftBagDropsOffersThatAreNoLongerThere) {
    // Cutting the last character removes the closing brace of the catalogue, so that two more rows
    // and a new brace can follow.
    WriteConfig("iapData", std::string(kCatalogue).substr(0, std::string(kCatalogue).size() - 1) +
                               R"(,"600":"UpgradeOffer/0/4/30/1/0/0/20/diamond:300//////1/",)"
                               R"("601":"UpgradeOffer/1/4/12/1/0/0/30/gold:300//////1/"})");
    AddPage("Store_GiftBag", "ZarnGUI::Store_GiftBag");
    const std::string start = std::to_string(kMondayNoonMs / 1000);
    // Loads a record with the given upgrade offers and a single pass holding the given places.
    // Both arguments are pasted into the JSON as they are, so they must be valid fragments: key
    // and value pairs for the offers, an array for the places.
    const auto record = [&](const std::string& offers, const std::string& places) {
        Records()->LoadProfile(R"({"UpgradeOffer":{)" + offers + R"(},"EquipGift":{"313":)" + start + R"(,"t":)" +
                               start + R"(,"nat":[1],"passNum":0,"iap":[)" + places + "]}}");
    };
    record(R"("600":)" + start + R"(,"601":)" + start, "[320,321,322]");
    auto* tab = dynamic_cast<ZarnGUI::Store_GiftBag*>(ZarnGUI::PageMgr::ShowPopPage("Store_GiftBag"));
    ASSERT_NE(tab, nullptr);
    auto& model = *tab->StandardModel;
    ASSERT_EQ(model.UpgradeOfferList().Count(), 2);
    // Package 601 costs 12 and 600 costs 30, so the order follows the price and not the key or the
    // order in the record.
    EXPECT_EQ(model.UpgradeOfferList().GetItem(0)->iapProduct()->PrimaryKey, 601) << "the cheaper offer first";
    ASSERT_EQ(model.EquipGiftList().Count(), 3);

    // The record now lacks offer 601 and two of the three places. The tab stays open and the same
    // model reference is read again after Refresh, so the lists must shrink in place.
    record(R"("600":)" + start, "[320]");
    tab->Refresh();
    ASSERT_EQ(model.UpgradeOfferList().Count(), 1);
    EXPECT_EQ(model.UpgradeOfferList().GetItem(0)->iapProduct()->PrimaryKey, 600);
    ASSERT_EQ(model.EquipGiftList().Count(), 1);
    EXPECT_EQ(model.EquipGiftList().GetItem(0)->iapProduct()->PrimaryKey, 320);
}

} // namespace

/*
 * Checks how the product table is read from slash-separated rows, and how a player's records
 * decide what can be bought or claimed. The catalogue tests write a small JSON table as the
 * iapData config, load it and query it together with IAPProductHelper, whose extras are shared
 * state that a reload replaces. The record tests load JSON replies into IAPRecordProfile over one
 * set table and compare its answers with the fixture's clock.
 */
#include "engine/base/log.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/catalogue/iap_product_helper.h"
#include "game/store/records/iap_record_profile.h"
#include "tests/game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Zarn::IAPProductCfgData;
using Zarn::IAPRecordProfile;
using Zarn::IAPStatus;
using Zarn::IAPType;
using Zarn::IAP::IAPProductHelper;

// The primaryKey entry names the columns and a row's values follow that order: in
// HolidayGift/1/1/1/2 the last 2 is limitCnt. This is only the first member of an object, so it
// needs the braces that Catalogue adds.
constexpr const char* kHeader =
    R"("primaryKey":"iapType/index/scale/price_CNY/limitCnt/costDiamond/offerDuringTime/targetLevel/rwd/firstRwd_Diamond/firstTime/lastReset/dailyRwd/redPackets/mutex/effect")";

std::string Catalogue(const std::string& rows) {
    // The comma is added only when rows follow, so empty rows still give valid JSON holding the
    // column names alone.
    return std::string("{") + kHeader + (rows.empty() ? "" : "," + rows) + "}";
}

class StoreCatalogueTest : public testing_support::ProfileFixture {
protected:
    std::shared_ptr<IAPProductCfgData> Load(const std::string& text) {
        WriteConfig("iapData", text);
        return Zarn::CfgDataCollection::GetTextCfg<IAPProductCfgData>();
    }
};

TEST_F(StoreCatalogueTest, KindsKeepFileOrderAndTheFirstPackageOfAnIndexOwnsItsExtras) {
    const auto table = Load(Catalogue(
        R"("201":"MonthlyCard/1/1/1/0/0/0/0////////","100":"Diamond/0/1/1/0/0/0/0/diamond:60/diamond:60/2026-01-01//",)"
        R"("200":"MonthlyCard/0/1/1/0/0/0/0/////diamond:100///","101":"Diamond/0/1/1/0/0/0/0/diamond:300/diamond:999///")"));
    ASSERT_EQ(table->Count(IAPType::MonthlyCard), 2);
    EXPECT_EQ(table->GetIAPProduct(IAPType::MonthlyCard, 0)->PrimaryKey, 201) << "file order, not index order";
    EXPECT_EQ(table->GetProductByPrimaryKey(101)->Res.front().amount, 300);
    // Both packs share index 0: the first in the file brings the bonus.
    EXPECT_EQ(IAPProductHelper::GetFirstPurchaseRwd(*table->GetProductByPrimaryKey(101)), 60);
    // A card without its own rewards finds its diamonds among its daily ones.
    const auto card = table->GetProductByPrimaryKey(200);
    ASSERT_TRUE(card->GetIAPRes("R", "diamond"));
    EXPECT_EQ(card->GetIAPRes("R", "diamond")->amount, 100);
    EXPECT_FALSE(card->ContainsResType("R"));
    // The card also has index 0, yet it does not get the diamond packs' bonus of 60: extras belong
    // to a kind and an index together, and -1 means there is no bonus.
    EXPECT_EQ(IAPProductHelper::GetFirstPurchaseRwd(*card), -1);
}

TEST_F(StoreCatalogueTest, AReloadWithoutRowsForgetsTheExtrasOfTheOldTable) {
    auto table = Load(Catalogue(
        R"("100":"Diamond/0/1/1/0/0/0/0/diamond:60/diamond:60///","204":"WeeklyGift/2/1/1/0/0/0/0/////CKey:2///key")"));
    // Both products come from the old table and are asked about again after the reload, so the
    // changed answers show that the extras live in the helper's current state and not in the
    // product.
    const auto pack = table->GetProductByPrimaryKey(100);
    const auto box = table->GetProductByPrimaryKey(204);
    ASSERT_EQ(IAPProductHelper::GetFirstPurchaseRwd(*pack), 60);
    ASSERT_EQ(IAPProductHelper::GetWeeklyGiftEffect(*box), "key");
    table = Load(Catalogue(""));
    EXPECT_EQ(table->Count(IAPType::Diamond), 0);
    EXPECT_EQ(IAPProductHelper::GetFirstPurchaseRwd(*pack), -1);
    EXPECT_EQ(IAPProductHelper::GetWeeklyGiftEffect(*box), "-1");
    EXPECT_TRUE(IAPProductHelper::GetDailyIAPResAsArray(*box).empty());
}

TEST_F(StoreCatalogueTest, RowsThatCannotBeReadAreLoggedAndSkipped) {
    std::vector<std::string> errors;
    // The callback writes into the local vector by reference, so the listener is removed right
    // after the load: a failing ASSERT further down returns early and would otherwise leave it
    // registered with a dead vector.
    const int listener = engine::Log::AddListener([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error)
            errors.push_back(entry.message);
    });
    // Four of the five rows break in one place each: 300 has the kind Festival, x1 is not a
    // numeric key, 301 has a word as its limitCnt, and 500 has a bare 10 as its daily reward, with
    // no name before it. Each costs one error and only its own row, so 302 still loads.
    const auto table = Load(Catalogue(
        R"("300":"Festival/0/1/1/0/0/0/0/diamond:1///////","x1":"HolidayGift/0/1/1/0/0/0/0/diamond:1///////",)"
        R"("301":"HolidayGift/0/1/1/two/0/0/0/diamond:1///////","500":"TeamGift/0/1/1/0/0/0/0/diamond:1////10///",)"
        R"("302":"HolidayGift/1/1/1/2/0/0/0/diamond:5///////")"));
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(errors.size(), 4U);
    for (const std::string& error : errors)
        EXPECT_NE(error.find("iapData"), std::string::npos) << error;
    ASSERT_EQ(table->Count(IAPType::HolidayGift), 1);
    EXPECT_EQ(table->GetIAPProduct(IAPType::HolidayGift, 0)->LimitCnt, 2);
}

class StoreRecordsTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        WriteConfig("iapData", Catalogue(R"("200":"MonthlyCard/0/1/1/0/0/0/0/////diamond:100///",)"
                                         R"("300":"HolidayGift/0/1/1/2/0/0/0/diamond:1///////",)"
                                         R"("301":"HolidayGift/1/1/1/0/0/0/0/diamond:1///////")"));
    }
    static std::shared_ptr<IAPRecordProfile> Records() { return Zarn::ProfileMgr::Get<IAPRecordProfile>(); }
    // In seconds, as the records store their times; ResetServerTime takes milliseconds.
    static constexpr std::int64_t kNow = kMondayNoonMs / 1000;
};

TEST_F(StoreRecordsTest, AMonthlyCardIsClaimableOnceAPlayerZoneDay) {
    struct Case {
        const char* what;
        std::int64_t claimed;
        std::int64_t ends;
        IAPStatus status;
    };
    // The clock stands at noon, so an hour earlier is the same day and 86400 seconds earlier is
    // the day before. The last card ended one second ago, which makes it something to buy again
    // and not to claim.
    const Case cases[] = {
        {"never claimed", 0, kNow + 86400, IAPStatus::CanReceive},
        {"claimed this morning", kNow - 3600, kNow + 86400, IAPStatus::AlreadyReceived},
        {"claimed yesterday", kNow - 86400, kNow + 86400, IAPStatus::CanReceive},
        {"run out, never claimed", 0, kNow - 1, IAPStatus::CanBuy},
    };
    for (const Case& c : cases) {
        Records()->LoadProfile(R"({"MonthlyCard":{"200":{"RTime":)" + std::to_string(c.claimed) + R"(,"ETime":)" +
                               std::to_string(c.ends) + "}}}");
        EXPECT_EQ(Records()->MonthlyStatus(200), c.status) << c.what;
        EXPECT_EQ(Records()->SeniorStore_MarkCnt(), c.status == IAPStatus::CanReceive ? 1 : 0) << c.what;
    }
    EXPECT_EQ(Records()->MonthlyStatus(201), IAPStatus::CanBuy) << "no record";
    // At midnight of the next player-zone day a card claimed today can be claimed again.
    Records()->LoadProfile(R"({"MonthlyCard":{"200":{"RTime":)" + std::to_string(kNow) + R"(,"ETime":)" +
                           std::to_string(kNow + 5 * 86400) + "}}}");
    EXPECT_EQ(Records()->MonthlyStatus(200), IAPStatus::AlreadyReceived);
    // Twelve hours after noon is exactly midnight, so the same record answers differently only
    // half a day after the claim: the calendar day decides, not 24 hours gone by.
    timeManager->ResetServerTime((kNow + 12 * 3600) * 1000);
    EXPECT_EQ(Records()->MonthlyStatus(200), IAPStatus::CanReceive);
}

TEST_F(StoreRecordsTest, SectionsAbsentFromAReplyStayButCountsDoNot) {
    // Holiday counts are keyed by festival and product, so 7_300 with 2 uses up the limit of
    // product 300 in festival 7 only. BuyCount holds 1 for the same product, which shows that
    // bought is read from the holiday section.
    Records()->LoadProfile(R"({"BuyCount":{"300":1},"MonthlyCard":{"200":{"RTime":0,"ETime":)" +
                           std::to_string(kNow + 86400) + R"(}},"HolidayGift":{"cnt":{"7_300":2}},"RcvFFG":{"7":1}})");
    std::int32_t bought = 0;
    std::int32_t limit = 0;
    EXPECT_FALSE(Records()->CanBuyHolidayGift(7, 300, bought, limit));
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(limit, 2);
    EXPECT_TRUE(Records()->CanBuyHolidayGift(8, 300, bought, limit)) << "another festival counts anew";
    EXPECT_TRUE(Records()->CanBuyHolidayGift(7, 301, bought, limit)) << "no limit";
    EXPECT_FALSE(Records()->CanBuyFreeHolidayGift(7));
    EXPECT_TRUE(Records()->CanBuyFreeHolidayGift(8));

    Records()->LoadProfile(R"({"IAPChest":[{"chestId":41,"rank":1},{"chestId":42,"rank":2}]})");
    EXPECT_EQ(Records()->GetBuyCount(300), 0) << "a reply without counts leaves none";
    EXPECT_EQ(Records()->MonthlyStatus(200), IAPStatus::CanReceive) << "the cards of the last reply stay";
    ASSERT_EQ(Records()->GetAllChestData().size(), 2U);
    EXPECT_EQ(Records()->GetAllChestData().back().ChestId(), 42);
}

} // namespace

/*
 * Tests the timed plane packs: which pack runs at a given moment, when its plane may join the push
 * list, and what its card shows. The time rules are checked on a pack table loaded from JSON, with
 * the moment passed in, so no result depends on the clock. The card test instead goes through the
 * language table and the package catalogue, since heading and plane name come from different
 * sources and have to agree.
 */
#include "game/store/festival_plane/festival_plane_iap_pack_data.h"

#include "game/data/profile_fixture.h"
#include "game/store/festival_plane/festival_push_plane_item.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace Zarn {
namespace {

// Gives the tests a signed-in player and a short way to write moments as text.
class FestivalPlanePackTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
    }
    static engine::DateTime At(const char* text) { return engine::DateTime::Parse(text); }
};

// Row 401 runs 48 hours, to 01-03 12:00, and row 402 runs 24 hours, to 01-03 00:00, so both are
// open on 01-02 at 06:00. Row 403 gives its length as text, which must be read like a number.
TEST_F(FestivalPlanePackTest, APackRunsStrictlyInsideItsWindowAndHoldsItsPlaneBackTwoDaysMore) {
    FestivalPlaneIapPackData packs;
    packs.LoadConfig(std::string(R"([
        {"productId": 401, "plane": "A302", "date": "2027-01-01 12:00", "sustain": 48},
        {"productId": 402, "plane": "S03", "date": "2027-01-02 00:00", "sustain": 24},
        {"productId": 403, "plane": "A302", "date": "2027-01-05 00:00", "sustain": "24"}])"));
    ASSERT_EQ(packs.Rows().size(), 3u);
    EXPECT_EQ(packs.GetActiveFestivalPlaneIapPackItem(At("2027-01-01 12:00")), nullptr) << "not yet at its start";
    EXPECT_EQ(packs.GetActiveFestivalPlaneIapPackItem(At("2027-01-02 06:00"))->productId, 401)
        << "the earlier row wins an overlap";
    EXPECT_EQ(packs.GetActiveFestivalPlaneIapPackItem(At("2027-01-04 06:00")), nullptr) << "both ended";
    EXPECT_EQ(packs.GetActiveFestivalPlaneIapPackItem(At("2027-01-05 06:00"))->productId, 403);

    // The first row of a plane sets its end: A302's pack ended 2027-01-03 12:00.
    EXPECT_FALSE(packs.IsAddPushPlaneListAt("A302", At("2027-01-02 00:00")));
    // The time since the end counts in whole days: 2 days and 23 hours still hold the plane back,
    // and 3 full days release it. Row 403 ended just 12 hours before the release moment, which
    // shows that the later row of the same plane has no say.
    EXPECT_FALSE(packs.IsAddPushPlaneListAt("A302", At("2027-01-06 11:00"))) << "2 days and 23 hours after";
    EXPECT_TRUE(packs.IsAddPushPlaneListAt("A302", At("2027-01-06 12:00")));
    EXPECT_TRUE(packs.IsAddPushPlaneListAt("B114", At("2027-01-02 00:00"))) << "a plane without a pack";

    // An empty table must clear the stored plane ends as well as the rows, or A302 would still be
    // held back at this moment.
    packs.LoadConfig(std::string("[]"));
    EXPECT_TRUE(packs.Rows().empty());
    EXPECT_TRUE(packs.IsAddPushPlaneListAt("A302", At("2027-01-02 00:00"))) << "a reload keeps no old end";
}

// The pack's heading is worded from its package key; the card under it shows that package's plane,
// not the one at another place among the plane packages.
TEST_F(FestivalPlanePackTest, ThePackCardShowsThePlaneItsHeadingNames) {
    I18N::LoadLanguage(R"({"IAP_401": "Festival pack: Nightjar", "IAP_402": "Festival pack: Vulture",
                           "planeName_A302": "Nightjar", "planeName_A301": "Vulture"})");
    WriteConfig("iapData", R"({"primaryKey":"iapType/index/scale/price_CNY/limitCnt/costDiamond/offerDuringTime/)"
                           R"(targetLevel/rwd/firstRwd_Diamond/firstTime/lastReset/dailyRwd/redPackets/mutex/effect",)"
                           R"("401":"PlaneGift/1/15/128/1/0/0/0/FJ-A302:1,LT-A302:20,diamond:300///////",)"
                           R"("402":"PlaneGift/2/18/198/1/0/0/0/FJ-A301:1,LT-A301:30,gold:80000///////"})");
    for (const auto& [productId, plane] : {std::pair{401, "Nightjar"}, std::pair{402, "Vulture"}}) {
        // Just the product id is filled in, so the card has to find its plane through the rewards
        // of that package: 401 leads to A302 and the name Nightjar, 402 to A301 and Vulture.
        FestivalPlaneIapPackItem pack;
        pack.productId = productId;
        ZarnGUI::FestivalPushPlaneItem card;
        card.SetUp(pack);
        EXPECT_EQ(card.Name(), plane) << LocalizeUtils::GetFestivalPushPlaneTitle(productId);
        EXPECT_NE(LocalizeUtils::GetFestivalPushPlaneTitle(productId).find(card.Name()), std::string::npos);
    }
    // The language table was loaded without an object of this test to own it, so a null dictionary
    // is put in its place to keep these texts out of later tests.
    I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
}

} // namespace
} // namespace Zarn

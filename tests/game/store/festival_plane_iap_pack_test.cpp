#include "game/store/festival_plane/festival_plane_iap_pack_data.h"

#include "game/data/profile_fixture.h"

namespace Zarn {
namespace {

class FestivalPlanePackTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
    }
    static engine::DateTime At(const char* text) { return engine::DateTime::Parse(text); }
};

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
    EXPECT_FALSE(packs.IsAddPushPlaneListAt("A302", At("2027-01-06 11:00"))) << "2 days and 23 hours after";
    EXPECT_TRUE(packs.IsAddPushPlaneListAt("A302", At("2027-01-06 12:00")));
    EXPECT_TRUE(packs.IsAddPushPlaneListAt("B114", At("2027-01-02 00:00"))) << "a plane without a pack";

    packs.LoadConfig(std::string("[]"));
    EXPECT_TRUE(packs.Rows().empty());
    EXPECT_TRUE(packs.IsAddPushPlaneListAt("A302", At("2027-01-02 00:00"))) << "a reload keeps no old end";
}

} // namespace
} // namespace Zarn

/*
 * Checks which planes the player owns and what follows from it: the current plane, rewards,
 * prices, offers and the hangar's counts. Most tests run on the shipped catalogue, while the last
 * writes a small one of its own. Ownership comes from the OwnerPlanes reply, is filtered against
 * the catalogue, and is consulted again at each question, so a later reply changes answers about
 * values stored before. Server calls are checked only as request objects, by method name and
 * arguments.
 */
#include "engine/base/errors.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/ui/pages/marks/mark_storage.h"

#include "game/data/profile_fixture.h"
#include "shipped_catalogue.h"

#include <array>
#include <string>
#include <vector>

namespace Zarn {
namespace {

using Codes = std::vector<std::string>;

class PlaneOwnershipTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        SignIn(7);
    }
    // Stands in for a server reply by importing its text under one profile key. The tests use it
    // again and again to move the player from one state to the next.
    static void Reply(const std::string& key, const std::string& text) {
        UserProfile::Inst().ImportKey(key, engine::Value(text));
    }
    static std::shared_ptr<PlaneProfile> Planes() { return ProfileMgr::PlaneProfile(); }
};

TEST_F(PlaneOwnershipTest, TheOwnedListKeepsKnownPlanesOnceInReplyOrder) {
    Reply("OwnerPlanes", R"(["B03", "B03", "", "Q77", "C01", "A01"])");
    EXPECT_EQ(Planes()->GetAllOwnedPlanes(), (Codes{"B03", "C01", "A01"}));
    // The index counts the filtered list, not the reply: C01 stands fifth in the reply but second
    // among the planes kept.
    EXPECT_EQ(Planes()->GetOwnedPlaneIdx("C01"), 1);
    EXPECT_EQ(Planes()->GetOwnedPlaneIdx("Q77"), -1);
    EXPECT_EQ(Planes()->GetOwnedPlanes(PlaneCategory::B), Codes{"B03"});
    EXPECT_EQ(Planes()->GetOwnedPlanesCount(), 3);
    // The entry already present shows that the backup appends to the caller's list and does not
    // clear it.
    Codes backup{"S01"};
    Planes()->BackupOwnedPlane(&backup);
    EXPECT_EQ(backup, (Codes{"S01", "B03", "C01", "A01"}));

    // Anything but a list is ignored, null included, so a broken reply does not cost the player
    // the planes already known.
    for (const std::string text : {R"({"a": 1})", "5", "null", "garbage"}) {
        Reply("OwnerPlanes", text);
        EXPECT_EQ(Planes()->GetOwnedPlanesCount(), 3) << text << " leaves the list alone";
    }
    // Unlike the replies above, this one is a list, so the old planes are dropped before the codes
    // are read. The null then throws midway: C02 is in, C03 is never reached.
    EXPECT_THROW(Planes()->LoadProfile(std::string(R"(["C02", null, "C03"])")), engine::Error);
    EXPECT_EQ(Planes()->GetAllOwnedPlanes(), Codes{"C02"}) << "the codes before the null stay";
}

TEST_F(PlaneOwnershipTest, TheCurrentPlaneIsAnsweredOnlyWhileUsable) {
    // Writes the stored choice directly, past the check that PlaneProfile makes, to get a current
    // plane the player does not own.
    ProfileMgr::LocalUserProfile()->SetCurrentPlane("B02");
    // The answer falls back to C01 while the stored value stays as it is, which is why B02 returns
    // below without being set again.
    EXPECT_EQ(Planes()->CurrentPlane(), "C01") << "not owned";
    Reply("OwnerPlanes", R"(["C01", "B02"])");
    EXPECT_EQ(Planes()->CurrentPlane(), "B02") << "the same stored value once owned";

    Planes()->SetCurrentPlane("A02");
    EXPECT_EQ(ProfileMgr::LocalUserProfile()->CurrentPlane(), "B02") << "a plane that is not usable is not stored";
    // Choosing a plane also remembers it for its class. Class C has no remembered plane, so it
    // answers an empty code although C01 is owned.
    Planes()->SetCurrentPlane("B02");
    EXPECT_EQ(Planes()->GetCurrentCategoryPlane(PlaneCategory::B), "B02");
    EXPECT_EQ(Planes()->GetCurrentCategoryPlane(PlaneCategory::C), "");

    // The remembered plane of a class is checked against ownership when it is read, so a sold
    // plane disappears without anyone clearing it.
    Reply("OwnerPlanes", R"(["C01"])"); // B02 sold
    EXPECT_EQ(Planes()->GetCurrentCategoryPlane(PlaneCategory::B), "");
    EXPECT_EQ(Planes()->CurrentPlane(), "C01");
}

TEST_F(PlaneOwnershipTest, TheFirstPurchaseRewardNeedsARealMoneyPurchaseAndNoRewardPlane) {
    Reply("GameEtc", R"({"BuyIAP": 0})");
    Reply("OwnerPlanes", R"(["C01"])");
    EXPECT_FALSE(Planes()->CanReceiveFirstPurchaseReward()) << "no real-money purchase";
    EXPECT_FALSE(Planes()->IsAddSpecialPlaneToPushList(std::string("A301")));
    // With the purchase made and no reward plane held, the reward is open and A301 is kept off the
    // push list. Adding A302 to the owned planes turns both answers round.
    Reply("GameEtc", R"({"BuyIAP": 1})");
    EXPECT_TRUE(Planes()->CanReceiveFirstPurchaseReward());
    EXPECT_FALSE(Planes()->IsAddSpecialPlaneToPushList(std::string("A301")));
    Reply("OwnerPlanes", R"(["C01", "A302"])");
    EXPECT_FALSE(Planes()->CanReceiveFirstPurchaseReward());
    EXPECT_TRUE(Planes()->IsAddSpecialPlaneToPushList(std::string("A301")));
    // No code at all, or one that is not a special plane, is let through in this state.
    EXPECT_TRUE(Planes()->IsAddSpecialPlaneToPushList(std::nullopt));
    EXPECT_TRUE(Planes()->IsAddSpecialPlaneToPushList(std::string("B01")));
}

TEST_F(PlaneOwnershipTest, PlaneRequestsCarryTheirArguments) {
    // These calls build a request and return it, so no reply is needed. PurchasePushPlane adds a
    // third argument, 1, that its caller does not pass.
    const struct {
        PlaneRequest request;
        const char* method;
        std::vector<engine::Value> params;
    } cases[] = {
        {PlaneProfile::PurchasePlane("B01", 2), "PlaneLogic:PurchasePlane", {"B01", 2}},
        {PlaneProfile::PurchasePushPlane("B114", 3), "PlaneLogic:PurchasePushPlane", {"B114", 3, 1}},
        {PlaneProfile::SellPlane("C02"), "PlaneLogic:SellPlane", {"C02"}},
        {PlaneLevelProfile::UpgradePlane("C02", "CJJB"), "PlaneLogic:UpgradePlaneLevel", {"C02", "CJJB"}},
        {BlueprintProfile::UseBpRedeemCard("LTZHK_B", "B01"), "PlaneLogic:UseBpRedeemCard", {"LTZHK_B", "B01"}},
        {BlueprintProfile::UseBpRedeemScroll("LTJZ_RY", "A01"), "PlaneLogic:UseBpRedeemScroll", {"LTJZ_RY", "A01"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.request.Method, c.method);
        EXPECT_EQ(c.request.Params, c.params) << c.method;
    }
}

// At level 2, owning C01 and C02, of the shipped catalogue (C02 to C04 unlock at levels 2 to 4).
TEST_F(PlaneOwnershipTest, PricesAndOffersFollowThePlayersLevelAndPlanes) {
    // The level has to be set before the catalogue is asked, because unlocking is judged by the
    // player's level at the time of the question.
    UserProfile::Inst().SetLevel(2);
    Reply("OwnerPlanes", R"(["C01", "C02"])");
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    // A flag of 1 means the plane can be had at its listed cost, 2 that it can be bought early at
    // the advance cost, and 0 that there is no offer.
    const struct {
        const char* code;
        std::int32_t flag;
        ResCost cost;
    } cases[] = {
        {"C02", 1, {"gold", 3000}},    // unlocked: its price
        {"C03", 2, {"diamond", 80}},   // the plane before it is owned: bought early
        {"C04", 0, {"untouched", 1}},  // C03 is not owned
        {"A103", 0, {"untouched", 1}}, // a boss plane is never bought early
        {"B114", 1, {"diamond", 480}}, // a pushed plane, never sold
        {"Z99", 0, {"untouched", 1}},
    };
    for (const auto& c : cases) {
        // The flag starts at -1 so that an expected 0 must have been written. The cost starts with
        // a marker value, which shows that it is left alone when there is no offer.
        std::int32_t flag = -1;
        ResCost cost{"untouched", 1};
        catalogue->GetPurchaseInfo(c.code, flag, cost);
        EXPECT_EQ(flag, c.flag) << c.code;
        EXPECT_EQ(cost, c.cost) << c.code;
    }
    EXPECT_EQ(catalogue->GetOwnedPlaneCount(PlaneCategory::C), 2);
    // At level 2 the unlocked planes are C01 and C02, both owned, so nothing remains.
    EXPECT_TRUE(catalogue->GetCurrentUnlockedAndDontOwnedPlane().empty());
    // The result follows the level passed in, 4, and not the player's own level or planes: C03 and
    // C04 are listed though neither is owned.
    EXPECT_EQ(catalogue->GetCurrentUnlockedAndOwnedPlane(4), (Codes{"C01", "C02", "C03", "C04"}));
    UserProfile::Inst().SetLevel(6);
    Codes unlocked;
    for (const auto& row : catalogue->GetCurrentUnlockedAndDontOwnedPlane())
        unlocked.push_back(*row->ID);
    EXPECT_EQ(unlocked, (Codes{"C03", "C04", "B01"}));
    // The stale entries prove that the lists are emptied before they are filled. A class the
    // caller has no use for may be passed as null.
    Codes c{"stale"};
    Codes s{"stale"};
    catalogue->GetCurrentUnlockedPushPlane(&c, nullptr, nullptr, &s);
    EXPECT_TRUE(c.empty());
    EXPECT_TRUE(s.empty()); // S03 is offered only after its date
}

} // namespace
} // namespace Zarn

namespace Zarn {
namespace {

// Open planes of every kind at level 5: C01 owned, C02 and B01 open to buy, C03 out of reach, B02
// a gift the player owns, A01 a pushed plane the player owns, S01 closed.
constexpr const char* kMarkedCatalogue = R"({
 "id": "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|scale|tps|eps|iBp|bp|reCost|date|sellGold|secBuyCost|devCharScale|scoreFix",
 "C01": "C01|1|C|Blance|101|0|unlock|level|1|gold:0|diamond:0|0|1|1|0|0.1|gold:0|1970-01-01|0|gold:0|1|0",
 "C02": "C02|1|C|Agility|102|0|unlock|level|3|gold:900|diamond:9|0|1|1|0|0.1|gold:90|1970-01-01|300|gold:900|1|0",
 "C03": "C03|1|C|Attack|103|0|unlock|level|30|gold:900|diamond:9|0|1|1|0|0.1|gold:90|1970-01-01|300|gold:900|1|0",
 "B01": "B01|1|B|Blance|201|0|unlock|level|5|gold:900|diamond:9|0|1|1|0|0.1|gold:90|1970-01-01|300|gold:900|1|0",
 "B02": "B02|1|B|Blance|202|0|gift|level|1|gold:900|diamond:9|0|1|1|0|0.1|gold:90|1970-01-01|300|gold:900|1|0",
 "A01": "A01|1|A|Blance|301|1|push|level|1|gold:900|diamond:9|0|1|1|0|0.1|gold:90|1970-01-01|300|gold:900|1|0",
 "S01": "S01|0|S|Blance|401|0|unlock|level|1|gold:900|diamond:9|0|1|1|0|0.1|gold:90|1970-01-01|300|gold:900|1|0"})";

TEST_F(PlaneOwnershipTest, TheHangarCountsPlanesNotYetSeenAndOwnedPlanesStillMarked) {
    // Replaces the shipped catalogue the fixture wrote, so the counts below depend only on the
    // seven rows above.
    WriteConfig("planeEtcInfo", kMarkedCatalogue);
    // Level 5 unlocks C02, which needs 3, and just reaches B01, which needs 5; C03 needs 30 and
    // stays out of both counts.
    UserProfile::Inst().SetLevel(5);
    Reply("OwnerPlanes", R"(["C01", "B02", "A01"])");
    // Puts a mark on the gift plane. An owned plane is counted below only while such a mark
    // stands, which is why B02 counts and A01 does not.
    MarkStorage::Inst()->MultipleUseSet("B02");

    std::int32_t c = -1, b = -1, a = -1, s = -1;
    Planes()->UpdateCategoryLockedPlaneCount({"C01"}, c, b, a, s);
    EXPECT_EQ((std::array{c, b, a, s}), (std::array{1, 1, 0, 0})) << "C02 and B01, to buy";

    // This is a reference to an array the profile keeps, indexed by category. The next call
    // overwrites it, so a caller that wants to compare two results has to copy the first.
    const auto& counts = Planes()->NoSeePlaneCnt({"C01"});
    EXPECT_EQ(counts[static_cast<int>(PlaneCategory::C)], 1) << "C02; the owned C01 was shown";
    EXPECT_EQ(counts[static_cast<int>(PlaneCategory::B)], 2) << "B01, and the owned gift still marked";
    EXPECT_EQ(counts[static_cast<int>(PlaneCategory::A)], 0) << "an owned pushed plane whose mark is gone";
    EXPECT_EQ(counts[static_cast<int>(PlaneCategory::S)], 0) << "closed";

    // Removes the mark of B02. With C02 and B01 now listed as seen, no plane is left to count and
    // every entry returns to 0.
    MarkStorage::Inst()->MultipleUseClick("B02");
    Planes()->NoSeePlaneCnt({"C01", "C02", "B01"});
    EXPECT_EQ(counts, (std::array<std::int32_t, 14>{})) << "the same array, refilled";
}

} // namespace
} // namespace Zarn
